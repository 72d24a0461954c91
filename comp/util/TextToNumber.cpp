// Strict and tolerant text-to-number and text-to-bool conversions (StringUtil.h).
#include <algorithm>
#include <boost/lexical_cast.hpp>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <typeinfo>

#include "util/StringUtil.h"

namespace quba::util {
namespace {

// Compares with ASCII digits directly, so no locale can add further ones.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal texts are built once; the function-local statics are initialised thread-safely.
const std::string& commaText() {
    static const std::string text(",");
    return text;
}

const std::string& pointText() {
    static const std::string text(".");
    return text;
}

// Convert(text), or the default when Convert refuses the text.
template <typename T, T (*Convert)(const std::string&)>
T orDefault(const std::string& text, T defaultValue) {
    // boost::bad_lexical_cast derives from std::bad_cast, so refusals by lexical_cast and by
    // failConversion both end in the default. Other exceptions, such as running out of memory,
    // pass through.
    try {
        return Convert(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

// Throws the same type as lexical_cast, so callers handle one kind of refusal. Being noreturn, it
// may stand at the end of a function that has to return a value.
template <typename T>
[[noreturn]] void failConversion() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

template <typename T>
T floatingFrom(const std::string& text) {
    // The input uses a decimal comma, while both conversions below read a decimal point.
    const std::string number = replaceAll(normaliseDecimal(text), commaText(), pointText());
    if (std::locale() == std::locale::classic()) return boost::lexical_cast<T>(number);
    // Another global locale: a classic-locale stream read that must consume the whole text.
    if (number.empty() || !(isDigit(number.front()) || number.front() == '+' || number.front() == '-')) {
        failConversion<T>();
    }
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    in.exceptions(std::ios::badbit);
    T value{};
    in >> value;
    // Reading stops at the first character that does not fit, and eof is set only when none is
    // left. For "1.5x" the value is read, but eof is missing, so the text is refused.
    if (in.fail() || !in.eof()) failConversion<T>();
    return value;
}

template <typename T>
T unsignedFrom(const std::string& text) {
    // lexical_cast wraps "-1" around to the largest value; refuse any minus sign.
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first != std::string::npos && text[first] == '-') failConversion<T>();
    return boost::lexical_cast<T>(text);
}

std::int32_t clampedTo32(long long value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The template argument is spelled out because the value and the limits have different types.
    return static_cast<std::int32_t>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

// Expects text already in lower case; both callers lower it first.
bool isTrueWord(const std::string& lower) {
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || lower == "1";
}

}  // namespace

// Upper and lower case are equal, but the whole text must be one of the known words: " true" with
// its blank throws, as does an empty text.
bool toBool(const std::string& text) {
    const std::string lower = toLower(text);
    if (isTrueWord(lower)) return true;
    if (lower == "false" || lower == "no" || lower == "nein" || lower == "0") return false;
    failConversion<bool>();
}

bool toBoolOrDefault(const std::string& text, bool defaultValue) { return orDefault<bool, toBool>(text, defaultValue); }

// Unlike toBool it does not throw: whatever is not a word for true is false, including unknown
// text.
bool isTrue(const std::string& text) { return isTrueWord(toLower(text)); }

double toDouble(const std::string& text) { return floatingFrom<double>(text); }
float toFloat(const std::string& text) { return floatingFrom<float>(text); }

double toDoubleOrDefault(const std::string& text, double defaultValue) {
    return orDefault<double, toDouble>(text, defaultValue);
}

float toFloatOrDefault(const std::string& text, float defaultValue) {
    return orDefault<float, toFloat>(text, defaultValue);
}

// lexical_cast wants the whole text to be a number, so "12 ", "4,2" and values outside the range
// throw.
std::int64_t toInt64(const std::string& text) { return boost::lexical_cast<std::int64_t>(text); }
std::int32_t toLong(const std::string& text) { return boost::lexical_cast<std::int32_t>(text); }
std::uint32_t toUnsigned(const std::string& text) { return unsignedFrom<std::uint32_t>(text); }
std::uint32_t toUnsignedLong(const std::string& text) { return unsignedFrom<std::uint32_t>(text); }

std::int64_t toInt64OrDefault(const std::string& text, std::int64_t defaultValue) {
    return orDefault<std::int64_t, toInt64>(text, defaultValue);
}

// A value beyond 32 bits counts as refused: "2147483648" gives the default, not the largest
// number.
std::int32_t toLongOrDefault(const std::string& text, std::int32_t defaultValue) {
    return orDefault<std::int32_t, toLong>(text, defaultValue);
}

std::uint32_t toUnsignedOrDefault(const std::string& text, std::uint32_t defaultValue) {
    return orDefault<std::uint32_t, toUnsigned>(text, defaultValue);
}

std::uint32_t toUnsignedLongOrDefault(const std::string& text, std::uint32_t defaultValue) {
    return orDefault<std::uint32_t, toUnsignedLong>(text, defaultValue);
}

// Returns 0 for text that is no number, so the caller cannot tell it from a real zero.
double parseDecimal(const std::string& text) {
    if (!isDecimalCommaNumber(text) && !isInteger(text)) return 0;
    // This stream follows the global locale, so the comma is replaced by that locale's own decimal
    // point, not by a fixed one.
    std::istringstream in(replaceAll(normaliseDecimal(text), commaText(), localeDecimalPoint()));
    double value = 0;
    in >> value;
    // A number too large for double sets the fail state as well and becomes 0.
    return in.fail() ? 0 : value;
}

float parseDecimalFloat(const std::string& text) {
    const double value = parseDecimal(text);
    // Converting a double outside the float range is undefined, so the range is tested first. A 1
    // followed by 39 zeros exceeds the float maximum and becomes infinity.
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::int64_t parseInteger64(const std::string& text) {
    std::string integer;
    if (isInteger(text)) {
        integer = normaliseSigned(text);
    } else if (isDecimalCommaNumber(text)) {
        // Only the part before the comma is converted, so decimals are cut off, not rounded:
        // "12,9" gives 12.
        integer = normaliseSigned(beforeFirst(text, commaText()));
    } else {
        return 0;
    }
    return std::strtoll(integer.c_str(), nullptr, 10);  // clamps to the 64-bit range
}

// Reads the leading number and ignores the rest: "12abc" gives 12 and "abc" gives 0. strtoll stops
// at the 64-bit limits and clampedTo32 at the 32-bit ones, so "9999999999" gives 2147483647.
std::int32_t parseIntLoose(const std::string& text) { return clampedTo32(std::strtoll(text.c_str(), nullptr, 10)); }

std::int32_t parseLongLoose(const std::string& text) { return parseIntLoose(text); }

}  // namespace quba::util
