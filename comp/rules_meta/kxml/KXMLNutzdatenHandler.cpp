/*
 * Turns the parser's events into stored values. A start tag pushes a level with its occurrence
 * index and lengthens the path text, text is collected in between, and an end tag stores a value
 * if its element was a leaf, then pops the level and shortens the path. Inside Zusatzdaten a depth
 * counter replaces the levels, so those elements touch neither path nor counters. State carries
 * over from event to event and is not reset for a second document.
 */
#include "kxml/KXMLNutzdatenHandler.h"

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "rules_base/RtStringUtil.h"

namespace tarvelrules_33_0 {

namespace {

const XMLCh ATTR_VERSION[] = u"version";
const XMLCh ATTR_ART[] = u"art";
const XMLCh ATTR_ALIAS[] = u"alias";
const std::string ZUSATZDATEN = "Zusatzdaten";

// Stored in UTF-8; re-encoded when the reader works in ISO-8859-15.
const char* const TEXT_UNGUELTIGE_ATTRIBUTE =
    "Es existieren XML-Elemente mit zus\303\244tzlichen ung\303\274ltigen Attributen.";
const char* const TEXT_VERSION_NICHT_GESETZT = "Es wurde keine Versioninformation f\303\274r die Datenart gesetzt.";

}  // namespace

KXMLNutzdatenHandler::KXMLNutzdatenHandler(const XMLReaderErgebnis& ergebnis, ILogger& logger,
                                           std::vector<XMLReaderFehler>* fehler, bool mitWurzelelement, bool utf8)
    : SaxLeseHandler(logger, fehler, utf8), ergebnis_(ergebnis), mitWurzelelement_(mitWurzelelement) {}

void KXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const qname,
                                        const xercesc::Attributes& attrs) {
    zeichen_.clear();
    // Start tags set this and end tags clear it, so an end tag finds it true only for a leaf. In
    // <Y><Z>v</Z></Y> the end of Y finds it false and stores nothing.
    elementOffen_ = true;
    const std::string name = transcoder_.fromXMLCh(qname);

    if (erstesElement_) {
        erstesElement_ = false;
        wurzelAttribute(transcoder_.fromXMLCh(localname), attrs);
        // An uncounted root gets no level: its children are numbered in wurzelEbene_ and paths
        // begin with them, /Y/Z instead of /X/Y/Z.
        if (!mitWurzelelement_) {
            return;
        }
    } else {
        elementAttribute(localname, attrs);
    }

    if (zusatzTiefe_ > 0) {
        // An entry of Zusatzdaten; such elements are never counted.
        ++zusatzTiefe_;
        zusatzName_ = name;
        return;
    }
    if (name == ZUSATZDATEN) {
        zusatzTiefe_ = 1;
        logger_.info("inZusatzdaten gesetzt auf true");
        return;
    }

    Ebene& eltern = ebenen_.empty() ? wurzelEbene_ : ebenen_.back();
    // A new name starts at 0, so its first occurrence gets 1. The count must be raised before the
    // push below, which may move the vector's storage and leave eltern dangling.
    const int32_t index = ++eltern.kinder[name];
    pfadText_ += '/';
    pfadText_ += name;
    ebenen_.push_back(Ebene{index, pfadText_.size(), {}});
}

void KXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // The parser may deliver one text in several pieces, so they are joined here. Whitespace
    // between elements lands here too and is dropped at the next tag.
    transcoder_.anhaengen(zeichen_, chars, length);
}

void KXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    if (elementOffen_) {
        if (zusatzTiefe_ > 1) {
            // The value stays out of the information-level line.
            logger_.info("Zusatzdaten-Name: " + zusatzName_);
            if (logger_.isDebugEnabled()) {
                logger_.debug("Zusatzdaten-Wert: " + zeichen_);
            }
            if (ergebnis_.Zusatzdaten != nullptr) {
                // emplace does not overwrite: for a repeated name the first value stays.
                ergebnis_.Zusatzdaten->emplace(zusatzName_, zeichen_);
            }
        } else if (zusatzTiefe_ == 0 && !ebenen_.empty()) {
            speichereWert();
        }
        // An empty <Zusatzdaten/> (zusatzTiefe_ 1) and a leaf root that is not counted store
        // nothing: they have no entry name and no path.
    }
    // Reset only after storing, because speichereWert reads the text and the alias.
    elementOffen_ = false;
    zeichen_.clear();
    alias_.clear();

    if (zusatzTiefe_ > 0) {
        if (--zusatzTiefe_ == 0) {
            zusatzName_.clear();
            logger_.info("inZusatzdaten gesetzt auf false");
        }
        // Elements in Zusatzdaten pushed no level, so leaving here keeps the pop below from
        // removing the level of an enclosing element.
        return;
    }
    if (!ebenen_.empty()) {
        ebenen_.pop_back();
        // Cuts back to the parent's path: when Z in /X/Y/Z closes, the length 4 kept for Y leaves
        // /X/Y.
        pfadText_.resize(ebenen_.empty() ? 0 : ebenen_.back().pfadLaenge);
    }
}

void KXMLNutzdatenHandler::speichereWert() {
    indices_.clear();
    for (const Ebene& e : ebenen_) {
        indices_.push_back(e.index);
    }
    if (logger_.isDebugEnabled()) {
        std::string liste;
        for (std::size_t i = 0; i < indices_.size(); ++i) {
            if (i > 0) {
                liste += ',';
            }
            liste += toString(indices_[i]);
        }
        logger_.debug("Fuege Element '" + pfadText_ + "' mit Indices [" + liste + "] und Wert hinzu.");
    }
    identifier_.setze(pfadText_, indices_);
    ergebnis_.Daten->setWert(identifier_, zeichen_);
    // Alias and value share one identifier; an empty alias leaves no entry.
    if (ergebnis_.AliasDaten != nullptr && !alias_.empty()) {
        ergebnis_.AliasDaten->setWert(identifier_, alias_);
    }
}

void KXMLNutzdatenHandler::wurzelAttribute(const std::string& lokalerName, const xercesc::Attributes& attrs) {
    int gezaehlt = 0;
    std::string version;
    if (const XMLCh* v = attrs.getValue(ATTR_VERSION)) {
        version = transcoder_.fromXMLCh(v);
        ergebnis_.SteuerungsInformation->setVersion(version);
        ++gezaehlt;
    }
    std::string art = lokalerName;
    if (const XMLCh* a = attrs.getValue(ATTR_ART)) {
        art = transcoder_.fromXMLCh(a);
        ++gezaehlt;
    }
    // The text "null" counts as not set, although it has already been handed to setVersion.
    // Without the attribute setVersion is not called.
    if (version.empty() || version == "null") {
        if (logger_.isErrorEnabled()) {
            logger_.error("Das Attribut 'version' ist im Element " + lokalerName + " nicht gesetzt.");
        }
        meldeFehler("versionNichtGesetzt", TEXT_VERSION_NICHT_GESETZT);
    }
    ergebnis_.SteuerungsInformation->setArt(art);

    const XMLSize_t anzahl = attrs.getLength();
    for (XMLSize_t i = 0; i < anzahl; ++i) {
        if (xercesc::XMLString::equals(attrs.getURI(i), xercesc::SchemaSymbols::fgURI_XSI)) {
            ++gezaehlt;
        }
    }
    // Known attributes and those of the xsi namespace were counted, so a difference means foreign
    // ones. With version, foo and bar it is 3 against 1, which gives a single error.
    if (anzahl != XMLSize_t(gezaehlt)) {
        if (logger_.isErrorEnabled()) {
            logger_.error("Das Element " + lokalerName + " besitzt zusaetzliche Attribute.");
        }
        meldeFehler("ungueltigeAttributeVorhanden", TEXT_UNGUELTIGE_ATTRIBUTE);
    }
}

void KXMLNutzdatenHandler::elementAttribute(const XMLCh* localname, const xercesc::Attributes& attrs) {
    const XMLCh* alias = attrs.getValue(ATTR_ALIAS);
    alias_ = alias != nullptr ? transcoder_.fromXMLCh(alias) : std::string();
    const XMLSize_t anzahl = attrs.getLength();
    // A lone alias passes. Two attributes are one too many even if alias is among them, and its
    // value is still kept.
    if (anzahl > 1 || (anzahl == 1 && alias == nullptr)) {
        if (logger_.isErrorEnabled()) {
            logger_.error("Das Element " + transcoder_.fromXMLCh(localname) + " besitzt ungueltige Attribute.");
        }
        meldeFehler("ungueltigeAttributeVorhanden", TEXT_UNGUELTIGE_ATTRIBUTE);
    }
}

}  // namespace tarvelrules_33_0
