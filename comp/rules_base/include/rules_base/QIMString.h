// QIMString: a text value of rule code with two marks: `Leer` (the field has no value) and
// `Unbestimmt` (the field instance cannot be resolved in this run).
// Plain value type; the shared constants LEER and UNBESTIMMT are created at load time and only
// read afterwards.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

class QIMString {
public:
    static const QIMString LEER;        // "" with `Leer`
    static const QIMString UNBESTIMMT;  // "" with `Unbestimmt`

    QIMString() = default;
    explicit QIMString(std::string text, bool leer = false, bool unbestimmt = false);
    QIMString(const QIMString&) = default;
    QIMString& operator=(const QIMString&) = default;
    virtual ~QIMString();

    const std::string& getText() const noexcept { return text_; }
    bool isLeer() const noexcept { return leer_; }
    bool isUnbestimmt() const noexcept { return unbestimmt_; }
    // The text is empty (whatever the marks say).
    bool isEmpty() const noexcept { return text_.empty(); }

    // Text equality and byte-wise text order; the marks are ignored.
    bool operator==(const QIMString& other) const noexcept { return text_ == other.text_; }
    bool operator<(const QIMString& other) const noexcept { return text_ < other.text_; }

    // Texts joined; `Leer` only when both are `Leer`, `Unbestimmt` when either is.
    QIMString operator+(const QIMString& other) const;
    // Text appended; `Leer` only when this is `Leer` and the text is empty, `Unbestimmt` kept.
    QIMString operator+(const std::string& text) const;

private:
    std::string text_;
    bool leer_ = false;
    bool unbestimmt_ = false;
};

}  // namespace tarvelrules_33_0
