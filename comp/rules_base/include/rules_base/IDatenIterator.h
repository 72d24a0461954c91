// IDatenIterator: walks the (identifier, value) entries of one IDaten.
// Use: while hasNext() read getIdentifier() and getWert(), then call next().
//
// Ownership: created by IDaten::iterator, owned by the caller; it must not outlive the data
// object, and the data object must not change while it is in use. Not thread-safe.
#pragma once

#include "rules_base/IIdentifier.h"

#include <string>

namespace tarvelrules_33_0 {

class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    // True while the iterator stands on an entry.
    virtual bool hasNext() const = 0;
    // Moves to the following entry.
    virtual void next() = 0;
    // The identifier of the current entry, owned by the data object.
    virtual const IIdentifier& getIdentifier() const = 0;
    // The value text of the current entry.
    virtual std::string getWert() const = 0;
};

}  // namespace tarvelrules_33_0
