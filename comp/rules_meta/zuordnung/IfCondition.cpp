/*
 * Compares a text with a stored reference value as numbers, not as strings, so "100,00" equals
 * "100".
 */
#include "rules_meta/IfCondition.h"

#include "rules_base/RationalNumber.h"

namespace tarvelrules_33_0 {

bool IfCondition::istErfuellt(const std::string& text) const {
    // Must come before the numbers are built: with this operator the text need not be a number.
    if (operator_ == IMMER) {
        return true;
    }
    const RationalNumber t(text);
    const RationalNumber r(vergleichswert_);
    switch (operator_) {
        case 0:
            return t > r;
        case 1:
            return t >= r;
        case 2:
            return t < r;
        case 3:
            return t <= r;
        case 4:
            return t == r;
        case 5:
            return t != r;
        default:
            // An unknown operator counts as fulfilled.
            return true;
    }
}

}  // namespace tarvelrules_33_0
