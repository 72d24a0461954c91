// Number-to-text and text-to-number conversions of StringUtil.h.
#include "util/StringUtil.h"

#include <limits>
#include <locale>
#include <sstream>

namespace quba::util {
namespace {

template <typename T>
std::string streamed(const T& value, bool alphaBool = false) {
  std::ostringstream out;
  out.exceptions(std::ios::badbit);
  out.imbue(std::locale::classic());
  if (alphaBool) out << std::boolalpha;
  out << value;
  return out.str();
}

}  // namespace

std::string getApiVersion() { return "28.0.0.0"; }

std::string toString(int value) { return streamed(value); }
std::string toString(long value) { return streamed(value); }
std::string toString(unsigned int value) { return streamed(value); }
std::string toString(unsigned long value) { return streamed(value); }
std::string toString(unsigned long long value) { return streamed(value); }
std::string toString(bool value) { return streamed(value, true); }

std::int32_t toIntOrDefault(const std::string& text, std::int32_t defaultValue) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) return defaultValue;
  // Accumulate in 64 bits; the limit is 2147483647, or 2147483648 for a negative text.
  const std::int64_t limit =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  std::int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return defaultValue;
    value = value * 10 + (c - '0');
    if (value > limit) return defaultValue;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace quba::util
