/*
 * Covers free text, closed enumerations and open enumerations in one class, with one constructor
 * for each descriptor type. The constructors share a private base step and fill the property
 * table. pruefe tests the pattern or the list of values first, then line breaks, then the length.
 * For enumerations, setzeWerte builds two maps between internal and display values, which
 * konvertiere uses when the settings ask for it.
 */
#include "rules_checks/FormatDefinitionString.h"

#include "format/TextVergleich.h"
#include "pruefung/MusterPruefung.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"

#include <algorithm>

namespace tarvelrules_33_0 {
namespace {

std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

// The array has to end with a null pointer, as no length is passed. A null array gives an empty
// list.
std::vector<std::string> liste(const char* const* eintraege) {
    std::vector<std::string> ergebnis;
    for (; eintraege != nullptr && *eintraege != nullptr; ++eintraege) {
        ergebnis.emplace_back(*eintraege);
    }
    return ergebnis;
}

}  // namespace

const std::string FormatDefinitionString::ART_STRING{"String"};
const std::string FormatDefinitionString::ART_ENUMERATION{"Enumeration"};
const std::string FormatDefinitionString::ART_OFFENE_ENUMERATION{"NichtAbgeschlosseneEnumeration"};

FormatDefinitionString::FormatDefinitionString(std::string art, int32_t minLaengePruefung, int32_t maxLaengePruefung,
                                               int32_t minLaenge, int32_t maxLaenge)
    : art_(std::move(art)),
      minLaengePruefung_(minLaengePruefung),
      maxLaengePruefung_(maxLaengePruefung),
      minLaenge_(minLaenge),
      maxLaenge_(maxLaenge) {
    eigenschaften_.setze(formatschluessel::FELDTYP, art_);
}

FormatDefinitionString::FormatDefinitionString(const FormatVorgabeString& vorgabe)
    : FormatDefinitionString(ART_STRING, vorgabe.minLaengePruefung, vorgabe.maxLaengePruefung, vorgabe.minLaenge,
                             vorgabe.maxLaenge) {
    muster_ = text(vorgabe.muster);
    fehlertext_ = text(vorgabe.fehlertext);
    zeilenumbruch_ = vorgabe.zeilenumbruch;
    noValueValidation_ = vorgabe.noValueValidation;
    // A minimum of -1 is published as 1, but pruefe still hands the original -1 to the length
    // check.
    eigenschaften_.setze(formatschluessel::MIN_LAENGE, minLaengePruefung_ == -1 ? int32_t{1} : minLaengePruefung_);
    eigenschaften_.setze(formatschluessel::MAX_LAENGE, maxLaengePruefung_);
    // An empty pattern is not published, so readers can tell "no pattern" from a real one.
    if (!muster_.empty()) {
        eigenschaften_.setze(formatschluessel::MUSTER, muster_);
    }
    if (!fehlertext_.empty()) {
        eigenschaften_.setze(formatschluessel::FEHLERTEXT, fehlertext_);
    }
    eigenschaften_.setze(formatschluessel::ZEILENUMBRUCH, zeilenumbruch_);
    eigenschaften_.setze(formatschluessel::NO_VALUE_VALIDATION, noValueValidation_);
}

FormatDefinitionString::FormatDefinitionString(const FormatVorgabeEnumeration& vorgabe)
    : FormatDefinitionString(ART_ENUMERATION, -1, -1, -1, -1) {
    fehlertext_ = text(vorgabe.fehlertext);
    // Must run before the category loop, which walks werte_.
    setzeWerte(vorgabe.werte, vorgabe.oberflaechenwerte);
    const std::vector<std::string> schluessel = liste(vorgabe.kategorieSchluessel);
    if (!schluessel.empty() && vorgabe.kategorieWerte != nullptr) {
        // One row of category values per enumeration value, one entry per key.
        for (std::size_t i = 0; i < werte_.size(); ++i) {
            Kategorien& kategorien = kategorien_[werte_[i]];
            for (std::size_t j = 0; j < schluessel.size(); ++j) {
                // The table is flat and stored row by row: with two keys, the first entry of the
                // second value is at 0 + 1 * 2 = 2. It needs one entry for each pair of value and
                // key; a null entry becomes an empty text.
                kategorien[schluessel[j]] = text(vorgabe.kategorieWerte[j + i * schluessel.size()]);
            }
        }
    }
    eigenschaften_.setze(formatschluessel::MIN_LAENGE, int32_t{1});
    eigenschaften_.setze(formatschluessel::MAX_LAENGE, int32_t{-1});
    eigenschaften_.setze(formatschluessel::FEHLERTEXT, fehlertext_);
    eigenschaften_.setze(formatschluessel::ENUMERATION_WERTE, werte_);
    eigenschaften_.setze(formatschluessel::ENUMERATION_OBERFLAECHENWERTE, oberflaechenwerte_);
    eigenschaften_.setze(formatschluessel::ENUMERATION_CATEGORY_VALUES, kategorien_);
    eigenschaften_.setze(formatschluessel::NO_VALUE_VALIDATION, false);
}

FormatDefinitionString::FormatDefinitionString(const FormatVorgabeOffeneEnumeration& vorgabe)
    : FormatDefinitionString(ART_OFFENE_ENUMERATION, -1, vorgabe.maxLaenge, -1, vorgabe.maxLaenge) {
    // An open enumeration has no display values, so the maps stay empty and konvertiere returns
    // its texts unchanged.
    setzeWerte(vorgabe.werte, nullptr);
    eigenschaften_.setze(formatschluessel::MIN_LAENGE, int32_t{1});
    eigenschaften_.setze(formatschluessel::MAX_LAENGE, maxLaenge_);
    eigenschaften_.setze(formatschluessel::ENUMERATION_WERTE, werte_);
    eigenschaften_.setze(formatschluessel::NO_VALUE_VALIDATION, false);
}

void FormatDefinitionString::setzeWerte(const char* const* werte, const char* const* oberflaechenwerte) {
    // Records that a list was given, even if it has no entries.
    hatWerte_ = werte != nullptr;
    werte_ = liste(werte);
    oberflaechenwerte_ = liste(oberflaechenwerte);
    // Values and display texts are paired by position, and surplus entries of the longer list get
    // no mapping. emplace keeps the first pair when a key occurs twice.
    const std::size_t paare = std::min(werte_.size(), oberflaechenwerte_.size());
    for (std::size_t i = 0; i < paare; ++i) {
        wertZuOberflaeche_.emplace(werte_[i], oberflaechenwerte_[i]);
        oberflaecheZuWert_.emplace(oberflaechenwerte_[i], werte_[i]);
    }
}

bool FormatDefinitionString::konvertiertEnumeration(const KonvertierungsInformation& konv) const {
    return konv.isKonvertiereEnumerationen() && !wertZuOberflaeche_.empty();
}

int32_t FormatDefinitionString::pruefe(const PruefKontext& kontext, const IMetaDataValidierung&) const {
    const std::string& wert = kontext.wert;
    // A pattern takes precedence: when one is set, the list of values is not consulted.
    if (!muster_.empty()) {
        if (!passtGanz(muster_, wert, kontext.encodingUTF8)) {
            return meldeFormalenFehler(IFormaleFehlerConstants::stringFalschesMuster,
                                       ersetzeFeldPlatzhalter(fehlertext_, kontext), kontext);
        }
    } else if (istGeschlosseneEnumeration()) {
        // With conversion on, only display texts are accepted, so an internal value is refused
        // unless it is also a display text. This matches konvertiere, which uses the same
        // condition.
        const std::vector<std::string>& erlaubt =
            konvertiertEnumeration(kontext.konvertierung()) ? oberflaechenwerte_ : werte_;
        if (std::find(erlaubt.begin(), erlaubt.end(), wert) == erlaubt.end()) {
            return meldeFormalenFehler(IFormaleFehlerConstants::stringFalschesMuster,
                                       ersetzeFeldPlatzhalter(fehlertext_, kontext), kontext);
        }
    }
    // Either character alone is enough to refuse the value. It is tested after the pattern, so a
    // value that breaks both rules is reported as a pattern error.
    if (!zeilenumbruch_ && wert.find_first_of("\n\r") != std::string::npos) {
        return meldeFormalenFehler(IFormaleFehlerConstants::stringMitNewline,
                                   waehleFormalenFehlertext(48, kontext.dolvTexte, kontext.encodingUTF8), kontext);
    }
    return pruefeTextLaenge(kontext, minLaengePruefung_, maxLaengePruefung_);
}

const boost::any& FormatDefinitionString::getWert(const std::string& schluessel) const {
    return eigenschaften_.get(schluessel);
}

std::string FormatDefinitionString::getDefaultWert(const IMetaDataValidierung&, const DarstellungsInformation&) const {
    return "";
}

std::string FormatDefinitionString::konvertiere(const std::string& text, const KonvertierungsInformation& konv,
                                                bool zurDarstellung, IDefdatenSteuernummer*) const {
    if (!konvertiertEnumeration(konv)) {
        return text;
    }
    const std::map<std::string, std::string>& abbildung = zurDarstellung ? wertZuOberflaeche_ : oberflaecheZuWert_;
    const auto it = abbildung.find(text);
    // Unknown texts pass through unchanged instead of failing; pruefe is the place where they are
    // refused.
    return it == abbildung.end() ? text : it->second;
}

int32_t FormatDefinitionString::vergleiche(const std::string& a, const std::string& b) const {
    // Enumerations with an error text sort by their place in the list, not by alphabet: for the
    // list "B", "A" the value "B" comes first. A value not in the list gets the position after the
    // last entry, so it sorts behind the listed ones and equals any other unlisted value.
    if (hatWerte_ && !fehlertext_.empty()) {
        const auto position = [this](const std::string& wert) {
            return std::find(werte_.begin(), werte_.end(), wert) - werte_.begin();
        };
        const auto differenz = position(a) - position(b);
        return differenz < 0 ? -1 : (differenz > 0 ? 1 : 0);
    }
    // Free text and lists without an error text are ordered by a comparison that ignores case.
    return vergleicheOhneGrossKlein(a, b);
}

const FormatDefinitionString::Kategorien& FormatDefinitionString::getKategorieWerte(const std::string& wert) const {
    // Static, so that a reference can still be returned when the value has no categories.
    static const Kategorien keine;
    const auto it = kategorien_.find(wert);
    return it == kategorien_.end() ? keine : it->second;
}

}  // namespace tarvelrules_33_0
