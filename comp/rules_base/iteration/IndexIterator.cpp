/*
 * Walks an index space like an odometer, with the last dimension moving fastest. The iterator
 * stays one tuple ahead: construction finds the first and next() hands out the stored one while it
 * searches for its successor. The search recurses over the dimensions, where fresh means entering
 * a dimension at its start and otherwise moving on from its current value.
 */
#include "rules_base/IndexIterator.h"

#include "rules_base/IValidationStateView.h"
#include "rules_base/IndexKonstante.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

IndexIterator::IndexIterator(const IndexIteration& iteration) : iteration_(iteration), current_(iteration.lower_) {
    hasNext_ = advance(0, true);
}

IterationState IndexIterator::next() {
    if (!hasNext_) throw std::runtime_error("NoSuchElement");
    // Copied before the search below overwrites current_ and groupKey_.
    IterationState state(current_, groupKey_);
    // Without dimensions there is exactly one (empty) tuple.
    hasNext_ = !current_.empty() && advance(0, false);
    return state;
}

// Deeper dimensions are moved on first, and this one steps only when they are used up. With upper
// bounds {2, 1, 2}, the tuple {1, 1, 2} has nothing left at positions 2 and 1, so position 0 goes
// to 2 and the rest restart: {2, 1, 1}.
bool IndexIterator::advance(std::size_t depth, bool fresh) {
    const std::size_t dimensions = current_.size();
    if (depth == dimensions) return true;
    if (!fresh && depth + 1 != dimensions && advance(depth + 1, false)) return true;
    if (static_cast<int32_t>(depth) == iteration_.groupPosition_) return stepGroup(depth, fresh);
    return stepNumber(depth, fresh);
}

bool IndexIterator::stepNumber(std::size_t depth, bool fresh) {
    const int64_t upper = iteration_.upper_[depth];
    // 64-bit candidates, so that an upper bound of INT32_MAX ends the loop.
    for (int64_t candidate = fresh ? int64_t{iteration_.lower_[depth]} : int64_t{current_[depth]} + 1;
         candidate <= upper; ++candidate) {
        current_[depth] = static_cast<int32_t>(candidate);
        // The register is asked only while a dimension moves on from its current value.
        if ((fresh || prefixExists(depth)) && advance(depth + 1, true)) return true;
    }
    return false;
}

// Entering afresh fetches the keys again, since they may depend on the outer values in current_. A
// set name stands as the only key; without name and source there are none, and the dimension
// yields nothing. current_ keeps its marker here.
bool IndexIterator::stepGroup(std::size_t depth, bool fresh) {
    if (fresh) {
        groupKeys_.clear();
        if (!iteration_.name_.empty())
            groupKeys_.push_back(iteration_.name_);
        else if (iteration_.groupSource_)
            groupKeys_ = iteration_.groupSource_->groupKeys(iteration_.groupNames_, current_);
        groupKey_.clear();
        groupKeySet_ = false;
    }
    std::size_t start = 0;
    if (groupKeySet_) {
        // The key list must still hold the current key where it was left, or there is no defined
        // place to go on from.
        if (groupKeyPosition_ >= groupKeys_.size() || groupKeys_[groupKeyPosition_] != groupKey_)
            throw std::runtime_error("Current value not in iteration interval?!?");
        start = groupKeyPosition_ + 1;
    }
    for (std::size_t k = start; k < groupKeys_.size(); ++k) {
        groupKey_ = groupKeys_[k];
        groupKeyPosition_ = k;
        groupKeySet_ = true;
        if (advance(depth + 1, true)) return true;
    }
    return false;
}

bool IndexIterator::prefixExists(std::size_t depth) {
    IValidationStateView* filter = iteration_.prefixFilter_;
    if (!filter) return true;
    const int32_t groupPosition = iteration_.groupPosition_;
    prefix_.assign(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(depth) + 1);
    if (groupPosition >= 0 && static_cast<std::size_t>(groupPosition) <= depth)
        prefix_[static_cast<std::size_t>(groupPosition)] = IndexKonstante::REFERENZ;
    // The second argument is the position before the group dimension, or the configured offset
    // when there is no group.
    const int32_t wildcard = groupPosition >= 0 ? groupPosition - 1 : iteration_.offset_;
    return filter->existsInstance(prefix_, wildcard);
}

}  // namespace tarvelrules_33_0
