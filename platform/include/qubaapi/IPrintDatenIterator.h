// IPrintDatenIterator: walks the values of one payload block for the host's print engine.
// Owned by the caller; valid while the block lives.
#pragma once

#include <string>

#include "qubaapi/IPrintIdentifier.h"

namespace quba::plugin2::iface {

class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace quba::plugin2::iface
