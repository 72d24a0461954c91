// Sign, zero and digit handling of number texts (StringUtil.h).
#include "util/StringUtil.h"

namespace quba::util {
namespace {

// Comparing against the range directly also works for negative char values, for which the
// library's isdigit is undefined.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-" when the blank-trimmed text starts with '-', else empty.
std::string signOf(const std::string& trimmed) { return !trimmed.empty() && trimmed.front() == '-' ? "-" : ""; }

}  // namespace

std::string stripSign(const std::string& text) {
    // The first trim exposes the sign, the second drops blanks behind it: "- 5" gives "5". At most
    // one sign goes, so "--5" gives "-5" and a lone "-" gives an empty text.
    std::string result = trim(text, kBlanks);
    if (!result.empty() && (result.front() == '+' || result.front() == '-')) {
        result = trim(result.substr(1), kBlanks);
    }
    return result;
}

// The result is never empty, which is what lets stripLeadingZeros call front() on it.
std::string unsignedPart(const std::string& text) {
    std::string part = stripSign(text);
    return part.empty() ? "0" : part;
}

std::string padLeft(const std::string& text, unsigned width, char fill) {
    // This return also keeps the unsigned subtraction below from wrapping round.
    if (text.size() >= width) return text;
    return std::string(width - text.size(), fill) + text;
}

// The width counts the characters behind the sign: "-5" at width 2 gives "-05". A plus is dropped.
std::string padNumber(const std::string& text, unsigned width) {
    const std::string trimmed = trim(text, kBlanks);
    return signOf(trimmed) + padLeft(unsignedPart(trimmed), width, '0');
}

// An empty text passes, so isInteger tests for emptiness itself.
bool isDigits(const std::string& text) {
    for (char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

bool isInteger(const std::string& text) {
    const std::string rest = stripSign(text);
    return !rest.empty() && isDigits(rest);
}

std::string stripLeadingZeros(const std::string& text) {
    const std::string trimmed = trim(text, kBlanks);
    std::string part = unsignedPart(trimmed);
    if (part.front() == '0') {
        part = trimLeft(part, "0");
        // Trimming may take the last digit before the comma or the whole text, so one zero goes
        // back: "0,50" stays "0,50" and "-000" gives "-0".
        if (part.empty() || part.front() == ',') part.insert(part.begin(), '0');
    }
    return signOf(trimmed) + part;
}

std::string digitsOnly(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (isDigit(c)) result += c;
    }
    return result;
}

std::string normaliseDecimal(const std::string& text) {
    const std::string trimmed = trim(text, kBlanks);
    if (trimmed.empty()) return trimmed;
    std::string rest = stripSign(trimmed);
    // Supplies the missing whole part: "-,5" gives "-0,5" and "-" gives "-0".
    if (rest.empty() || !isDigit(rest.front())) rest.insert(rest.begin(), '0');
    return signOf(trimmed) + rest;
}

std::string normaliseSigned(const std::string& text) { return signOf(trim(text, kBlanks)) + unsignedPart(text); }

// Digits are optional on either side of the one permitted comma, so "5," and ",5" pass while
// "1,2,3" fails.
bool isDecimalCommaNumber(const std::string& text) {
    if (trim(text, kBlanks).empty()) return false;
    bool comma = false;
    for (char c : stripSign(text)) {
        if (c == ',' && !comma) {
            comma = true;
        } else if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

bool hasTwoDecimals(const std::string& text) {
    const std::string trimmed = trim(text, kBlanks);
    // The size test comes first because size() - 3 is unsigned and would wrap. For "1,25" the
    // index is 1.
    return isDecimalCommaNumber(trimmed) && trimmed.size() >= 3 && trimmed[trimmed.size() - 3] == ',';
}

std::int32_t digitSum(const std::string& text) {
    std::int32_t sum = 0;
    for (char c : text) {
        if (isDigit(c)) sum += c - '0';
    }
    return sum;
}

}  // namespace quba::util
