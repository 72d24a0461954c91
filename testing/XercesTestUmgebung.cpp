// Initialises the XML parser platform once for a whole test binary, as the host does for the
// library. Linked into every test binary as an object file, so its registration always runs.
#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

namespace {

class XercesTestUmgebung : public ::testing::Environment {
public:
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

const ::testing::Environment* const umgebung = ::testing::AddGlobalTestEnvironment(new XercesTestUmgebung);

}  // namespace
