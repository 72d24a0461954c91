/*
 * Verifies an eleven-digit identifier in three steps: length, digit pattern, check digit.
 */
#include "vordefiniert/VerfahrenskennungVerifier.h"

#include "pruefung/Iso7064.h"
#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

#include <string_view>

namespace tarvelrules_33_0 {

int32_t VerfahrenskennungVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    static const std::string muster = "[1-9]{1}[0-9]{10}";
    if (wert.size() != 11) {
        return IFeldtypVordefiniertFehlerIds::VERFAHRENSKENNUNG_LAENGE_FALSCH;
    }
    if (!passtGanz(muster, wert, true)) {
        return IFeldtypVordefiniertFehlerIds::VERFAHRENSKENNUNG_AUFBAU_UNGUELTIG;
    }
    // Needs the two checks above, which guarantee that index 10 exists and holds a digit. For
    // 12345678911 the first ten digits yield 1, equal to the last.
    if (pruefzifferMod11_10(std::string_view(wert).substr(0, 10)) != wert[10] - '0') {
        return IFeldtypVordefiniertFehlerIds::VERFAHRENSKENNUNG_PRUEFZIFFER_FALSCH;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
