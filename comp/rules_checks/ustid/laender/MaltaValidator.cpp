/*
 * Accepts eight digits whose first six are at least 100001 and whose last two are a modulo 37
 * check number.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool MaltaValidator::isValid(const std::string& n) const {
    if (n.size() != 8) {
        return false;
    }
    const std::optional<int64_t> stamm = zahl(teil(n, 1, 6));
    const std::optional<int64_t> pruefzahl = zahl(teil(n, 7, 8));
    if (!stamm || *stamm < 100001 || !pruefzahl) {
        return false;
    }
    const std::vector<int32_t> d = zerlegeInZiffern(teil(n, 1, 6));
    // The expected number runs from 1 to 37: remainder 0 gives 37, not 0.
    return *pruefzahl == 37 - gewichteteSumme(d, {3, 4, 6, 7, 8, 9}) % 37;
}

}  // namespace tarvelrules_33_0
