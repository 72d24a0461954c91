// InstanzIndex: the register of existing index prefixes of one validation run. Every stored
// field instance (sub-area number u, indices i1..in) enters the prefixes (u), (u, i1), ...,
// (u, i1, ..., in), one level per prefix length. A question may name a wildcard position that
// then matches any index; the entries for a wildcard position are built on its first question.
//
// Owned by the run state; lives for one run. Not thread-safe (questions may build entries).
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace tarvelrules_33_0 {

class InstanzIndex {
public:
    InstanzIndex() = default;
    InstanzIndex(const InstanzIndex&) = delete;
    InstanzIndex& operator=(const InstanzIndex&) = delete;

    void add(int32_t usb, const std::vector<int32_t>& indices);

    // Whether the prefix (usb first) exists. With a wildcard position p >= 0, index position
    // p + 1 of the prefix is replaced by -4 (unless it is its last position) and matches any
    // stored index there.
    bool existsInstance(std::vector<int32_t> prefix, int32_t wildcardPosition);

private:
    void buildWildcards(std::size_t position);

    std::vector<std::set<std::vector<int32_t>>> ebenen_;
    std::set<std::size_t> wildcardPositionen_;
    std::vector<int32_t> letzte_;  // the instance added last (usb first); present in ebenen_
};

}  // namespace tarvelrules_33_0
