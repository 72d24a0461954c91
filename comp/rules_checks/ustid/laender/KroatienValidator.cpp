/*
 * Accepts eleven digits whose last equals the ISO 7064 MOD 11,10 check digit computed over the
 * first ten.
 */
#include "pruefung/Iso7064.h"
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool KroatienValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 11);
    if (d.empty()) {
        return false;
    }
    return pruefzifferMod11_10(teil(n, 1, 10)) == d[10];
}

}  // namespace tarvelrules_33_0
