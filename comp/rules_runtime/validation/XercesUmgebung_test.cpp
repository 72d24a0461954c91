// Initialises the XML parser platform once for the whole test binary, as the host does.
#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

namespace {

class XercesUmgebung : public ::testing::Environment {
public:
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

const ::testing::Environment* const umgebung = ::testing::AddGlobalTestEnvironment(new XercesUmgebung);

}  // namespace
