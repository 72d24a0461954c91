#include "rules_base/QIMRationalNumber.h"

#include "rules_base/QIMString.h"
#include "values/DivisionByZero.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

// Marks as text "U H L" with '-' for a cleared mark, for readable failures.
std::string marken(const QIMRationalNumber& q) {
    return std::string(q.isUnbestimmt() ? "U" : "-") + (q.isEvtlHoeher() ? "H" : "-") +
           (q.isEvtlNiedriger() ? "L" : "-");
}

QIMRationalNumber hoeher(int32_t v) { return QIMRationalNumber(v, false, true, false); }

QIMRationalNumber niedriger(int32_t v) { return QIMRationalNumber(v, false, false, true); }

TEST(QIMRationalNumberTest, ConstructsFromTextsAndStrings) {
    EXPECT_TRUE(QIMRationalNumber("1234,56").getValue() == RationalNumber(30864, 25));
    EXPECT_EQ(marken(QIMRationalNumber("5")), "---");

    const QIMRationalNumber leer(QIMString::LEER);
    EXPECT_TRUE(leer == QIMRationalNumber(0));
    EXPECT_EQ(marken(leer), "-HL");
    EXPECT_EQ(marken(QIMRationalNumber(QIMString::UNBESTIMMT)), "U--");
    const QIMRationalNumber text(QIMString("-2,5"));
    EXPECT_TRUE(text.getValue() == RationalNumber(-5, 2));
    EXPECT_EQ(marken(text), "---");

    EXPECT_TRUE(QIMRationalNumber::UNGUELTIG.isInvalid());
    EXPECT_EQ(marken(QIMRationalNumber::UNGUELTIG), "---");
    EXPECT_EQ(marken(QIMRationalNumber::UNBESTIMMT), "U--");
    EXPECT_EQ(marken(QIMRationalNumber::OFFEN), "-HL");
    EXPECT_TRUE(QIMRationalNumber(std::numeric_limits<int64_t>::max()).getValue() ==
                RationalNumber(std::numeric_limits<int64_t>::max()));
}

TEST(QIMRationalNumberTest, ArithmeticCarriesMarks) {
    struct Case {
        const char* name;
        QIMRationalNumber ergebnis;
        RationalNumber wert;
        const char* marken;
    };
    const QIMRationalNumber u(2, true, false, false);
    const Case cases[] = {
        {"H + 1", hoeher(3) + QIMRationalNumber(1), 4, "-H-"},
        {"L + U", niedriger(3) + u, 5, "U-L"},
        {"1 - H", QIMRationalNumber(1) - hoeher(3), -2, "--L"},
        {"1 - L", QIMRationalNumber(1) - niedriger(3), -2, "-H-"},
        {"H * 2", hoeher(3) * QIMRationalNumber(2), 6, "-H-"},
        {"H * -2", hoeher(3) * QIMRationalNumber(-2), -6, "--L"},
        {"L * -2", niedriger(3) * QIMRationalNumber(-2), -6, "-H-"},
        {"H * H", hoeher(3) * hoeher(2), 6, "-H-"},
        {"H * L", hoeher(3) * niedriger(2), 6, "-HL"},
        {"2 * OFFEN", QIMRationalNumber(2) * QIMRationalNumber::OFFEN, 0, "-HL"},
        {"-2 * H", QIMRationalNumber(-2) * hoeher(3), -6, "--L"},
        {"6 / H", QIMRationalNumber(6) / hoeher(3), 2, "--L"},
        // The reciprocal of a positive value that may be lower keeps both marks.
        {"6 / L", QIMRationalNumber(6) / niedriger(3), 2, "-HL"},
        {"H / 2", hoeher(6) / QIMRationalNumber(2), 3, "-H-"},
        {"6 / -H", QIMRationalNumber(6) / QIMRationalNumber(-3, false, true, false), -2, "-HL"},
        {"6 / U", QIMRationalNumber(6) / u, 3, "U--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.ergebnis.getValue() == c.wert) << c.ergebnis.getValue().toBruchString();
        EXPECT_EQ(marken(c.ergebnis), c.marken);
    }
}

TEST(QIMRationalNumberTest, InvalidResultsBecomeUngueltig) {
    const QIMRationalNumber durchNull = hoeher(5) / QIMRationalNumber(0, true, false, false);
    EXPECT_TRUE(durchNull.isInvalid());
    EXPECT_EQ(marken(durchNull), "---");
    EXPECT_TRUE(durchNull.abs().isInvalid());
    EXPECT_TRUE((durchNull + QIMRationalNumber(1)).isInvalid());
    EXPECT_TRUE(QIMRationalNumber::max(durchNull, QIMRationalNumber(1)).isInvalid());
    EXPECT_TRUE(QIMRationalNumber::min(QIMRationalNumber(1), durchNull).isInvalid());
    EXPECT_TRUE(durchNull.runde(2, 0).isInvalid());
    EXPECT_THROW(durchNull.toInt64(), DivisionByZero);
    // Overflow is not wrapped into a wrong number.
    const QIMRationalNumber gross(std::numeric_limits<int64_t>::max(), false, true, false);
    EXPECT_TRUE((gross * QIMRationalNumber(2)).isInvalid());
    EXPECT_EQ(marken(gross * QIMRationalNumber(2)), "---");
}

TEST(QIMRationalNumberTest, AbsMinMaxAndRounding) {
    const QIMRationalNumber negativHoeher(-3, false, true, false);
    EXPECT_TRUE(negativHoeher.abs() == QIMRationalNumber(3));
    EXPECT_EQ(marken(negativHoeher.abs()), "-HL");
    EXPECT_EQ(marken(niedriger(3).abs()), "-HL");
    EXPECT_EQ(marken(hoeher(3).abs()), "-H-");

    const QIMRationalNumber a(5, false, false, true);
    const QIMRationalNumber b(5, true, true, false);
    const QIMRationalNumber groesser = QIMRationalNumber::max(a, b);  // tie: b
    EXPECT_EQ(marken(groesser), "UH-");
    const QIMRationalNumber kleiner = QIMRationalNumber::min(a, b);  // tie: b
    EXPECT_EQ(marken(kleiner), "UHL");
    EXPECT_EQ(marken(QIMRationalNumber::max(niedriger(7), hoeher(2))), "-HL");
    EXPECT_TRUE(QIMRationalNumber::max(niedriger(7), hoeher(2)) == QIMRationalNumber(7));
    EXPECT_EQ(marken(QIMRationalNumber::min(niedriger(7), hoeher(2))), "-HL");
    EXPECT_TRUE(QIMRationalNumber::min(niedriger(7), hoeher(2)) == QIMRationalNumber(2));

    const QIMRationalNumber gerundet =
        QIMRationalNumber(RationalNumber(std::string_view("2,345")), false, true, false).runde(2, 0);
    EXPECT_TRUE(gerundet == QIMRationalNumber("2,35"));
    EXPECT_EQ(marken(gerundet), "-H-");
    EXPECT_THROW(QIMRationalNumber(1).runde(-1, 0), std::runtime_error);
    EXPECT_TRUE(QIMRationalNumber(-1).isNegative());
    EXPECT_FALSE(QIMRationalNumber(0).isPositive());
    EXPECT_EQ(QIMRationalNumber("-7,5").toInt64(), -7);
}

}  // namespace
}  // namespace tarvelrules_33_0
