/*
 * Describes a space of index tuples by one lower and one upper bound per dimension, both
 * inclusive. Position 0 is the usb and position k + 1 holds index k of a template or identifier.
 * The factories replace -1 bounds with values of an enclosing state, the clamp and restrict
 * methods then narrow the bounds, and IndexIterator reads the bounds, names and filter directly
 * while it walks. Narrowing therefore belongs before an iterator is created, since the iterator
 * starts from the lower bounds and searches its first tuple at once.
 */
#include "rules_base/IndexIteration.h"

#include "rules_base/IndexIterator.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/RtInternalIdentifier.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tarvelrules_33_0 {

namespace {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

// The bound itself, or the state's value at the position when the bound is -1.
int32_t resolveBound(int32_t bound, const IterationState& state, std::size_t position) {
    // The state's value is taken as it stands, so a state that holds -6 at this position passes
    // the group marker on into the bounds.
    return bound == IndexKonstante::ITERATION ? state.getIndex(position) : bound;
}

}  // namespace

IndexIteration::IndexIteration(std::vector<int32_t> lower, std::vector<int32_t> upper)
    : lower_(std::move(lower)), upper_(std::move(upper)) {
    initGroupPosition();
}

IndexIteration::IndexIteration(std::vector<int32_t> lower, std::vector<int32_t> upper,
                               std::vector<std::string> groupNames, IValidationStateView* groupSource)
    : lower_(std::move(lower)),
      upper_(std::move(upper)),
      groupNames_(std::move(groupNames)),
      groupSource_(groupSource) {
    initGroupPosition();
}

IndexIteration::IndexIteration(std::vector<int32_t> lower, std::vector<int32_t> upper,
                               IValidationStateView* prefixFilter, std::vector<std::string> groupNames,
                               IValidationStateView* groupSource)
    : lower_(std::move(lower)),
      upper_(std::move(upper)),
      groupNames_(std::move(groupNames)),
      groupSource_(groupSource),
      prefixFilter_(prefixFilter) {
    initGroupPosition();
}

IndexIteration::IndexIteration(std::vector<int32_t> lower, std::vector<int32_t> upper,
                               IValidationStateView* prefixFilter, int32_t offset)
    : lower_(std::move(lower)), upper_(std::move(upper)), offset_(offset), prefixFilter_(prefixFilter) {
    initGroupPosition();
}

// Both bound vectors are indexed by the same position everywhere else, so unequal sizes are
// refused here. Only the first -6 among the lower bounds becomes the group dimension, and -1
// stands for none. The setters do not search again, so the group position stays what it was at
// construction.
void IndexIteration::initGroupPosition() {
    if (lower_.size() != upper_.size())
        throw std::invalid_argument("IndexIteration: lower and upper bounds differ in their number of dimensions");
    const auto it = std::find(lower_.begin(), lower_.end(), IndexKonstante::GRUPPEN_ITERATION);
    groupPosition_ = it == lower_.end() ? -1 : static_cast<int32_t>(it - lower_.begin());
}

// Both ends of a range are bound separately. With a state of {-2, 7, 4}, a usb of -1 becomes
// -2..-2, index 1 stays 1..1 and a second index of -1 becomes 4..4. The state's name is taken over
// too, which fixes the key of a group dimension.
IndexIteration IndexIteration::fromTemplate(const RtIdentifierTemplate& tmpl, const IterationState& state) {
    const IndexRanges& ranges = tmpl.getIndexRanges();
    std::vector<int32_t> lower;
    std::vector<int32_t> upper;
    lower.reserve(ranges.size() + 1);
    upper.reserve(ranges.size() + 1);
    lower.push_back(resolveBound(tmpl.getUsb().from, state, 0));
    upper.push_back(resolveBound(tmpl.getUsb().to, state, 0));
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        lower.push_back(resolveBound(ranges[k].from, state, k + 1));
        upper.push_back(resolveBound(ranges[k].to, state, k + 1));
    }
    IndexIteration iteration(std::move(lower), std::move(upper));
    iteration.name_ = state.getName();
    return iteration;
}

// Lower and upper bounds are the same vector, so the space has a single tuple unless a group
// dimension runs over several keys. The usb goes in front, which shifts each index by one
// position.
IndexIteration IndexIteration::fromIdentifier(const RtInternalIdentifier& identifier, const IterationState& state) {
    std::vector<int32_t> bounds;
    bounds.reserve(identifier.getIndices().size() + 1);
    bounds.push_back(identifier.getUsb());
    bounds.insert(bounds.end(), identifier.getIndices().begin(), identifier.getIndices().end());
    for (std::size_t p = 0; p < bounds.size(); ++p) bounds[p] = resolveBound(bounds[p], state, p);
    IndexIteration iteration(bounds, bounds);
    iteration.name_ = state.getName();
    return iteration;
}

IndexIterator IndexIteration::iterator() const { return IndexIterator(*this); }

// An empty space yields its lower bounds instead of an exception. The group marker is no usable
// index there, so it is replaced by 1: {-2, -6, 5} gives {-2, 1, 5} with an empty name.
IterationState IndexIteration::firstStateOrDefault() const {
    IndexIterator it(*this);
    if (it.hasNext()) return it.next();
    std::vector<int32_t> indices = lower_;
    if (groupPosition_ >= 0) indices[static_cast<std::size_t>(groupPosition_)] = 1;
    return IterationState(std::move(indices), std::string());
}

// A reversed range counts as 0 and ends the product, so two reversed ranges cannot multiply to a
// positive number. The division tests for overflow before multiplying, and the result stays at the
// largest int64_t. A group dimension counts by its bounds, so -6..-6 adds a factor of 1 however
// many keys it has.
int64_t IndexIteration::count() const {
    int64_t product = 1;
    for (std::size_t p = 0; p < lower_.size(); ++p) {
        const int64_t factor = std::max<int64_t>(0, int64_t{upper_[p]} - lower_[p] + 1);
        if (factor == 0) return 0;
        product = product > kInt64Max / factor ? kInt64Max : product * factor;
    }
    return product;
}

void IndexIteration::setLower(std::size_t position, int32_t value) { lower_.at(position) = value; }

void IndexIteration::setUpper(std::size_t position, int32_t value) { upper_.at(position) = value; }

void IndexIteration::pin(std::size_t position, int32_t value) {
    lower_.at(position) = value;
    upper_.at(position) = value;
}

// True means that the bound has changed. A single value is left alone even when it lies above the
// maximum, and the upper bound is not taken below the lower one: 3..8 with a maximum of 1 becomes
// 3..3. A position outside the space throws std::out_of_range.
bool IndexIteration::clampUpper(std::size_t position, int32_t maximum) {
    const int32_t lower = lower_.at(position);
    int32_t& upper = upper_.at(position);
    if (lower == upper || maximum >= upper) return false;
    upper = std::max(maximum, lower);
    return true;
}

// The filter costs a question for the steps of the walk, so it is set only when the space exceeds
// the threshold.
void IndexIteration::installPrefixFilter(IValidationStateView* prefixRegister) {
    int64_t product = 1;
    for (std::size_t p = 0; p < lower_.size(); ++p) {
        const int64_t difference = int64_t{upper_[p]} - lower_[p];
        // Reversed and open-ended ranges are left out of the product: 0..INT32_MAX has a
        // difference of INT32_MAX and is skipped. The early return below keeps the product from
        // growing further once the threshold is passed.
        if (difference < 0 || difference >= std::numeric_limits<int32_t>::max()) continue;
        product *= difference + 1;
        if (product > PREFIX_FILTER_THRESHOLD) {
            prefixFilter_ = prefixRegister;
            return;
        }
    }
}

// A 0 leaves its dimension as it is, other values pin theirs. {0, 4} on {-2..-2, 1..5, 1..5} keeps
// position 1 and makes position 2 the range 4..4. A value outside the range or beyond the last
// dimension gives false; dimensions pinned before that point stay pinned.
bool IndexIteration::restrictTo(const std::vector<int32_t>& indices) {
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const int32_t value = indices[k];
        if (value == 0) continue;
        const std::size_t position = k + 1;
        if (position >= lower_.size() || value < lower_[position] || value > upper_[position]) return false;
        lower_[position] = value;
        upper_[position] = value;
    }
    return true;
}

}  // namespace tarvelrules_33_0
