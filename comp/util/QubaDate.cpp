// Date-time values, their formatting and the compact timestamp parser (QubaDate.h).
#include "util/QubaDate.h"

#include <cstdio>

#include "util/StringUtil.h"

namespace quba::util {

QubaDate::QubaDate() : QubaDate(currentClock().now()) {}

QubaDate::QubaDate(const LocalDateTime& reading) : SimpleDate(reading), SimpleTime(reading) {}

std::string QubaDate::format(const std::string& pattern) const {
  const std::string withC = replaceAll(pattern, "%c", toString());
  return SimpleDate::format(SimpleTime::format(withC));
}

std::string QubaDate::toString() const {
  return SimpleTime::toString() + " " + SimpleDate::toString();
}

bool parseQubaDate(const std::string& text, QubaDate& target) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Each field reads at most its width of characters, so no conversion can overflow.
  if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute,
                  &second) == EOF) {
    return false;
  }
  target.setYear(year);
  target.setMonth(month);
  target.setDay(day);
  target.setHour(hour);
  target.setMinute(minute);
  target.setSecond(second);
  target.setMillisecond(0);
  return true;
}

}  // namespace quba::util
