// Date parts and date differences of QIMDate values, answered as QIMRationalNumber.
// Free functions without state.
//
// Date parts: UNBESTIMMT for an `Unbestimmt` date, else OFFEN for a `Leer` one, else 0 without
// marks when there is no valid day number. Differences: UNBESTIMMT when either date is
// `Unbestimmt`, else OFFEN when either is `Leer`, else 0 when either has no valid day number.
#pragma once

#include "rules_base/QIMDate.h"
#include "rules_base/QIMRationalNumber.h"

namespace tarvelrules_33_0 {

QIMRationalNumber jahrVon(const QIMDate& datum);   // the calendar year
QIMRationalNumber monatVon(const QIMDate& datum);  // 1..12
QIMRationalNumber tagVon(const QIMDate& datum);    // 1..31

// Full years from datum1 to datum2, negative when datum2 is before datum1. datum1 moves by whole
// years with the last day of a month staying on the last day (28.02.2015 to 28.02.2016 is 0).
QIMRationalNumber volleJahreZwischen(const QIMDate& datum1, const QIMDate& datum2);
// Full months: the largest k with datum1 + k months <= datum2, the day kept and clamped to the
// target month's length (31.01. to 28.02. of a non-leap year is 1).
QIMRationalNumber volleMonateZwischen(const QIMDate& datum1, const QIMDate& datum2);
// datum2 - datum1 in days.
QIMRationalNumber tageZwischen(const QIMDate& datum1, const QIMDate& datum2);

}  // namespace tarvelrules_33_0
