#include "ustid/UstIdNrValidatoren.h"

#include "rules_checks/Tagesnummer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool LettlandValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 11);
    if (d.empty()) {
        return false;
    }
    // Legal entity: a weighted check digit.
    const int64_t r = gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    if (r != 4 && (d[10] == 3 - r || d[10] == 14 - r)) {
        return true;
    }
    // Person: a birth date, no check digit.
    return isGueltigesDatum(n.substr(0, 6), "ddMMyy") && zahl(teil(n, 7, 11)).has_value();
}

}  // namespace tarvelrules_33_0
