// Values of field instances as rule values: strings, numbers, lengths and parts of texts.
#include "rules_runtime/RuntimeController.h"

#include "rules_base/Evaluability.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/RtUtf8.h"
#include "rules_base/TemplateIteration.h"
#include "rules_runtime/ValidationState.h"

#include <limits>

namespace tarvelrules_33_0 {

namespace {

// A template that names exactly one instance gives it directly, as its iteration would.
RtInternalIdentifier ersteInstanz(const IterationState& s, const RtIdentifierTemplate& tmpl) {
    // The empty identifier is only a slot for singleInstance to fill, and it is returned only when
    // that call reports success.
    RtInternalIdentifier einzeln(std::string(), {}, IndexKonstante::KEINE);
    if (singleInstance(tmpl, s, einzeln)) return einzeln;
    return TemplateIteration(tmpl, s).firstInstance();
}

// Also true for the empty text, so callers must test for emptiness themselves. A sign or a decimal
// point makes it false.
bool nurZiffern(const std::string& text) { return text.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

QIMString RuntimeController::getString(const IterationState& s, const RtIdentifierTemplate& tmpl) {
    return getStringOf(ersteInstanz(s, tmpl));
}

QIMRationalNumber RuntimeController::getNumber(const IterationState& s, const RtIdentifierTemplate& tmpl) {
    return getNumberOf(ersteInstanz(s, tmpl));
}

QIMDate RuntimeController::getDate(const IterationState& s, const RtIdentifierTemplate& tmpl) {
    return getDateOf(ersteInstanz(s, tmpl));
}

QIMRationalNumber RuntimeController::valueLength(const IterationState& s, const RtIdentifierTemplate& tmpl) {
    return valueLengthOf(ersteInstanz(s, tmpl));
}

// Keeps two kinds of missing value apart: UNBESTIMMT for an instance that cannot be evaluated,
// LEER for one that can be but holds no text. Number, length and substring are built on this
// result and carry the distinction on.
QIMString RuntimeController::getStringOf(const RtInternalIdentifier& instance) {
    if (!isEvaluable(state, instance)) {
        return QIMString::UNBESTIMMT;
    }
    std::string text = state.convertedValue(instance);
    if (text.empty()) {
        return QIMString::LEER;
    }
    return QIMString(std::move(text));
}

QIMRationalNumber RuntimeController::getNumberOf(const RtInternalIdentifier& instance) {
    return QIMRationalNumber(getStringOf(instance));
}

// Folds "cannot be evaluated" and "empty" into the same empty text. Use getStringOf where the
// difference matters.
std::string RuntimeController::valueText(const RtInternalIdentifier& instance) {
    return isEvaluable(state, instance) ? state.convertedValue(instance) : std::string();
}

// An empty field has length 0 that may still be higher but not lower, since a length cannot be
// negative.
QIMRationalNumber RuntimeController::valueLengthOf(const RtInternalIdentifier& instance) {
    const QIMString wert = getStringOf(instance);
    // "Müller" has length 6 when counted in code points, while size() would count 7 bytes.
    const std::size_t laenge = utf8() ? utf8Length(wert.getText()) : wert.getText().size();
    return QIMRationalNumber(static_cast<int64_t>(laenge), wert.isUnbestimmt(), wert.isLeer(), false);
}

// Positions start at 0 and the end is exclusive: from "DE123456", 2 to 8 gives "123456", while 2
// to 9 gives the empty text because 9 exceeds the length 8.
QIMString RuntimeController::substring(const RtInternalIdentifier& instance, int32_t from, int32_t to) {
    const QIMString wert = getStringOf(instance);
    const std::string& text = wert.getText();
    const bool zeichen = utf8();
    const std::size_t laenge = zeichen ? utf8Length(text) : text.size();
    // A start after the end, a negative start or an end past the text give the empty text.
    if (text.empty() || from < 0 || from > to || laenge < static_cast<std::size_t>(to)) {
        // QIMString takes the empty flag before the undetermined one; QIMRationalNumber takes them
        // the other way round.
        return QIMString(std::string(), wert.isLeer(), wert.isUnbestimmt());
    }
    // The check above leaves 0 <= from <= to, so neither value becomes negative before the cast.
    const auto anfang = static_cast<std::size_t>(from);
    const auto anzahl = static_cast<std::size_t>(to - from);
    std::string teil = zeichen ? utf8Substring(text, anfang, anzahl) : text.substr(anfang, anzahl);
    return QIMString(std::move(teil), wert.isLeer(), wert.isUnbestimmt());
}

// From "DE123456", 2 to 5 gives 123, while 0 to 3 gives "DE1", which is not all digits and becomes
// a plain 0 instead of an undetermined number.
QIMRationalNumber RuntimeController::substringAsNumber(const RtInternalIdentifier& instance, int32_t from, int32_t to) {
    const QIMString teil = substring(instance, from, to);
    const std::string& text = teil.getText();
    const bool zahl = !text.empty() && nurZiffern(text);
    return QIMRationalNumber(zahl ? QIMRationalNumber(text).getValue() : RationalNumber(), teil.isUnbestimmt(),
                             teil.isLeer(), false);
}

// The second argument of runde selects the mode: 0 here, 1 in aufrunden, 2 in abrunden.
QIMRationalNumber RuntimeController::runden(const QIMRationalNumber& zahl, int32_t stellen) {
    return zahl.runde(stellen, 0);
}

QIMRationalNumber RuntimeController::aufrunden(const QIMRationalNumber& zahl, int32_t stellen) {
    return zahl.runde(stellen, 1);
}

QIMRationalNumber RuntimeController::abrunden(const QIMRationalNumber& zahl, int32_t stellen) {
    return zahl.runde(stellen, 2);
}

// The instance overloads read the field first and then share the number overload, so both forms
// round alike.
QIMRationalNumber RuntimeController::runden(const RtInternalIdentifier& instance, int32_t stellen) {
    return runden(getNumberOf(instance), stellen);
}

QIMRationalNumber RuntimeController::aufrunden(const RtInternalIdentifier& instance, int32_t stellen) {
    return aufrunden(getNumberOf(instance), stellen);
}

QIMRationalNumber RuntimeController::abrunden(const RtInternalIdentifier& instance, int32_t stellen) {
    return abrunden(getNumberOf(instance), stellen);
}

QIMRationalNumber RuntimeController::betrag(const QIMRationalNumber& zahl) { return zahl.abs(); }

QIMRationalNumber RuntimeController::betrag(const IterationState& s, const RtIdentifierTemplate& tmpl) {
    return getNumber(s, tmpl).abs();
}

QIMRationalNumber RuntimeController::betrag(const RtInternalIdentifier& instance) {
    return getNumberOf(instance).abs();
}

}  // namespace tarvelrules_33_0
