// Counts of same-named siblings for the reader's current position: one level per open
// element plus the document level. Levels are kept for reuse when elements close, so a
// long document allocates only while its depth or sibling variety grows.
//
// Belongs to one parse state on one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quba::util::xml {

class SiblingCounters {
public:
    SiblingCounters();

    // Adds 1 to the count of `name` in the innermost level; returns the new count (from 1).
    std::int32_t next(std::string_view name);
    // Opens an empty level for the children of the element just counted.
    void push();
    // Closes the innermost level; the document level stays.
    void pop();

private:
    // Beyond this many names in one level the level switches to a hash map, so that an
    // element with very many differently named children costs no quadratic search.
    static constexpr std::size_t kFlatNames = 16;

    struct Level {
        std::vector<std::pair<std::string, std::int32_t>> flat;
        std::size_t used = 0;
        std::unordered_map<std::string, std::int32_t> many;
        bool hashed = false;
        void clear();
    };

    std::vector<Level> levels_;
    std::size_t depth_ = 1;
};

}  // namespace quba::util::xml
