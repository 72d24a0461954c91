// IPrintIdentifier: a field instance as the host's print engine sees it. No destructor of its
// own: the object belongs to the payload block it comes from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quba::plugin2::iface {

class IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    virtual const std::vector<std::int32_t>& getIndices() const = 0;
    virtual std::int32_t getUsb() const = 0;
    virtual const std::string& getSachbereich() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

}  // namespace quba::plugin2::iface
