// Joining, splitting, replacing, trimming, substrings and case mapping of StringUtil.h.
#include "util/StringUtil.h"

#include <algorithm>
#include <cctype>

namespace quba::util {

// Separates the last two elements by " oder " and the earlier ones by commas: a, b, c, d becomes
// "a, b, c oder d". An empty list yields a fixed placeholder, not an empty text.
std::string joinList(const std::vector<std::string>& elements) {
    if (elements.empty()) return "{ leer! }";
    std::string result = elements.front();
    // Covers just the middle elements; the first is already in `result` and the last follows
    // below.
    for (std::size_t i = 1; i + 1 < elements.size(); ++i) {
        result += ", ";
        result += elements[i];
    }
    if (elements.size() > 1) {
        result += " oder ";
        result += elements.back();
    }
    return result;
}

// Each character of `delimiters` separates on its own. Empty pieces are kept, so n separators give
// n + 1 pieces: "a,b," yields "a", "b" and "".
std::vector<std::string> split(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = delimiters.empty() ? std::string::npos : text.find_first_of(delimiters, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        // After a trailing separator `start` equals the text size, where substr is still valid and
        // returns the empty last piece.
        start = found + 1;
    }
}

// Matches are taken from left to right without overlap, and inserted text is not searched again:
// replacing "a" by "aa" in "xax" ends at "xaax".
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search text would match at the same place forever.
    if (search.empty()) return text;
    std::string result;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(search, start)) != std::string::npos; start = found + search.size()) {
        result.append(text, start, found - start);
        result += replacement;
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string trimLeft(const std::string& text, const std::string& set) {
    const std::size_t first = text.find_first_not_of(set);
    return first == std::string::npos ? std::string() : text.substr(first);
}

// `set` is a list of single characters, not a substring; an empty set leaves the text as it is.
std::string trim(const std::string& text, const std::string& set) {
    const std::size_t first = text.find_first_not_of(set);
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

std::string left(const std::string& text, std::size_t count) { return text.substr(0, std::min(count, text.size())); }

std::string right(const std::string& text, std::size_t count) {
    // Testing the count first keeps the unsigned subtraction from wrapping around.
    return count >= text.size() ? text : text.substr(text.size() - count);
}

// Works byte by byte, so a multi-byte character would have its bytes reversed too.
std::string reverse(const std::string& text) { return std::string(text.rbegin(), text.rend()); }

std::string toLower(const std::string& text) {
    std::string result(text);
    // std::tolower is undefined for negative values other than EOF, hence the detour through
    // unsigned char. Bytes above 127 change only if the current C locale maps them.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string toUpper(const std::string& text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace quba::util
