/*
 * Checks that a new mode takes its date from the clock's local time, with a clock fixed just
 * before the year changes.
 */
#include "rules_runtime/ValidierungsModus.h"

#include "rules_checks/Tagesnummer.h"
#include "testing/FesteUhr.h"
#include "util/Clock.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0 {
namespace {

TEST(ValidierungsModusTest, TodayIsTheClocksLocalDate) {
    // The last millisecond of 2016.
    const testhilfe::FesteUhr uhr({2016, 12, 31, 23, 59, 59, 999});
    // Must be in place before the mode is built, because the constructor reads the clock.
    const quba::util::ClockOverride ueberschrieben(uhr);
    EXPECT_EQ(ValidierungsModus().getAktuellesDatumFuerTest(), tagesnummer(31, 12, 2016));
}

}  // namespace
}  // namespace tarvelrules_33_0
