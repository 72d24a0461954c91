/*
 * Splits the number into digits and lets their count choose the rule: nine digits take a
 * modulus-11 check with a fallback pass, ten digits need to satisfy just one of three schemes
 * tried in turn.
 */
#include "ustid/UstIdNrValidatoren.h"

#include "rules_checks/Tagesnummer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

// A person's number: a birth date (months 21 to 32 and 41 to 52 for other centuries) and a
// weighted check digit.
bool istPersonennummer(const std::vector<int32_t>& d) {
    const int32_t m = 10 * d[2] + d[3];
    if (m < 1 || (m >= 13 && m <= 20) || (m >= 33 && m <= 40) || m > 52) {
        return false;
    }
    // Both offset ranges fold back onto 1 to 12: 21 and 41 become 1, 32 and 52 become 12.
    const int32_t monat = m < 21 ? m : (m - 21) % 20 + 1;
    const std::string datum{static_cast<char>('0' + d[0]),       static_cast<char>('0' + d[1]),
                            static_cast<char>('0' + monat / 10), static_cast<char>('0' + monat % 10),
                            static_cast<char>('0' + d[4]),       static_cast<char>('0' + d[5])};
    if (!isGueltigesDatum(datum, "yyMMdd")) {
        return false;
    }
    int64_t r = UstIdNrValidatorBase::gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
    if (r == 10) {
        r = 0;
    }
    return r == d[9];
}

// A remainder modulo 10 is already a single digit, so no special case is needed. The caller
// ensures ten entries.
bool istAuslaendernummer(const std::vector<int32_t>& d) {
    return UstIdNrValidatorBase::gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9];
}

bool istSonstigeNummer(const std::vector<int32_t>& d) {
    const int64_t r = UstIdNrValidatorBase::gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 1 would call for check digit 10, which no single digit can match.
    if (r == 1) {
        return false;
    }
    return (r == 0 ? 0 : 11 - r) == d[9];
}

}  // namespace

bool BulgarienValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = zerlegeInZiffern(n);
    if (d.size() == 9) {
        const int64_t r = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        if (r != 10) {
            return r == d[8];
        }
        // A first remainder of 10 leads to a second pass with each weight raised by 2: 05000000
        // gives 10, then 20 % 11 = 9, so 050000009 passes.
        int64_t r2 = gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
        if (r2 == 10) {
            r2 = 0;
        }
        return r2 == d[8];
    }
    if (d.size() == 10) {
        return istPersonennummer(d) || istAuslaendernummer(d) || istSonstigeNummer(d);
    }
    return false;
}

}  // namespace tarvelrules_33_0
