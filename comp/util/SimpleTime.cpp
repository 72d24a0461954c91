// Time-of-day values and their %-formatting (SimpleTime.h).
#include "util/SimpleTime.h"

#include "util/StringUtil.h"

namespace quba::util {
namespace {

std::string padded(std::int32_t value, unsigned width) { return padNumber(toString(value), width); }

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(currentClock().now()) {}

SimpleTime::SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                       std::int32_t millisecond)
    : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}

SimpleTime::SimpleTime(const LocalDateTime& reading)
    : SimpleTime(reading.hour, reading.minute, reading.second, reading.millisecond) {}

std::string SimpleTime::format(const std::string& pattern) const {
  const std::int32_t hour12 = hour_ == 0 ? 12 : (hour_ > 12 ? hour_ - 12 : hour_);
  const std::string hour = padded(hour_, 2);
  const std::string hourOf12 = padded(hour12, 2);
  const std::string minute = padded(minute_, 2);
  const std::string second = padded(second_, 2);
  const std::string amPm = hour_ >= 0 && hour_ <= 11 ? "am" : "pm";
  std::string result = replaceAll(pattern, "%H", hour);
  result = replaceAll(result, "%I", hourOf12);
  result = replaceAll(result, "%M", minute);
  result = replaceAll(result, "%p", amPm);
  result = replaceAll(result, "%r", hourOf12 + ":" + minute + ":" + second + " " + amPm);
  result = replaceAll(result, "%R", hour + ":" + minute);
  result = replaceAll(result, "%S", second);
  result = replaceAll(result, "%T", hour + ":" + minute + ":" + second);
  return replaceAll(result, "%X", padded(millisecond_, 3));
}

std::string SimpleTime::toString() const { return format("%T"); }

}  // namespace quba::util
