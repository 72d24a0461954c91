// libFuzzer entry point for the S-XML reader over a small test form: any byte sequence must
// either be read or end in an exception of the reader, never in a crash. Build by hand from
// comp/, for example:
//   clang++ -std=c++20 -fsanitize=fuzzer,address -Irules_meta -Irules_meta/include \
//     -Irules_checks/include -Irules_runtime/include -I../testing/include \
//     rules_meta/fuzz/sxml_reader_fuzz.cpp <util, base, checks and meta sources> \
//     -lxerces-c -lpcre2-8
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "test_support/SXMLTestFormular.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialisiert = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialisiert;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    for (bool eindeutig : {false, true}) {
        tarvelrules_33_0::sxmltest::SGelesen gelesen(eindeutig);  // debug logging on every second pass
        try {
            gelesen.liesS(xml, eindeutig);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
