// Sibling counters (SiblingCounters.h).
#include "util/xml/SiblingCounters.h"

namespace quba::util::xml {

// Counts equal names within a nesting level, so that next() gives the first "a" 1, a "b" 1 and the
// second "a" 2. push() starts a fresh level and pop() returns to the outer one, whose counts go
// on. Levels and their flat entries are kept for reuse; `used` alone tells which entries are
// valid.
void SiblingCounters::Level::clear() {
    used = 0;
    if (hashed) {
        many.clear();
        hashed = false;
    }
}

SiblingCounters::SiblingCounters() : levels_(1) {}

std::int32_t SiblingCounters::next(std::string_view name) {
    Level& level = levels_[depth_ - 1];
    if (level.hashed) return ++level.many[std::string(name)];
    for (std::size_t i = 0; i < level.used; ++i) {
        if (level.flat[i].first == name) return ++level.flat[i].second;
    }
    // The array is full and the name is new: all counts move to the map, which serves this level
    // until it is cleared.
    if (level.used == kFlatNames) {
        for (std::size_t i = 0; i < level.used; ++i) level.many.emplace(level.flat[i]);
        level.hashed = true;
        return ++level.many[std::string(name)];
    }
    if (level.used == level.flat.size()) level.flat.emplace_back();
    auto& entry = level.flat[level.used++];
    entry.first.assign(name);
    entry.second = 1;
    return 1;
}

void SiblingCounters::push() {
    if (depth_ == levels_.size()) levels_.emplace_back();
    levels_[depth_++].clear();
}

// The outermost level stays, so next() can rely on a depth of at least 1.
void SiblingCounters::pop() {
    if (depth_ > 1) --depth_;
}

}  // namespace quba::util::xml
