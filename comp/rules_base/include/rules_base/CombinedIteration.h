// CombinedIteration: walks several member templates under a common key template: for each
// key state the members are pinned to it and their instances handed out in member order. A
// member's iteration is made when the walk (or anyUndecidable) first needs it, pinned to the key
// state and narrowed by every limit so far, and its cursor when the walk reaches it; a key state
// left early (nextKey) makes nothing for the members after it.
//
// Owns its iterations and a copy of the member templates; holds cursors into its own members, so
// it can be neither copied nor moved. The run state handed to limit must outlive it and keep its
// data while it walks. Not thread-safe.
#pragma once

#include "rules_base/IndexIteration.h"
#include "rules_base/IndexIterator.h"
#include "rules_base/IndexMask.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_base/TemplateCursor.h"
#include "rules_base/TemplateIteration.h"

#include <cstdint>
#include <vector>

namespace tarvelrules_33_0 {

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
    // A limit as it is applied to the members made after it.
    struct Limit {
        IValidationStateView* run;
        IndexMask mask;
    };

    // Pins the members made so far to the key state; cursors are made as nextInstance reaches
    // the members.
    void bindMembers();
    // Member `index` as it stands now: pinned to the key state last bound, narrowed by the limits.
    TemplateIteration makeMember(std::size_t index) const;

    IndexIteration keyIteration_;
    IndexIterator keyIterator_;
    IterationState keyState_;
    bool bound_ = false;  // keyState_ is a key state the members were pinned to
    std::vector<RtIdentifierTemplate> templates_;
    IterationState state_;
    std::vector<Limit> limits_;
    std::vector<TemplateIteration> members_;  // the first members, made in order; never reallocated
    std::vector<TemplateCursor> cursors_;
    uint32_t position_ = 0;
    bool active_ = true;
};

}  // namespace tarvelrules_33_0
