/*
 * Holds the indices and name of an iteration step and gives checked access to the indices.
 */
#include "rules_base/IterationState.h"

#include <stdexcept>
#include <utility>

namespace tarvelrules_33_0 {

IterationState::IterationState(std::vector<int32_t> indices, std::string name)
    : indices_(std::move(indices)), name_(std::move(name)) {}

int32_t IterationState::getIndex(std::size_t position) const { return indices_.at(position); }

int32_t IterationState::getLastIndex() const {
    // Calling back() on an empty vector is undefined, so the empty case throws, like at() above.
    if (indices_.empty()) throw std::out_of_range("IterationState has no indices");
    return indices_.back();
}

}  // namespace tarvelrules_33_0
