// Exact fractions with 128-bit intermediates: every operation works on the exact wide result,
// reduces it and stores it only when it fits into 64 bits; otherwise the value becomes invalid.
#include "rules_base/RationalNumber.h"

#include "values/DivisionByZero.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace tarvelrules_33_0 {

namespace {

using Wide = __int128;
using UWide = unsigned __int128;

constexpr UWide kInt64Max = static_cast<UWide>(std::numeric_limits<int64_t>::max());
constexpr UWide kUWideMax = ~static_cast<UWide>(0);
constexpr int32_t kMaxZehnerExponent = 38;  // 10^38 is the largest power of ten below 2^128

const char* const kUngueltigerWert = "Ungueltiger Wert";

// Greatest common divisor by Stein's algorithm; 0 when either argument is 0.
uint64_t ggt64(uint64_t a, uint64_t b) {
    // The early return keeps __builtin_ctzll away from 0, for which its result is undefined.
    // Callers divide only when the result exceeds 1, so a 0 simply means that nothing is reduced.
    if (a == 0 || b == 0) {
        return 0;
    }
    // The shift holds the common factors of two, which are put back at the end. For 12 and 18 it
    // is 1: a becomes 3, b runs 9, 6, 3, 0, and 3 << 1 gives 6.
    const int shift = __builtin_ctzll(a | b);
    a >>= __builtin_ctzll(a);
    do {
        b >>= __builtin_ctzll(b);
        if (a > b) {
            std::swap(a, b);
        }
        // Both values are odd here and a <= b, so the difference is even and cannot wrap. The next
        // pass therefore strips at least one bit from it.
        b -= a;
    } while (b != 0);
    return a << shift;
}

UWide ggt(UWide a, UWide b) {
    // Small operands take the faster 64-bit path. The rest runs the same algorithm but shifts bit
    // by bit, since __builtin_ctzll looks at 64 bits only.
    if ((a >> 64) == 0 && (b >> 64) == 0) {
        return ggt64(static_cast<uint64_t>(a), static_cast<uint64_t>(b));
    }
    if (a == 0 || b == 0) {
        return 0;
    }
    int shift = 0;
    while (((a | b) & 1) == 0) {
        a >>= 1;
        b >>= 1;
        ++shift;
    }
    while ((a & 1) == 0) {
        a >>= 1;
    }
    do {
        while ((b & 1) == 0) {
            b >>= 1;
        }
        if (a > b) {
            std::swap(a, b);
        }
        b -= a;
    } while (b != 0);
    return a << shift;
}

uint64_t betrag(int64_t n) {
    // Negating in unsigned arithmetic gives 2^63 for the smallest int64_t, where a signed negation
    // would overflow.
    return n < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
}

UWide betrag(Wide n) { return n < 0 ? static_cast<UWide>(0) - static_cast<UWide>(n) : static_cast<UWide>(n); }

// 10^exponent; false when it does not fit into 128 bits.
bool zehnHoch(int32_t exponent, UWide& ergebnis) {
    // On false, ergebnis stays unwritten, so callers must test the return value before using it.
    // Negative exponents would yield 1; runde rejects them beforehand.
    if (exponent > kMaxZehnerExponent) {
        return false;
    }
    ergebnis = 1;
    for (int32_t i = 0; i < exponent; ++i) {
        ergebnis *= 10;
    }
    return true;
}

std::string toDecimal(UWide n) {
    // 2^128 - 1 has 39 digits, so 40 characters are enough. Digits are filled in from the end, and
    // the do-while loop makes 0 come out as "0".
    char puffer[40];
    char* p = puffer + sizeof(puffer);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    } while (n != 0);
    return std::string(p, puffer + sizeof(puffer));
}

}  // namespace

// Exact intermediate result: sign, magnitudes of numerator and denominator, and whether it was
// already too large to be formed at all.
struct RationalNumber::Bruch {
    bool negativ = false;
    UWide zaehler = 0;
    UWide nenner = 1;
    bool ueberlauf = false;

    static Bruch ausSigned(Wide zaehler, Wide nenner) {
        Bruch b;
        // The sign is negative only when exactly one side is below zero, so 18/-12 becomes a
        // negative 18/12 and -3/-4 a positive 3/4.
        b.negativ = (zaehler < 0) != (nenner < 0);
        b.zaehler = betrag(zaehler);
        b.nenner = betrag(nenner);
        return b;
    }
};

RationalNumber::RationalNumber(int32_t zaehler, int32_t nenner) noexcept {
    if (nenner == 0) {
        // A zero denominator discards the given numerator: 5/0 is stored as 0/0, flagged both
        // reduced and invalid.
        setze(0, 0, true, true);
        return;
    }
    // Widening comes before the sign change, so the smallest int32_t can be negated: -2147483648 /
    // -1 becomes 2147483648 / 1.
    int64_t z = zaehler;
    int64_t n = nenner;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    setze(z, n, false, false);
    kuerze(true);
}

// Collects all digits into one integer and multiplies the denominator by ten for each digit after
// the first separator. "1234,56" gives 123456/100, reduced to 30864/25. Further separators do not
// restart the count, a minus counts at any position, and other characters are skipped, so "abc"
// and "" give 0.
RationalNumber::RationalNumber(std::string_view text) noexcept : RationalNumber() {
    // Far above any 64-bit result, far below the 128-bit limit: digits beyond it only mark overflow.
    constexpr UWide grenze = static_cast<UWide>(1) << 120;
    Bruch bruch;
    bool nachTrenner = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Testing before the multiplication keeps both values below about 2^124, so neither
            // can wrap. The denominator needs its own test because in "0,000..." it grows while
            // the numerator stays 0.
            if (bruch.zaehler >= grenze || bruch.nenner >= grenze) {
                bruch.ueberlauf = true;
                continue;
            }
            bruch.zaehler = bruch.zaehler * 10 + static_cast<unsigned>(c - '0');
            if (nachTrenner) {
                bruch.nenner *= 10;
            }
        } else if (c == '.' || c == ',') {
            nachTrenner = true;
        } else if (c == '-') {
            bruch.negativ = true;
        }
    }
    // On overflow this sets only the invalid flag and leaves the numbers from the default
    // constructor in place.
    uebernehme(bruch);
}

RationalNumber::RationalNumber(const RationalNumber& other) noexcept
    : zaehler_(other.zaehler_),
      nenner_(other.nenner_),
      gekuerzt_(other.gekuerzt_),
      wertUngueltig_(other.wertUngueltig_) {
    // An unreduced source yields a reduced copy, while the source itself stays as it is.
    // operator*= and operator/= use this to reduce a const right operand.
    kuerze(false);
}

RationalNumber& RationalNumber::operator=(const RationalNumber& other) noexcept {
    zaehler_ = other.zaehler_;
    nenner_ = other.nenner_;
    gekuerzt_ = other.gekuerzt_;
    wertUngueltig_ = other.wertUngueltig_;
    kuerze(false);
    return *this;
}

void RationalNumber::setze(int64_t zaehler, int64_t nenner, bool gekuerzt, bool ungueltig) noexcept {
    zaehler_ = zaehler;
    nenner_ = nenner;
    gekuerzt_ = gekuerzt;
    // A zero denominator makes the value invalid whatever the caller passes; reciprocal relies on
    // this for 1/0.
    wertUngueltig_ = ungueltig || nenner == 0;
}

// Parsing, arithmetic and rounding all store their results through here, so the 64-bit range is
// enforced in one place. On failure only the flag changes and the previous numerator and
// denominator remain: 3 += invalid still shows 3.
void RationalNumber::uebernehme(const Bruch& bruch) noexcept {
    if (bruch.ueberlauf || bruch.nenner == 0) {
        wertUngueltig_ = true;
        return;
    }
    UWide z = bruch.zaehler;
    UWide n = bruch.nenner;
    const UWide g = ggt(z, n);
    // For z == 0 the divisor is 0, so the denominator is kept: 1/10 - 1/10 is stored as 0/10.
    if (g > 1) {
        z /= g;
        n /= g;
    }
    if (z == 0 && n > kInt64Max) {
        n = 1;  // zero is not reduced, but a denominator that cannot be stored is pointless
    }
    // A negative numerator may reach 2^63, one more than a positive one, so -9223372036854775808
    // is valid while 9223372036854775808 is not.
    const UWide zGrenze = bruch.negativ ? kInt64Max + 1 : kInt64Max;
    if (z > zGrenze || n > kInt64Max) {
        wertUngueltig_ = true;
        return;
    }
    // The negation happens in 128 bits because z may be 2^63, which has no positive int64_t form.
    const int64_t zaehler =
        bruch.negativ ? static_cast<int64_t>(static_cast<Wide>(0) - static_cast<Wide>(z)) : static_cast<int64_t>(z);
    setze(zaehler, static_cast<int64_t>(n), true, false);
}

void RationalNumber::kuerze(bool erzwungen) noexcept {
    if (!erzwungen && gekuerzt_) {
        return;
    }
    const uint64_t g = ggt64(betrag(zaehler_), betrag(nenner_));
    if (g > 1) {
        // Dividing magnitudes keeps the smallest numerator representable.
        const uint64_t z = betrag(zaehler_) / g;
        const uint64_t n = betrag(nenner_) / g;
        zaehler_ = zaehler_ < 0 ? static_cast<int64_t>(static_cast<uint64_t>(0) - z) : static_cast<int64_t>(z);
        nenner_ = nenner_ < 0 ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
    }
    gekuerzt_ = true;
}

// Brings both sides to the least common denominator. For 1/6 + 1/4 the divisor is 2, so the
// numerators become 1 * 2 and 1 * 3, the denominator 3 * 4, and the result is 5/12. Equal
// denominators skip this step.
RationalNumber& RationalNumber::addiere(const RationalNumber& other, bool subtrahiere) noexcept {
    if (!istGueltig() || !other.istGueltig()) {
        wertUngueltig_ = true;
        return *this;
    }
    Wide links = zaehler_;
    Wide rechts = other.zaehler_;
    Wide nenner = nenner_;
    if (nenner_ != other.nenner_) {
        const Wide g = static_cast<Wide>(ggt64(static_cast<uint64_t>(nenner_), static_cast<uint64_t>(other.nenner_)));
        links *= other.nenner_ / g;
        rechts *= nenner_ / g;
        nenner = (nenner_ / g) * other.nenner_;
    }
    // Each scaled numerator stays within 2^126 in magnitude, so neither the sum nor the difference
    // can overflow the signed 128-bit type.
    uebernehme(Bruch::ausSigned(subtrahiere ? links - rechts : links + rechts, nenner));
    return *this;
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& other) noexcept { return addiere(other, false); }

RationalNumber& RationalNumber::operator-=(const RationalNumber& other) noexcept { return addiere(other, true); }

RationalNumber& RationalNumber::operator*=(const RationalNumber& other) noexcept {
    if (!istGueltig() || !other.istGueltig()) {
        wertUngueltig_ = true;
        return *this;
    }
    kuerze(false);
    // The copy is reduced by the copy constructor, so other stays untouched. The products below
    // are at most 2^126 in magnitude and are therefore exact.
    const RationalNumber rechts(other);
    uebernehme(
        Bruch::ausSigned(static_cast<Wide>(zaehler_) * rechts.zaehler_, static_cast<Wide>(nenner_) * rechts.nenner_));
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& other) noexcept {
    // Dividing by zero does not throw; it marks the left side invalid and keeps its numbers.
    if (!istGueltig() || !other.istGueltig() || other.zaehler_ == 0) {
        wertUngueltig_ = true;
        return *this;
    }
    kuerze(false);
    const RationalNumber rechts(other);
    // A negative divisor puts the minus into the denominator, and ausSigned folds it into the
    // sign: 2/3 divided by -4/9 is 18/-12, stored as -3/2.
    uebernehme(
        Bruch::ausSigned(static_cast<Wide>(zaehler_) * rechts.nenner_, static_cast<Wide>(nenner_) * rechts.zaehler_));
    return *this;
}

RationalNumber RationalNumber::operator+(const RationalNumber& other) const noexcept {
    RationalNumber ergebnis(*this);
    return ergebnis += other;
}

RationalNumber RationalNumber::operator-(const RationalNumber& other) const noexcept {
    RationalNumber ergebnis(*this);
    return ergebnis -= other;
}

RationalNumber RationalNumber::operator*(const RationalNumber& other) const noexcept {
    RationalNumber ergebnis(*this);
    return ergebnis *= other;
}

RationalNumber RationalNumber::operator/(const RationalNumber& other) const noexcept {
    RationalNumber ergebnis(*this);
    return ergebnis /= other;
}

RationalNumber RationalNumber::operator-() const noexcept {
    RationalNumber ergebnis(*this);
    // Only the smallest int64_t overflows here. The result then keeps that numerator and is marked
    // invalid, and abs() passes the same outcome on.
    if (__builtin_sub_overflow(static_cast<int64_t>(0), zaehler_, &ergebnis.zaehler_)) {
        ergebnis.zaehler_ = zaehler_;
        ergebnis.wertUngueltig_ = true;
    }
    return ergebnis;
}

RationalNumber RationalNumber::abs() const noexcept { return zaehler_ < 0 ? -*this : *this; }

RationalNumber RationalNumber::reciprocal() const noexcept {
    RationalNumber ergebnis;
    // Swapping the parts of 0/1 creates a zero denominator, which setze marks invalid.
    ergebnis.setze(nenner_, zaehler_, gekuerzt_, wertUngueltig_);
    if (ergebnis.nenner_ < 0) {
        // Moves a minus back into the numerator, as in 4/-3 to -4/3, because the comparisons and
        // toString need a positive denominator. The smallest int64_t cannot be negated, so its
        // reciprocal becomes invalid.
        if (ergebnis.zaehler_ == std::numeric_limits<int64_t>::min() ||
            ergebnis.nenner_ == std::numeric_limits<int64_t>::min()) {
            ergebnis.wertUngueltig_ = true;
        } else {
            ergebnis.zaehler_ = -ergebnis.zaehler_;
            ergebnis.nenner_ = -ergebnis.nenner_;
        }
    }
    return ergebnis;
}

bool RationalNumber::operator<(const RationalNumber& other) const noexcept {
    if (!istGueltig() || !other.istGueltig() || this == &other) {
        return false;
    }
    // Products of a 64-bit numerator and a 64-bit denominator always fit into 128 bits.
    const Wide g = static_cast<Wide>(ggt64(static_cast<uint64_t>(nenner_), static_cast<uint64_t>(other.nenner_)));
    // Cross-multiplying keeps the direction of the relation because both denominators are
    // positive. -1/2 < 1/3 becomes -1 * 3 < 1 * 2.
    return static_cast<Wide>(zaehler_) * (other.nenner_ / g) < static_cast<Wide>(other.zaehler_) * (nenner_ / g);
}

bool RationalNumber::operator==(const RationalNumber& other) const noexcept {
    // Two order tests compare the values rather than the stored parts, so 0/10 equals 0/1.
    return istGueltig() && other.istGueltig() && !(*this < other) && !(other < *this);
}

bool RationalNumber::operator!=(const RationalNumber& other) const noexcept {
    // This is not the plain negation of ==: with an invalid operand both operators return false.
    return istGueltig() && other.istGueltig() && !(*this == other);
}

bool RationalNumber::operator>(const RationalNumber& other) const noexcept {
    return istGueltig() && other.istGueltig() && other < *this;
}

bool RationalNumber::operator<=(const RationalNumber& other) const noexcept {
    return istGueltig() && other.istGueltig() && !(*this > other);
}

bool RationalNumber::operator>=(const RationalNumber& other) const noexcept {
    return istGueltig() && other.istGueltig() && !(*this < other);
}

int64_t RationalNumber::toInt64() const {
    if (!istGueltig()) {
        throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(zaehler_) +
                             ", Nenner=" + std::to_string(nenner_) + ", Gekuerzt=" + (gekuerzt_ ? "1" : "0") +
                             ", WertUngueltig=" + (wertUngueltig_ ? "1" : "0") + "]");
    }
    // Integer division truncates towards zero, so 7/2 gives 3 and -7/2 gives -3.
    return zaehler_ / nenner_;
}

// Scales the magnitude by 10^kommastellen, divides, and adjusts the quotient by the remainder.
// 2.345 is 469/200; with two places 46900 / 200 gives 234 and remainder 100, mode 0 raises it to
// 235, and 235/100 is stored as 47/20.
RationalNumber RationalNumber::runde(int32_t kommastellen, int32_t mode) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem "
            "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
    RationalNumber ergebnis(*this);
    if (!istGueltig()) {
        return ergebnis;
    }
    const UWide m = betrag(zaehler_);
    const bool negativ = zaehler_ < 0;
    UWide potenz = 0;
    // The limit is checked by division before m * potenz is formed, since an unsigned overflow
    // would wrap silently. The test for m != 0 guards that division.
    if (!zehnHoch(kommastellen, potenz) || (m != 0 && potenz > kUWideMax / m)) {
        ergebnis.wertUngueltig_ = true;
        return ergebnis;
    }
    const UWide p = m * potenz;
    const UWide n = static_cast<UWide>(nenner_);
    UWide q = p / n;
    const UWide r = p % n;
    // Mode 1 rounds up and mode 2 down on the number line. As q is a magnitude, mode 1 raises it
    // only for positive values (2.1 to 3, -2.5 to -2) and mode 2 only for negative ones (-2.1 to
    // -3). Every other mode rounds halves away from zero.
    if (mode == 1) {
        if (!negativ && r != 0) {
            ++q;
        }
    } else if (mode == 2) {
        if (negativ && r != 0) {
            ++q;
        }
    } else if (2 * r >= n) {
        // The rest r / (n * 10^k) times 10^(k+1) is at least 5 exactly when 2r >= n.
        ++q;
    }
    Bruch bruch;
    bruch.negativ = negativ && q != 0;
    bruch.zaehler = q;
    bruch.nenner = potenz;
    // The denominator 10^kommastellen may exceed 64 bits as long as it reduces. 1/2 with 25 places
    // returns to 1/2, whereas 1/3 with 25 places does not shrink and becomes invalid.
    ergebnis.uebernehme(bruch);
    return ergebnis;
}

std::string RationalNumber::toString(int32_t kommastellen, int32_t mode) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem "
            "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
    if (!istGueltig()) {
        return kUngueltigerWert;
    }
    // After rounding, the denominator divides 10^kommastellen, so the digit loop below ends
    // without a remainder and cuts nothing off.
    const RationalNumber gerundet = runde(kommastellen, mode);
    if (!gerundet.istGueltig()) {
        return kUngueltigerWert;
    }
    const uint64_t m = betrag(gerundet.zaehler_);
    const uint64_t n = static_cast<uint64_t>(gerundet.nenner_);
    std::string text;
    // The sign is written separately because the integer part may be 0: -1/3 with two places must
    // print "-0,33".
    if (gerundet.zaehler_ < 0) {
        text += '-';
    }
    text += toDecimal(m / n);
    if (kommastellen > 0) {
        text += ',';
        // Long division yields one digit per step: for 47/20 the rest 7 gives 70 / 20 = 3, then
        // 100 / 20 = 5, hence "2,35". The rest is 128 bits wide because ten times a value just
        // below n can exceed 64 bits.
        UWide rest = m % n;
        for (int32_t i = 0; i < kommastellen; ++i) {
            rest *= 10;
            text += static_cast<char>('0' + static_cast<int>(rest / n));
            rest %= n;
        }
    }
    return text;
}

std::string RationalNumber::toBruchString() const {
    if (wertUngueltig_) {
        return kUngueltigerWert;
    }
    if (nenner_ == 1) {
        return std::to_string(zaehler_);
    }
    // Prints the stored parts as they are, so an unreduced zero appears as "0/10".
    return std::to_string(zaehler_) + "/" + std::to_string(nenner_);
}

}  // namespace tarvelrules_33_0
