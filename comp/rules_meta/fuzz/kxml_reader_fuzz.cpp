// libFuzzer entry point for the K-XML reader: any byte sequence must either be read or end in an
// exception of the reader, never in a crash. Build by hand, for example:
//   clang++ -std=c++20 -fsanitize=fuzzer,address -Imeta -Ixml -Ikxml -I../rules_runtime/include \
//     fuzz/kxml_reader_fuzz.cpp <meta and runtime sources> -lxerces-c
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "DatenImpl.h"
#include "ISteuerungsInformation.h"
#include "KXMLReader.h"

namespace {

class Steuerung : public tarvelrules_33_0::ISteuerungsInformation {
public:
    std::string getArt() const override { return art_; }
    std::string getVersion() const override { return version_; }
    void setArt(const std::string& a) override { art_ = a; }
    void setVersion(const std::string& v) override { version_ = v; }

private:
    std::string art_;
    std::string version_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialisiert = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialisiert;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    for (bool utf8 : {false, true}) {
        Steuerung steuerung;
        tarvelrules_33_0::DatenImpl daten;
        tarvelrules_33_0::DatenImpl alias;
        std::map<std::string, std::string> zusatz;
        std::vector<tarvelrules_33_0::XMLReaderFehler> fehler;
        tarvelrules_33_0::XMLReaderErgebnis ergebnis;
        ergebnis.SteuerungsInformation = &steuerung;
        ergebnis.Daten = &daten;
        ergebnis.Zusatzdaten = &zusatz;
        ergebnis.AliasDaten = &alias;
        try {
            tarvelrules_33_0::KXMLReader(utf8, utf8).read(xml, ergebnis, nullptr, &fehler);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
