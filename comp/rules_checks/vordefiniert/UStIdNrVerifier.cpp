/*
 * Checks a VAT identification number from the outside in: overall form, length of the part after
 * the prefix, then the rules of the state found in the registry. The first failing step decides
 * the error id.
 */
#include "vordefiniert/UStIdNrVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"
#include "ustid/UstIdNrValidatorRegistry.h"

namespace tarvelrules_33_0 {

int32_t UStIdNrVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    static const std::string muster = "[A-Z]{2}[a-zA-Z0-9]*";
    if (!passtGanz(muster, wert, true)) {
        return IFeldtypVordefiniertFehlerIds::USTIDNR_AUFBAU_UNGUELTIG;
    }
    // The pattern admits ASCII only, so characters and bytes agree.
    const std::string praefix = wert.substr(0, 2);
    const std::string nationalerTeil = wert.substr(2);
    // DE is tested apart because its length is exact; DE12345678 has eight characters and gives
    // 902, not a range error.
    if (praefix == "DE") {
        if (nationalerTeil.size() != 9) {
            return IFeldtypVordefiniertFehlerIds::USTIDNR_DE_LAENGE_FALSCH;
        }
    } else if (nationalerTeil.size() < 5) {
        return IFeldtypVordefiniertFehlerIds::USTIDNR_ZU_KURZ;
    } else if (nationalerTeil.size() > 12) {
        return IFeldtypVordefiniertFehlerIds::USTIDNR_ZU_LANG;
    }
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::instanz().findeValidator(praefix);
    // An unregistered prefix and a failed state check share one id.
    if (validator == nullptr || !validator->isValid(nationalerTeil)) {
        return IFeldtypVordefiniertFehlerIds::USTIDNR_UNGUELTIG;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
