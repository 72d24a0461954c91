// Number-to-text and text-to-number conversions of StringUtil.h.
#include "util/StringUtil.h"

#include <cstdarg>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>
#include <vector>

namespace quba::util {
namespace {

// The classic locale keeps digit grouping of the global locale out of the result, so 1234567 has
// no separators. A badly failed stream throws instead of returning a partial text.
template <typename T>
std::string streamed(const T& value, bool alphaBool = false) {
    std::ostringstream out;
    out.exceptions(std::ios::badbit);
    out.imbue(std::locale::classic());
    if (alphaBool) out << std::boolalpha;
    out << value;
    return out.str();
}

// Default floating notation with `digits` significant digits and a decimal comma.
template <typename T>
std::string streamedWithComma(T value, int digits) {
    std::ostringstream out;
    out.exceptions(std::ios::badbit);
    out.imbue(std::locale::classic());
    // Without std::fixed the precision counts significant digits, not decimals. With 4 digits,
    // 3.14159 gives "3,142", while 123456 needs too many digits and turns into "1,235e+05".
    out.precision(digits);
    out << value;
    return replaceAll(out.str(), ".", ",");
}

}  // namespace

std::string getApiVersion() { return "28.0.0.0"; }

std::string toString(int value) { return streamed(value); }
std::string toString(long value) { return streamed(value); }
std::string toString(unsigned int value) { return streamed(value); }
std::string toString(unsigned long value) { return streamed(value); }
std::string toString(unsigned long long value) { return streamed(value); }
std::string toString(short value) { return streamed(value); }
std::string toString(unsigned short value) { return streamed(value); }
std::string toString(long long value) { return streamed(value); }
std::string toString(bool value) { return streamed(value, true); }
std::string toString(float value) { return streamedWithComma(value, 4); }
// Rounding to 13 digits hides binary noise, so 0.1 gives "0,1", but the text may not convert back
// to the identical value.
std::string toString(double value) { return streamedWithComma(value, 13); }

std::string toString(const void* value) {
    std::ostringstream out;
    out.exceptions(std::ios::badbit);
    out.imbue(std::locale::classic());
    out.setf(std::ios::hex, std::ios::basefield);
    out << value;
    return out.str();
}

// The 32 is just a first buffer size; longer numbers are still complete. printf rules apply:
// 1234.56 with precision 0 rounds to "1235", and a negative precision counts as omitted, which
// means six decimals.
std::string formatDecimalComma(double value, std::int32_t precision) {
    return replaceAll(formatText(32, "%.*f", static_cast<int>(precision), value), ".", ",");
}

std::string formatText(std::int32_t sizeEstimate, const char* format, ...) {
    // Leaves before va_start, so no va_end is due on this path.
    if (format == nullptr) return std::string();
    // One extra byte holds the terminating zero; an estimate of zero or less still gives vsnprintf
    // a valid one-byte buffer.
    std::vector<char> buffer(sizeEstimate > 0 ? static_cast<std::size_t>(sizeEstimate) + 1 : 1);
    std::va_list args;
    va_start(args, format);
    std::va_list retry;
    // The first vsnprintf uses up `args`, so a second pass needs its own copy, taken beforehand.
    va_copy(retry, args);
    int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    // vsnprintf returns the full length without the terminator, even when it cut the output. With
    // estimate 4 the buffer has 5 bytes; "abc-00042" reports 9, so it grows to 10 and is formatted
    // again.
    if (written >= 0 && static_cast<std::size_t>(written) >= buffer.size()) {
        buffer.resize(static_cast<std::size_t>(written) + 1);
        written = std::vsnprintf(buffer.data(), buffer.size(), format, retry);
    }
    va_end(retry);
    // A negative count means a formatting error and ends as an empty text, like empty output.
    if (written <= 0) return std::string();
    return std::string(buffer.data(), static_cast<std::size_t>(written));
}

// Accepts one optional sign followed by ASCII digits to the very end; blanks, separators or a
// second sign give the default.
std::int32_t toIntOrDefault(const std::string& text, std::int32_t defaultValue) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Catches both the empty text and a lone sign.
    if (pos == text.size()) return defaultValue;
    // Accumulate in 64 bits; the limit is 2147483647, or 2147483648 for a negative text.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') return defaultValue;
        value = value * 10 + (c - '0');
        // Checking after every digit keeps `value` small enough that the next step cannot overflow
        // 64 bits, however long the text is.
        if (value > limit) return defaultValue;
    }
    // Negating before narrowing lets -2147483648 through, whose positive counterpart does not fit
    // 32 bits.
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace quba::util
