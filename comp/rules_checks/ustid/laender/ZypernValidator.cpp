/*
 * Accepts eight digits, not beginning with 12, and a closing capital letter that encodes a sum
 * modulo 26.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

// Indexed by the digit in places 1, 3, 5 and 7.
constexpr int32_t UNGERADE_STELLEN[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};

}  // namespace

bool ZypernValidator::isValid(const std::string& n) const {
    if (n.size() != 9) {
        return false;
    }
    const std::vector<int32_t> d = zerlegeInZiffern(teil(n, 1, 8));
    if (d.empty() || (d[0] == 1 && d[1] == 2)) {
        return false;
    }
    int64_t s = 0;
    for (std::size_t i = 0; i < 8; i += 2) {
        s += UNGERADE_STELLEN[d[i]] + d[i + 1];
    }
    // s = 27 leaves 1 and asks for B.
    return n[8] == static_cast<char>('A' + s % 26);
}

}  // namespace tarvelrules_33_0
