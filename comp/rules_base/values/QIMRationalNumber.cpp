#include "rules_base/QIMRationalNumber.h"

#include "rules_base/QIMString.h"

namespace tarvelrules_33_0 {

namespace {

struct OffeneMarken {
    bool hoeher;
    bool niedriger;
};

// Open marks of a product a * b; the sign tests use the stated values.
OffeneMarken produktMarken(bool aH, bool aL, bool aPositiv, bool aNegativ, bool bH, bool bL, bool bPositiv,
                           bool bNegativ) {
    OffeneMarken m;
    m.hoeher = (aH && bH) || (aL && bL) || (aH && bPositiv) || (aL && bNegativ) || (bH && aPositiv) || (bL && aNegativ);
    m.niedriger =
        (aH && bL) || (aL && bH) || (aL && bPositiv) || (aH && bNegativ) || (bL && aPositiv) || (bH && aNegativ);
    return m;
}

}  // namespace

const QIMRationalNumber QIMRationalNumber::UNGUELTIG(RationalNumber(0, 0));
const QIMRationalNumber QIMRationalNumber::UNBESTIMMT(RationalNumber(), true, false, false);
const QIMRationalNumber QIMRationalNumber::OFFEN(RationalNumber(), false, true, true);

QIMRationalNumber::QIMRationalNumber(std::string_view text) noexcept : value_(text) {}

QIMRationalNumber::QIMRationalNumber(const QIMString& text) noexcept {
    if (text.isLeer() || text.isUnbestimmt()) {
        unbestimmt_ = text.isUnbestimmt();
        evtlHoeher_ = text.isLeer();
        evtlNiedriger_ = text.isLeer();
    } else {
        value_ = RationalNumber(std::string_view(text.getText()));
    }
}

QIMRationalNumber::QIMRationalNumber(const RationalNumber& value, bool unbestimmt, bool evtlHoeher,
                                     bool evtlNiedriger) noexcept
    : value_(value), unbestimmt_(unbestimmt), evtlHoeher_(evtlHoeher), evtlNiedriger_(evtlNiedriger) {}

QIMRationalNumber::QIMRationalNumber(int32_t value, bool unbestimmt, bool evtlHoeher, bool evtlNiedriger) noexcept
    : QIMRationalNumber(RationalNumber(value), unbestimmt, evtlHoeher, evtlNiedriger) {}

QIMRationalNumber::QIMRationalNumber(int64_t value, bool unbestimmt, bool evtlHoeher, bool evtlNiedriger) noexcept
    : QIMRationalNumber(RationalNumber(value), unbestimmt, evtlHoeher, evtlNiedriger) {}

QIMRationalNumber::~QIMRationalNumber() = default;

QIMRationalNumber QIMRationalNumber::operator+(const QIMRationalNumber& other) const noexcept {
    const RationalNumber summe = value_ + other.value_;
    if (summe.isInvalid()) {
        return UNGUELTIG;
    }
    return QIMRationalNumber(summe, unbestimmt_ || other.unbestimmt_, evtlHoeher_ || other.evtlHoeher_,
                             evtlNiedriger_ || other.evtlNiedriger_);
}

QIMRationalNumber QIMRationalNumber::operator-(const QIMRationalNumber& other) const noexcept {
    const RationalNumber differenz = value_ - other.value_;
    if (differenz.isInvalid()) {
        return UNGUELTIG;
    }
    return QIMRationalNumber(differenz, unbestimmt_ || other.unbestimmt_, evtlHoeher_ || other.evtlNiedriger_,
                             evtlNiedriger_ || other.evtlHoeher_);
}

QIMRationalNumber QIMRationalNumber::operator*(const QIMRationalNumber& other) const noexcept {
    const RationalNumber produkt = value_ * other.value_;
    if (produkt.isInvalid()) {
        return UNGUELTIG;
    }
    const OffeneMarken m = produktMarken(evtlHoeher_, evtlNiedriger_, isPositive(), isNegative(), other.evtlHoeher_,
                                         other.evtlNiedriger_, other.isPositive(), other.isNegative());
    return QIMRationalNumber(produkt, unbestimmt_ || other.unbestimmt_, m.hoeher, m.niedriger);
}

QIMRationalNumber QIMRationalNumber::operator/(const QIMRationalNumber& other) const noexcept {
    const RationalNumber quotient = value_ / other.value_;
    if (quotient.isInvalid()) {
        return UNGUELTIG;  // also for a divisor equal to 0
    }
    // Marks of the reciprocal r of the divisor: r has the divisor's sign.
    const bool bPositiv = other.isPositive();
    const bool bNegativ = other.isNegative();
    const bool rH = other.evtlNiedriger_ || (bNegativ && other.evtlHoeher_);
    const bool rL = other.evtlHoeher_ || (bPositiv && other.evtlNiedriger_);
    const OffeneMarken m =
        produktMarken(evtlHoeher_, evtlNiedriger_, isPositive(), isNegative(), rH, rL, bPositiv, bNegativ);
    return QIMRationalNumber(quotient, unbestimmt_ || other.unbestimmt_, m.hoeher, m.niedriger);
}

QIMRationalNumber QIMRationalNumber::abs() const noexcept {
    const RationalNumber betrag = value_.abs();
    if (betrag.isInvalid()) {
        return UNGUELTIG;
    }
    return QIMRationalNumber(betrag, unbestimmt_, evtlHoeher_ || evtlNiedriger_,
                             (isPositive() && evtlNiedriger_) || (isNegative() && evtlHoeher_));
}

QIMRationalNumber QIMRationalNumber::max(const QIMRationalNumber& a, const QIMRationalNumber& b) noexcept {
    if (a.isInvalid() || b.isInvalid()) {
        return UNGUELTIG;
    }
    const QIMRationalNumber& gewaehlt = a > b ? a : b;
    return QIMRationalNumber(gewaehlt.value_, a.unbestimmt_ || b.unbestimmt_, a.evtlHoeher_ || b.evtlHoeher_,
                             gewaehlt.evtlNiedriger_);
}

QIMRationalNumber QIMRationalNumber::min(const QIMRationalNumber& a, const QIMRationalNumber& b) noexcept {
    if (a.isInvalid() || b.isInvalid()) {
        return UNGUELTIG;
    }
    const QIMRationalNumber& gewaehlt = a < b ? a : b;
    return QIMRationalNumber(gewaehlt.value_, a.unbestimmt_ || b.unbestimmt_, gewaehlt.evtlHoeher_,
                             a.evtlNiedriger_ || b.evtlNiedriger_);
}

QIMRationalNumber QIMRationalNumber::runde(int32_t kommastellen, int32_t mode) const {
    if (isInvalid()) {
        return UNGUELTIG;
    }
    const RationalNumber gerundet = value_.runde(kommastellen, mode);
    if (gerundet.isInvalid()) {
        return UNGUELTIG;
    }
    return QIMRationalNumber(gerundet, unbestimmt_, evtlHoeher_, evtlNiedriger_);
}

}  // namespace tarvelrules_33_0
