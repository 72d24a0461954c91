// libFuzzer entry point for the K-XML reader: any byte sequence is read or refused with the
// reader's XMLException, never a crash. Read once in ISO-8859-15 and once in UTF-8 (with
// debug logging), with and without the root as a path step. What must hold:
// - every stored name is a path ("/" and a step at least), every index at least 1;
// - in UTF-8 mode every stored name, value, alias and additional datum is valid UTF-8;
// - a text that holds a DOCTYPE is never read as success;
// - a reader that keeps its parser from input to input reads each exactly as a new reader does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "rules_meta/KXMLReader.h"
#include "rules_meta/XMLException.h"
#include "testing/DoctypeInProlog.h"
#include "testing/KXMLTestHilfen.h"

namespace {

using quba::util::xml::fuzz::holdsDoctype;
using tarvelrules_33_0::test::Eintrag;
using tarvelrules_33_0::test::Gelesen;

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

void pruefe(const tarvelrules_33_0::IDaten& daten, bool utf8) {
    for (const Eintrag& e : Gelesen::eintraege(daten)) {
        if (e.name.size() < 2 || e.name[0] != '/' || e.indices.empty()) {
            std::abort();
        }
        for (int32_t index : e.indices) {
            if (index < 1) {
                std::abort();
            }
        }
        if (utf8 && (!isUtf8(e.name) || !isUtf8(e.wert))) {
            std::abort();
        }
    }
}

// What one read gave, for comparing two readers.
struct Lesung {
    std::vector<Eintrag> daten;
    std::vector<Eintrag> alias;
    std::map<std::string, std::string> zusatzdaten;
    std::vector<std::string> codes;
    std::string ausnahme;

    bool operator==(const Lesung&) const = default;
};

Lesung lies(tarvelrules_33_0::KXMLReader& reader, const std::string& xml) {
    Gelesen gelesen;
    tarvelrules_33_0::XMLReaderErgebnis ergebnis = gelesen.ergebnis();
    Lesung l;
    try {
        reader.read(xml, ergebnis, &gelesen.logger, &gelesen.fehler);
    } catch (const std::exception& e) {
        l.ausnahme = e.what();
    }
    l.daten = Gelesen::eintraege(gelesen.daten);
    l.alias = Gelesen::eintraege(gelesen.alias);
    l.zusatzdaten = gelesen.zusatzdaten;
    l.codes = gelesen.fehlerCodes();
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialisiert = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialisiert;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    const bool doctype = holdsDoctype(xml);
    for (bool utf8 : {false, true}) {
        Gelesen gelesen(utf8);  // debug logging on the second pass
        tarvelrules_33_0::XMLReaderErgebnis ergebnis = gelesen.ergebnis();
        bool gelesenOhneFehler = false;
        try {
            tarvelrules_33_0::KXMLReader(!utf8, utf8).read(xml, ergebnis, &gelesen.logger, &gelesen.fehler);
            gelesenOhneFehler = true;
        } catch (const tarvelrules_33_0::XMLException&) {
        } catch (const std::runtime_error&) {
            if (!xml.empty()) {
                std::abort();  // only the empty text is refused before parsing
            }
        }
        if (gelesenOhneFehler && doctype) {
            std::abort();
        }
        // Values stored before a failure stay, so they are checked either way.
        pruefe(gelesen.daten, utf8);
        pruefe(gelesen.alias, utf8);
        if (utf8) {
            for (const auto& [name, wert] : gelesen.zusatzdaten) {
                if (!isUtf8(name) || !isUtf8(wert)) {
                    std::abort();
                }
            }
        }
    }
    // One reader for the whole run, as the read operation keeps one for the blocks of a document.
    static tarvelrules_33_0::KXMLReader behalten(true, false, tarvelrules_33_0::KXMLReader::Parser::Behalten);
    tarvelrules_33_0::KXMLReader eigener(true, false);
    if (!(lies(behalten, xml) == lies(eigener, xml))) {
        std::abort();
    }
    return 0;
}
