// IndexVectorLess: the key order of maps keyed by index vectors: the shorter vector first,
// vectors of equal length element by element (signed). Stateless.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvelrules_33_0 {

struct IndexVectorLess {
    bool operator()(const std::vector<int32_t>& a, const std::vector<int32_t>& b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

}  // namespace tarvelrules_33_0
