// IndexRange: the inclusive range (from, to) of one dimension of an identifier template.
// Either bound may be a special value of IndexKonstante. A plain value.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

struct IndexRange {
    int32_t from = 0;
    int32_t to = 0;

    IndexRange() = default;
    IndexRange(int32_t f, int32_t t) : from(f), to(t) {}

    bool operator==(const IndexRange& o) const { return from == o.from && to == o.to; }
    bool operator!=(const IndexRange& o) const { return !(*this == o); }
    // By from, then by to.
    bool operator<(const IndexRange& o) const { return from != o.from ? from < o.from : to < o.to; }
};

}  // namespace tarvelrules_33_0
