// ValidationState: the memory of one validation run (values, exclusions, relevance, index
// groups, the extent of every index dimension and the register of existing index prefixes).
//
// TO BE COMPLETED: for now this declares only the questions that index iterations and the
// evaluability test ask; the run state's data and its filling operations are still to come.
// The questions are virtual so tests can answer them with a fake.
//
// Lives for one run on the caller's thread; not thread-safe. Iterations that refer to it as
// group source or prefix register do not own it and must not outlive it.
#ifndef TARVELRULES_VALIDATIONSTATE_H
#define TARVELRULES_VALIDATIONSTATE_H

#include "RtInternalIdentifier.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class ValidationState {
public:
    ValidationState() = default;
    ValidationState(const ValidationState&) = delete;
    ValidationState& operator=(const ValidationState&) = delete;
    virtual ~ValidationState() = default;

    // Level 0: the largest sub-area number stored; level k: the largest index stored at
    // index position k - 1, 1 beyond the levels seen.
    virtual int32_t maxIndex(int32_t level) const = 0;
    // The largest last index of a stored field value (the maximum field index).
    virtual int32_t hoechsteZeile() const = 0;

    // Whether an instance with this index prefix (usb first) exists; a wildcard position p at
    // or above 0 makes index position p + 1 match any index (unless it is the last).
    virtual bool existsInstance(const std::vector<int32_t>& prefix, int32_t wildcardPosition) = 0;
    // The distinct keys recorded for the named index groups under the given indices (usb first).
    virtual std::vector<std::string> groupKeys(const std::vector<std::string>& containerNames,
                                               const std::vector<int32_t>& indices) const = 0;

    // Questions of the evaluability test.
    virtual bool isPartialValidation() const = 0;
    virtual bool isExcluded(const RtInternalIdentifier& identifier) const = 0;
    virtual bool isGroupMarked(const RtInternalIdentifier& identifier) const = 0;
    // Relevant identifiers and their ancestor containers by name, used as patterns.
    virtual const std::map<std::string, std::set<RtInternalIdentifier>>& getRelevanzTabelle() const = 0;
    // The identifier of the group's key field for an identifier with an index -4.
    virtual RtInternalIdentifier groupIdentifier(const RtInternalIdentifier& identifier) const = 0;
    // The identifier with its -4 index replaced by the group index its reference names.
    virtual RtInternalIdentifier resolveReference(const RtInternalIdentifier& identifier) const = 0;
};

}  // namespace tarvelrules_33_0

#endif
