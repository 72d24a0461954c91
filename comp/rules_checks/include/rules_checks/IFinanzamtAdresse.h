// IFinanzamtAdresse: the four address lines of a tax office from the host's definition data.
//
// Owned by the definition data; valid at least until the next getFinanzamtAdresse call.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;

    virtual std::string getAdressteil1() const = 0;
    virtual std::string getAdressteil2() const = 0;
    virtual std::string getAdressteil3() const = 0;
    virtual std::string getAdressteil4() const = 0;
};

}  // namespace tarvelrules_33_0
