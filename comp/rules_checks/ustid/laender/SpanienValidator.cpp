/*
 * Checks nine characters whose first and last choose the rule. The seven digits between them feed
 * either a Luhn sum, which gives a check letter or digit, or a number whose remainder modulo 23
 * picks a letter from a table.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
bool istBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool istEiner(char c, std::string_view menge) { return menge.find(c) != std::string_view::npos; }

// Holds 23 letters, indexed by the remainder 0 to 22, so their order must not change.
constexpr std::string_view NIF_BUCHSTABEN = "TRWAGMYFPDXBNJZSQVHLCKE";

}  // namespace

bool SpanienValidator::isValid(const std::string& n) const {
    if (n.size() != 9) {
        return false;
    }
    const std::vector<int32_t> d = zerlegeInZiffern(teil(n, 2, 8));
    if (d.empty()) {
        return false;
    }
    const char f = n[0];
    const char l = n[8];
    const int64_t s = luhnZiffer(d[0]) + d[1] + luhnZiffer(d[2]) + d[3] + luhnZiffer(d[4]) + d[5] + luhnZiffer(d[6]);
    const bool juristisch = (f >= 'A' && f <= 'H');
    if (istBuchstabe(l)) {
        if (juristisch || istEiner(f, "NPQRSW")) {
            // Maps 1 to 10 onto A to J: s = 23 gives 7 and G, s = 30 gives 10 and J.
            return l == static_cast<char>('A' + (10 - s % 10) - 1);
        }
        if (istZiffer(f) || istEiner(f, "KLMXYZ")) {
            std::string text;
            if (istZiffer(f)) {
                text = teil(n, 1, 8);
            } else {
                // Y and Z put 1 and 2 before the seven digits; the other letters add nothing.
                text = std::string(f == 'Y' ? "1" : f == 'Z' ? "2" : "") + std::string(teil(n, 2, 8));
            }
            const std::optional<int64_t> nummer = zahl(text);
            return nummer && l == NIF_BUCHSTABEN[static_cast<std::size_t>(*nummer % 23)];
        }
        return false;
    }
    if (istZiffer(l) && (juristisch || istEiner(f, "JUV"))) {
        return (10 - s % 10) % 10 == l - '0';
    }
    return false;
}

}  // namespace tarvelrules_33_0
