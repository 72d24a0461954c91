/*
 * Converts text between ISO-8859-15 and UTF-8. Both directions go through the Unicode character
 * and share one table of differences, so they stay inverse to each other. Towards UTF-8 each byte
 * has a character and the conversion can't fail. The way back checks the UTF-8 strictly and gives
 * no result at all if a sequence is malformed or a character has no byte, rather than a text with
 * gaps or substitutes.
 */
#include "quba_host/Iso885915Text.h"

#include <array>
#include <utility>

namespace quba::host {
namespace {

// The eight places where ISO-8859-15 differs from ISO-8859-1: byte and character.
constexpr std::array<std::pair<unsigned char, char32_t>, 8> ABWEICHUNGEN{{{0xA4, 0x20AC},
                                                                          {0xA6, 0x160},
                                                                          {0xA8, 0x161},
                                                                          {0xB4, 0x17D},
                                                                          {0xB8, 0x17E},
                                                                          {0xBC, 0x152},
                                                                          {0xBD, 0x153},
                                                                          {0xBE, 0x178}}};

// Outside the table a byte and its character have the same number, as in ISO-8859-1.
char32_t zeichen(unsigned char byte) {
    for (const auto& [b, z] : ABWEICHUNGEN) {
        if (b == byte) return z;
    }
    return byte;
}

// The byte of a character, or none.
std::optional<char> byteVon(char32_t z) {
    for (const auto& [b, abweichend] : ABWEICHUNGEN) {
        if (abweichend == z) return static_cast<char>(b);
        // The byte of this number stands for another character: 0x20AC becomes 0xA4, so the
        // character 0xA4 itself has no byte left.
        if (b == z) return std::nullopt;
    }
    if (z > 0xFF) return std::nullopt;
    return static_cast<char>(z);
}

}  // namespace

std::string iso885915NachUtf8(const std::string& text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        // The cast to unsigned char comes first; a negative char would turn into a huge character
        // number.
        const char32_t code = zeichen(static_cast<unsigned char>(c));
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes carry 5 and 6 bits: 0xFC gives 0xC0 | 3 = 0xC3 and 0x80 | 0x3C = 0xBC.
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // Three bytes carry 4, 6 and 6 bits: 0x20AC gives 0xE2, 0x82, 0xAC. That is the
            // largest character in the table, so no four-byte form is needed.
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

std::optional<std::string> utf8NachIso885915(const std::string& text) {
    std::string iso;
    iso.reserve(text.size());
    // Has no step of its own, since i moves on by the length of each sequence.
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Sequence length and the least character it may stand for (shorter forms are invalid).
        std::size_t laenge = 1;
        char32_t code = b, mindestens = 0;
        // Starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of characters below
        // 0x80.
        if (b >= 0xC2 && b <= 0xDF) {
            laenge = 2;
            code = b & 0x1F;
            mindestens = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            laenge = 3;
            code = b & 0x0F;
            mindestens = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            laenge = 4;
            code = b & 0x07;
            mindestens = 0x10000;
        } else if (b >= 0x80) {
            // What is left is a continuation byte without a start (0x80 to 0xBF), 0xC0, 0xC1, or a
            // value above 0xF4, which can't start a character.
            return std::nullopt;
        }
        // Must come before the loop, which reads text[i + k] without a bounds check of its own.
        if (text.size() - i < laenge) return std::nullopt;
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto folge = static_cast<unsigned char>(text[i + k]);
            if ((folge & 0xC0) != 0x80) return std::nullopt;
            // Each following byte adds six bits: 0xC3 0xBC starts with 3, and 3 * 64 + 0x3C =
            // 0xFC.
            code = (code << 6) | (folge & 0x3F);
        }
        // The start byte alone doesn't rule these out: 0xE0 0x81 0x81 yields 0x41, below 0x800; a
        // start of 0xF4 can exceed 0x10FFFF; and 0xED 0xA0 0x80 yields the surrogate 0xD800.
        if (code < mindestens || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        const std::optional<char> byte = byteVon(code);
        if (!byte) return std::nullopt;
        iso += *byte;
        i += laenge;
    }
    return iso;
}

}  // namespace quba::host
