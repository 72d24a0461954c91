// IDaten: the rules runtime's view of one payload block as value texts by field identifier.
//
// Ownership: the caller of a validation run owns the data object; the runtime only reads it
// (and writes through setWert where an operation says so). Not thread-safe.
#pragma once

#include "rules_base/IDatenIterator.h"
#include "rules_base/IIdentifier.h"

#include <memory>
#include <string>

namespace tarvelrules_33_0 {

class IDaten {
public:
    virtual ~IDaten();

    // The value text of the field instance; "" when there is none.
    virtual std::string getWert(const IIdentifier& identifier) const = 0;
    // A path text for the field instance.
    virtual std::string getPfad(const IIdentifier& identifier) const = 0;
    // A new iterator over all entries; the caller owns it.
    virtual std::unique_ptr<IDatenIterator> iterator() const = 0;
    // Stores a value text. Implementations without storage may keep this default, which does
    // nothing.
    virtual void setWert(const IIdentifier& identifier, const std::string& wert);
};

}  // namespace tarvelrules_33_0
