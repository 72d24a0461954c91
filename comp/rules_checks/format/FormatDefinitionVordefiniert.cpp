/*
 * Lets the predefined field types be used like any other format definition. The checking and
 * converting is done by feldtyp_; this class adds the length limits, publishes the properties and
 * turns a verifier's objection into a reported message.
 */
#include "rules_checks/FormatDefinitionVordefiniert.h"

#include "format/TextVergleich.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/PruefKontext.h"
#include "vordefiniert/FeldtypNamen.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

// A null type name becomes an empty string, because building a std::string from a null pointer is
// undefined.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatVorgabeVordefiniert& vorgabe)
    : minLaengePruefung_(vorgabe.minLaengePruefung),
      maxLaengePruefung_(vorgabe.maxLaengePruefung),
      feldtyp_(vorgabe.typName == nullptr ? std::string() : std::string(vorgabe.typName)) {
    eigenschaften_.setze(formatschluessel::MIN_LAENGE, minLaengePruefung_);
    eigenschaften_.setze(formatschluessel::MAX_LAENGE, maxLaengePruefung_);
    eigenschaften_.setze(formatschluessel::FELDTYP, feldtyp_.getTypName());
}

int32_t FormatDefinitionVordefiniert::pruefe(const PruefKontext& kontext, const IMetaDataValidierung&) const {
    const VordefiniertPruefErgebnis ergebnis = feldtyp_.pruefe(kontext);
    // If the verifier does not decide, the field type has already settled the result. It is passed
    // on unchanged and nothing is reported here.
    if (!ergebnis.verifierEntscheidet) {
        return ergebnis.pruefErgebnis;
    }
    // Id 0 means no objection. Only the e-mail type then still has its length checked; the others
    // are valid at once.
    if (ergebnis.verifierId == 0) {
        if (feldtyp_.getTypName() != feldtyp::EMAIL) {
            return PRUEFUNG_GUELTIG;
        }
        return pruefeTextLaenge(kontext, minLaengePruefung_, maxLaengePruefung_);
    }
    const std::string& schluessel = feldtyp_.getFehlerSchluessel();
    // Without an error key no message can be chosen, so an objection from such a type ends in an
    // exception.
    if (schluessel.empty()) {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + feldtyp_.getTypName() + "' wird nicht unterstuetzt.");
    }
    const std::string meldung =
        waehleVordefiniertenFehlertext(schluessel, ergebnis.verifierId, kontext.dolvTexte, kontext.encodingUTF8);
    return meldeFormalenFehler(schluessel, meldung, kontext);
}

const boost::any& FormatDefinitionVordefiniert::getWert(const std::string& schluessel) const {
    return eigenschaften_.get(schluessel);
}

std::string FormatDefinitionVordefiniert::getDefaultWert(const IMetaDataValidierung&,
                                                         const DarstellungsInformation&) const {
    return "";
}

std::string FormatDefinitionVordefiniert::konvertiere(const std::string& text, const KonvertierungsInformation& konv,
                                                      bool zurDarstellung, IDefdatenSteuernummer* defdaten) const {
    return feldtyp_.konvertiere(text, konv, zurDarstellung, defdaten).first;
}

int32_t FormatDefinitionVordefiniert::vergleiche(const std::string& a, const std::string& b) const {
    return vergleicheOhneGrossKlein(a, b);
}

}  // namespace tarvelrules_33_0
