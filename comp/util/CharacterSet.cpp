// Percent-encoding, the allowed character set, byte-order marks, the locale's decimal point
// and the letter and digit filters (StringUtil.h).
#include <algorithm>
#include <locale>

#include "util/StringUtil.h"

namespace quba::util {
namespace {

// The reserved set of percent-encoding, built once (thread-safe function-local static).
const std::string& reservedBytes() {
    // The percent sign itself is in the set, so a literal one is encoded and decoding cannot
    // mistake it for an escape.
    static const std::string reserved("$&+,/:;=?@ #%");
    return reserved;
}

// Gives -1 for a non-digit, since 0 is a valid digit value; callers test for a negative result.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ISO 8859-1 codes of the upper and lower case umlauts and the sharp s, one byte each.
bool isUmlaut(unsigned char c) {
    return c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xDF;
}

template <typename Keep>
std::string filtered(const std::string& text, Keep keep) {
    std::string result;
    for (char c : text) {
        if (keep(static_cast<unsigned char>(c))) result += c;
    }
    return result;
}

}  // namespace

std::string percentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string result;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // As signed values the bytes 0x80 to 0xFF are negative, so this one comparison encodes
        // them along with the control characters. 0x7F is 127 and passes unencoded.
        if (static_cast<signed char>(c) < 0x20 || reservedBytes().find(c) != std::string::npos) {
            result += '%';
            result += kHex[byte >> 4];
            result += kHex[byte & 0x0F];
        } else {
            result += c;
        }
    }
    return result;
}

std::string percentDecode(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        // The length is checked before the next character is read, so a '%' at the very end stays
        // as it is.
        if (text[i] != '%' || i + 1 >= text.size() || hexValue(text[i + 1]) < 0) {
            // Also a '%' without a hexadecimal digit after it: copied as an ordinary byte.
            result += text[i++];
            continue;
        }
        int value = hexValue(text[i + 1]);
        if (i + 2 < text.size() && hexValue(text[i + 2]) >= 0) {
            // Two digits combine into one byte: "%2F" gives 2 * 16 + 15 = 47, the slash.
            value = value * 16 + hexValue(text[i + 2]);
        }
        result += static_cast<char>(value);
        // The cap matters when the text ends after one digit: in "x%4" only two characters are
        // left.
        i += std::min<std::size_t>(3, text.size() - i);  // the '%' and the two characters after it
    }
    return result;
}

bool isAllowedChar(std::uint32_t code) {
    if (code >= 0x20 && code <= 0x7E) return true;
    // Codes above 0xFF are refused, as is the gap from 0x7F to 0xA0.
    return code >= 0xA1 && code <= 0xFF && code != 0xA9 && code != 0xAD && code != 0xB6 && code != 0xB7;
}

std::size_t findFirstNotAllowed(const std::string& text, bool controlsAllowed) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the unsigned conversion a byte such as 0xE4 could turn into a code far above
        // 0xFF and be refused.
        const auto code = static_cast<unsigned char>(text[i]);
        if (isAllowedChar(code)) continue;
        if (controlsAllowed && (code == '\t' || code == '\n' || code == '\r')) continue;
        return i;
    }
    return std::string::npos;
}

bool hasByteOrderMark(const char* text) {
    static const char* const kMarks[] = {"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C",    "+/v8",
                                         "+/v9",         "+/v+",     "+/v/",     "\xDD\x73\x66\x73"};
    if (text == nullptr) return false;
    for (const char* mark : kMarks) {
        // The marks hold no zero byte, so the terminator ends the comparison at a mismatch.
        std::size_t i = 0;
        while (mark[i] != '\0' && text[i] == mark[i]) ++i;
        if (mark[i] == '\0') return true;
    }
    return false;
}

std::string localeDecimalPoint() {
    // std::locale() is a copy of the global locale at the time of the call, so a later change of
    // it shows in the next call.
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

bool isAsciiLetter(std::uint32_t code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

bool isAsciiLetterOrDigit(std::uint32_t code) { return isAsciiLetter(code) || (code >= '0' && code <= '9'); }

std::string lettersAndDigitsOnly(const std::string& text) {
    return filtered(text, [](unsigned char c) { return isAsciiLetterOrDigit(c); });
}

std::string lettersDigitsUmlautsOnly(const std::string& text) {
    return filtered(text, [](unsigned char c) { return isAsciiLetterOrDigit(c) || isUmlaut(c); });
}

}  // namespace quba::util
