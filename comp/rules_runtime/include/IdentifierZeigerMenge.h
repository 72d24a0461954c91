// Sets of identifier pointers ordered by the identifiers' content rather than by address, so
// that everything built from them (logs, results, key answers) comes out the same on every run.
//
// The sets do not own their elements: whoever fills a set says who deletes the identifiers.
// Stateless comparators; safe to use from any thread.
#ifndef TARVELRULES_IDENTIFIERZEIGERMENGE_H
#define TARVELRULES_IDENTIFIERZEIGERMENGE_H

#include "IIdentifier.h"
#include "RtInternalIdentifier.h"

#include <set>
#include <string>

namespace tarvelrules_33_0 {

// The order of RtInternalIdentifier (shorter name first, then the name byte-wise, then the
// sub-area number, then the indices); reference and text take no part.
struct RtInternalIdentifierZeigerOrdnung {
    bool operator()(const RtInternalIdentifier* a, const RtInternalIdentifier* b) const { return *a < *b; }
};

// The same order over name, sub-area number and indices of any IIdentifier.
struct IdentifierZeigerOrdnung {
    bool operator()(const IIdentifier* a, const IIdentifier* b) const {
        const std::string& na = a->getName();
        const std::string& nb = b->getName();
        if (na.size() != nb.size()) {
            return na.size() < nb.size();
        }
        if (const int c = na.compare(nb); c != 0) {
            return c < 0;
        }
        if (a->getUsb() != b->getUsb()) {
            return a->getUsb() < b->getUsb();
        }
        return a->getIndices() < b->getIndices();
    }
};

using RtInternalIdentifierZeigerMenge = std::set<const RtInternalIdentifier*, RtInternalIdentifierZeigerOrdnung>;
using IdentifierZeigerMenge = std::set<const IIdentifier*, IdentifierZeigerOrdnung>;

} // namespace tarvelrules_33_0

#endif
