/*
 * Chooses the rule by length: eight digits end in a weighted check digit, nine are a birth number
 * or begin with 6, ten hold a birth date and are divisible by 11. Both birth-date forms share one
 * helper, which turns the month code into a calendar month before testing the date.
 */
#include "ustid/UstIdNrValidatoren.h"

#include "rules_checks/Tagesnummer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

// Year, month code (month + 50 for women) and day as a date in "yyMMdd".
bool istGeburtsdatum(const std::string& n, int64_t monatscode) {
    // Code 62 becomes month 12; codes 13 to 50 give -37 to 0, which are no months.
    const std::optional<std::string> monat =
        UstIdNrValidatorBase::zweistellig(monatscode < 13 ? monatscode : monatscode - 50);
    return monat && isGueltigesDatum(n.substr(0, 2) + *monat + n.substr(4, 2), "yyMMdd");
}

}  // namespace

bool TschechienValidator::isValid(const std::string& n) const {
    if (n.size() == 8) {
        // Legal entity.
        const std::vector<int32_t> d = zerlegeInZiffern(n);
        if (d.empty() || d[0] == 9) {
            return false;
        }
        const int64_t s = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2});
        // Remainder 0 gives 11 and so 1, remainder 1 gives 10 and so 0.
        return (11 - s % 11) % 10 == d[7];
    }
    if (n.size() == 9) {
        // A person born before 1954, or an individual number beginning with 6.
        const std::optional<int64_t> y = zahl(teil(n, 1, 2));
        const std::optional<int64_t> m = zahl(teil(n, 3, 4));
        // Years up to 53 and a first digit 6 exclude each other, so only one of the two rules can
        // accept a number.
        if (y && m && zahl(teil(n, 7, 9)) && *y <= 53 && istGeburtsdatum(n, *m)) {
            return true;
        }
        if (n[0] != '6') {
            return false;
        }
        const std::vector<int32_t> e = zerlegeInZiffern(teil(n, 2, 9));
        if (e.empty()) {
            return false;
        }
        const int64_t r = gewichteteSumme(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
        // Remainders 2 to 10 give 0 to 8; 0 and 1 would fall below zero and give 8 and 9 instead.
        const int64_t pruefziffer = r == 0 ? 8 : r == 1 ? 9 : r - 2;
        return pruefziffer == e[7];
    }
    if (n.size() == 10) {
        // A person born from 1954 on: a birth date and a number divisible by 11.
        const std::optional<int64_t> nummer = zahl(n);
        if (!nummer || *nummer % 11 != 0) {
            return false;
        }
        // Dereferencing without a test relies on zahl having accepted the whole number above.
        const int64_t y = *zahl(teil(n, 1, 2));
        const int64_t m = *zahl(teil(n, 3, 4));
        // Years 00 to 53 may not lie ahead of the current two-digit year: if that is 24, 25 fails.
        if (y <= 53 && y > aktuellesJahr() % 100) {
            return false;
        }
        if (!istGeburtsdatum(n, m)) {
            return false;
        }
        int64_t summe = 0;
        // As 100 leaves 1 modulo 11, the five pairs add up to the same remainder as the whole
        // number.
        for (std::size_t von = 1; von <= 9; von += 2) {
            summe += *zahl(teil(n, von, von + 1));
        }
        return summe % 11 == 0;
    }
    return false;
}

}  // namespace tarvelrules_33_0
