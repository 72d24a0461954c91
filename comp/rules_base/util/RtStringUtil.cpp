/*
 * Small text helpers without shared state: splitting and joining, replacing, trimming, number
 * conversion and operations on slash-separated paths. Apart from split(), which appends to a
 * vector of the caller, they return new values and leave their arguments alone. The functions work
 * on single bytes and know nothing of multi-byte characters.
 */
#include "rules_base/RtStringUtil.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace tarvelrules_33_0 {

// Gives one piece more than there are separators, empty ones included: "/A/B" becomes "", "A",
// "B", and empty text becomes one empty piece. Existing entries in out are kept.
void split(const std::string& text, char separator, std::vector<std::string>& out) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(separator, start);
        if (pos == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

std::string join(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            result += separator;
        }
        result += pieces[i];
    }
    return result;
}

std::string join(const std::vector<std::string>& pieces, char separator) {
    return join(pieces, std::string(1, separator));
}

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search text would be found at every position without moving start, and the loop
    // would never end.
    if (search.empty()) {
        return text;
    }
    std::string result;
    std::size_t start = 0;
    // The search goes on behind the match in the source text, so inserted text is never searched
    // again. Replacing "ab" by "abab" therefore terminates.
    for (std::size_t pos; (pos = text.find(search, start)) != std::string::npos; start = pos + search.size()) {
        result.append(text, start, pos - start);
        result += replacement;
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string replaceChar(const std::string& text, char search, char replacement) {
    std::string result = text;
    std::replace(result.begin(), result.end(), search, replacement);
    return result;
}

std::string trim(const std::string& text, const std::string& set) {
    std::string result = text;
    const std::size_t last = result.find_last_not_of(set);
    // If every character belongs to the set, nothing is erased here, and the step below removes
    // the whole text.
    if (last != std::string::npos) {
        result.erase(last + 1);
    }
    const std::size_t first = result.find_first_not_of(set);
    result.erase(0, first == std::string::npos ? result.size() : first);
    return result;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction would wrap around for a suffix longer than
    // the text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::size_t countChar(const std::string& text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

namespace {
bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool startsWithBlank(const std::string& text) { return !text.empty() && isBlankOrTab(text.front()); }

bool endsWithBlank(const std::string& text) { return !text.empty() && isBlankOrTab(text.back()); }

// The lower-case word "null" counts as empty too; other spellings do not.
bool isNullOrEmpty(const std::string& text) { return text.empty() || text == "null"; }

// Strips one kind of character at a time, in this order, so the order matters: "\r\n" loses the
// line feed first and then the carriage return, while a mixture such as "\t \t" keeps its inner
// blank.
bool isBlank(const std::string& text) {
    std::string rest = text;
    for (const char* kind : {" ", "\t", "\n", "\r"}) {
        rest = trim(rest, kind);
    }
    return rest.empty();
}

std::string stripFirstAndLast(const std::string& text) {
    // Shorter texts are handled apart, since size() - 2 would wrap around. The two removed
    // characters are not looked at.
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

int32_t toInt(const std::string& text) {
    std::size_t i = 0;
    // The cast is needed because isspace is undefined for negative char values.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    // Accumulate with a bound just past the 32-bit range, so long digit runs cannot overflow.
    constexpr int64_t grenze = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t betrag = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The magnitude is capped at 2147483648, so the next step reaches at most 21474836489,
        // which fits into 64 bits. Reading stops at the first non-digit, and without digits the
        // result is 0.
        betrag = std::min(betrag * 10 + (text[i] - '0'), grenze);
    }
    const int64_t wert = negativ ? -betrag : betrag;
    // The cap is exactly the magnitude of the smallest int32_t, so "-2147483648" is kept, while
    // the same digits without a sign are clamped to 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(wert, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string toString(int32_t value) { return std::to_string(value); }

std::string toString(int64_t value) { return std::to_string(value); }

std::size_t countSlashes(const std::string& path) { return countChar(path, '/'); }

// The cast comes before the subtraction so that a path without slashes gives -1 instead of a
// wrapped unsigned value.
int32_t pathDepth(const std::string& path) { return static_cast<int32_t>(countSlashes(path)) - 1; }

std::string prefixUpTo(const std::string& path, std::size_t level) {
    std::size_t pos = 0;
    for (std::size_t found = 0; found <= level; ++found) {
        // Starting at pos + 1 skips a leading slash. In "/A/B/C" level 0 finds the slash at 2 and
        // gives "/A", level 1 the one at 4 and gives "/A/B". A path with fewer levels is returned
        // whole.
        pos = path.find('/', pos + 1);
        if (pos == std::string::npos) {
            return path;
        }
    }
    return path.substr(0, pos);
}

std::string stripTrailingZeros(const std::string& text, std::size_t minDecimals) {
    // A point takes precedence over a comma. Without either the text is returned as it is, so the
    // zeros of "100" are kept.
    std::size_t sep = text.find('.');
    if (sep == std::string::npos) {
        sep = text.find(',');
    }
    if (sep == std::string::npos) {
        return text;
    }
    std::string result = text;
    // Stops at minDecimals places but never adds any: "12,5000" with 2 becomes "12,50", and "1.0"
    // with 3 is unchanged.
    while (result.size() > sep + 1 + minDecimals && result.back() == '0') {
        result.pop_back();
    }
    // With no decimals left, the separator goes as well: "7.000" shrinks to "7." and then to "7".
    if (!result.empty() && (result.back() == '.' || result.back() == ',')) {
        result.pop_back();
    }
    return result;
}

}  // namespace tarvelrules_33_0
