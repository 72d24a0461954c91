/*
 * Reads the payload of an XML document by SAX events and stores each field value with its
 * repetition indices. startElement extends the stack pfad_ with the qualified path and counts the
 * occurrence in zaehler_; characters collects text; endElement stores the value of an element
 * without child elements and removes its path. ermittleIndices turns the counters along the stack
 * into indices, so it must run while the field is still on top. Elements under Zusatzdaten bypass
 * stack and counters and are tracked by depth alone. Schema mismatches are logged and reported
 * through meldeFehler.
 */
#include "sxml/SXMLNutzdatenHandler.h"

#include <boost/any.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IMetaDatenartVZApp.h"

namespace tarvelrules_33_0 {

namespace {

const std::string ZUSATZDATEN = "Zusatzdaten";
const XMLCh ATTR_VERSION[] = u"version";

const SXMLFehlerInformation ELEMENT_NICHT_DEFINIERT("elementImSchemaNichtDefiniert",
                                                    "Element ist im Schema nicht definiert.");
const SXMLFehlerInformation ATTRIBUT_NICHT_DEFINIERT("attributImSchemaNichtDefiniert",
                                                     "Attribut ist im Schema nicht definiert.");
const SXMLFehlerInformation VORDRUCK_BEREITS_GESETZT(
    "indexFuerVordruckBereitsGesetzt",
    "Fehler bei der Ermittlung der Indices: Index f\303\274r Vordruck wurde bereits gesetzt.");
const SXMLFehlerInformation KONTEXT_BEREITS_GESETZT(
    "indexFuerKontextBereitsGesetzt",
    "Fehler bei der Ermittlung der Indices: Index f\303\274r Kontext wurde bereits gesetzt.");
const SXMLFehlerInformation FELD_BEREITS_GESETZT(
    "indexFuerFeldBereitsGesetzt",
    "Fehler bei der Ermittlung der Indices: Index f\303\274r Feld wurde bereits gesetzt.");
const SXMLFehlerInformation MZI_BEREITS_GESETZT(
    "indexFuerMZIBereitsGesetzt", "Fehler bei der Ermittlung der Indices: MZI-Index wurde bereits gesetzt.");
const SXMLFehlerInformation NICHT_ALLE_INDICES_GESETZT(
    "nichtAlleIndicesGesetzt", "Fehler bei der Ermittlung der Indices: Es wurden nicht alle Indices gesetzt.");

bool flag(const IMetaEntity& entity, const std::string& schluessel) {
    // A missing entry counts as false; an entry of another type than bool makes the cast throw.
    const boost::any& wert = entity.getWert(schluessel);
    return !wert.empty() && boost::any_cast<bool>(wert);
}

}  // namespace

SXMLNutzdatenHandler::SXMLNutzdatenHandler(const IMetaDatenartVZApp& meta, const std::vector<XmlSchemaKnoten>& knoten,
                                           const XMLReaderErgebnis& ergebnis, ILogger& logger,
                                           std::vector<XMLReaderFehler>* fehler)
    : SaxLeseHandler(logger, fehler, flag(meta, "EncodingUTF8")),
      ergebnis_(ergebnis),
      feldnamenEindeutig_(flag(meta, "Feldnamen_Eindeutig")) {
    for (const XmlSchemaKnoten& k : knoten) {
        // The key must have exactly the form that qualifiziert builds, because elements and
        // attributes are looked up by that string.
        knoten_.emplace(k.getXPath(), k);
    }
}

// For parent "/{u}:a", namespace u and local name b the result is "/{u}:a/{u}:b", or
// "/{u}:a/{u}:@b" for an attribute.
std::string SXMLNutzdatenHandler::qualifiziert(const std::string& eltern, const XMLCh* uri, const XMLCh* localname,
                                               bool attribut) const {
    return eltern + "/{" + transcoder_.fromXMLCh(uri) + (attribut ? "}:@" : "}:") + transcoder_.fromXMLCh(localname);
}

void SXMLNutzdatenHandler::startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                                        const xercesc::Attributes& attrs) {
    // Text before a child element is discarded here, and the flag stays set only until the next
    // end tag. An element that contains other elements thus finds it cleared at its own end and
    // stores no value.
    zeichen_.clear();
    elementOffen_ = true;
    // Only the first element is asked for the version, so attributes of the same name further down
    // are not taken for it.
    if (erstesElement_) {
        erstesElement_ = false;
        const XMLCh* version = attrs.getValue(ATTR_VERSION);
        if (version != nullptr && ergebnis_.SteuerungsInformation != nullptr) {
            ergebnis_.SteuerungsInformation->setVersion(transcoder_.fromXMLCh(version));
        }
    }

    const std::string name = transcoder_.fromXMLCh(qname);
    if (zusatzTiefe_ > 0) {
        // An entry of Zusatzdaten; such elements never enter the paths.
        ++zusatzTiefe_;
        // With nested entries the innermost name replaces the outer one, matching the text, which
        // is also kept for the innermost element only.
        zusatzName_ = name;
        return;
    }
    // The comparison uses the qualified name, so an element written with a namespace prefix is not
    // recognised here.
    if (name == ZUSATZDATEN) {
        zusatzTiefe_ = 1;
        return;
    }

    const std::string p = qualifiziert(pfad_.empty() ? std::string() : pfad_.back(), uri, localname, false);
    pfad_.push_back(p);
    kinder_.try_emplace(p);
    // Counts the instances of this path within the current parent: the second b inside the same a
    // gets 2. The parent's end tag resets the counter.
    ++zaehler_[p];

    const XMLSize_t anzahl = attrs.getLength();
    for (XMLSize_t i = 0; i < anzahl; ++i) {
        const std::string a = qualifiziert(p, attrs.getURI(i), attrs.getLocalName(i), true);
        const auto it = knoten_.find(a);
        if (it == knoten_.end()) {
            if (logger_.isErrorEnabled()) {
                logger_.error("Das Attribut " + transcoder_.fromXMLCh(attrs.getLocalName(i)) +
                              " ist im XML-Schema nicht definiert (" + a + ").");
            }
            // An unknown attribute is reported and skipped; the remaining attributes of the
            // element are still read.
            meldeFehler(ATTRIBUT_NICHT_DEFINIERT);
            continue;
        }
        if (it->second.getKnotenArt() != 'F') {
            continue;
        }
        // The attribute is put on the stack briefly because ermittleIndices takes the last entry
        // for the field. Its counter is 1, as an attribute occurs once per element. Both must be
        // removed again, or the following children would be built below the attribute.
        pfad_.push_back(a);
        zaehler_[a] = 1;
        const std::vector<int32_t> indices = ermittleIndices(it->second.getFeldPfad());
        pfad_.pop_back();
        zaehler_.erase(a);
        speichere(it->second.getFeldPfad(), indices, transcoder_.fromXMLCh(attrs.getValue(i)));
    }
}

void SXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    transcoder_.anhaengen(zeichen_, chars, length);
}

void SXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    if (elementOffen_) {
        // Depth 1 is the Zusatzdaten element itself and anything above is an entry, so only
        // entries are stored.
        if (zusatzTiefe_ > 1) {
            if (ergebnis_.Zusatzdaten != nullptr) {
                ergebnis_.Zusatzdaten->emplace(zusatzName_, zeichen_);
            }
        } else if (zusatzTiefe_ == 0 && !pfad_.empty()) {
            const auto it = knoten_.find(pfad_.back());
            if (it == knoten_.end()) {
                if (logger_.isErrorEnabled()) {
                    logger_.error("Das Element " + transcoder_.fromXMLCh(localname) +
                                  " ist im XML-Schema nicht definiert (" + pfad_.back() + ").");
                }
                meldeFehler(ELEMENT_NICHT_DEFINIERT);
            } else if (it->second.getKnotenArt() == 'F' || it->second.getKnotenArt() == 'S') {
                speichere(it->second.getFeldPfad(), ermittleIndices(it->second.getFeldPfad()), zeichen_);
            }
        }
        // An empty Zusatzdaten element, or one with text only, has no entry to store.
    }
    elementOffen_ = false;
    zeichen_.clear();

    // Every start tag in this area raised the depth by one, so each end tag lowers it. The return
    // is needed because these elements never entered pfad_, and popping would remove the path of
    // an enclosing element.
    if (zusatzTiefe_ > 0) {
        if (--zusatzTiefe_ == 0) {
            zusatzName_.clear();
        }
        return;
    }
    if (pfad_.empty()) {
        return;
    }
    const std::string p = std::move(pfad_.back());
    pfad_.pop_back();
    if (!pfad_.empty()) {
        // Registers this path with its parent, so that the parent's end tag knows which counters
        // to reset.
        kinder_[pfad_.back()].insert(p);
    }
    // A new instance of this element numbers its children from 1 again.
    for (const std::string& kind : kinder_[p]) {
        zaehler_.erase(kind);
    }
}

// Derives the indices of a field from the counters of the elements on the stack. Unique field
// names need two indices; otherwise each level of the field path has one. A conflict is reported,
// and the value set first is kept.
std::vector<int32_t> SXMLNutzdatenHandler::ermittleIndices(const std::string& feldPfad) {
    if (feldnamenEindeutig_) {
        // Position 0 takes the counter of the 'V' node, position 1 that of the MZI node. A second
        // 'V' instance without an MZI node gives {2,0}, which the loop at the end turns into
        // {2,1}.
        std::vector<int32_t> indices(2, 0);
        for (const std::string& e : pfad_) {
            const auto it = knoten_.find(e);
            if (it == knoten_.end()) {
                continue;
            }
            const XmlSchemaKnoten& n = it->second;
            if (n.getKnotenArt() == 'V') {
                if (indices[0] != 0) {
                    indexFehler(VORDRUCK_BEREITS_GESETZT, "Der Index fuer den Vordruck " + n.getVordruckName() +
                                                              " wurde fuer das Feld " + feldPfad + " bereits gesetzt");
                } else {
                    indices[0] = zaehler_[e];
                }
            }
            if (n.isMzi()) {
                if (indices[1] != 0) {
                    indexFehler(MZI_BEREITS_GESETZT, "Der Index fuer die MZI-Wiederholung wurde fuer das Feld " +
                                                         feldPfad + " bereits gesetzt");
                } else {
                    indices[1] = zaehler_[e];
                }
            }
        }
        // Counters start at 1, so 0 can only mean that no node on the stack supplied this index.
        for (int32_t& i : indices) {
            if (i == 0) {
                i = 1;
            }
        }
        return indices;
    }

    // One index per '/' of the field path.
    std::vector<int32_t> indices(std::size_t(pathDepth(feldPfad) + 1), 0);
    const int32_t anzahl = int32_t(indices.size());
    int32_t letzte = -1;
    // Sets position p (and 1 at every position between the last one set and p).
    auto setze = [&](int32_t p, int32_t wert) {
        if (p < 0 || p >= anzahl) {
            return;  // a node deeper than the field: nothing to set
        }
        for (std::size_t i = std::size_t(letzte + 1); i < std::size_t(p); ++i) {
            indices[i] = 1;
        }
        indices[std::size_t(p)] = wert;
        letzte = p;
    };
    // The walk goes from the root to the field, which gives the ascending positions setze relies
    // on. Elements the schema does not know contribute no index.
    for (std::size_t stelle = 0; stelle < pfad_.size(); ++stelle) {
        const std::string& e = pfad_[stelle];
        const auto it = knoten_.find(e);
        if (it == knoten_.end()) {
            continue;
        }
        const XmlSchemaKnoten& n = it->second;
        const char art = n.getKnotenArt();
        if (art == 'V') {
            if (anzahl > 0 && indices[0] != 0) {
                indexFehler(VORDRUCK_BEREITS_GESETZT, "Der Index fuer den Vordruck " + n.getVordruckName() +
                                                          " wurde fuer das Feld " + feldPfad + " bereits gesetzt");
            } else {
                setze(0, zaehler_[e]);
            }
        }
        if (art == 'K' || art == 'S') {
            // The depth of the context path is the index position. One that is already passed
            // would overwrite an earlier index, so it is reported instead.
            const int32_t p = pathDepth(n.getKontextPfad());
            if (p <= letzte) {
                indexFehler(KONTEXT_BEREITS_GESETZT, "Der Index fuer den Kontext " + n.getKontextPfad() +
                                                         " wurde fuer das Feld " + feldPfad + " bereits gesetzt");
            } else {
                setze(p, zaehler_[e]);
            }
        }
        // Only the last stack entry is the field itself. An 'S' node is context and field at once:
        // its counter went to the context position above, so the field position gets 1. With form
        // 1, context depth 2, field depth 3 and counter 4 the result is {1,1,4,1}.
        if ((art == 'F' || art == 'S') && stelle + 1 == pfad_.size()) {
            const int32_t p = pathDepth(n.getFeldPfad());
            if (letzte < p) {
                setze(p, art == 'F' ? zaehler_[e] : 1);
            } else {
                indexFehler(FELD_BEREITS_GESETZT, "Der Index fuer das  Feld " + feldPfad + " wurde bereits gesetzt");
            }
        }
    }
    // Positions after letzte still hold 0 here, which happens when the stack ends before the depth
    // of the field path is reached.
    if (letzte < anzahl - 1) {
        indexFehler(NICHT_ALLE_INDICES_GESETZT, "Fuer das Feld " + feldPfad + " wurden nicht alle Indices gesetzt");
    }
    return indices;
}

// The log receives the detailed message with the current path, while the error list gets only the
// fixed key and text of info.
void SXMLNutzdatenHandler::indexFehler(const SXMLFehlerInformation& info, const std::string& meldung) {
    if (logger_.isErrorEnabled()) {
        logger_.error(meldung + " (" + (pfad_.empty() ? std::string() : pfad_.back()) + ").");
    }
    meldeFehler(info);
}

void SXMLNutzdatenHandler::meldeFehler(const SXMLFehlerInformation& info) {
    SaxLeseHandler::meldeFehler(info.getSchluessel(), info.getText());
}

void SXMLNutzdatenHandler::speichere(const std::string& feldPfad, const std::vector<int32_t>& indices,
                                     const std::string& wert) {
    // The index list is assembled only for the debug message, so this work is skipped when debug
    // logging is off.
    if (logger_.isDebugEnabled()) {
        std::string liste;
        for (int32_t i : indices) {
            liste += toString(i) + " ";
        }
        logger_.debug("Fuege Feld '" + feldPfad + "' mit Indices [ " + liste + "] und Wert '" + wert + "' hinzu.");
    }
    // The identifier is stored with -2, the value for no sub-area number, since the indices hold
    // all repetition information read here.
    ergebnis_.Daten->setWert(RtExternalIdentifier(feldPfad, indices, -2), wert);
}

}  // namespace tarvelrules_33_0
