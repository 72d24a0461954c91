// Walking the instances of a prepared TemplateIteration inside the rule context: the visitor
// answers true to stop the walk. Internal to the rule context's sources.
#pragma once

#include "rules_base/TemplateCursor.h"
#include "rules_base/TemplateIteration.h"

namespace tarvelrules_33_0 {

// True when the visitor stopped the walk.
template <typename Besucher>
bool durchlaufe(const TemplateIteration& iteration, Besucher&& besucher) {
    TemplateCursor cursor = iteration.cursor();
    while (cursor.hasNext()) {
        if (besucher(cursor.next())) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvelrules_33_0
