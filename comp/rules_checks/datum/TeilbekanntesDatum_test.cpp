/*
 * Exercises dates whose day, month or year may be zeros, and text ranges of dates. A text is
 * paired with its format in a DatumText, which is then checked against the permitted degree of
 * openness, has its zero parts filled in and put back, or is turned into a comparable point in
 * time. The range tests split one text into two ends and work out a year for each end when the
 * format has none.
 */
#include "rules_checks/TeilbekanntesDatum.h"
#include "rules_base/DatumBereichTeil.h"
#include "rules_checks/DatumBereichText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvelrules_33_0;

TEST(TeilbekanntesDatum, PruefeTeilbekanntesDatum) {
    struct Case {
        const char* text;
        const char* format;
        int32_t art;
        int32_t id;
    };
    const Case cases[] = {
        {"00.00.0000", "dd.MM.yyyy", JahrOptional, 0},  {"15.00.2016", "dd.MM.yyyy", MonatOptional, 56},
        {"00.05.0000", "dd.MM.yyyy", JahrOptional, 58}, {"0.05.2016", "d.MM.yyyy", TagOptional, 60},
        {"00.12.2016", "dd.MM.yyyy", TagOptional, 0},   {"00.00.2016", "dd.MM.yyyy", TagOptional, 53},
        {"01.0.2016", "dd.M.yyyy", TagOptional, 54},    {"01.01.0000", "dd.MM.yyyy", TagOptional, 55},
        {"0.00.2016", "d.MM.yyyy", MonatOptional, 61},  {"00.0.2016", "dd.M.yyyy", MonatOptional, 59},
        {"01.0.2016", "dd.M.yyyy", MonatOptional, 57},  {"00.00.0000", "dd.MM.yyyy", MonatOptional, 55},
        {"00.00.2016", "dd.MM.yyyy", MonatOptional, 0}, {"15.00.0000", "dd.MM.yyyy", JahrOptional, 58},
        {"0.0.2016", "d.M.yyyy", JahrOptional, 61},     {"00.0.0000", "dd.M.yyyy", JahrOptional, 62},
        {"00.0.2016", "dd.M.yyyy", JahrOptional, 59},   {"01.0.2016", "dd.M.yyyy", JahrOptional, 57},
        {"05.00.2016", "dd.MM.yyyy", JahrOptional, 56}, {"0.05.2016", "d.MM.yyyy", Bekannt, 0},
        {"20160000", "yyyyMMdd", MonatOptional, 0},     {"20160012", "yyyyMMdd", MonatOptional, 56},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pruefeTeilbekanntesDatum(DatumText(c.text, c.format), c.art), c.id)
            << c.text << " / " << c.format << " / " << c.art;
    }
    // An art outside the known kinds must throw even for a fully known date; ADD_FAILURE turns a
    // normal return into a test failure.
    try {
        pruefeTeilbekanntesDatum(DatumText("01.01.2016", "dd.MM.yyyy"), 4);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unbekannte Art der Teilbekanntheit: '4");
    }
}

TEST(TeilbekanntesDatum, ReplaceAndRestoreUnknownParts) {
    DatumText datum("00.00.0000", "dd.MM.yyyy");
    Datumsreihenfolge ersetzt;
    // Changes the text in place and records which parts were zeros. Restoring depends on that
    // list, because 01.01.2000 alone cannot be told from a fully known date.
    setzeUnbekannteTeile(datum, ersetzt);
    EXPECT_EQ(datum.text, "01.01.2000");
    EXPECT_EQ(ersetzt, (Datumsreihenfolge{DatumsPlatzhalter::TAG, DatumsPlatzhalter::MONAT, DatumsPlatzhalter::JAHR}));
    stelleUnbekannteTeileWiederHer(datum, ersetzt);
    EXPECT_EQ(datum.text, "00.00.0000");

    DatumText ohneTrenner("20160000", "yyyyMMdd");
    Datumsreihenfolge teile;
    setzeUnbekannteTeile(ohneTrenner, teile);
    EXPECT_EQ(ohneTrenner.text, "20160101");
    EXPECT_EQ(teile.size(), 2u);
    EXPECT_EQ(getTeiltext(ohneTrenner, DatumsPlatzhalter::JAHR), "2016");

    DatumText ende("00.00.2016", "dd.MM.yyyy");
    vervollstaendigeTeilbekanntesDatum(ende, DatumBereichTeil::ENDE);
    EXPECT_EQ(ende.text, "31.12.2016");
    // The last day depends on month and year: 2016 is a leap year, so February ends on the 29th.
    DatumText februar("00.02.2016", "dd.MM.yyyy");
    vervollstaendigeTeilbekanntesDatum(februar, DatumBereichTeil::ENDE);
    EXPECT_EQ(februar.text, "29.02.2016");
    DatumText anfang("00.00.2016", "dd.MM.yyyy");
    vervollstaendigeTeilbekanntesDatum(anfang, DatumBereichTeil::ANFANG);
    EXPECT_EQ(anfang.text, "01.01.2016");

    EXPECT_THROW(teilIndex("dd.MM", '.', DatumsPlatzhalter::JAHR), std::runtime_error);
    EXPECT_TRUE(istJahrUnbekannt(DatumText("00.00.0000", "dd.MM.yyyy")));
}

TEST(TeilbekanntesDatum, OpenDatesOrderAfterTheirRange) {
    auto zeit = [](const char* text) { return vergleichsZeitpunkt(DatumText(text, "dd.MM.yyyy")); };
    EXPECT_LT(zeit("30.12.2016"), zeit("31.12.2016"));
    // An open date sorts after the last day it covers but before the next period, with the wider
    // range later: 31.12.2016, 00.12.2016, 00.00.2016, 01.01.2017.
    EXPECT_GT(zeit("00.00.2016"), zeit("31.12.2016"));
    EXPECT_GT(zeit("00.12.2016"), zeit("31.12.2016"));
    EXPECT_GT(zeit("00.00.2016"), zeit("00.12.2016"));
    EXPECT_LT(zeit("00.00.2016"), zeit("01.01.2017"));
    EXPECT_GT(zeit("00.00.0000"), zeit("31.12.2999"));
    EXPECT_GT(zeit("00.00.0000"), zeit("00.00.2016"));
    EXPECT_EQ(zeit("01.01.2016"), zeit("01.01.2016"));
}

TEST(DatumBereichText, SplittingAndRangeYears) {
    EXPECT_EQ(zerlegeBereichstext("0110-3103", "-"), std::make_pair(std::string("0110"), std::string("3103")));
    EXPECT_EQ(zerlegeBereichstext("01103103", ""), std::make_pair(std::string("0110"), std::string("3103")));
    // If the separator does not occur, both ends get the whole text; a trailing separator leaves
    // the second end blank.
    EXPECT_EQ(zerlegeBereichstext("0110", "-"), std::make_pair(std::string("0110"), std::string("0110")));
    EXPECT_EQ(zerlegeBereichstext("0110-", "-"), std::make_pair(std::string("0110"), std::string()));

    struct Case {
        const char* erster;
        const char* zweiter;
        // 1 takes the given year as that of the start, 2 as that of the end, and 0 uses it for
        // both.
        int32_t modus;
        int32_t jahr1;
        int32_t jahr2;
    };
    const Case cases[] = {
        {"01.10", "31.03", 1, 2016, 2017}, {"01.10", "31.03", 2, 2015, 2016}, {"01.10", "31.03", 0, 2016, 2016},
        {"01.01", "31.12", 1, 2016, 2016}, {"01.01", "31.12", 2, 2016, 2016}, {"01.01", "31.12", 0, 2016, 2016},
        {"01.10", "29.02", 1, 2016, 2017}, {"xx", "31.03", 1, 2016, 2016},
    };
    for (const Case& c : cases) {
        // The years differ only where the range crosses the new year: 01.10 to 31.03 does, 01.01
        // to 31.12 does not. An unreadable end such as xx leaves both at 2016.
        const auto jahre = bestimmeBereichsjahre("dd.MM", {c.erster, c.zweiter}, c.modus, 2016, false);
        EXPECT_EQ(jahre, std::make_pair(c.jahr1, c.jahr2)) << c.erster << "-" << c.zweiter << " mode " << c.modus;
    }

    const auto bereich = zerlegeDatumBereich("01.10-31.03", "-", "dd.MM", false, 2016, 1);
    EXPECT_EQ(bereich.first, DatumText("01.10.2016", "dd.MM.yyyy"));
    EXPECT_EQ(bereich.second, DatumText("31.03.2017", "dd.MM.yyyy"));
}
