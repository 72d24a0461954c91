// The comparisons of rule values under the three-valued logic. Free functions without state.
// Called from inside the rule context's members of the same names, qualify them
// (tarvelrules_33_0::compareNumbers), since the members hide them.
//
// An operator code that the value type does not support throws std::runtime_error with a text
// beginning "Fehlerhafte Codeerzeugung: "; the validity tests come first.
#pragma once

#include "rules_base/QIMDate.h"
#include "rules_base/QIMRationalNumber.h"
#include "rules_base/Vergleichsoperator.h"
#include "rules_base/Wahrheitswert.h"

#include <string>

namespace tarvelrules_33_0 {

// 2 when an operand is invalid or `Unbestimmt` or the relation does not hold; 1 when it holds
// but an open mark could change that; else 0. Codes 8 to 11 need the numbers to differ by more
// than 10, 5, 2 or 1 and then answer like code 1.
Wahrheitswert compareNumbers(Vergleichsoperator op, const QIMRationalNumber& a, const QIMRationalNumber& b);

// Codes 0 to 5 on the day numbers; false when a date has no valid day number.
bool compareDates(Vergleichsoperator op, const QIMDate& a, const QIMDate& b);

// Codes 3 (==) and 1 (!=), byte-wise; false when a text is empty.
bool compareStrings(Vergleichsoperator op, const std::string& a, const std::string& b);

}  // namespace tarvelrules_33_0
