// INutzdaten: the payload list of one request. The plug-in makes it while reading and hands it
// to the host, which owns it from then on, hands it back to every later operation of the
// request and deletes it through this destructor.
#pragma once

#include <cstddef>

#include "qubaapi/INutzdatenblock.h"

namespace quba::plugin2::iface {

class INutzdaten {
public:
    virtual ~INutzdaten() = default;

    // Writes the list to the host logger.
    virtual void dump() const = 0;
    virtual std::size_t getAnzahlBloecke() const = 0;
    // Block `index`, counted from 0; throws std::out_of_range past the end.
    virtual const INutzdatenblock& getBlock(std::size_t index) const = 0;
};

}  // namespace quba::plugin2::iface
