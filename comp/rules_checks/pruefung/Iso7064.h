// Check digit of ISO 7064 MOD 11,10 over a text of decimal digits, as used by identification
// numbers and procedure identifiers. Stateless; safe from any thread.
#pragma once

#include <string_view>

namespace tarvelrules_33_0 {

// The check digit (0 to 9) of the digits; the caller passes digits only.
int pruefzifferMod11_10(std::string_view ziffern);

}  // namespace tarvelrules_33_0
