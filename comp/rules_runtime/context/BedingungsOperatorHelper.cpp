/*
 * Folds values one by one into a sum, maximum or minimum, with the caller keeping the accumulator
 * between calls.
 */
#include "context/BedingungsOperatorHelper.h"

namespace tarvelrules_33_0 {
namespace BedingungsOperatorHelper {

QIMRationalNumber SummeCombiner::combine(const QIMRationalNumber& akkumulator, const QIMRationalNumber& wert,
                                         bool /*first*/) const {
    return akkumulator + wert;
}

// The first value replaces the accumulator, otherwise a start value of 0 would beat a lone -5.
QIMRationalNumber MaxWertCombiner::combine(const QIMRationalNumber& akkumulator, const QIMRationalNumber& wert,
                                           bool first) const {
    return first ? wert : QIMRationalNumber::max(akkumulator, wert);
}

QIMRationalNumber MinWertCombiner::combine(const QIMRationalNumber& akkumulator, const QIMRationalNumber& wert,
                                           bool first) const {
    return first ? wert : QIMRationalNumber::min(akkumulator, wert);
}

}  // namespace BedingungsOperatorHelper
}  // namespace tarvelrules_33_0
