/*
 * Five-character numbers are decided by prefix and range, the longer ones by a weighted sum modulo
 * 97 over the first nine digits, where each of the two accepted remainders bars its own number
 * ranges.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

bool liegtIn(int64_t n, int64_t von, int64_t bis) { return n >= von && n <= bis; }

}  // namespace

bool BritannienValidator::isValid(const std::string& n) const {
    if (n.size() == 5) {
        // Government departments (GD) and health authorities (HA).
        const std::optional<int64_t> m = zahl(teil(n, 3, 5));
        if (!m) {
            return false;
        }
        const std::string_view art = teil(n, 1, 2);
        return (art == "GD" && *m <= 499) || (art == "HA" && liegtIn(*m, 500, 999));
    }
    if (n.size() != 9 && n.size() != 12) {
        return false;
    }
    if (n.size() == 12) {
        // The suffix must be a number other than 0; the checksum below ignores it.
        const std::optional<int64_t> filiale = zahl(teil(n, 10, 12));
        if (!filiale || *filiale == 0) {
            return false;
        }
    }
    const std::vector<int32_t> d = zerlegeInZiffern(teil(n, 1, 9));
    if (d.empty()) {
        return false;
    }
    const int64_t s = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    // The dereference relies on the digit split above having succeeded.
    const int64_t nummer = *zahl(teil(n, 1, 7));
    if (s % 97 == 0) {
        return !liegtIn(nummer, 100000, 999999) && !liegtIn(nummer, 9490001, 9700000) &&
               !liegtIn(nummer, 9990001, 9999999);
    }
    // For 100000132, s is 42 and 42 + 55 = 97; its number 1000001 lies just above the barred
    // range.
    if ((s + 55) % 97 == 0) {
        return !liegtIn(nummer, 1, 1000000);
    }
    return false;
}

}  // namespace tarvelrules_33_0
