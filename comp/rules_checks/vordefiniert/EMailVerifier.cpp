/*
 * Decides by one pattern alone; no domain is looked up.
 */
#include "vordefiniert/EMailVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

namespace tarvelrules_33_0 {

int32_t EMailVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    // Needs at least one character before the at sign and a dot before the closing letters.
    static const std::string muster = "^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,13}$";
    return passtGanz(muster, wert, true) ? IFeldtypVordefiniertFehlerIds::KEIN_FEHLER
                                         : IFeldtypVordefiniertFehlerIds::EMAIL_UNGUELTIG;
}

}  // namespace tarvelrules_33_0
