// Calendar arithmetic on Julian day numbers, the same conversion Boost.Date_Time uses, but
// without its year range checks, so that any stored day number gives an answer and no exception.
#include "rules_base/Datumsteile.h"

#include <algorithm>

namespace tarvelrules_33_0 {

namespace {

struct Ymd {
    int64_t jahr;
    int64_t monat;
    int64_t tag;
};

// Counts years from March, so January and February belong to the year before and the leap day
// falls at the end. For 5 March 2017, a = 0, y = 6817 and m = 0, which gives 2457818. The shift by
// 4800 keeps the divisions, which round towards zero, on non-negative numbers for ordinary years.
int64_t tagNummer(const Ymd& d) {
    const int64_t a = (14 - d.monat) / 12;
    const int64_t y = d.jahr + 4800 - a;
    const int64_t m = d.monat + 12 * a - 3;
    return d.tag + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// Inverse of tagNummer: b counts centuries, d the years within one, m the months from March.
// 2457818 gives b = 68, d = 17, e = 4 and m = 0, which is 5 March 2017 again.
Ymd ausTagNummer(int64_t n) {
    const int64_t a = n + 32044;
    const int64_t b = (4 * a + 3) / 146097;
    const int64_t c = a - (146097 * b) / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - (1461 * d) / 4;
    const int64_t m = (5 * e + 2) / 153;
    return Ymd{100 * b + d - 4800 + m / 10, m + 3 - 12 * (m / 10), e - (153 * m + 2) / 5 + 1};
}

bool istSchaltjahr(int64_t jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int64_t monatsLaenge(int64_t jahr, int64_t monat) {
    static const int64_t laengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table unchecked.
    return monat == 2 && istSchaltjahr(jahr) ? 29 : laengen[monat - 1];
}

// The date moved by `monate` months, the day clamped to the target month's length; with
// `monatsEnde` a date on the last day of its month lands on the last day of the target month.
Ymd plusMonate(const Ymd& d, int64_t monate, bool monatsEnde) {
    // Months are counted from zero across years. 31 January 2016 plus one gives 24193, which is
    // year 2016 and month index 1; the day is clamped to 29 February.
    const int64_t gesamt = d.jahr * 12 + (d.monat - 1) + monate;
    int64_t jahr = gesamt / 12;
    int64_t monat = gesamt % 12;
    // The remainder of a negative total is negative in C++, so it is moved into 0 to 11 and one
    // year is taken off.
    if (monat < 0) {
        monat += 12;
        --jahr;
    }
    ++monat;
    const int64_t laenge = monatsLaenge(jahr, monat);
    const bool amEnde = monatsEnde && d.tag == monatsLaenge(d.jahr, d.monat);
    return Ymd{jahr, monat, amEnde ? laenge : std::min(d.tag, laenge)};
}

int64_t volleJahre(int64_t von, int64_t bis) {
    // Reversed dates give the negated count, so swapping the arguments changes just the sign.
    if (bis < von) {
        return -volleJahre(bis, von);
    }
    const Ymd start = ausTagNummer(von);
    const int64_t differenz = ausTagNummer(bis).jahr - start.jahr;
    // The year difference is one too high while the anniversary lies ahead. The month-end rule
    // applies: from 28 February 2015 to 28 February 2016 the anniversary is 29 February, so the
    // result is 0.
    return bis < tagNummer(plusMonate(start, 12 * differenz, true)) ? differenz - 1 : differenz;
}

int64_t volleMonate(int64_t von, int64_t bis) {
    if (bis < von) {
        return -volleMonate(bis, von);
    }
    const Ymd start = ausTagNummer(von);
    int64_t k = 12 * volleJahre(von, bis);
    // Starts from the full years and adds the few months left. Each step is taken from the start
    // date, so clamping does not build up. Month ends are not kept here: 28 February 2015 to 28
    // February 2016 gives 12 months, though volleJahre gives 0.
    while (tagNummer(plusMonate(start, k + 1, false)) <= bis) {
        ++k;
    }
    return k;
}

// Marks of a date part; true with `ergebnis` set when the date gives no calendar value.
bool ohneKalenderwert(const QIMDate& datum, QIMRationalNumber& ergebnis) {
    // The order decides the result: undetermined goes before empty, and empty before invalid,
    // which counts as 0.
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
    // A mark on either date is enough, and the stronger one wins: undetermined with empty gives
    // UNBESTIMMT, empty with invalid gives OFFEN.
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

} // namespace

QIMRationalNumber jahrVon(const QIMDate& datum) {
    QIMRationalNumber ergebnis;
    // The day number is read only once the marks are ruled out; otherwise the helper has already
    // set the result.
    if (!ohneKalenderwert(datum, ergebnis)) {
        ergebnis = QIMRationalNumber(ausTagNummer(datum.getTagNummer()).jahr);
    }
    return ergebnis;
}

QIMRationalNumber monatVon(const QIMDate& datum) {
    QIMRationalNumber ergebnis;
    if (!ohneKalenderwert(datum, ergebnis)) {
        ergebnis = QIMRationalNumber(ausTagNummer(datum.getTagNummer()).monat);
    }
    return ergebnis;
}

QIMRationalNumber tagVon(const QIMDate& datum) {
    QIMRationalNumber ergebnis;
    if (!ohneKalenderwert(datum, ergebnis)) {
        ergebnis = QIMRationalNumber(ausTagNummer(datum.getTagNummer()).tag);
    }
    return ergebnis;
}

QIMRationalNumber volleJahreZwischen(const QIMDate& datum1, const QIMDate& datum2) {
    QIMRationalNumber ergebnis;
    if (!ohneDifferenz(datum1, datum2, ergebnis)) {
        // Positive when datum2 is the later date.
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
        // Widened before subtracting, so the difference cannot overflow a narrower type. Equal
        // dates give 0, an earlier datum2 a negative number.
        ergebnis = QIMRationalNumber(static_cast<int64_t>(datum2.getTagNummer()) -
                                     static_cast<int64_t>(datum1.getTagNummer()));
    }
    return ergebnis;
}

} // namespace tarvelrules_33_0
