/*
 * Ten characters pass when the last two equal 97 minus the first eight modulo 97.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool BelgienValidator::isValid(const std::string& n) const {
    if (n.size() != 10) {
        return false;
    }
    const std::optional<int64_t> erste = zahl(teil(n, 1, 1));
    const std::optional<int64_t> zweite = zahl(teil(n, 2, 2));
    if (!erste || *erste != 0 || !zweite || *zweite < 1) {
        return false;
    }
    const std::optional<int64_t> pruefzahl = zahl(teil(n, 9, 10));
    const std::optional<int64_t> stamm = zahl(teil(n, 1, 8));
    // Remainder 0 gives 97, so check numbers run from 1 to 97. For 01234567 the remainder is 48,
    // so 49 must follow.
    return pruefzahl && stamm && *pruefzahl == 97 - *stamm % 97;
}

}  // namespace tarvelrules_33_0
