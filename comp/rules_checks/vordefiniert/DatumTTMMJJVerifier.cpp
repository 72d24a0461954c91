/*
 * Checks a date TT.MM.JJ in stages: the pattern, day 00, the last day allowed for the month, and
 * the month's own range at the end. Each failure gives the same error code, so the caller cannot
 * tell which stage refused.
 */
#include "vordefiniert/DatumTTMMJJVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

namespace tarvelrules_33_0 {

int32_t DatumTTMMJJVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    static const std::string muster = "^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$";
    // Searched as text: a two-digit month can match only a whole entry, because commas part them.
    static const std::string monateMit30Tagen = "04,06,09,11";
    constexpr int32_t FALSCH = IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;

    if (!passtGanz(muster, wert, true)) {
        return FALSCH;
    }
    const std::string tag = wert.substr(0, 2);
    const std::string monat = wert.substr(3, 2);
    const int jahr = (wert[6] - '0') * 10 + (wert[7] - '0');

    if (tag == "00") {
        return FALSCH;
    }
    if (monat == "02") {
        if (tag[0] > '2') {
            return FALSCH;
        }
        // 29 February only in years divisible by 4 (00 included).
        if (jahr % 4 != 0 && tag[0] == '2' && tag[1] > '8') {
            return FALSCH;
        }
    } else if (monateMit30Tagen.find(monat) != std::string::npos) {
        if (tag[0] == '3' && tag[1] > '0') {
            return FALSCH;
        }
    } else if (tag[0] == '3' && tag[1] > '1') {
        return FALSCH;
    }
    // Months 00 and 13 to 19 went through the 31-day branch above and are refused only here.
    if (monat == "00" || (monat[0] == '1' && monat[1] > '2')) {
        return FALSCH;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
