// CombinedIteration: walks several member templates under a common key template: for each
// key state the members are pinned to it and their instances handed out in member order. A
// member's cursor is made when the walk reaches that member, so narrowing with limit right after
// construction makes each once, and a key state left early (nextKey) makes none for the rest.
//
// Owns its iterations; holds cursors into its own members, so it can be neither copied nor
// moved. The run state handed to limit must outlive it. Not thread-safe.
#pragma once

#include "rules_base/IndexIteration.h"
#include "rules_base/IndexIterator.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_base/TemplateCursor.h"
#include "rules_base/TemplateIteration.h"

#include <cstdint>
#include <vector>

namespace tarvelrules_33_0 {

class IndexMask;
class RtIdentifierTemplate;
class IValidationStateView;

class CombinedIteration {
public:
    CombinedIteration(const RtIdentifierTemplate& keyTemplate, const std::vector<RtIdentifierTemplate>& members,
                      const IterationState& state);
    CombinedIteration(const CombinedIteration&) = delete;
    CombinedIteration& operator=(const CombinedIteration&) = delete;

    int64_t count() const { return keyIteration_.count(); }
    // The next member instance; the empty identifier (usb -2, no indices, empty name) at the end.
    RtInternalIdentifier nextInstance();
    // Moves to the next key state and binds the members to it; false at the end.
    bool nextKey();
    // Whether some member is undecidable in the run (partial validation).
    bool anyUndecidable(const IValidationStateView& run) const;
    // Narrows key and members to the run's data and restarts at the first key state.
    void limit(IValidationStateView& run, const IndexMask& mask);

private:
    // Pins the members to the key state; their cursors are made as nextInstance reaches them.
    void bindMembers();

    IndexIteration keyIteration_;
    IndexIterator keyIterator_;
    IterationState keyState_;
    std::vector<TemplateIteration> members_;
    std::vector<TemplateCursor> cursors_;
    uint32_t position_ = 0;
    bool active_ = true;
};

}  // namespace tarvelrules_33_0
