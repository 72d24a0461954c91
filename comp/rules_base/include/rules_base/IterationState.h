// IterationState: one position of a rule's index iteration.
//
// The index vector holds the sub-area number (usb) first and then one index per
// dimension; the name is the key of the current index group, empty when there is
// none. A plain value: copy it freely. Not synchronised; use from one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IterationState {
public:
    IterationState() = default;
    IterationState(std::vector<int32_t> indices, std::string name);
    IterationState(const IterationState&) = default;
    IterationState& operator=(const IterationState&) = default;
    IterationState(IterationState&&) = default;
    IterationState& operator=(IterationState&&) = default;
    virtual ~IterationState() = default;

    // Index at the position (0 is the usb); throws std::out_of_range past the end.
    int32_t getIndex(std::size_t position) const;
    const std::vector<int32_t>& getIndices() const { return indices_; }
    const std::string& getName() const { return name_; }
    // Last index of the vector; throws std::out_of_range for an empty state.
    int32_t getLastIndex() const;

private:
    std::vector<int32_t> indices_;
    std::string name_;
};

}  // namespace tarvelrules_33_0
