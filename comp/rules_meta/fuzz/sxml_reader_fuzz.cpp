// libFuzzer entry point for the S-XML reader over a small test form: any byte sequence must
// either be read or end in an exception of the reader, never in a crash, and a text that holds
// a DOCTYPE is never read as success. Built with -DQUBA_FUZZ=ON (scripts/fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "test_support/SXMLTestFormular.h"
#include "testing/DoctypeInProlog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialisiert = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialisiert;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    for (bool eindeutig : {false, true}) {
        tarvelrules_33_0::sxmltest::SGelesen gelesen(eindeutig);  // debug logging on every second pass
        try {
            gelesen.liesS(xml, eindeutig);
            if (quba::util::xml::fuzz::holdsDoctype(xml)) {
                std::abort();
            }
        } catch (const std::exception&) {
        }
    }
    return 0;
}
