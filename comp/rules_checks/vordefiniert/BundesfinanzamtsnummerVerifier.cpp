/*
 * Lets every value pass when there are no definition data; otherwise tests for four digits and
 * then asks the data whether they know the office.
 */
#include "vordefiniert/BundesfinanzamtsnummerVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IDefdatenSteuernummer.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

namespace tarvelrules_33_0 {

int32_t BundesfinanzamtsnummerVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    static const std::string muster = "[0-9]{4}";
    if (defdaten == nullptr) {
        return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
    }
    if (!passtGanz(muster, wert, true)) {
        return IFeldtypVordefiniertFehlerIds::BUFA_AUFBAU_UNGUELTIG;
    }
    // After the pattern std::stoi sees four digits, so it neither throws nor overflows; 0123
    // becomes 123.
    return defdaten->isGueltigeFinanzamtsnummer(std::stoi(wert)) ? IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
                                                                 : IFeldtypVordefiniertFehlerIds::BUFA_UNBEKANNT;
}

}  // namespace tarvelrules_33_0
