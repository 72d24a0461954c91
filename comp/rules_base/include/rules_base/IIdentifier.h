// IIdentifier: a field instance of the form, addressed by a name (unique field name or container
// path beginning with '/'), a vector of indices and a sub-area number ("usb", -2 for none).
// This is the form in which identifiers cross component boundaries.
//
// Ownership: clone() hands a new heap copy to the caller. Implementations are not thread-safe
// unless they say so; the accessors return references valid while the object lives unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IIdentifier {
public:
    virtual ~IIdentifier();

    virtual const std::string& getName() const = 0;
    virtual const std::vector<int32_t>& getIndices() const = 0;
    virtual int32_t getUsb() const = 0;
    // A new copy of the identifier; the caller owns it.
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

// Orders identifiers by content: shorter name first, then the name byte-wise, then the sub-area
// number, then the indices. Stateless; safe from any thread.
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

// Set of identifiers that belong to someone else, ordered by content so that reports, logs and
// results built from it come out the same on every run. Used for the field sets of reports and
// of application conditions.
using IdentifierPtrSet = std::set<const IIdentifier*, IdentifierZeigerOrdnung>;

}  // namespace tarvelrules_33_0
