// libFuzzer entry point for the K-XML reader: any byte sequence must either be read or end in an
// exception of the reader, never in a crash. Build by hand, for example:
//   clang++ -std=c++20 -fsanitize=fuzzer,address -Imeta -Ixml -Ikxml -I../rules_runtime/include \
//     fuzz/kxml_reader_fuzz.cpp <meta and runtime sources> -lxerces-c
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "rules_meta/KXMLReader.h"
#include "testing/KXMLTestHilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialisiert = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialisiert;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    for (bool utf8 : {false, true}) {
        tarvelrules_33_0::test::Gelesen gelesen(utf8);  // debug logging on every second pass
        tarvelrules_33_0::XMLReaderErgebnis ergebnis = gelesen.ergebnis();
        try {
            tarvelrules_33_0::KXMLReader(utf8, utf8).read(xml, ergebnis, &gelesen.logger,
                                                        &gelesen.fehler);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
