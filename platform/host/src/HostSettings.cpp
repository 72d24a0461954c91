/*
 * Keeps settings as text under plain keys, while the getters are asked with scrambled keys. Each
 * getter goes through find, which unscrambles the key, looks up the text and leaves the conversion
 * to the getter. A key that can't be unscrambled and one that isn't stored give the same result,
 * 1. Success is 0, and the output argument is written only then.
 */
#include "quba_host/HostSettings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace quba::host {
namespace {

// The position of a symbol in the alphabet is its value, or -1 if it isn't there. strchr also
// finds the terminating '\0', so that character has to be excluded separately.
int symbolWert(char c) {
    const char* p = std::strchr(plugin2::iface::kSchluesselAlphabet, c);
    return (c == '\0' || p == nullptr) ? -1 : static_cast<int>(p - plugin2::iface::kSchluesselAlphabet);
}

// Accepts the text only if all of it is a number that fits into int, and leaves value alone
// otherwise.
bool alsInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    // strtoll sets errno on overflow but never clears it, so an old error would otherwise look
    // like one of this call.
    errno = 0;
    char* ende = nullptr;
    const long long zahl = std::strtoll(text.c_str(), &ende, 10);
    // "99999999999" fits into long long and passes the errno test; the INT_MAX comparison refuses
    // it. "abc" is refused because ende still points at the 'a'.
    if (errno != 0 || *ende != '\0' || zahl < INT_MIN || zahl > INT_MAX) return false;
    value = static_cast<int>(zahl);
    return true;
}

}  // namespace

// Turns two symbols into one byte, the high half first. Empty text, an odd length or a foreign
// symbol gives no result, never a partial one.
std::optional<std::string> entschluessele(const std::string& scrambled) {
    if (scrambled.empty() || scrambled.size() % 2 != 0) return std::nullopt;
    std::string plain;
    plain.reserve(scrambled.size() / 2);
    for (std::size_t i = 0; i < scrambled.size(); i += 2) {
        const int hoch = symbolWert(scrambled[i]);
        const int tief = symbolWert(scrambled[i + 1]);
        if (hoch < 0 || tief < 0) return std::nullopt;
        // "ZW" has the values 5 and 1, so 5 * 16 + 1 = 81, the letter 'Q'.
        plain += static_cast<char>(hoch * 16 + tief);
    }
    return plain;
}

std::string verschluessele(const std::string& plain) {
    std::string scrambled;
    for (const char c : plain) {
        // char may be signed; a byte from 0x80 up would then be negative, and the shift would give
        // a negative index.
        const auto byte = static_cast<unsigned char>(c);
        scrambled += plugin2::iface::kSchluesselAlphabet[byte >> 4];
        scrambled += plugin2::iface::kSchluesselAlphabet[byte & 0x0F];
    }
    return scrambled;
}

// Takes the plain key, unlike the getters, and replaces an earlier value of the same key.
void HostSettings::set(const std::string& key, const std::string& value) { werte_[key] = value; }

// The pointer leads into werte_ and isn't the caller's to delete. The getters use it at once and
// don't keep it.
const std::string* HostSettings::find(const std::string& scrambled) const {
    const std::optional<std::string> plain = entschluessele(scrambled);
    if (!plain) return nullptr;
    const auto it = werte_.find(*plain);
    return it == werte_.end() ? nullptr : &it->second;
}

int HostSettings::getString(const std::string& key, std::string& value) {
    const std::string* wert = find(key);
    if (wert == nullptr) return 1;
    value = *wert;
    return 0;
}

int HostSettings::getInt(const std::string& key, int& value) {
    const std::string* wert = find(key);
    return (wert != nullptr && alsInt(*wert, value)) ? 0 : 1;
}

// The words are compared exactly, so "Ja" is no flag. Other text must be a number and is passed on
// as it is: "2" gives 2, not 1.
int HostSettings::getFlag(const std::string& key, int& value) {
    const std::string* wert = find(key);
    if (wert == nullptr) return 1;
    if (*wert == "true" || *wert == "ja") {
        value = 1;
        return 0;
    }
    if (*wert == "false" || *wert == "nein") {
        value = 0;
        return 0;
    }
    return alsInt(*wert, value) ? 0 : 1;
}

}  // namespace quba::host
