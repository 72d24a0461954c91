// Counts and aggregations of the rule context. An aggregate that meets an instance that cannot
// be evaluated answers UNBESTIMMT; one that missed values (a bound lowered to the data, an empty
// instance) is open.
#include "rules_runtime/RuntimeController.h"

#include "context/BedingungsOperatorHelper.h"
#include "context/InstanzLauf.h"
#include "rules_base/CombinedIteration.h"
#include "rules_runtime/ValidationState.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace tarvelrules_33_0 {

namespace {

// Expects b not to be negative, because the limit minus a negative b would itself overflow. With a
// at the limit and b = 1 the result stays at the limit instead of wrapping round.
int64_t addiereGesaettigt(int64_t a, int64_t b) {
    return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max() : a + b;
}

// An open count is marked as possibly higher only: values still missing can add to a count but not
// reduce it.
QIMRationalNumber anzahl(int64_t gezaehlt, bool offen) { return QIMRationalNumber(gezaehlt, false, offen, false); }

// CombinedIteration signals its end with an identifier that has neither name nor indices.
bool istEnde(const RtInternalIdentifier& instanz) { return instanz.getName().empty() && instanz.getIndices().empty(); }

const BedingungsOperatorHelper::SummeCombiner SUMME;
const BedingungsOperatorHelper::MaxWertCombiner MAXIMUM;
const BedingungsOperatorHelper::MinWertCombiner MINIMUM;

// The flag erste tells the combiner that the accumulator holds no real value yet. Without it the
// maximum of -3 and -7 would be compared with the initial 0. An empty list gives the default
// number.
QIMRationalNumber kombiniereListe(const std::vector<QIMRationalNumber>& zahlen,
                                  const BedingungsOperatorHelper::Combiner& combiner) {
    QIMRationalNumber akkumulator;
    bool erste = true;
    for (const QIMRationalNumber& zahl : zahlen) {
        akkumulator = combiner.combine(akkumulator, zahl, erste);
        erste = false;
    }
    return akkumulator;
}

}  // namespace

// Counts at most one hit per key of the iteration. With Name and Ort filled under one key, Kz81
// under a second and nothing under a third, the result is 2 and possibly higher.
QIMRationalNumber RuntimeController::countFilled(const IterationState& s, const TemplateMap& map) {
    int64_t gezaehlt = 0;
    int64_t gesamt = 0;
    for (const auto& [schluessel, mitglieder] : map) {
        CombinedIteration iteration(schluessel, mitglieder, s);
        if (indexMask.isNotEmpty() && iteration.anyUndecidable(state)) {
            return QIMRationalNumber::UNBESTIMMT;
        }
        // The full count is taken before limit() cuts the iteration down to the data, so that
        // instances cut off still show up as missing in the final comparison.
        gesamt = addiereGesaettigt(gesamt, iteration.count());
        iteration.limit(state, indexMask);
        for (RtInternalIdentifier instanz = iteration.nextInstance(); !istEnde(instanz);
             instanz = iteration.nextInstance()) {
            const int32_t zustand = instanceState(instanz);
            if (zustand == NICHT_AUSWERTBAR) {
                return QIMRationalNumber::UNBESTIMMT;
            }
            if (zustand == MIT_WERT) {
                ++gezaehlt;
                // Jumps over the remaining members of this key, otherwise a second filled member
                // would count it again.
                iteration.nextKey();
            }
        }
    }
    return anzahl(gezaehlt, gezaehlt < gesamt);
}

QIMRationalNumber RuntimeController::countFilledInstances(const IterationState& s, const Templates& templates) {
    int64_t gezaehlt = 0;
    int64_t gesamt = 0;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        if ((iteration.spansUsb() && state.isUsbUnvollstaendig()) ||
            (indexMask.isNotEmpty() && iteration.isUndecidable(state))) {
            return QIMRationalNumber::UNBESTIMMT;
        }
        // As in countFilled, the size must be read before the bounds are lowered, or the result
        // would look complete.
        gesamt = addiereGesaettigt(gesamt, iteration.count());
        clampMasked(iteration);
        iteration.installPrefixFilter(state);
        bool unbestimmt = false;
        durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
            const int32_t zustand = instanceState(i);
            gezaehlt += zustand == MIT_WERT ? 1 : 0;
            // Assigned anew for each instance, so the result holds only because returning true
            // ends the walk at the first instance that cannot be evaluated.
            unbestimmt = zustand == NICHT_AUSWERTBAR;
            return unbestimmt;
        });
        if (unbestimmt) {
            return QIMRationalNumber::UNBESTIMMT;
        }
    }
    return anzahl(gezaehlt, gezaehlt < gesamt);
}

// Open only if bounds were lowered or an instance is empty. A filled instance with a different
// value is settled, so comparing the hits with the total, as the other counts do, would be too
// broad here.
QIMRationalNumber RuntimeController::countMatching(const IterationState& s, const Templates& templates,
                                                   const std::function<bool(const std::string&)>& gleich) {
    int64_t gezaehlt = 0;
    bool offen = false;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        if (iteration.spansUsb() && state.isUsbUnvollstaendig()) {
            return QIMRationalNumber::UNBESTIMMT;
        }
        // clampMasked stands on the left of the || so that it runs for each template. The other
        // way round, the first lowered bound would keep later templates from being clamped.
        offen = clampMasked(iteration) || offen;
        bool unbestimmt = false;
        durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
            const int32_t zustand = instanceState(i);
            unbestimmt = zustand == NICHT_AUSWERTBAR;
            // An empty instance might still receive the value looked for.
            offen = offen || zustand == OHNE_WERT;
            gezaehlt += zustand == MIT_WERT && gleich(state.convertedValue(i)) ? 1 : 0;
            return unbestimmt;
        });
        if (unbestimmt) {
            return QIMRationalNumber::UNBESTIMMT;
        }
    }
    return anzahl(gezaehlt, offen);
}

QIMRationalNumber RuntimeController::countEqual(const IterationState& s, const Templates& templates,
                                                const std::string& wert) {
    return countMatching(s, templates, [&](const std::string& text) { return text == wert; });
}

// Converts each field text to a number before comparing, whereas the string overload compares the
// text character by character.
QIMRationalNumber RuntimeController::countEqual(const IterationState& s, const Templates& templates,
                                                const QIMRationalNumber& wert) {
    return countMatching(s, templates, [&](const std::string& text) { return QIMRationalNumber(text) == wert; });
}

// The count is open even in a full validation, since further copies of the sheet may still be
// added.
QIMRationalNumber RuntimeController::instanceCount(const std::string& sheet, int32_t usb) {
    if (state.isPartialValidation()) {
        return QIMRationalNumber::UNBESTIMMT;
    }
    return anzahl(state.sheetCount(sheet, usb), true);
}

QIMRationalNumber RuntimeController::usbCount() {
    if (state.isPartialValidation()) {
        return QIMRationalNumber::UNBESTIMMT;
    }
    return anzahl(state.usbCount(), true);
}

QIMRationalNumber RuntimeController::instanceIndex(const RtInternalIdentifier& instance) {
    // An instance without indices has to be caught here, because front() on an empty list is
    // undefined.
    if (instanceState(instance) != MIT_WERT || instance.getIndices().empty()) {
        return QIMRationalNumber::UNBESTIMMT;
    }
    return QIMRationalNumber(instance.getIndices().front());
}

QIMRationalNumber RuntimeController::instanceIndex(const IterationState& s, const RtIdentifierTemplate& tmpl) {
    return instanceIndex(TemplateIteration(tmpl, s).firstInstance());
}

QIMRationalNumber RuntimeController::maxFilledIndex(const IterationState& s, const Templates& templates) {
    int32_t hoechster = 0;
    int32_t letzterDurchlaufen = 0;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        iteration.installPrefixFilter(state);
        int32_t letzter = 0;
        durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
            if (i.getIndices().empty()) {
                return false;
            }
            // Recorded before the state is looked at, so empty instances and those that cannot be
            // evaluated also move the end of the walk.
            letzter = i.getIndices().back();
            if (instanceState(i) == MIT_WERT) {
                hoechster = std::max(hoechster, letzter);
            }
            return false;
        });
        letzterDurchlaufen = std::max(letzterDurchlaufen, letzter);
    }
    return anzahl(hoechster, letzterDurchlaufen > hoechster);
}

// Shared by sum, maximum and minimum; the combiner decides how two values merge and in which
// direction a missing value could move the result.
QIMRationalNumber RuntimeController::aggregate(const IterationState& s, const Templates& templates,
                                               const BedingungsOperatorHelper::Combiner& combiner) {
    QIMRationalNumber akkumulator;
    bool erste = true;
    bool offen = false;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        if (iteration.clampFirst(state)) {
            offen = true;
            // Once the first bound was lowered, the result can only be given as open if the field
            // is relevant in every USB; otherwise it is undetermined.
            if (!state.isRelevantInEveryUsb(iteration.getName(), indexMask)) {
                return QIMRationalNumber::UNBESTIMMT;
            }
        }
        offen = clampMasked(iteration) || offen;
        bool unbestimmt = false;
        durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
            const int32_t zustand = instanceState(i);
            if (zustand == NICHT_AUSWERTBAR) {
                unbestimmt = true;
            } else if (zustand == OHNE_WERT) {
                // An empty instance is not combined as 0, which would distort a minimum of
                // positive values. It only leaves the result open.
                offen = true;
            } else {
                akkumulator = combiner.combine(akkumulator, QIMRationalNumber(state.convertedValue(i)), erste);
                erste = false;
            }
            return unbestimmt;
        });
        if (unbestimmt) {
            return QIMRationalNumber::UNBESTIMMT;
        }
    }
    if (!offen) {
        return akkumulator;
    }
    // Without a single value the result may move either way. With the values 5 and an empty line,
    // the maximum is 5 and possibly higher, the minimum 5 and possibly lower, and the sum 5 and
    // possibly both.
    if (erste) {
        return QIMRationalNumber(akkumulator.getValue(), false, true, true);
    }
    return QIMRationalNumber(akkumulator.getValue(), false, combiner.mayBeHigher(), combiner.mayBeLower());
}

QIMRationalNumber RuntimeController::sumValues(const IterationState& s, const Templates& templates) {
    return aggregate(s, templates, SUMME);
}

QIMRationalNumber RuntimeController::maxValue(const IterationState& s, const Templates& templates) {
    return aggregate(s, templates, MAXIMUM);
}

QIMRationalNumber RuntimeController::minValue(const IterationState& s, const Templates& templates) {
    return aggregate(s, templates, MINIMUM);
}

QIMRationalNumber RuntimeController::maxOfNumbers(const std::vector<QIMRationalNumber>& zahlen) {
    return kombiniereListe(zahlen, MAXIMUM);
}

QIMRationalNumber RuntimeController::minOfNumbers(const std::vector<QIMRationalNumber>& zahlen) {
    return kombiniereListe(zahlen, MINIMUM);
}

// Walks the first and the last template in step and adds up the products of the pairs. It stops as
// soon as one of them runs out. Templates in between supply no factors, though a lowered bound in
// them still opens the result.
QIMRationalNumber RuntimeController::sumOfProducts(const IterationState& s, const Templates& templates) {
    if (templates.empty()) {
        return QIMRationalNumber();
    }
    bool offen = false;
    std::vector<TemplateIteration> iterationen;
    iterationen.reserve(templates.size());
    for (const RtIdentifierTemplate& tmpl : templates) {
        iterationen.emplace_back(tmpl, s);
        offen = clampMasked(iterationen.back()) || offen;
    }
    // The cursors are taken once the vector is complete, so no later insertion can move the
    // iterations they come from.
    TemplateCursor erster = iterationen.front().cursor();
    TemplateCursor letzter = iterationen.back().cursor();
    QIMRationalNumber akkumulator;
    while (erster.hasNext() && letzter.hasNext()) {
        const RtInternalIdentifier a = erster.next();
        const RtInternalIdentifier b = letzter.next();
        if (instanceState(a) == NICHT_AUSWERTBAR || instanceState(b) == NICHT_AUSWERTBAR) {
            return QIMRationalNumber::UNBESTIMMT;
        }
        // An empty factor counts as 0: two equal columns with 3, empty, 3 and 5 give 9 + 0 + 9 +
        // 25 = 43.
        akkumulator = akkumulator + getNumberOf(a) * getNumberOf(b);
    }
    if (offen) {
        // A missing product can have either sign, so the sum may turn out higher or lower.
        return QIMRationalNumber(akkumulator.getValue(), akkumulator.isUnbestimmt(), true, true);
    }
    return akkumulator;
}

}  // namespace tarvelrules_33_0
