// A local date and time: a SimpleDate and a SimpleTime in one value. The current value
// reads the clock once, so date and time always belong to the same instant (also at
// midnight). A value type; not synchronised.
#pragma once

#include <string>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace quba::util {

class QubaDate : public SimpleDate, public SimpleTime {
 public:
  // The current local date and time, from one reading of currentClock().
  QubaDate();
  explicit QubaDate(const LocalDateTime& reading);
  ~QubaDate() override = default;

  QubaDate(const QubaDate&) = default;
  QubaDate& operator=(const QubaDate&) = default;

  // "%c" replaced by toString(), then the time placeholders, then the date placeholders.
  std::string format(const std::string& pattern) const;
  // The time text, one blank, the date text: e.g. "09:08:07 03.04.2016".
  std::string toString() const;
};

// Sets all seven fields of `target` from a compact timestamp: up to four digits of year,
// then two each of month, day, hour, minute and second, read as "%4d%2d%2d%2d%2d%2d";
// fields after the first that does not match are 0, and so is the millisecond. Returns
// false, leaving `target` unchanged, when the text is empty or only white space.
bool parseQubaDate(const std::string& text, QubaDate& target);

}  // namespace quba::util
