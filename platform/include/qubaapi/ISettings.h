// ISettings: the host's settings, created by host factory 1 for a plug-in context. The host
// owns the object; a plug-in never deletes it.
//
// Keys arrive scrambled: every character of the plain key is two bytes, its high and its low
// four bits each written as one symbol of kSchluesselAlphabet. Each getter answers 0 and sets
// the out value when the host knows the key, another value (and leaves it) otherwise.
#pragma once

#include <string>

namespace quba::plugin2::iface {

inline constexpr char kSchluesselAlphabet[] = "QWERTZUIOPASDFGH";

class ISettings {
public:
    virtual ~ISettings() = default;

    virtual int getString(const std::string& key, std::string& value) = 0;
    virtual int getInt(const std::string& key, int& value) = 0;
    virtual int getFlag(const std::string& key, int& value) = 0;
};

}  // namespace quba::plugin2::iface
