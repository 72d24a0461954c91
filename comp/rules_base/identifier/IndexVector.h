// Operations on the index vectors of identifiers. Stateless free functions.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvelrules_33_0 {

// Position of the first element equal to value, or -1.
int32_t indexOf(const std::vector<int32_t>& vector, int32_t value);

// target := source[from, to), positions beyond the source's end filled with 0. Throws
// std::invalid_argument when from is negative or beyond the source's size, or to is less than from.
void subVector(const std::vector<int32_t>& source, int32_t from, int32_t to, std::vector<int32_t>& target);

}  // namespace tarvelrules_33_0
