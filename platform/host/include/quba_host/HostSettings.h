// HostSettings: the host's settings object, answering from plain key and value texts. Keys
// that a plug-in passes arrive scrambled (see ISettings.h) and are decoded here; a key that
// does not decode is unknown.
//
// Not thread-safe. The host keeps one object for all plug-in contexts.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "qubaapi/ISettings.h"

namespace quba::host {

class HostSettings : public plugin2::iface::ISettings {
public:
    // Adds or replaces the value of a plain key.
    void set(const std::string& key, const std::string& value);

    int getString(const std::string& key, std::string& value) override;
    // The value must be a whole decimal number within int.
    int getInt(const std::string& key, int& value) override;
    // "1", "true", "ja" give 1; "0", "false", "nein" give 0; other texts as for getInt.
    int getFlag(const std::string& key, int& value) override;

private:
    const std::string* find(const std::string& scrambled) const;

    std::map<std::string, std::string> werte_;
};

// The plain text of a scrambled key; nothing when the text is no scrambled key.
std::optional<std::string> entschluessele(const std::string& scrambled);
// The scrambled form of a plain key.
std::string verschluessele(const std::string& plain);

}  // namespace quba::host
