// Comparisons, the pattern test, the sheet and sub-area questions and timing of the rule context.
#include "rules_runtime/RuntimeController.h"

#include "rules_base/Matcher.h"
#include "rules_base/PatternCache.h"
#include "rules_base/SemanticIndexTemplate.h"
#include "rules_base/Vergleiche.h"
#include "rules_runtime/ValidationState.h"

namespace tarvelrules_33_0 {

namespace {

// Such a text has no content to compare. The comparisons below answer 2 for it whatever the
// operator, so a test for inequality does not hold either.
bool offen(const QIMString& s) { return s.isLeer() || s.isUnbestimmt(); }

// Maps a plain yes or no to 0 and 2; the intermediate answer 1 cannot arise from it.
Wahrheitswert wahr(bool b) { return b ? 0 : 2; }

}  // namespace

Wahrheitswert RuntimeController::compareNumbers(Vergleichsoperator op, const QIMRationalNumber& a,
                                                const QIMRationalNumber& b) {
    // The namespace has to be spelled out: inside the class the plain name finds the member
    // function and hides the free one. The result is passed on as it is, without wahr.
    return tarvelrules_33_0::compareNumbers(op, a, b);
}

Wahrheitswert RuntimeController::compareDates(Vergleichsoperator op, const QIMDate& a, const QIMDate& b) {
    return wahr(tarvelrules_33_0::compareDates(op, a, b));
}

Wahrheitswert RuntimeController::compareStrings(Vergleichsoperator op, const QIMString& a, const std::string& b) {
    return offen(a) ? 2 : wahr(tarvelrules_33_0::compareStrings(op, a.getText(), b));
}

Wahrheitswert RuntimeController::compareTexts(Vergleichsoperator op, const std::string& a, const std::string& b) {
    return wahr(tarvelrules_33_0::compareStrings(op, a, b));
}

Wahrheitswert RuntimeController::compareTextWithString(Vergleichsoperator op, const std::string& a,
                                                       const QIMString& b) {
    return offen(b) ? 2 : wahr(tarvelrules_33_0::compareStrings(op, a, b.getText()));
}

// One side without content is enough for the answer 2, so two empty texts do not count as equal.
Wahrheitswert RuntimeController::compareStringPair(Vergleichsoperator op, const QIMString& a, const QIMString& b) {
    return offen(a) || offen(b) ? 2 : wahr(tarvelrules_33_0::compareStrings(op, a.getText(), b.getText()));
}

Wahrheitswert RuntimeController::matchesPattern(Vergleichsoperator op, const QIMString& wert,
                                                const std::string& muster) {
    // Asked before the pattern is applied, so an empty value gives 2 for the negated test as well.
    if (wert.isEmpty()) {
        return 2;
    }
    Matcher matcher(getCachedPattern(muster, utf8()), wert.getText());
    const bool passt = matcher.matches();
    // Operator code 12 reverses the result: a matching value then gives 2 and a non-matching one
    // 0.
    return wahr(op.getCode() == 12 ? !passt : passt);
}

// Zero works as a wildcard for index and usb. With both zero the sheet only has to exist; with usb
// zero the index may occur in any sub-area; with index zero the sub-area only has to be present.
Wahrheitswert RuntimeController::existsInstance(const std::string& container, int32_t index, int32_t usb) {
    const ValidationState::VordruckeJeUsb* vordrucke = state.sheetsOf(container);
    if (!state.hasSheet(container) || vordrucke == nullptr) {
        return 2;
    }
    if (index == 0 && usb == 0) {
        return 0;
    }
    if (usb == 0) {
        for (const auto& eintrag : *vordrucke) {
            if (eintrag.second.count(index) != 0) {
                return 0;
            }
        }
        return 2;
    }
    const auto bereich = vordrucke->find(usb);
    if (bereich == vordrucke->end()) {
        return 2;
    }
    if (index == 0) {
        return 0;
    }
    const int32_t gruppenIndex = groupIndexForTemplate(container, index, IterationState(), RtIdentifierTemplate());
    return wahr(bereich->second.count(gruppenIndex) != 0);
}

// In a partial validation the absence of a sheet proves nothing, so the answer is 2. Otherwise a
// missing instance gives 1, not 0.
Wahrheitswert RuntimeController::instanceMissing(const std::string& container, int32_t index, int32_t usb) {
    if (state.isPartialValidation() || existsInstance(container, index, usb) == 0) {
        return 2;
    }
    return 1;
}

// Turns an index into the index of a group key. The name of the iteration state takes precedence
// as the key; without it the semantic index of the template supplies one. Where no key can be
// found the given index is returned unchanged, so callers need no separate case for it.
int32_t RuntimeController::groupIndexForTemplate(const std::string& container, int32_t index, const IterationState& s,
                                                 const RtIdentifierTemplate& tmpl) {
    if ((s.getIndices().empty() && s.getName().empty()) || tmpl.isEmpty()) {
        return index;
    }
    std::string schluessel = s.getName();
    if (schluessel.empty()) {
        const SemanticIndexTemplate* semantik = tmpl.getSemantic();
        if (semantik == nullptr) {
            return index;
        }
        const RtIndexReference referenz = semantik->resolve(s);
        if (referenz.isNone()) {
            return index;
        }
        // A reference to a field contributes the converted value of that field, any other
        // reference its own text.
        schluessel = referenz.isIdentifier() ? state.convertedValue(*referenz.getIdentifier()) : referenz.getText();
    }
    return state.groupKeyIndex(container, schluessel);
}

// Besides answering, this reports the rule as not evaluated, so it should be called once per rule
// and the rule left when it returns false.
bool RuntimeController::checkUsbIndexFields() {
    if (state.getIndexGruppen().isUsbIndexFehler()) {
        ruleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

void RuntimeController::startTiming(Zeitpunkt& start) { start = logger.startTimer(); }

// Expects the start set earlier by startTiming, since the elapsed time is measured from it.
void RuntimeController::logTiming(const std::string& name, int64_t anzahl, const Zeitpunkt& start) {
    logger.logElapsedCount(name, anzahl, start);
}

}  // namespace tarvelrules_33_0
