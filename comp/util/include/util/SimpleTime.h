// A plain time of day (millisecond, second, minute, hour) of 32-bit signed fields, stored
// unchanged: no setter checks a range and the formats print whatever is stored. A value
// type: copies share nothing. Not synchronised; one thread changes a value at a time.
#pragma once

#include <cstdint>
#include <string>

#include "util/Clock.h"

namespace quba::util {

class SimpleTime {
 public:
  // The current local time, all four fields from one reading of currentClock().
  SimpleTime();
  SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
             std::int32_t millisecond);
  // The time part of a clock reading.
  explicit SimpleTime(const LocalDateTime& reading);
  virtual ~SimpleTime() = default;

  SimpleTime(const SimpleTime&) = default;
  SimpleTime& operator=(const SimpleTime&) = default;

  std::int32_t getMillisecond() const { return millisecond_; }
  std::int32_t getSecond() const { return second_; }
  std::int32_t getMinute() const { return minute_; }
  std::int32_t getHour() const { return hour_; }
  void setMillisecond(std::int32_t millisecond) { millisecond_ = millisecond; }
  void setSecond(std::int32_t second) { second_ = second; }
  void setMinute(std::int32_t minute) { minute_ = minute; }
  void setHour(std::int32_t hour) { hour_ = hour; }

  // A copy of `pattern` with "%H", "%I", "%M", "%p", "%r", "%R", "%S", "%T" and "%X"
  // replaced, in this order, at every occurrence; everything else is copied unchanged.
  std::string format(const std::string& pattern) const;
  // The time as "%T" gives it: hour:minute:second, e.g. "23:59:59".
  std::string toString() const;

 private:
  std::int32_t millisecond_;
  std::int32_t second_;
  std::int32_t minute_;
  std::int32_t hour_;
};

}  // namespace quba::util
