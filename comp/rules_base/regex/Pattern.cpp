/*
 * Owns one compiled PCRE2 code block. Compiling either yields a block or throws, so code_ is null
 * only after a move or in a copy of a moved-from object.
 */
#include "rules_base/Pattern.h"

#include <stdexcept>
#include <utility>

namespace tarvelrules_33_0 {

Pattern::Pattern(const std::string& text, bool utf, uint32_t extraOptions) : code_(nullptr) {
    // Both anchors make a match run from the start offset to the end of the subject.
    uint32_t options = PCRE2_ANCHORED | PCRE2_ENDANCHORED | extraOptions;
    if (utf) {
        options |= PCRE2_UTF;
    }
    int fehler = 0;
    PCRE2_SIZE fehlerOffset = 0;
    // The text is read up to its first zero byte.
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.c_str()), PCRE2_ZERO_TERMINATED, options, &fehler,
                          &fehlerOffset, nullptr);
    if (code_ == nullptr) {
        throw std::runtime_error("Pattern " + text + " nicht valide");
    }
}

Pattern::Pattern(const Pattern& other) : code_(nullptr) {
    if (other.code_ != nullptr) {
        code_ = pcre2_code_copy(other.code_);
        if (code_ == nullptr) {
            throw std::bad_alloc();
        }
    }
}

Pattern::Pattern(Pattern&& other) noexcept : code_(std::exchange(other.code_, nullptr)) {}

Pattern& Pattern::operator=(const Pattern& other) {
    if (this != &other) {
        // Copying first leaves this object unchanged if the copy throws; kopie then frees the old
        // code.
        Pattern kopie(other);
        std::swap(code_, kopie.code_);
    }
    return *this;
}

Pattern& Pattern::operator=(Pattern&& other) noexcept {
    if (this != &other) {
        pcre2_code_free(code_);
        code_ = std::exchange(other.code_, nullptr);
    }
    return *this;
}

// PCRE2 ignores a null pointer here, so moved-from objects need no check.
Pattern::~Pattern() { pcre2_code_free(code_); }

}  // namespace tarvelrules_33_0
