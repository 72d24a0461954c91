/*
 * Hands the value to the tax number check of SteuernummerVerifier with a pattern and an office of
 * its own.
 */
#include "vordefiniert/BundessteuernummerVerifier.h"

#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"
#include "vordefiniert/SteuernummerVerifier.h"

namespace tarvelrules_33_0 {

int32_t BundessteuernummerVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    static const std::string muster = "91160[0-9]{8}";
    // The pattern has no groups: it fixes the tax office 9116.
    constexpr int32_t BUNDESFINANZAMT = 9116;
    const int32_t ergebnis =
        SteuernummerVerifier::instanz().pruefeSteuernummer(wert, defdaten, muster, true, BUNDESFINANZAMT);
    // The shared check's separate error codes end here: each of them becomes the single code of
    // this type.
    return ergebnis == IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
               ? IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
               : IFeldtypVordefiniertFehlerIds::BUNDESSTEUERNUMMER_UNGUELTIG;
}

}  // namespace tarvelrules_33_0
