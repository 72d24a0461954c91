#include "rules_runtime/ValidierungsModus.h"

#include "rules_checks/Tagesnummer.h"
#include "util/Clock.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0 {
namespace {

// The last millisecond of 2016.
class Silvesteruhr : public quba::util::IClock {
public:
    quba::util::LocalDateTime now() const override { return {2016, 12, 31, 23, 59, 59, 999}; }
};

TEST(ValidierungsModusTest, TodayIsTheClocksLocalDate) {
    const Silvesteruhr uhr;
    const quba::util::ClockOverride ueberschrieben(uhr);
    EXPECT_EQ(ValidierungsModus().getAktuellesDatumFuerTest(), tagesnummer(31, 12, 2016));
}

}  // namespace
}  // namespace tarvelrules_33_0
