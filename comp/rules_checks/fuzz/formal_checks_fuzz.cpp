// libFuzzer entry point for the formal field checks. The first byte chooses a format (numbers,
// amounts, dates, date ranges, flags, strings or one of the predefined types), the next three
// the presentation settings of the run; the rest is the field value. Whatever the value, the
// check gives 0, 1 or 2 and reports at most one error, none when it passes; a value that passes
// converts to the internal form without an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "darstellung/UngueltigeDarstellungsInformationException.h"
#include "rules_checks/FormatDefinitionFactory.h"
#include "rules_checks/FormatVorgaben.h"
#include "test_support/FormatTestHilfe.h"
#include "vordefiniert/FeldtypNamen.h"

using namespace tarvelrules_33_0;

namespace {

constexpr FormatVorgabeZahl ZAHLEN[] = {
    {true, true, false, 13, 0, 0, -1, 1, 14, 14, 1, nullptr, nullptr},    // euro amount
    {true, true, false, 11, 2, 2, -1, 4, 15, 15, 1, nullptr, nullptr},    // cent amount
    {false, false, false, 13, 0, 0, -1, 1, 13, 13, 1, nullptr, nullptr},  // no zero, no sign
    {false, true, false, 3, 0, 0, 2, 2, 3, 3, 0, "10", "500"},            // bounded number
    {true, true, true, -1, 1, 3, -1, 1, -1, 20, 0, nullptr, nullptr},     // up to three places
};
constexpr FormatVorgabeString STRINGS[] = {
    {-1, 45, 1, 45, nullptr, nullptr, false, false},
    {3, 10, 3, 10, nullptr, nullptr, true, false},
    {-1, 20, 1, 20, "[0-9]{2,5}(-[A-Z])?", "Nur Ziffern", false, false},
    {-1, 45, 1, 45, nullptr, nullptr, false, true},
};
constexpr FormatVorgabeDatum DATEN[] = {
    {"JJJJMMTT", true, 0}, {"JJJJMMTT", false, 2}, {"TT.MM.JJJJ", false, 1},
    {"MM.JJJJ", true, 0},  {"JJJJ", true, 3},      {"MMJJ", false, 0},
};
constexpr FormatVorgabeDatumBereich BEREICHE[] = {
    {"dd.MM.yyyy", false, "-", 0}, {"JJJJMMTT", true, "-", 1}, {"MM.JJJJ", false, "/", 2}};
constexpr FormatVorgabeJa JA[] = {{"1"}, {"X"}};
constexpr FormatVorgabeJaNein JA_NEIN[] = {{"J", "N"}, {"1", "0"}};

template <class T, std::size_t N>
const T& waehle(const T (&liste)[N], std::uint8_t b) {
    return liste[b % N];
}

std::unique_ptr<IFormatDefinition> definition(std::uint8_t wahl, std::vector<FormatVorgabeVordefiniert>& typen) {
    const std::uint8_t art = wahl % 7;
    const std::uint8_t variante = wahl / 7;
    switch (art) {
        case 0:
            return createFormatDefinition(0, &waehle(ZAHLEN, variante));
        case 1:
            return createFormatDefinition(1, &waehle(STRINGS, variante));
        case 2:
            return createFormatDefinition(2, &waehle(DATEN, variante));
        case 3:
            return createFormatDefinition(3, &waehle(BEREICHE, variante));
        case 4:
            return createFormatDefinition(4, &waehle(JA, variante));
        case 5:
            return createFormatDefinition(5, &waehle(JA_NEIN, variante));
        default: {
            // Every type but the tax numbers and VAT identification numbers, which need the
            // tax offices' definition data and have a target of their own (steuer_ustid_fuzz).
            const std::string* namen[] = {&feldtyp::BIC,
                                          &feldtyp::BUNDESFINANZAMTSNUMMER,
                                          &feldtyp::DATUM_MMJJ,
                                          &feldtyp::DATUM_TTMMJJ,
                                          &feldtyp::EMAIL,
                                          &feldtyp::IBAN,
                                          &feldtyp::IDNR,
                                          &feldtyp::LAENDERKUERZEL,
                                          &feldtyp::VERFAHRENSKENNUNG,
                                          &feldtyp::REGISTRIERUNGSNUMMER};
            typen.push_back({-1, 70, waehle(namen, variante)->c_str()});
            return createFormatDefinition(6, &typen.back());
        }
    }
}

// Presentation settings from three bytes: none, or a choice of separators, order and values.
DarstellungsInformation darstellung(const std::uint8_t* b) {
    DarstellungsInformation d;
    if ((b[0] & 1) == 0) {
        return d;
    }
    const char* trenner[] = {".", "-", "/", ""};
    const char* reihenfolge[] = {"TMJ", "JMT", "MTJ", "TJM"};
    d.setWert(DarstellungsInformation::DATUM_TRENNER, trenner[(b[0] >> 1) & 3]);
    d.setWert(DarstellungsInformation::DATUM_REIHENFOLGE, reihenfolge[(b[0] >> 3) & 3]);
    d.setWert(DarstellungsInformation::DATUM_NULLEN_OPTIONAL, (b[0] & 0x20) ? "j" : "n");
    d.setWert(DarstellungsInformation::DATUM_BEREICH_TRENNER, (b[0] & 0x40) ? "-" : "/");
    d.setWert(DarstellungsInformation::DEZIMAL_TRENNER, (b[1] & 1) ? "." : ",");
    if (b[1] & 2) {
        d.setWert(DarstellungsInformation::WERT_WAHR, (b[1] & 4) ? "ja" : "X");
        d.setWert(DarstellungsInformation::WERT_FALSCH, "nein");
    }
    d.setWert(DarstellungsInformation::KONVERTIERE_ENUMERATIONEN, (b[2] & 1) ? "j" : "n");
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The texts of error reports are transcoded by the parser platform, as the host starts it.
    static const bool initialisiert = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialisiert;
    if (size < 4) {
        return 0;
    }
    std::vector<FormatVorgabeVordefiniert> typen;
    typen.reserve(1);
    const std::unique_ptr<IFormatDefinition> format = definition(data[0], typen);
    std::unique_ptr<testhilfe::Pruefung> pruefung;
    try {
        pruefung = std::make_unique<testhilfe::Pruefung>(darstellung(data + 1), (data[2] & 8) ? '.' : ',',
                                                         2000 + data[3] % 30);
    } catch (const UngueltigeDarstellungsInformationException&) {
        return 0;  // settings the run refuses up front
    }
    pruefung->encodingUTF8 = (data[3] & 0x80) != 0;
    pruefung->dolvTexte = (data[3] & 0x40) != 0;
    const std::string wert(reinterpret_cast<const char*>(data) + 4, size - 4);

    const int32_t ergebnis = pruefung->pruefe(*format, wert);
    if (ergebnis < 0 || ergebnis > 2 || pruefung->protokoll.meldungen.size() > 1) {
        std::abort();
    }
    if (ergebnis == PRUEFUNG_GUELTIG) {
        if (!pruefung->protokoll.meldungen.empty()) {
            std::abort();  // passed, yet reported
        }
        // A value that passes must convert to the internal form; any exception ends the run as
        // a finding.
        (void)format->konvertiere(wert, pruefung->konvertierung, false, nullptr);
    }
    return 0;
}
