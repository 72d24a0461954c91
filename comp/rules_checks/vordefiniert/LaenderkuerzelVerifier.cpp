/*
 * Asks the definition data whether they know the country code; the null test must come first, as
 * it keeps the call from going through a null pointer.
 */
#include "vordefiniert/LaenderkuerzelVerifier.h"

#include "rules_checks/IDefdatenSteuernummer.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

namespace tarvelrules_33_0 {

int32_t LaenderkuerzelVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr || defdaten->isGueltigesLaenderkuerzel(wert)) {
        return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
    }
    return IFeldtypVordefiniertFehlerIds::LAENDERKUERZEL_UNGUELTIG;
}

}  // namespace tarvelrules_33_0
