/*
 * Accepts eight digits whose last completes the weighted sum of the first seven to a multiple of
 * ten: 47 asks for 3.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool UngarnValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 8);
    if (d.empty()) {
        return false;
    }
    const int64_t s = gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3});
    return (s % 10 == 0 ? 0 : 10 - s % 10) == d[7];
}

}  // namespace tarvelrules_33_0
