// RuntimeController: the rule context that every generated rule method receives. Through it a
// rule reads field values, tests whether fields are filled, counts and aggregates instances,
// computes with dates and compares values, always in the rule value types and the three-valued
// Wahrheitswert (0 holds, 1 holds only because of open values, 2 does not hold or cannot be
// decided). It reads the payload only through the run state.
//
// A field instance is in state 0 (evaluable, with a value), 1 (evaluable, without value) or 2
// (not evaluable in this run). Predicates and aggregates never throw for missing or undecidable
// values; "NoSuchElement" propagates when a value operation's template has no instance, and the
// comparison errors of misused operators ("Fehlerhafte Codeerzeugung: ...") propagate too.
//
// Abstract: MainValidatorController adds reporting. All references are the run's and not owned;
// they must outlive the context. One context serves one run on the caller's thread.
#pragma once

#include "rules_base/IndexMask.h"
#include "rules_base/IterationState.h"
#include "rules_base/MapBuilder.h"
#include "rules_base/QIMDate.h"
#include "rules_base/QIMRationalNumber.h"
#include "rules_base/QIMString.h"
#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_base/ValidationLogger.h"
#include "rules_base/Vergleichsoperator.h"
#include "rules_base/Wahrheitswert.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IErgebnis;
class IMetaDataValidierung;
class TemplateIteration;
class ValidationState;
class ValidierungsModus;

namespace BedingungsOperatorHelper {
class Combiner;
}

class RuntimeController {
public:
    using Templates = std::vector<RtIdentifierTemplate>;
    using TemplateMap = std::map<RtIdentifierTemplate, Templates>;
    using Zeitpunkt = ValidationLogger::Zeitpunkt;

    RuntimeController(IErgebnis& ergebnis, ValidationState& state, ValidationLogger& logger,
                      const ValidierungsModus& modus, const IMetaDataValidierung& metaData);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController();

    // Tells the logger that the current rule is skipped, and why.
    virtual void ruleNotEvaluated(const std::string& grund) = 0;

    // ---- Predicates over the instances of templates (in vector order). ----
    Wahrheitswert anyFilled(const IterationState& state, const Templates& templates);
    Wahrheitswert allEmpty(const IterationState& state, const Templates& templates);
    Wahrheitswert allFilled(const IterationState& state, const Templates& templates);
    Wahrheitswert fillingDiffers(const IterationState& state, const Templates& templates);
    Wahrheitswert anyEmpty(const IterationState& state, const Templates& templates);
    Wahrheitswert moreThanOneFilled(const IterationState& state, const Templates& templates);

    // ---- Values of a template's first instance or of one instance. ----
    QIMString getString(const IterationState& state, const RtIdentifierTemplate& tmpl);
    QIMRationalNumber getNumber(const IterationState& state, const RtIdentifierTemplate& tmpl);
    QIMDate getDate(const IterationState& state, const RtIdentifierTemplate& tmpl);
    QIMRationalNumber valueLength(const IterationState& state, const RtIdentifierTemplate& tmpl);
    QIMString getStringOf(const RtInternalIdentifier& instance);
    QIMRationalNumber getNumberOf(const RtInternalIdentifier& instance);
    QIMDate getDateOf(const RtInternalIdentifier& instance);
    QIMRationalNumber valueLengthOf(const RtInternalIdentifier& instance);
    // The converted value text; "" for an instance that cannot be evaluated.
    std::string valueText(const RtInternalIdentifier& instance);
    // Characters [from, to) (code points for UTF-8 forms); "" when the value is empty, shorter
    // than `to`, or `from` lies after `to`.
    QIMString substring(const RtInternalIdentifier& instance, int32_t from, int32_t to);
    QIMRationalNumber substringAsNumber(const RtInternalIdentifier& instance, int32_t from, int32_t to);

    // ---- Numbers. ----
    QIMRationalNumber runden(const QIMRationalNumber& zahl, int32_t stellen);
    QIMRationalNumber aufrunden(const QIMRationalNumber& zahl, int32_t stellen);
    QIMRationalNumber abrunden(const QIMRationalNumber& zahl, int32_t stellen);
    QIMRationalNumber runden(const RtInternalIdentifier& instance, int32_t stellen);
    QIMRationalNumber aufrunden(const RtInternalIdentifier& instance, int32_t stellen);
    QIMRationalNumber abrunden(const RtInternalIdentifier& instance, int32_t stellen);
    QIMRationalNumber betrag(const QIMRationalNumber& zahl);
    QIMRationalNumber betrag(const IterationState& state, const RtIdentifierTemplate& tmpl);
    QIMRationalNumber betrag(const RtInternalIdentifier& instance);

    // ---- Dates. ----
    QIMDate currentDate();
    QIMDate vzDate();
    QIMRationalNumber year(const QIMDate& datum);
    QIMRationalNumber month(const QIMDate& datum);
    QIMRationalNumber quarter(const QIMDate& datum);
    QIMRationalNumber day(const QIMDate& datum);
    QIMRationalNumber yearsBetween(const QIMDate& datum1, const QIMDate& datum2);
    QIMRationalNumber monthsBetween(const QIMDate& datum1, const QIMDate& datum2);
    QIMRationalNumber daysBetween(const QIMDate& datum1, const QIMDate& datum2);
    // The text read with the format and completed with the assessment year; "" gives no date.
    QIMDate dateFromText(const std::string& text, const std::string& format);
    // The instance's value read with the format, month and day completed toward the start
    // (anfang) or the end of the open range.
    QIMDate parseDate(const RtInternalIdentifier& instance, bool anfang, const std::string& format);
    // Throw DivisionByZero for an invalid part.
    QIMDate dateFromParts(const QIMRationalNumber& tag, const QIMRationalNumber& monat, const QIMRationalNumber& jahr);
    QIMDate dateFromParts(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                          const QIMRationalNumber& jahrhundert, const QIMRationalNumber& jahrImJahrhundert);

    // ---- Comparisons. ----
    Wahrheitswert compareNumbers(Vergleichsoperator op, const QIMRationalNumber& a, const QIMRationalNumber& b);
    Wahrheitswert compareDates(Vergleichsoperator op, const QIMDate& a, const QIMDate& b);
    Wahrheitswert compareStrings(Vergleichsoperator op, const QIMString& a, const std::string& b);
    Wahrheitswert compareTexts(Vergleichsoperator op, const std::string& a, const std::string& b);
    Wahrheitswert compareTextWithString(Vergleichsoperator op, const std::string& a, const QIMString& b);
    Wahrheitswert compareStringPair(Vergleichsoperator op, const QIMString& a, const QIMString& b);
    // Code 12: 0 when the value does not match; any other code: 0 when it matches.
    Wahrheitswert matchesPattern(Vergleichsoperator op, const QIMString& wert, const std::string& muster);

    // ---- Sheets, sub-areas and index groups. ----
    Wahrheitswert existsInstance(const std::string& container, int32_t index, int32_t usb);
    Wahrheitswert instanceMissing(const std::string& container, int32_t index, int32_t usb);
    int32_t groupIndexForTemplate(const std::string& container, int32_t index, const IterationState& state,
                                  const RtIdentifierTemplate& tmpl);
    // False, after ruleNotEvaluated, when the sub-area index fields of the run are faulty.
    bool checkUsbIndexFields();

    // ---- Timing. ----
    void startTiming(Zeitpunkt& start);
    void logTiming(const std::string& name, int64_t anzahl, const Zeitpunkt& start);

    // ---- Counts and aggregation. ----
    QIMRationalNumber countFilled(const IterationState& state, const TemplateMap& map);
    QIMRationalNumber countFilled(const IterationState& state,
                                  const MapBuilder<RtIdentifierTemplate, RtIdentifierTemplate>& map) {
        return countFilled(state, map.get());
    }
    QIMRationalNumber countFilledInstances(const IterationState& state, const Templates& templates);
    QIMRationalNumber countEqual(const IterationState& state, const Templates& templates, const std::string& wert);
    QIMRationalNumber countEqual(const IterationState& state, const Templates& templates,
                                 const QIMRationalNumber& wert);
    QIMRationalNumber instanceCount(const std::string& sheet, int32_t usb);
    QIMRationalNumber usbCount();
    QIMRationalNumber instanceIndex(const RtInternalIdentifier& instance);
    QIMRationalNumber instanceIndex(const IterationState& state, const RtIdentifierTemplate& tmpl);
    QIMRationalNumber maxFilledIndex(const IterationState& state, const Templates& templates);
    QIMRationalNumber sumValues(const IterationState& state, const Templates& templates);
    QIMRationalNumber maxValue(const IterationState& state, const Templates& templates);
    QIMRationalNumber minValue(const IterationState& state, const Templates& templates);
    QIMRationalNumber maxOfNumbers(const std::vector<QIMRationalNumber>& zahlen);
    QIMRationalNumber minOfNumbers(const std::vector<QIMRationalNumber>& zahlen);
    QIMRationalNumber sumOfProducts(const IterationState& state, const Templates& templates);

    // ---- Value sets. ----
    Wahrheitswert isInNumberList(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                 const std::vector<QIMRationalNumber>& liste);
    Wahrheitswert isNotInNumberList(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                    const std::vector<QIMRationalNumber>& liste);
    Wahrheitswert isInStringSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                const std::set<QIMString>& menge);
    Wahrheitswert isNotInStringSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                   const std::set<QIMString>& menge);
    Wahrheitswert hasDuplicateValues(const IterationState& state, const Templates& templates);
    Wahrheitswert allValuesContained(const IterationState& state, const Templates& a, const Templates& b);
    Wahrheitswert someValueNotContained(const IterationState& state, const Templates& a, const Templates& b);
    Wahrheitswert anyValueShared(const IterationState& state, const Templates& a, const Templates& b);
    Wahrheitswert prefixDiffers(const IterationState& state, const Templates& templates);

    // ---- Date ranges. ----
    Wahrheitswert rangesOverlap(const IterationState& state, const Templates& templates);
    Wahrheitswert rangeOverlapsAny(const IterationState& state, const RtIdentifierTemplate& a, const Templates& b);
    QIMDate rangeStart(const RtInternalIdentifier& instance);
    QIMDate rangeEnd(const RtInternalIdentifier& instance);

    // ---- Rows. ----
    // Computed once per run; `cache` is a flag word owned by the caller (0 before the first
    // call), the rows are kept in the context.
    Wahrheitswert rowIsDuplicate(const IterationState& state, const Templates& templates, int32_t startPosition,
                                 int32_t offset, int32_t& cache);
    Wahrheitswert zeilenNichtAufsteigend(const IterationState& state, const Templates& templates);
    Wahrheitswert indexGap(const std::string& sheet, int32_t usb);
    Wahrheitswert groupValueGap(const std::string& sheet);
    Wahrheitswert secondIndicesContiguous(const IterationState& state, const Templates& templates);

    // The relevant-index mask of a partial validation; empty in a full one.
    const IndexMask& getIndexMask() const { return indexMask; }

protected:
    // Instance states.
    static constexpr int32_t MIT_WERT = 0;
    static constexpr int32_t OHNE_WERT = 1;
    static constexpr int32_t NICHT_AUSWERTBAR = 2;

    int32_t instanceState(const RtInternalIdentifier& instance) const;
    // The mask of a partial validation with all bits set, sized for the relevant identifiers.
    void initIndexMask(const std::set<RtInternalIdentifier>& relevante);
    // The whole run's extent: every dimension clamped to the run's maxima.
    void clampToMaxima(TemplateIteration& iteration) const;
    bool clampMasked(TemplateIteration& iteration) const;
    bool isZahlFeld(const std::string& name) const;
    bool utf8() const;

    const IMetaDataValidierung& metaData;
    IErgebnis& ergebnis;
    ValidationLogger& logger;
    const ValidierungsModus& modus;
    ValidationState& state;
    IndexMask indexMask;
    // The instance a filling predicate asks for when a template names exactly one, refilled per
    // template so that those questions allocate nothing.
    RtInternalIdentifier einzeln{std::string(), std::vector<int32_t>(), 0};

private:
    // Number of filled instances whose converted value satisfies the test.
    QIMRationalNumber countMatching(const IterationState& state, const Templates& templates,
                                    const std::function<bool(const std::string&)>& gleich);
    QIMRationalNumber aggregate(const IterationState& state, const Templates& templates,
                                const BedingungsOperatorHelper::Combiner& combiner);
    QIMDate rangeDate(const RtInternalIdentifier& instance, bool anfang);

    // Row states that rowIsDuplicate found repeated, kept per cache word of the caller.
    struct Zeilenvergleich {
        std::set<std::vector<int32_t>> doppelt;
        std::set<std::vector<int32_t>> moeglichDoppelt;
    };
    std::map<const int32_t*, Zeilenvergleich> zeilenVergleiche_;
};

}  // namespace tarvelrules_33_0
