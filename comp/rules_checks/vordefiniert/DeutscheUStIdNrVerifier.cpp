/*
 * Tests length, then shape, then check digit, and reports the first failure with a code of its
 * own.
 */
#include "vordefiniert/DeutscheUStIdNrVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"
#include "ustid/UstIdNrValidatorRegistry.h"

namespace tarvelrules_33_0 {

int32_t DeutscheUStIdNrVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    static const std::string muster = "[1-9]{1}[0-9]{8}";
    if (wert.size() != 9) {
        return IFeldtypVordefiniertFehlerIds::DEUTSCHE_USTIDNR_LAENGE_FALSCH;
    }
    // With the length already right, only a leading zero or a non-digit fails here.
    if (!passtGanz(muster, wert, true)) {
        return IFeldtypVordefiniertFehlerIds::DEUTSCHE_USTIDNR_AUFBAU_UNGUELTIG;
    }
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::instanz().findeValidator("DE");
    // If no validator is found for DE, the value counts as invalid rather than unchecked.
    if (validator == nullptr || !validator->isValid(wert)) {
        return IFeldtypVordefiniertFehlerIds::DEUTSCHE_USTIDNR_UNGUELTIG;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
