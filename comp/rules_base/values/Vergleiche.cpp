/*
 * Evaluates a comparison operator, given by its numeric code, on numbers, dates or strings.
 * Numbers answer in three steps: 2 when the relation fails or an operand is invalid or unbestimmt,
 * 0 when it holds, and 1 when it holds but a mark on an operand points against it. Dates and
 * strings answer with a bool, false if an operand is unusable. Operands are checked before the
 * code, so an unknown code throws only for usable operands.
 */
#include "rules_base/Vergleiche.h"

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

namespace {

std::string unbekannterOperator(Vergleichsoperator op) {
    return "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(op.getCode()) + ">";
}

// Answer of a relation that holds: 1 when an open mark points against it, else 0.
Wahrheitswert gilt(bool offen) { return offen ? 1 : 0; }

// Only marks that would bring the two values closer count. For a = 3 and b = 5 these are
// isEvtlHoeher on a and isEvtlNiedriger on b; for a > b the roles swap.
Wahrheitswert ungleich(const QIMRationalNumber& a, const QIMRationalNumber& b) {
    if (a == b) {
        return 2;
    }
    if (a < b) {
        return gilt(a.isEvtlHoeher() || b.isEvtlNiedriger());
    }
    return gilt(a.isEvtlNiedriger() || b.isEvtlHoeher());
}

}  // namespace

Wahrheitswert compareNumbers(Vergleichsoperator op, const QIMRationalNumber& a, const QIMRationalNumber& b) {
    if (a.isInvalid() || b.isInvalid() || a.isUnbestimmt() || b.isUnbestimmt()) {
        return 2;
    }
    int32_t toleranz = 0;
    switch (op.getCode()) {
        case 0:
            return a > b ? gilt(a.isEvtlNiedriger() || b.isEvtlHoeher()) : 2;
        case 4:
            return a >= b ? gilt(a.isEvtlNiedriger() || b.isEvtlHoeher()) : 2;
        case 2:
            return a < b ? gilt(a.isEvtlHoeher() || b.isEvtlNiedriger()) : 2;
        case 5:
            return a <= b ? gilt(a.isEvtlHoeher() || b.isEvtlNiedriger()) : 2;
        case 3:
            // Equality can be upset from either direction, so a mark of either kind on either side
            // yields 1.
            return a == b ? gilt(a.isEvtlHoeherOderNiedriger() || b.isEvtlHoeherOderNiedriger()) : 2;
        case 1:
            return ungleich(a, b);
        case 8:
            toleranz = 10;
            break;
        case 9:
            toleranz = 5;
            break;
        case 10:
            toleranz = 2;
            break;
        case 11:
            toleranz = 1;
            break;
        default:
            throw std::runtime_error(unbekannterOperator(op));
    }
    // A difference equal to the tolerance still counts as no deviation: 100 against 90 gives 2
    // under code 8, while 100 against 89 goes on to ungleich.
    if (!((a - b).abs() > QIMRationalNumber(toleranz))) {
        return 2;
    }
    return ungleich(a, b);
}

bool compareDates(Vergleichsoperator op, const QIMDate& a, const QIMDate& b) {
    if (!a.hatGueltigesDatum() || !b.hatGueltigesDatum()) {
        return false;
    }
    const uint32_t x = a.getTagNummer();
    const uint32_t y = b.getTagNummer();
    switch (op.getCode()) {
        case 0:
            return x > y;
        case 1:
            return x != y;
        case 2:
            return x < y;
        case 3:
            return x == y;
        case 4:
            return x >= y;
        case 5:
            return x <= y;
        default:
            throw std::runtime_error(unbekannterOperator(op) + "\n");
    }
}

bool compareStrings(Vergleichsoperator op, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    switch (op.getCode()) {
        case 3:
            return a == b;
        case 1:
            return a != b;
        // Ordering and tolerance codes are known but have no meaning for strings, so they get
        // their own messages.
        case 0:
        case 2:
        case 4:
        case 5:
            throw std::runtime_error(
                "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
        case 8:
        case 9:
        case 10:
        case 11:
            throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
        default:
            throw std::runtime_error(unbekannterOperator(op) + "\n");
    }
}

}  // namespace tarvelrules_33_0
