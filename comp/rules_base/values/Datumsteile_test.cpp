#include "rules_base/Datumsteile.h"

#include "rules_base/DatumBereich.h"
#include "rules_base/DatumBereichTeil.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

QIMDate datum(int jahr, int monat, int tag) { return QIMDate(boost::gregorian::date(jahr, monat, tag).day_number()); }

int64_t ganz(const QIMRationalNumber& q) {
    EXPECT_FALSE(q.isEvtlHoeherOderNiedriger() || q.isUnbestimmt());
    return q.toInt64();
}

TEST(DatumsteileTest, PartsOfBoostDayNumbers) {
    struct Case {
        int jahr, monat, tag;
    };
    const Case cases[] = {{2016, 2, 29}, {1900, 1, 1}, {2000, 12, 31}, {1400, 1, 1}, {9999, 12, 31}, {2015, 11, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jahr);
        const QIMDate d = datum(c.jahr, c.monat, c.tag);
        EXPECT_EQ(ganz(jahrVon(d)), c.jahr);
        EXPECT_EQ(ganz(monatVon(d)), c.monat);
        EXPECT_EQ(ganz(tagVon(d)), c.tag);
    }
    EXPECT_TRUE(jahrVon(QIMDate(QIMDate::KEIN_DATUM)) == QIMRationalNumber(0));
    EXPECT_TRUE(monatVon(QIMDate(QIMDate::KEIN_DATUM, true, false)).isEvtlHoeher());  // OFFEN
    EXPECT_TRUE(tagVon(QIMDate(QIMDate::KEIN_DATUM, true, true)).isUnbestimmt());
}

TEST(DatumsteileTest, FullYearsMonthsAndDays) {
    struct Case {
        QIMDate von;
        QIMDate bis;
        int64_t jahre;
        int64_t monate;
        int64_t tage;
    };
    const Case cases[] = {
        {datum(2015, 2, 28), datum(2016, 2, 28), 0, 12, 365},  // 28.02.2015 moves to 29.02.2016
        {datum(2015, 2, 28), datum(2016, 2, 29), 1, 12, 366},  {datum(2015, 1, 31), datum(2015, 2, 27), 0, 0, 27},
        {datum(2015, 1, 31), datum(2015, 2, 28), 0, 1, 28},    {datum(2015, 1, 31), datum(2015, 3, 30), 0, 1, 58},
        {datum(2015, 1, 31), datum(2015, 3, 31), 0, 2, 59},    {datum(2015, 4, 30), datum(2015, 5, 30), 0, 1, 30},
        {datum(2010, 6, 15), datum(2016, 6, 14), 5, 71, 2191}, {datum(2016, 6, 14), datum(2010, 6, 15), -5, -71, -2191},
        {datum(2016, 3, 1), datum(2016, 3, 1), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.von.getTagNummer()) + " " + std::to_string(c.bis.getTagNummer()));
        EXPECT_EQ(ganz(volleJahreZwischen(c.von, c.bis)), c.jahre);
        EXPECT_EQ(ganz(volleMonateZwischen(c.von, c.bis)), c.monate);
        EXPECT_EQ(ganz(tageZwischen(c.von, c.bis)), c.tage);
    }
}

TEST(DatumsteileTest, DifferencesOfMissingDates) {
    const QIMDate d = datum(2016, 1, 1);
    const QIMDate leer(QIMDate::KEIN_DATUM, true, false);
    const QIMDate unbestimmt(QIMDate::KEIN_DATUM, false, true);
    EXPECT_TRUE(volleJahreZwischen(leer, unbestimmt).isUnbestimmt());
    const QIMRationalNumber offen = tageZwischen(d, leer);
    EXPECT_TRUE(offen.isEvtlHoeher() && offen.isEvtlNiedriger() && !offen.isUnbestimmt());
    EXPECT_TRUE(volleMonateZwischen(QIMDate(QIMDate::KEIN_DATUM), d) == QIMRationalNumber(0));
}

TEST(DatumBereichTest, ValidityAndOverlap) {
    const uint32_t tag = datum(2016, 1, 1).getTagNummer();
    const DatumBereich januar(tag, tag + 30, nullptr);
    const DatumBereich februar(tag + 31, tag + 59, nullptr);
    const DatumBereich grenze(tag + 30, tag + 40, nullptr);
    const DatumBereich verkehrt(tag + 10, tag, nullptr);
    EXPECT_TRUE(januar.isValid());
    EXPECT_FALSE(verkehrt.isValid());
    EXPECT_FALSE(januar.overlaps(februar));
    EXPECT_TRUE(januar.overlaps(grenze));
    EXPECT_TRUE(grenze.overlaps(januar));
    EXPECT_FALSE(januar.overlaps(verkehrt));
    EXPECT_TRUE(grenze.overlapsAny({februar, januar}));
    EXPECT_FALSE(februar.overlapsAny({januar, verkehrt}));
    EXPECT_FALSE(februar.overlapsAny({}));
    try {
        DatumBereich(tag, QIMDate::KEIN_DATUM, nullptr);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

TEST(DatumBereichTeilTest, MonthTextsAndBoolConversion) {
    EXPECT_EQ(DatumBereichTeil::ANFANG.getValue(), 0);
    EXPECT_EQ(DatumBereichTeil::ENDE.getValue(), 1);
    EXPECT_EQ(DatumBereichTeil::ANFANG.getMonatText(), "01");
    EXPECT_EQ(DatumBereichTeil::ENDE.getMonatText(), "12");
    EXPECT_EQ(DatumBereichTeil::ausBool(true), DatumBereichTeil::ANFANG);
    EXPECT_EQ(DatumBereichTeil::ausBool(false), DatumBereichTeil::ENDE);
}

}  // namespace
}  // namespace tarvelrules_33_0
