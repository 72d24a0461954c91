// TemplateCursor: walks the instances of a TemplateIteration as identifiers. It refers to the
// TemplateIteration it came from, which must outlive it. Not thread-safe.
#pragma once

#include "rules_base/IndexIterator.h"
#include "rules_base/RtIndexReference.h"
#include "rules_base/RtInternalIdentifier.h"

namespace tarvelrules_33_0 {

class TemplateIteration;

class TemplateCursor {
public:
    explicit TemplateCursor(const TemplateIteration& owner);

    bool hasNext() const { return iterator_.hasNext(); }
    // The next instance; throws std::runtime_error "NoSuchElement" when there is none.
    RtInternalIdentifier next();

private:
    const TemplateIteration* owner_;
    IndexIterator iterator_;
    // The semantic index resolved at the enclosing state, computed at the first next().
    RtIndexReference reference_;
    bool referenceResolved_ = false;
};

}  // namespace tarvelrules_33_0
