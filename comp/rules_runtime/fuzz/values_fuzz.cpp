// libFuzzer entry point for the number parser and the pattern matcher: any field value must give
// a number or an invalid value, and a match or a clean exception, never a crash, a hang or
// undefined behaviour. Build by hand from comp/rules_runtime, for example (one line):
//   clang++ -std=c++20 -fsanitize=fuzzer,address,undefined -Iinclude fuzz/values_fuzz.cpp
//     values/RationalNumber.cpp regex/Pattern.cpp regex/Matcher.cpp -lpcre2-8
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules_base/Matcher.h"
#include "rules_base/Pattern.h"
#include "rules_base/RationalNumber.h"

using tarvelrules_33_0::Matcher;
using tarvelrules_33_0::Pattern;
using tarvelrules_33_0::RationalNumber;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const RationalNumber a{std::string_view(text)};
    const RationalNumber b{std::string_view(text.substr(size / 2))};
    for (const RationalNumber& r : {a + b, a - b, a * b, a / b, -a, a.abs(), a.reciprocal()}) {
        (void)(r < a);
        (void)r.toString(2, 0);
        (void)r.runde(3, 2).toBruchString();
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
