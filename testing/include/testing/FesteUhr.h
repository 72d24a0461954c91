// Test support (used by test files only): a clock that always gives one local date and time,
// and whose steady clock stands still. A test installs it with quba::util::ClockOverride.
#pragma once

#include "util/Clock.h"

namespace tarvelrules_33_0::testhilfe {

class FesteUhr : public quba::util::IClock {
public:
    explicit FesteUhr(const quba::util::LocalDateTime& zeit) : zeit_(zeit) {}
    quba::util::LocalDateTime now() const override { return zeit_; }

private:
    quba::util::LocalDateTime zeit_;
};

}  // namespace tarvelrules_33_0::testhilfe
