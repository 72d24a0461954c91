// Date parts and differences on Julian day numbers, by the same conversion Boost.Date_Time uses
// but without its year range checks, so that any stored day number gives an answer and no
// exception.
#include "rules_base/Datumsteile.h"

#include "util/JulianDay.h"

#include <algorithm>

namespace tarvelrules_33_0 {

namespace {

using quba::util::CivilDate;
using quba::util::civilDate;
using quba::util::julianDayNumber;

int64_t monatsLaenge(int64_t jahr, int64_t monat) {
    return quba::util::daysInMonth(monat, quba::util::isLeapYear(jahr));
}

// The date moved by `monate` months, the day clamped to the target month's length; with
// `monatsEnde` a date on the last day of its month lands on the last day of the target month.
CivilDate plusMonate(const CivilDate& d, int64_t monate, bool monatsEnde) {
    const int64_t gesamt = d.year * 12 + (d.month - 1) + monate;
    int64_t jahr = gesamt / 12;
    int64_t monat = gesamt % 12;
    if (monat < 0) {
        monat += 12;
        --jahr;
    }
    ++monat;
    const int64_t laenge = monatsLaenge(jahr, monat);
    const bool amEnde = monatsEnde && d.day == monatsLaenge(d.year, d.month);
    return CivilDate{jahr, monat, amEnde ? laenge : std::min(d.day, laenge)};
}

int64_t volleJahre(int64_t von, int64_t bis) {
    if (bis < von) {
        return -volleJahre(bis, von);
    }
    const CivilDate start = civilDate(von);
    const int64_t differenz = civilDate(bis).year - start.year;
    return bis < julianDayNumber(plusMonate(start, 12 * differenz, true)) ? differenz - 1 : differenz;
}

int64_t volleMonate(int64_t von, int64_t bis) {
    if (bis < von) {
        return -volleMonate(bis, von);
    }
    const CivilDate start = civilDate(von);
    int64_t k = 12 * volleJahre(von, bis);
    while (julianDayNumber(plusMonate(start, k + 1, false)) <= bis) {
        ++k;
    }
    return k;
}

// Marks of a date part; true with `ergebnis` set when the date gives no calendar value.
bool ohneKalenderwert(const QIMDate& datum, QIMRationalNumber& ergebnis) {
    if (datum.isUnbestimmt()) {
        ergebnis = QIMRationalNumber::UNBESTIMMT;
    } else if (datum.isLeer()) {
        ergebnis = QIMRationalNumber::OFFEN;
    } else if (!datum.hatGueltigesDatum()) {
        ergebnis = QIMRationalNumber(0);
    } else {
        return false;
    }
    return true;
}

bool ohneDifferenz(const QIMDate& a, const QIMDate& b, QIMRationalNumber& ergebnis) {
    if (a.isUnbestimmt() || b.isUnbestimmt()) {
        ergebnis = QIMRationalNumber::UNBESTIMMT;
    } else if (a.isLeer() || b.isLeer()) {
        ergebnis = QIMRationalNumber::OFFEN;
    } else if (!a.hatGueltigesDatum() || !b.hatGueltigesDatum()) {
        ergebnis = QIMRationalNumber(0);
    } else {
        return false;
    }
    return true;
}

}  // namespace

QIMRationalNumber jahrVon(const QIMDate& datum) {
    QIMRationalNumber ergebnis;
    if (!ohneKalenderwert(datum, ergebnis)) {
        ergebnis = QIMRationalNumber(civilDate(datum.getTagNummer()).year);
    }
    return ergebnis;
}

QIMRationalNumber monatVon(const QIMDate& datum) {
    QIMRationalNumber ergebnis;
    if (!ohneKalenderwert(datum, ergebnis)) {
        ergebnis = QIMRationalNumber(civilDate(datum.getTagNummer()).month);
    }
    return ergebnis;
}

QIMRationalNumber tagVon(const QIMDate& datum) {
    QIMRationalNumber ergebnis;
    if (!ohneKalenderwert(datum, ergebnis)) {
        ergebnis = QIMRationalNumber(civilDate(datum.getTagNummer()).day);
    }
    return ergebnis;
}

QIMRationalNumber volleJahreZwischen(const QIMDate& datum1, const QIMDate& datum2) {
    QIMRationalNumber ergebnis;
    if (!ohneDifferenz(datum1, datum2, ergebnis)) {
        ergebnis = QIMRationalNumber(volleJahre(datum1.getTagNummer(), datum2.getTagNummer()));
    }
    return ergebnis;
}

QIMRationalNumber volleMonateZwischen(const QIMDate& datum1, const QIMDate& datum2) {
    QIMRationalNumber ergebnis;
    if (!ohneDifferenz(datum1, datum2, ergebnis)) {
        ergebnis = QIMRationalNumber(volleMonate(datum1.getTagNummer(), datum2.getTagNummer()));
    }
    return ergebnis;
}

QIMRationalNumber tageZwischen(const QIMDate& datum1, const QIMDate& datum2) {
    QIMRationalNumber ergebnis;
    if (!ohneDifferenz(datum1, datum2, ergebnis)) {
        ergebnis = QIMRationalNumber(static_cast<int64_t>(datum2.getTagNummer()) -
                                     static_cast<int64_t>(datum1.getTagNummer()));
    }
    return ergebnis;
}

}  // namespace tarvelrules_33_0
