// Puts a fixed clock in place of the real one for a whole test binary, so that no test depends
// on the day or the speed of its run; a test that needs another time installs its own
// ClockOverride inside this one. Linked into every test binary as an object file, so its
// registration always runs.
#include "testing/FesteUhr.h"
#include "util/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FesteUhrTestUmgebung : public ::testing::Environment {
public:
    void SetUp() override { ueberschrieben_ = std::make_unique<quba::util::ClockOverride>(uhr_); }
    void TearDown() override { ueberschrieben_.reset(); }

private:
    // Noon on 15 June 2016.
    tarvelrules_33_0::testhilfe::FesteUhr uhr_{{2016, 6, 15, 12, 0, 0, 0}};
    std::unique_ptr<quba::util::ClockOverride> ueberschrieben_;
};

const ::testing::Environment* const umgebung = ::testing::AddGlobalTestEnvironment(new FesteUhrTestUmgebung);

}  // namespace
