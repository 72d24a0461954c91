// Sets of internal identifier pointers ordered by the identifiers' content rather than by address, so
// that everything built from them (logs, results, key answers) comes out the same on every run.
// Sets of IIdentifier pointers are IdentifierPtrSet (IIdentifier.h).
//
// The sets do not own their elements: whoever fills a set says who deletes the identifiers.
// Stateless comparators; safe to use from any thread.
#pragma once

#include "rules_base/IIdentifier.h"
#include "rules_base/RtInternalIdentifier.h"

#include <set>
#include <string>

namespace tarvelrules_33_0 {

// The order of RtInternalIdentifier (shorter name first, then the name byte-wise, then the
// sub-area number, then the indices), with ties broken on the index reference, so that one field
// named through two group keys stays twice in a set; the text takes no part.
struct RtInternalIdentifierZeigerOrdnung {
    bool operator()(const RtInternalIdentifier* a, const RtInternalIdentifier* b) const {
        if (*a < *b) {
            return true;
        }
        if (*b < *a) {
            return false;
        }
        return a->getReference() < b->getReference();
    }
};

using RtInternalIdentifierZeigerMenge = std::set<const RtInternalIdentifier*, RtInternalIdentifierZeigerOrdnung>;

}  // namespace tarvelrules_33_0
