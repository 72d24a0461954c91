// Konvertierung: the conversion a value undergoes when it is carried from one field into another:
// the conversion kind (Konvertierungsart), the constant of KONSTANTE_ZUORDNUNG and whether a
// negative number becomes zero. konvertierungsartAusText and konvertierungsartAlsText turn the
// kinds into their texts and back; both throw std::runtime_error for what they do not know.
//
// A plain value; safe to copy and to share between threads.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tarvelrules_33_0 {

// The conversion kinds with their numbers (note 6 and 7).
struct Konvertierungsart {
    static constexpr int32_t RUNDEN = 0;
    static constexpr int32_t AUFRUNDEN = 1;
    static constexpr int32_t ABRUNDEN = 2;
    static constexpr int32_t TRUNCATE = 3;
    static constexpr int32_t VORZEICHEN_WECHSEL = 4;
    static constexpr int32_t AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5;
    static constexpr int32_t ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6;
    static constexpr int32_t RUNDEN_UND_VORZEICHEN_WECHSEL = 7;
    static constexpr int32_t WERTE_ZUORDNUNG = 8;
    static constexpr int32_t FOLGE_JAHR = 9;
    static constexpr int32_t KONSTANTE_ZUORDNUNG = 10;
    static constexpr int32_t NONE = 11;
};

struct Konvertierung {
    // Kind with an empty constant and the flag clear.
    explicit Konvertierung(int32_t art = Konvertierungsart::NONE) : art(art) {}
    Konvertierung(int32_t art, std::string wert, bool nullStattNegativ)
        : art(art), wert(std::move(wert)), nullStattNegativ(nullStattNegativ) {}
    // KONSTANTE_ZUORDNUNG with the constant.
    explicit Konvertierung(std::string konstante)
        : art(Konvertierungsart::KONSTANTE_ZUORDNUNG), wert(std::move(konstante)) {}

    int32_t art;
    std::string wert;
    bool nullStattNegativ = false;
};

// "" and "NONE" give NONE; any other text is compared with the kinds' texts ignoring letter case.
// Throws std::runtime_error "Die Konvertierungsart '<text>' wird nicht unterstuetzt.".
int32_t konvertierungsartAusText(const std::string& text);
// Throws std::runtime_error "Unbekannte KovnertierungsArt." for a number outside 0 to 11.
const std::string& konvertierungsartAlsText(int32_t art);

}  // namespace tarvelrules_33_0
