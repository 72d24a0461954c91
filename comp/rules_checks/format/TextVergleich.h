// Ordering of texts for the format definitions that compare values as text. Stateless.
#pragma once

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

// Case-insensitive lexicographic order of the bytes (ASCII letters folded): -1, 0 or 1.
int32_t vergleicheOhneGrossKlein(const std::string& a, const std::string& b);

}  // namespace tarvelrules_33_0
