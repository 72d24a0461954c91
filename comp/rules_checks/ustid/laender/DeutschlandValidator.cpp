/*
 * Accepts nine digits without a leading zero whose last digit equals the ISO 7064 MOD 11,10 check
 * digit of the first eight.
 */
#include "pruefung/Iso7064.h"
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool DeutschlandValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 9);
    if (d.empty() || d[0] == 0) {
        return false;
    }
    return pruefzifferMod11_10(teil(n, 1, 8)) == d[8];
}

}  // namespace tarvelrules_33_0
