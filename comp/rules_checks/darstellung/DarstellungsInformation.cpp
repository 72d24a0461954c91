/*
 * Stores presentation settings as text under a pair of key and field name. The overloads without a
 * field name use the empty one, so general and field values share one container without replacing
 * each other. Lookups answer a missing entry with the text from nullText() instead of failing.
 */
#include "rules_checks/DarstellungsInformation.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

const std::string DarstellungsInformation::DATUM_TRENNER = "DatumTrenner";
const std::string DarstellungsInformation::DATUM_BEREICH_TRENNER = "DatumBereichTrenner";
const std::string DarstellungsInformation::DATUM_REIHENFOLGE = "DatumReihenfolge";
const std::string DarstellungsInformation::DATUM_NULLEN_OPTIONAL = "DatumNullenOptional";
const std::string DarstellungsInformation::DEZIMAL_TRENNER = "DezimalTrenner";
const std::string DarstellungsInformation::WERT_WAHR = "WertWahr";
const std::string DarstellungsInformation::WERT_FALSCH = "WertFalsch";
const std::string DarstellungsInformation::KONVERTIERE_STEUERNUMMER = "KonvertiereSteuernummer";
const std::string DarstellungsInformation::KONVERTIERE_ENUMERATIONEN = "KonvertiereEnumerationen";

const std::string& DarstellungsInformation::nullText() {
    static const std::string text = "null";
    return text;
}

void DarstellungsInformation::setWert(const std::string& schluessel, const std::string& feldname,
                                      const std::string& wert) {
    // Checked before anything is stored, so a rejected call leaves the entries unchanged. An empty
    // field name is accepted, as it marks the general value.
    if (schluessel.empty()) {
        throw std::runtime_error("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" +
                                 schluessel + "', Wert = '" + wert + "')");
    }
    eintraege_[Schluessel(schluessel, feldname)] = wert;
}

void DarstellungsInformation::setWert(const std::string& schluessel, const std::string& wert) {
    setWert(schluessel, std::string(), wert);
}

// There is no fallback from field to general value: with only a general "WertWahr" stored, asking
// for "Feld_0" yields "null". The reference points into the stored entry, so it must not outlive
// this object.
const std::string& DarstellungsInformation::getWert(const std::string& schluessel, const std::string& feldname) const {
    const auto it = eintraege_.find(Schluessel(schluessel, feldname));
    return it == eintraege_.end() ? nullText() : it->second;
}

const std::string& DarstellungsInformation::getWert(const std::string& schluessel) const {
    return getWert(schluessel, std::string());
}

// Tells a stored text "null" from a missing entry, which getWert cannot.
bool DarstellungsInformation::hatWert(const std::string& schluessel, const std::string& feldname) const {
    return eintraege_.count(Schluessel(schluessel, feldname)) != 0;
}

}  // namespace tarvelrules_33_0
