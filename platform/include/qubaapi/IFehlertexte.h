// IFehlertexte: the host's message texts by return code, the third argument of process.
#pragma once

#include <string>

namespace quba::plugin2::iface {

class IFehlertexte {
public:
    virtual ~IFehlertexte() = default;

    virtual std::string getFehlertext(int code) const = 0;
};

}  // namespace quba::plugin2::iface
