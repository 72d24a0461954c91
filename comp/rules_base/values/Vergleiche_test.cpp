/*
 * Pins the comparison functions for numbers, dates and texts, which take an operator code and two
 * operands. Numbers answer with a code: 0 for true, 2 for false and 1 when the operands leave the
 * result open; dates and texts answer with a bool. Operands are examined before the operator, so
 * an absent date or an empty text gives false even for codes that otherwise throw.
 */
#include "rules_base/Vergleiche.h"

#include "rules_base/QIMString.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {
namespace {

// FAIL() returns from this helper only, so the calling test goes on. The text must match in full,
// including a trailing newline; an exception of another type passes through and fails the test.
void expectRuntimeError(const std::function<void()>& f, const std::string& text) {
    try {
        f();
        FAIL() << "no exception, expected: " << text;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), text);
    }
}

TEST(CompareNumbersTest, AnswersThreeValued) {
    const QIMRationalNumber leer(QIMString::LEER);  // an empty amount field
    const QIMRationalNumber u(1, true, false, false);
    const QIMRationalNumber ungueltig = QIMRationalNumber(1) / QIMRationalNumber(0);
    struct Case {
        const char* name;
        int32_t op;
        QIMRationalNumber a;
        QIMRationalNumber b;
        Wahrheitswert erwartet;
    };
    // An empty amount leaves ==, != and <= open (1) yet makes > false (2). Codes 8 to 11 ask
    // whether two values differ by more than 10, 5, 2 or 1: 17 and 5 differ by 12 and give 0, 15
    // and 5 differ by exactly 10 and give 2. The row with 3 and 5 shows that the first value may
    // also be the smaller one.
    const Case cases[] = {
        {"leer > 0", 0, leer, 0, 2},
        {"leer == 0", 3, leer, 0, 1},
        {"leer <= 100", 5, leer, 100, 1},
        {"leer != 5", 1, leer, 5, 1},
        {"10 > 5", 0, 10, 5, 0},
        {"10L > 5", 0, QIMRationalNumber(10, false, false, true), 5, 1},
        {"10H > 5", 0, QIMRationalNumber(10, false, true, false), 5, 0},
        {"10 >= 10", 4, 10, 10, 0},
        {"3 < 5H", 2, 3, QIMRationalNumber(5, false, true, false), 0},
        {"3 < 5L", 2, 3, QIMRationalNumber(5, false, false, true), 1},
        {"5 <= 3", 5, 5, 3, 2},
        {"5 == 5", 3, 5, 5, 0},
        {"5 != 5", 1, 5, 5, 2},
        {"3H != 5", 1, QIMRationalNumber(3, false, true, false), 5, 1},
        {"7 != 5H", 1, 7, QIMRationalNumber(5, false, true, false), 1},
        {"17 vs 5 by more than 10", 8, 17, 5, 0},
        {"15 vs 5 by more than 10", 8, 15, 5, 2},
        {"11 vs 5 by more than 5", 9, 11, 5, 0},
        {"7 vs 5 by more than 2", 10, 7, 5, 2},
        {"3 vs 5 by more than 1", 11, 3, 5, 0},
        {"17H vs 5 by more than 10", 8, QIMRationalNumber(17, false, false, true), 5, 1},
        {"ungueltig != 1", 1, ungueltig, 1, 2},
        {"1 == ungueltig", 3, 1, ungueltig, 2},
        {"U != 5", 1, u, 5, 2},
        {"5 < U", 2, 5, u, 2},
        {"unlisted code with U", 6, u, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compareNumbers(c.op, c.a, c.b), c.erwartet);
    }
    // Plain numbers are needed here: with u as an operand, the unlisted code 6 above returns 2 and
    // throws nothing.
    expectRuntimeError([] { compareNumbers(7, 1, 2); },
                       "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>");
    expectRuntimeError([] { compareNumbers(12, 1, 2); },
                       "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>");
}

TEST(CompareDatesTest, ComparesDayNumbers) {
    const QIMDate a(2457400);
    const QIMDate b(2457401);
    const QIMDate keins(QIMDate::KEIN_DATUM);
    EXPECT_TRUE(compareDates(2, a, b));
    EXPECT_FALSE(compareDates(0, a, b));
    EXPECT_TRUE(compareDates(1, a, b));
    EXPECT_TRUE(compareDates(3, a, QIMDate(2457400, true, false)));
    EXPECT_TRUE(compareDates(4, b, a));
    EXPECT_TRUE(compareDates(5, a, a));
    // An absent date makes even != false, so a false result from != does not prove that both dates
    // are equal.
    EXPECT_FALSE(compareDates(1, keins, a));
    EXPECT_FALSE(compareDates(8, a, keins));  // validity before the operator
    expectRuntimeError([&] { compareDates(8, a, b); },
                       "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n");
}

TEST(CompareStringsTest, OnlyEqualityOnNonEmptyTexts) {
    EXPECT_TRUE(compareStrings(3, "abc", "abc"));
    EXPECT_FALSE(compareStrings(3, "abc", "abd"));
    EXPECT_TRUE(compareStrings(1, "abc", "abd"));
    EXPECT_FALSE(compareStrings(1, "abc", ""));
    EXPECT_FALSE(compareStrings(0, "", "abc"));  // validity before the operator
    expectRuntimeError([] { compareStrings(0, "a", "b"); },
                       "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' "
                       "erlaubt.");
    // Code 9 is a tolerance comparison for numbers, so texts report it with a message of its own,
    // apart from unknown codes such as 12.
    expectRuntimeError([] { compareStrings(9, "a", "b"); },
                       "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    expectRuntimeError([] { compareStrings(12, "a", "b"); },
                       "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>\n");
}

}  // namespace
}  // namespace tarvelrules_33_0
