// SortOrder_def: the order of one sort key of a repeated container (ascending or descending).
// A plain enumeration; safe to use from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

enum SortOrder_def : int32_t {
    SORT_ASCENDING = 0,   // smallest value first
    SORT_DESCENDING = 1,  // largest value first
};

// Per container path, the fields to sort by in priority order with their order.
using SortInfoMap = std::map<std::string, std::vector<std::pair<std::string, SortOrder_def>>>;

}  // namespace tarvelrules_33_0
