// libFuzzer entry point for the S-XML reader over a small test form: any byte sequence must
// either be read or end in an exception of the reader, never in a crash. Build by hand, for
// example:
//   clang++ -std=c++20 -fsanitize=fuzzer,address -Imeta -Ixml -Ikxml -Isxml -Iapp \
//     -I../rules_runtime/include fuzz/sxml_reader_fuzz.cpp <meta, checks and runtime sources> \
//     -lxerces-c -lpcre2-8
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "SXMLTestFormular.h"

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
