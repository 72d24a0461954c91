// libFuzzer entry point for the rational numbers and the pattern matcher. Two numbers are parsed
// from the input; every operator, comparison and conversion runs on them and their results. What
// must hold: arithmetic never throws; an invalid value compares false with everything; a valid
// result rounded and printed parses back to the rounded value; a valid integer survives
// toInt64. The patterns give a match or a clean exception, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules_base/Matcher.h"
#include "rules_base/Pattern.h"
#include "rules_base/RationalNumber.h"

using tarvelrules_33_0::Matcher;
using tarvelrules_33_0::Pattern;
using tarvelrules_33_0::RationalNumber;

namespace {

void pruefe(const RationalNumber& r, const RationalNumber& a, int32_t stellen, int32_t modus) {
    const bool vergleiche[] = {r == a, r != a, r<a, r> a, r <= a, r >= a};
    if (r.isInvalid() || a.isInvalid()) {
        for (bool v : vergleiche) {
            if (v) {
                std::abort();
            }
        }
        return;
    }
    // Exactly one of <, == and > holds between valid values.
    if (int(vergleiche[0]) + int(vergleiche[2]) + int(vergleiche[3]) != 1 || vergleiche[1] == vergleiche[0]) {
        std::abort();
    }
    const RationalNumber gerundet = r.runde(stellen, modus);
    if (!gerundet.isInvalid()) {
        const std::string text = r.toString(stellen, modus);
        if (!(RationalNumber(std::string_view(text)) == gerundet)) {
            std::abort();
        }
    }
    (void)r.toBruchString();
    if (r.getNenner() == 1 && r.toInt64() != r.getZaehler()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int32_t stellen = size > 0 ? data[0] % 8 : 0;
    const int32_t modus = size > 1 ? data[1] % 3 : 0;

    const RationalNumber a{std::string_view(text)};
    const RationalNumber b{std::string_view(text).substr(size / 2)};
    RationalNumber c = a;
    c += b;
    c -= a;
    c *= b;
    c /= a;
    for (const RationalNumber& r : {a, b, c, a + b, a - b, a * b, a / b, -a, a.abs(), a.reciprocal(),
                                    RationalNumber(static_cast<int32_t>(size), stellen - 3)}) {
        pruefe(r, a, stellen, modus);
        pruefe(r, b, stellen, modus);
    }
    if (a.isInvalid()) {
        try {
            (void)a.toInt64();
            std::abort();
        } catch (const std::runtime_error&) {  // DivisionByZero
        }
    }

    static const Pattern betrag("-?[0-9]{1,13}(,[0-9]{1,2})?", false, 0);
    static const Pattern utf("(\\w|\\s)*", true, 0);
    for (const Pattern* p : {&betrag, &utf}) {
        Matcher m(*p, text);
        try {
            (void)m.matches();
            for (int i = 0; i < 4 && m.find(); ++i) {
                (void)m.group(1);
            }
        } catch (const std::runtime_error&) {
            // invalid UTF-8 or the match limit: reported, not mistaken for "no match"
        }
    }
    return 0;
}
