/*
 * Checks an identification number by length, digits, repetition rule and check digit, in that
 * order, and returns the id of the first rule broken. The later steps index by digit and by
 * position, so they depend on the first two. A leading 0 is no error here.
 */
#include "vordefiniert/IdNrVerifier.h"

#include "pruefung/Iso7064.h"
#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

#include <array>
#include <string_view>

namespace tarvelrules_33_0 {
namespace {

// Exactly one digit of the first ten occurs more than once, and that one two or three times.
bool wiederholungZulaessig(std::string_view zehnZiffern) {
    std::array<int, 10> anzahl{};
    for (char c : zehnZiffern) {
        // The character is used as an index, so the caller must have made sure that there are only
        // digits.
        ++anzahl[static_cast<std::size_t>(c - '0')];
    }
    int wiederholte = 0;
    for (int n : anzahl) {
        if (n > 3) {
            return false;
        }
        if (n > 1) {
            ++wiederholte;
        }
    }
    // Ten different digits give 0 and two repeated digits give 2; both are refused. 0123456781
    // passes, as only 1 repeats.
    return wiederholte == 1;
}

}  // namespace

int32_t IdNrVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    static const std::string muster = "[0-9]{11}";
    if (wert.size() != 11) {
        return IFeldtypVordefiniertFehlerIds::IDNR_LAENGE_FALSCH;
    }
    if (!passtGanz(muster, wert, true)) {
        return IFeldtypVordefiniertFehlerIds::IDNR_KEINE_ZIFFERN;
    }
    const std::string_view zehnZiffern = std::string_view(wert).substr(0, 10);
    if (!wiederholungZulaessig(zehnZiffern)) {
        return IFeldtypVordefiniertFehlerIds::IDNR_WIEDERHOLUNG_FALSCH;
    }
    if (pruefzifferMod11_10(zehnZiffern) != wert[10] - '0') {
        return IFeldtypVordefiniertFehlerIds::IDNR_PRUEFZIFFER_FALSCH;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
