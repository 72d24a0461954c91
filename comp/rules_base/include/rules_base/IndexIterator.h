// IndexIterator: walks the tuples of an IndexIteration (its own copy), the last dimension
// changing fastest; a group dimension takes each key of its index groups in turn.
// Not thread-safe; the iteration's group source and prefix register must outlive it.
#pragma once

#include "rules_base/IndexIteration.h"
#include "rules_base/IterationState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IndexIterator {
public:
    explicit IndexIterator(const IndexIteration& iteration);

    bool hasNext() const { return hasNext_; }
    // The current tuple and group key, then advances. Throws std::runtime_error
    // "NoSuchElement" when there is none.
    IterationState next();

private:
    bool advance(std::size_t depth, bool fresh);
    bool stepNumber(std::size_t depth, bool fresh);
    bool stepGroup(std::size_t depth, bool fresh);
    bool prefixExists(std::size_t depth);

    IndexIteration iteration_;
    bool hasNext_ = false;
    std::vector<std::string> groupKeys_;
    std::vector<int32_t> current_;
    std::string groupKey_;
    std::size_t groupKeyPosition_ = 0;  // position of groupKey_ in groupKeys_, valid when set
    bool groupKeySet_ = false;
    std::vector<int32_t> prefix_;  // scratch buffer of the prefix filter
};

}  // namespace tarvelrules_33_0
