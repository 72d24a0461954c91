// ISteuerungsInformation: control information of a payload (its kind and version texts), set
// by the payload readers from the payload's root element and read back by the plug-in layer.
// Owned by the caller of the reader; not thread-safe.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    virtual std::string getArt() const = 0;
    virtual std::string getVersion() const = 0;
    virtual void setArt(const std::string& art) = 0;
    virtual void setVersion(const std::string& version) = 0;
};

}  // namespace tarvelrules_33_0
