// RationalNumber: exact fraction of two signed 64-bit integers, the decimal arithmetic of the
// rules runtime. Plain value type without shared state; one thread at a time per value.
//
// Arithmetic and comparisons never throw. An operand that is invalid, a division by zero and any
// result that does not fit into 64 bits (intermediates are computed in 128 bits, so only the final
// reduced fraction has to fit) give an invalid value (`isInvalid`), which compares false with
// everything and prints as "Ungueltiger Wert". Only `toInt64`, `runde` and `toString` throw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelrules_33_0 {

class RationalNumber {
public:
    // 0/1, reduced, valid.
    constexpr RationalNumber() noexcept : zaehler_(0), nenner_(1), gekuerzt_(true), wertUngueltig_(false) {}
    // n/1, reduced, valid.
    constexpr RationalNumber(int32_t n) noexcept : RationalNumber(static_cast<int64_t>(n)) {}
    constexpr RationalNumber(uint32_t n) noexcept : RationalNumber(static_cast<int64_t>(n)) {}
    constexpr RationalNumber(int64_t n) noexcept : zaehler_(n), nenner_(1), gekuerzt_(true), wertUngueltig_(false) {}
    // Sign moved to the numerator, then reduced; denominator 0 gives the invalid value 0/0.
    RationalNumber(int32_t zaehler, int32_t nenner) noexcept;
    // Decimal text: digits accumulate, '.' or ',' starts the fraction digits, a '-' anywhere makes
    // the number negative, every other byte is skipped. A number too large gives an invalid value.
    explicit RationalNumber(std::string_view text) noexcept;

    RationalNumber(const RationalNumber& other) noexcept;
    RationalNumber& operator=(const RationalNumber& other) noexcept;

    RationalNumber& operator+=(const RationalNumber& other) noexcept;
    RationalNumber& operator-=(const RationalNumber& other) noexcept;
    RationalNumber& operator*=(const RationalNumber& other) noexcept;
    RationalNumber& operator/=(const RationalNumber& other) noexcept;

    RationalNumber operator+(const RationalNumber& other) const noexcept;
    RationalNumber operator-(const RationalNumber& other) const noexcept;
    RationalNumber operator*(const RationalNumber& other) const noexcept;
    RationalNumber operator/(const RationalNumber& other) const noexcept;
    RationalNumber operator-() const noexcept;

    // Every comparison is false when an operand is invalid.
    bool operator==(const RationalNumber& other) const noexcept;
    bool operator!=(const RationalNumber& other) const noexcept;
    bool operator<(const RationalNumber& other) const noexcept;
    bool operator>(const RationalNumber& other) const noexcept;
    bool operator<=(const RationalNumber& other) const noexcept;
    bool operator>=(const RationalNumber& other) const noexcept;

    RationalNumber abs() const noexcept;
    // Numerator and denominator exchanged; invalid when the numerator is 0.
    RationalNumber reciprocal() const noexcept;

    // Integer part, truncated toward zero. Throws DivisionByZero for an invalid value.
    int64_t toInt64() const;
    // Rounded to `kommastellen` places: mode 1 toward +infinity, mode 2 toward -infinity, any other
    // mode half away from zero. Throws std::runtime_error for negative `kommastellen`.
    RationalNumber runde(int32_t kommastellen, int32_t mode) const;
    // Fixed-point text with ',' and exactly `kommastellen` places, rounded as `runde`.
    // Throws std::runtime_error for negative `kommastellen`.
    std::string toString(int32_t kommastellen, int32_t mode) const;
    // "z" or "z/n" for diagnostics; "Ungueltiger Wert" for an invalid value.
    std::string toBruchString() const;

    int64_t getZaehler() const noexcept { return zaehler_; }
    int64_t getNenner() const noexcept { return nenner_; }
    bool isGekuerzt() const noexcept { return gekuerzt_; }
    bool isInvalid() const noexcept { return wertUngueltig_; }
    void markInvalid() noexcept { wertUngueltig_ = true; }

private:
    struct Bruch;

    // Valid and with a usable denominator; every operation tests this before computing.
    bool istGueltig() const noexcept { return !wertUngueltig_ && nenner_ > 0; }

    void setze(int64_t zaehler, int64_t nenner, bool gekuerzt, bool ungueltig) noexcept;
    // Stores the fraction when it fits into 64 bits after reduction; else marks this invalid.
    void uebernehme(const Bruch& bruch) noexcept;
    void kuerze(bool erzwungen) noexcept;
    RationalNumber& addiere(const RationalNumber& other, bool subtrahiere) noexcept;

    int64_t zaehler_;
    int64_t nenner_;
    bool gekuerzt_;
    bool wertUngueltig_;
};

}  // namespace tarvelrules_33_0
