// Pattern: a compiled regular expression (PCRE2, 8-bit code units), always anchored at both ends,
// so that a match covers the whole subject.
//
// Owns its compiled code; copying duplicates the code, moving transfers it. A Pattern is read-only
// during matching and may be used by several Matchers, but the object itself is not shared
// between threads except through the process-wide cache (PatternCache.h).
#pragma once

#include <cstdint>
#include <string>

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
#include <pcre2.h>

namespace tarvelrules_33_0 {

class Pattern {
public:
    // Compiles `text` with PCRE2_ANCHORED | PCRE2_ENDANCHORED, PCRE2_UTF when `utf` is set, and the
    // extra PCRE2 options. Throws std::runtime_error "Pattern <text> nicht valide" on failure.
    Pattern(const std::string& text, bool utf, uint32_t extraOptions);
    Pattern(const Pattern& other);
    Pattern(Pattern&& other) noexcept;
    Pattern& operator=(const Pattern& other);
    Pattern& operator=(Pattern&& other) noexcept;
    ~Pattern();

    // The compiled code; null only after this pattern was moved from.
    const pcre2_code* code() const noexcept { return code_; }

private:
    pcre2_code* code_;
};

}  // namespace tarvelrules_33_0
