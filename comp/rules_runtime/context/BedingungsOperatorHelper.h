// BedingungsOperatorHelper: the combiners of the rule context's aggregations (sum, maximum,
// minimum). A combiner folds one value into an accumulator and says which open marks an
// aggregate gets that missed values (an empty instance, or an iteration narrowed to the data).
// Stateless; one shared instance per combiner may be used from any thread.
#pragma once

#include "rules_base/QIMRationalNumber.h"

namespace tarvelrules_33_0 {
namespace BedingungsOperatorHelper {

class Combiner {
public:
    virtual ~Combiner() = default;
    // The accumulator with the value folded in; `first` marks the first value combined.
    virtual QIMRationalNumber combine(const QIMRationalNumber& akkumulator, const QIMRationalNumber& wert,
                                      bool first) const = 0;
    // EvtlHoeher of an aggregate that missed values.
    virtual bool mayBeHigher() const = 0;
    // EvtlNiedriger of an aggregate that missed values.
    virtual bool mayBeLower() const = 0;
};

class SummeCombiner : public Combiner {
public:
    QIMRationalNumber combine(const QIMRationalNumber& akkumulator, const QIMRationalNumber& wert,
                              bool first) const override;
    bool mayBeHigher() const override { return true; }
    bool mayBeLower() const override { return true; }
};

class MaxWertCombiner : public Combiner {
public:
    QIMRationalNumber combine(const QIMRationalNumber& akkumulator, const QIMRationalNumber& wert,
                              bool first) const override;
    bool mayBeHigher() const override { return true; }
    bool mayBeLower() const override { return false; }
};

class MinWertCombiner : public Combiner {
public:
    QIMRationalNumber combine(const QIMRationalNumber& akkumulator, const QIMRationalNumber& wert,
                              bool first) const override;
    bool mayBeHigher() const override { return false; }
    bool mayBeLower() const override { return true; }
};

}  // namespace BedingungsOperatorHelper
}  // namespace tarvelrules_33_0
