// Calendar date values and their %-formatting (SimpleDate.h).
#include "util/SimpleDate.h"

#include "util/StringUtil.h"

namespace quba::util {
namespace {

std::string padded(std::int32_t value, unsigned width) { return padNumber(toString(value), width); }

}  // namespace

SimpleDate::SimpleDate() : SimpleDate(currentClock().now()) {}

SimpleDate::SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day)
    : year_(year), month_(month), day_(day) {}

SimpleDate::SimpleDate(const LocalDateTime& reading)
    : SimpleDate(reading.year, reading.month, reading.day) {}

std::string SimpleDate::format(const std::string& pattern) const {
  const std::string day = padded(day_, 2);
  const std::string month = padded(month_, 2);
  const std::string shortYear = padded(year_ % 100, 2);
  const std::string year = padded(year_, 4);
  std::string result = replaceAll(pattern, "%C", padded(year_ / 100, 2));
  result = replaceAll(result, "%d", day);
  result = replaceAll(result, "%D", day + "." + month + "." + shortYear);
  result = replaceAll(result, "%e", quba::util::toString(month_));
  result = replaceAll(result, "%F", day + "." + month + "." + year);
  result = replaceAll(result, "%m", month);
  result = replaceAll(result, "%y", shortYear);
  return replaceAll(result, "%Y", year);
}

std::string SimpleDate::toString() const { return format("%F"); }

}  // namespace quba::util
