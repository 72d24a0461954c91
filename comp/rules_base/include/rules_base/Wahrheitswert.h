// Wahrheitswert: the three-valued answer of every rule predicate and comparison.
//   0  the condition holds
//   1  the condition holds only because of open values (empty fields, values that may be higher
//      or lower than stated)
//   2  the condition does not hold, or it cannot be decided
// Generated rules act on every answer other than 2. A plain integer; no state.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

using Wahrheitswert = int32_t;

}  // namespace tarvelrules_33_0
