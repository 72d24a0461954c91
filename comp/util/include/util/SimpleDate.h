// A plain calendar date (year, month, day) of 32-bit signed fields, stored unchanged: no
// setter checks a range and the formats print whatever is stored. A value type: copies
// share nothing. Not synchronised; one thread changes a value at a time.
#pragma once

#include <cstdint>
#include <string>

#include "util/Clock.h"

namespace quba::util {

class SimpleDate {
 public:
  // Today's local date, from one reading of currentClock().
  SimpleDate();
  SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day);
  // The date part of a clock reading.
  explicit SimpleDate(const LocalDateTime& reading);
  virtual ~SimpleDate() = default;

  SimpleDate(const SimpleDate&) = default;
  SimpleDate& operator=(const SimpleDate&) = default;

  std::int32_t getYear() const { return year_; }
  std::int32_t getMonth() const { return month_; }
  std::int32_t getDay() const { return day_; }
  void setYear(std::int32_t year) { year_ = year; }
  void setMonth(std::int32_t month) { month_ = month; }
  void setDay(std::int32_t day) { day_ = day; }

  // A copy of `pattern` with "%C", "%d", "%D", "%e", "%F", "%m", "%y" and "%Y" replaced,
  // in this order, at every occurrence; everything else is copied unchanged. "%e" gives
  // the month without zero-filling.
  std::string format(const std::string& pattern) const;
  // The date as "%F" gives it: day.month.year, e.g. "31.01.2016".
  std::string toString() const;

 private:
  std::int32_t year_;
  std::int32_t month_;
  std::int32_t day_;
};

}  // namespace quba::util
