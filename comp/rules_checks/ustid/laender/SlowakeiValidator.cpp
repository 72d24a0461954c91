/*
 * Accepts ten digits divisible by 11, not beginning with 0 and with 2, 3, 4, 7, 8 or 9 in third
 * place.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool SlowakeiValidator::isValid(const std::string& n) const {
    if (n.size() != 10) {
        return false;
    }
    if (std::string_view("234789").find(n[2]) == std::string_view::npos) {
        return false;
    }
    const std::optional<int64_t> nummer = zahl(n);
    return nummer && *nummer > 999999999 && *nummer % 11 == 0;
}

}  // namespace tarvelrules_33_0
