#include "rules_base/TemplateCursor.h"

#include "rules_base/TemplateIteration.h"

namespace tarvelrules_33_0 {

TemplateCursor::TemplateCursor(const TemplateIteration& owner)
    : owner_(&owner), iterator_(owner.getIteration().iterator()) {}

RtInternalIdentifier TemplateCursor::next() {
    const IterationState tuple = iterator_.next();
    if (!referenceResolved_) {
        // Resolved once: the enclosing state does not change while the cursor walks.
        reference_ = owner_->semanticReference();
        referenceResolved_ = true;
    }
    return RtInternalIdentifier::fromIterationState(owner_->getName(), tuple.getIndices(), tuple.getName(),
                                                    owner_->getText(), reference_);
}

}  // namespace tarvelrules_33_0
