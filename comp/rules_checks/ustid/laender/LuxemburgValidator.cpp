/*
 * Accepts eight digits whose last two equal the first six modulo 89: 100000 leaves 53, so 10000053
 * passes.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool LuxemburgValidator::isValid(const std::string& n) const {
    if (n.size() != 8) {
        return false;
    }
    const std::optional<int64_t> pruefzahl = zahl(teil(n, 7, 8));
    const std::optional<int64_t> stamm = zahl(teil(n, 1, 6));
    return pruefzahl && stamm && *pruefzahl == *stamm % 89;
}

}  // namespace tarvelrules_33_0
