// QIMRationalNumber: the number value of rule code, an exact RationalNumber with three marks:
// `Unbestimmt` (no value can be determined; every comparison with it answers 2), `EvtlHoeher`
// and `EvtlNiedriger` (the true value may be higher or lower than stated, e.g. for an empty
// field). Arithmetic carries the marks forward; an invalid operand, a division by zero or a result
// too large for 64 bits gives UNGUELTIG. Arithmetic never throws.
// Plain value type; the shared constants are created at load time and only read afterwards.
#pragma once

#include "rules_base/RationalNumber.h"

#include <cstdint>
#include <string_view>

namespace tarvelrules_33_0 {

class QIMString;

class QIMRationalNumber {
public:
    static const QIMRationalNumber UNGUELTIG;   // invalid 0/0, no marks
    static const QIMRationalNumber UNBESTIMMT;  // 0 with `Unbestimmt`
    static const QIMRationalNumber OFFEN;       // 0 with `EvtlHoeher` and `EvtlNiedriger`

    // 0 without marks.
    QIMRationalNumber() noexcept = default;
    // The number parsed from a decimal text (RationalNumber), no marks.
    explicit QIMRationalNumber(std::string_view text) noexcept;
    // `Leer` or `Unbestimmt`: 0 with `Unbestimmt` from the string and both open marks from `Leer`;
    // otherwise the number parsed from the text, no marks.
    explicit QIMRationalNumber(const QIMString& text) noexcept;
    QIMRationalNumber(const RationalNumber& value, bool unbestimmt = false, bool evtlHoeher = false,
                      bool evtlNiedriger = false) noexcept;
    QIMRationalNumber(int32_t value, bool unbestimmt = false, bool evtlHoeher = false,
                      bool evtlNiedriger = false) noexcept;
    QIMRationalNumber(int64_t value, bool unbestimmt = false, bool evtlHoeher = false,
                      bool evtlNiedriger = false) noexcept;
    QIMRationalNumber(const QIMRationalNumber&) = default;
    QIMRationalNumber& operator=(const QIMRationalNumber&) = default;
    virtual ~QIMRationalNumber();

    QIMRationalNumber operator+(const QIMRationalNumber& other) const noexcept;
    QIMRationalNumber operator-(const QIMRationalNumber& other) const noexcept;
    QIMRationalNumber operator*(const QIMRationalNumber& other) const noexcept;
    QIMRationalNumber operator/(const QIMRationalNumber& other) const noexcept;

    QIMRationalNumber abs() const noexcept;
    // `a` when a > b, else `b`; `Unbestimmt` and `EvtlHoeher` of both, `EvtlNiedriger` of the chosen.
    static QIMRationalNumber max(const QIMRationalNumber& a, const QIMRationalNumber& b) noexcept;
    // `a` when a < b, else `b`; `Unbestimmt` and `EvtlNiedriger` of both, `EvtlHoeher` of the chosen.
    static QIMRationalNumber min(const QIMRationalNumber& a, const QIMRationalNumber& b) noexcept;
    // UNGUELTIG for an invalid value, else RationalNumber::runde with the marks kept.
    // Throws std::runtime_error for negative `kommastellen`.
    QIMRationalNumber runde(int32_t kommastellen, int32_t mode) const;

    // Plain comparisons of the numbers; the marks are ignored.
    bool operator==(const QIMRationalNumber& other) const noexcept { return value_ == other.value_; }
    bool operator!=(const QIMRationalNumber& other) const noexcept { return value_ != other.value_; }
    bool operator<(const QIMRationalNumber& other) const noexcept { return value_ < other.value_; }
    bool operator<=(const QIMRationalNumber& other) const noexcept { return value_ <= other.value_; }
    bool operator>(const QIMRationalNumber& other) const noexcept { return value_ > other.value_; }
    bool operator>=(const QIMRationalNumber& other) const noexcept { return value_ >= other.value_; }

    bool isNegative() const noexcept { return value_ < RationalNumber(); }
    bool isPositive() const noexcept { return value_ > RationalNumber(); }
    // Integer part; throws DivisionByZero for an invalid value.
    int64_t toInt64() const { return value_.toInt64(); }

    const RationalNumber& getValue() const noexcept { return value_; }
    bool isUnbestimmt() const noexcept { return unbestimmt_; }
    bool isEvtlHoeher() const noexcept { return evtlHoeher_; }
    bool isEvtlNiedriger() const noexcept { return evtlNiedriger_; }
    bool isEvtlHoeherOderNiedriger() const noexcept { return evtlHoeher_ || evtlNiedriger_; }
    bool isInvalid() const noexcept { return value_.isInvalid(); }

private:
    RationalNumber value_;
    bool unbestimmt_ = false;
    bool evtlHoeher_ = false;
    bool evtlNiedriger_ = false;
};

}  // namespace tarvelrules_33_0
