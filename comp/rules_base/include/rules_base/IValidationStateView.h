// IValidationStateView: the questions that index iterations, the evaluability test and the
// relevance checks ask of a validation run's state: exclusions and marked groups, the relevant
// identifiers of a partial run, references and group keys, the extent of every index dimension
// and the existence of index prefixes. The run state of the rule engine answers them; tests
// answer them with a fake.
//
// Iterations that use a view as group source or prefix register must not outlive it. Not
// thread-safe; one view belongs to one run on the caller's thread.
#pragma once

#include "rules_base/RtInternalIdentifier.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IValidationStateView {
public:
    using Relevanztabelle = std::map<std::string, std::set<RtInternalIdentifier>>;

    virtual ~IValidationStateView() = default;

    virtual bool isExcluded(const RtInternalIdentifier& identifier) const = 0;
    virtual bool isGroupMarked(const RtInternalIdentifier& identifier) const = 0;
    virtual bool isPartialValidation() const = 0;
    // Relevant identifiers and their ancestor containers by name, used as patterns.
    virtual const Relevanztabelle& getRelevanzTabelle() const = 0;

    // The identifier with its -4 index replaced by the group index its reference names (-5 when
    // no group was recorded for the key); a copy when it has no reference.
    virtual RtInternalIdentifier resolveReference(const RtInternalIdentifier& identifier) const = 0;
    // The identifier of the group's key field for an identifier with an index -4. Throws
    // std::invalid_argument when it has no index -4 or the container has no index field.
    virtual RtInternalIdentifier groupIdentifier(const RtInternalIdentifier& identifier) const = 0;

    // Level 0: the largest sub-area number stored; level k: the largest index stored at index
    // position k - 1, 1 beyond the levels seen.
    virtual int32_t maxIndex(int32_t level) const = 0;
    // The largest last index of a stored field value (the maximum field index).
    virtual int32_t hoechsteZeile() const = 0;

    // Whether an instance with this index prefix (usb first) exists; a wildcard position p at
    // or above 0 makes index position p + 1 match any index (unless it is the last).
    virtual bool existsInstance(const std::vector<int32_t>& prefix, int32_t wildcardPosition) = 0;
    // The distinct keys recorded for the named containers under the given indices (usb first),
    // in key order.
    virtual std::vector<std::string> groupKeys(const std::vector<std::string>& containerNames,
                                               const std::vector<int32_t>& indices) const = 0;
};

}  // namespace tarvelrules_33_0
