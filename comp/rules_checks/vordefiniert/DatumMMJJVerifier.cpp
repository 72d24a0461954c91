/*
 * Tests the shape MM.JJ by pattern, then the month by its two characters.
 */
#include "vordefiniert/DatumMMJJVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

namespace tarvelrules_33_0 {

int32_t DatumMMJJVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    static const std::string muster = "^[0-1][0-9]\\.[0-9]{2}$";
    if (!passtGanz(muster, wert, true)) {
        return IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    }
    // The pattern still lets through months 00 and 13 to 19, which these two tests remove.
    // Indexing needs the match above, which ensures five characters.
    const bool monatNull = wert[0] == '0' && wert[1] == '0';
    const bool monatUeber12 = wert[0] == '1' && wert[1] > '2';
    return monatNull || monatUeber12 ? IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG
                                     : IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
