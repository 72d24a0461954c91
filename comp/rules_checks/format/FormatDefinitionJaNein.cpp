/*
 * Handles a field with two valid entries, one for yes and one for no. Each has an internal text
 * from the descriptor and may have a display text from the settings. pruefe accepts the display
 * texts, and konvertiere translates between the two sets.
 */
#include "rules_checks/FormatDefinitionJaNein.h"

#include "rules_base/RtStringUtil.h"
#include "rules_checks/FormatDefinitionJa.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"

#include <algorithm>

namespace tarvelrules_33_0 {

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatVorgabeJaNein& vorgabe)
    : wahrWert_(vorgabe.wahrWert == nullptr ? std::string() : std::string(vorgabe.wahrWert)),
      falschWert_(vorgabe.falschWert == nullptr ? std::string() : std::string(vorgabe.falschWert)) {
    const auto wahrLaenge = static_cast<int32_t>(wahrWert_.size());
    const auto falschLaenge = static_cast<int32_t>(falschWert_.size());
    // The two texts may differ in length: "Ja" and "Nein" would give a minimum of 2 and a maximum
    // of 4.
    eigenschaften_.setze(formatschluessel::MIN_LAENGE, std::min(wahrLaenge, falschLaenge));
    eigenschaften_.setze(formatschluessel::MAX_LAENGE, std::max(wahrLaenge, falschLaenge));
    eigenschaften_.setze(formatschluessel::FELDTYP, std::string("JaNein"));
    eigenschaften_.setze(formatschluessel::WERT_WAHR, wahrWert_);
    eigenschaften_.setze(formatschluessel::WERT_FALSCH, falschWert_);
}

int32_t FormatDefinitionJaNein::pruefe(const PruefKontext& kontext, const IMetaDataValidierung&) const {
    const KonvertierungsInformation& konv = kontext.konvertierung();
    // Each side is resolved separately, so one may be replaced by a setting while the other keeps
    // its descriptor text.
    const std::string& wahr = darstellungsWert(konv.getWertWahr(), wahrWert_);
    const std::string& falsch = darstellungsWert(konv.getWertFalsch(), falschWert_);
    if (kontext.wert == wahr || kontext.wert == falsch) {
        return PRUEFUNG_GUELTIG;
    }
    std::string meldung = waehleFormalenFehlertext(49, kontext.dolvTexte, kontext.encodingUTF8);
    // The message names both accepted texts, so two tokens are filled one after the other.
    meldung = replaceAll(meldung, "<trueValue>", wahr);
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaNeinFalsch, replaceAll(meldung, "<falseValue>", falsch),
                               kontext);
}

const boost::any& FormatDefinitionJaNein::getWert(const std::string& schluessel) const {
    return eigenschaften_.get(schluessel);
}

std::string FormatDefinitionJaNein::getDefaultWert(const IMetaDataValidierung&, const DarstellungsInformation&) const {
    return "";
}

std::string FormatDefinitionJaNein::konvertiere(const std::string& text, const KonvertierungsInformation& konv,
                                                bool zurDarstellung, IDefdatenSteuernummer*) const {
    if (text.empty()) {
        return text;
    }
    const std::string& wahrEinstellung = konv.getWertWahr();
    const std::string& falschEinstellung = konv.getWertFalsch();
    // A text that matches neither value is returned unchanged in both directions, which leaves it
    // to pruefe to report it. A side whose setting is "null" is also left alone, as its display
    // and internal texts are the same.
    if (zurDarstellung) {
        if (wahrEinstellung != "null" && text == wahrWert_) {
            return wahrEinstellung;
        }
        if (falschEinstellung != "null" && text == falschWert_) {
            return falschEinstellung;
        }
        return text;
    }
    // The yes value is tested first, so it wins if both settings hold the same text.
    if (wahrEinstellung != "null" && text == wahrEinstellung) {
        return wahrWert_;
    }
    if (falschEinstellung != "null" && text == falschEinstellung) {
        return falschWert_;
    }
    return text;
}

int32_t FormatDefinitionJaNein::vergleiche(const std::string& a, const std::string& b) const {
    // Yes sorts before anything else: with a = yes and b = no the result is 0 - 1 = -1. Two texts
    // that are both not the yes value count as equal, even if they differ.
    return (b == wahrWert_ ? 1 : 0) - (a == wahrWert_ ? 1 : 0);
}

}  // namespace tarvelrules_33_0
