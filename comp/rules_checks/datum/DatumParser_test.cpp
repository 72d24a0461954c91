/*
 * Checks the date code against fixed texts, formats and day numbers: splitting and parsing,
 * formatting, day-number limits, two-digit years and the completion of partial texts. Tables of
 * cases keep a text beside its format and expected result, and the streamed text names the failing
 * row. Tests that read the current year install a fixed clock, so their results do not change with
 * the calendar.
 */
#include "rules_checks/DatumParser.h"
#include "datum/DatumsFormat.h"
#include "rules_base/DatumBereichTeil.h"
#include "rules_checks/Tagesnummer.h"
#include "testing/FesteUhr.h"
#include "util/Clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvelrules_33_0;

namespace {

// Uses the throwing form, so a mistyped expected date fails the test instead of equalling
// UNGUELTIGE_TAGESNUMMER.
Tagesnummer tn(int32_t tag, int32_t monat, int32_t jahr) { return tagesnummerGeprueft(tag, monat, jahr); }

}  // namespace

// Covers a wrong separator, a format without one and a single part. Parts come back in format
// order, so yyyyMMdd starts with the year.
TEST(DatumParser, ZerlegeDatumNeedsTheFormatsSeparator) {
    EXPECT_EQ(zerlegeDatum("31.12.2016", "dd.MM.yyyy"), (std::vector<DatumsTeil>{{'d', 31}, {'M', 12}, {'y', 2016}}));
    EXPECT_TRUE(zerlegeDatum("31-12-2016", "dd.MM.yyyy").empty());
    EXPECT_EQ(zerlegeDatum("20161231", "yyyyMMdd"), (std::vector<DatumsTeil>{{'y', 2016}, {'M', 12}, {'d', 31}}));
    EXPECT_EQ(zerlegeDatum("12", "MM"), (std::vector<DatumsTeil>{{'M', 12}}));
    EXPECT_EQ(datumsMusterText("dd.MM.yyyy"), "([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4})");
}

// Shape tests: d takes one or two digits where dd needs exactly two, and the whole text must
// match, so a trailing blank or a ninth digit fails.
TEST(DatumParser, FitOfTextsToFormats) {
    struct Case {
        const char* text;
        const char* format;
        bool passt;
    };
    const Case cases[] = {
        {"5.3.2016", "d.M.yyyy", true},
        {"05.03.2016", "d.M.yyyy", true},
        {"5.3.2016", "dd.MM.yyyy", false},
        {"31.12.2016 ", "dd.MM.yyyy", false},
        {"2016123", "yyyyMMdd", false},
        {"201612310", "yyyyMMdd", false},
        {"2016", "yyyy", true},
        {"16", "yyyy", false},
        {"", "dd.MM.yyyy", false},
        {"ab.cd.efgh", "dd.MM.yyyy", false},
        {"12.2016", "MM.yyyy", true},
        {"24.12.", "dd.MM.", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passtZumFormat(DatumText(c.text, c.format)), c.passt) << c.text << " / " << c.format;
    }
}

// A format without day or month is filled up with 1 January. The rejected cases also pin the
// message, which tells a text that does not fit from one whose values are out of range.
TEST(DatumParser, StrictParse) {
    EXPECT_EQ(parseDatumGeprueft(DatumText("29.02.2016", "dd.MM.yyyy")), tn(29, 2, 2016));
    EXPECT_EQ(parseDatumGeprueft(DatumText("01.01.2000", "dd.MM.yyyy")), 2451545);
    EXPECT_EQ(parseDatumGeprueft(DatumText("18991231", "yyyyMMdd")), tn(31, 12, 1899));
    EXPECT_EQ(parseDatumGeprueft(DatumText("2016", "yyyy")), tn(1, 1, 2016));

    const char* const werteFalsch = "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungueltig.";
    const char* const passtNicht = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
    struct Case {
        const char* text;
        const char* format;
        const char* meldung;
    };
    // 20161331 fits the pattern, as the month group allows 00 to 19, and is refused by the range
    // check; 2016123 is a digit short and never gets that far.
    const Case cases[] = {
        {"31.02.2016", "dd.MM.yyyy", werteFalsch}, {"29.02.2015", "dd.MM.yyyy", werteFalsch},
        {"20161331", "yyyyMMdd", werteFalsch},     {"00.01.2016", "dd.MM.yyyy", werteFalsch},
        {"01.01.1399", "dd.MM.yyyy", werteFalsch}, {"2016123", "yyyyMMdd", passtNicht},
        {"abc", "dd.MM.yyyy", passtNicht},
    };
    for (const Case& c : cases) {
        try {
            parseDatumGeprueft(DatumText(c.text, c.format));
            // Reached when nothing was thrown; without it an accepted date would pass unnoticed.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.meldung) << c.text;
        }
    }
}

TEST(DatumParser, LenientParseAndTheStrictFormsWithYear) {
    EXPECT_EQ(parseDatum(DatumText("abc", "dd.MM.yyyy")), tn(1, 1, 1970));
    // Unlike abc, this text fits, so its own values are used and 31 February throws.
    EXPECT_THROW(parseDatum(DatumText("31.02.2016", "dd.MM.yyyy")), std::runtime_error);

    EXPECT_EQ(parseDatumMitVZ(DatumText("24.12", "dd.MM"), 2016), tn(24, 12, 2016));
    EXPECT_EQ(parseDatumMitVZ(DatumText("29.02", "dd.MM"), 2015), UNGUELTIGE_TAGESNUMMER);
    // A text that does not fit is no date, not 1 January 1970.
    EXPECT_EQ(parseDatumMitVZ(DatumText("abc", "dd.MM.yyyy"), 2016), UNGUELTIGE_TAGESNUMMER);

    // The text already has a year, so the given 2000 is ignored and only month and day are filled
    // in.
    EXPECT_EQ(parseDatumMitVorgabe(DatumText("2016", "yyyy"), DatumBereichTeil::ANFANG, 2000), tn(1, 1, 2016));
    EXPECT_EQ(parseDatumMitVorgabe(DatumText("2016", "yyyy"), DatumBereichTeil::ENDE, 2000), tn(31, 12, 2016));
    EXPECT_EQ(parseDatumMitVorgabe(DatumText("02.2016", "MM.yyyy"), DatumBereichTeil::ENDE, 2000), tn(29, 2, 2016));
    EXPECT_EQ(parseDatumMitVorgabe(DatumText("x", "yyyy"), DatumBereichTeil::ENDE, 2000), UNGUELTIGE_TAGESNUMMER);
}

// Output pads day and month to two digits even for d.M.yyyy, and keeps the closing separator of
// dd.MM.
TEST(DatumParser, FormatiereDatum) {
    EXPECT_EQ(formatiereDatum(tn(5, 3, 2016), "d.M.yyyy"), "05.03.2016");
    EXPECT_EQ(formatiereDatum(tn(5, 3, 2016), "dd.MM."), "05.03.");
    EXPECT_EQ(formatiereDatum(tn(5, 3, 2016), "yyyyMMdd"), "20160305");
    EXPECT_EQ(formatiereDatum(tn(5, 3, 2016), "yyyy-MM-dd"), "2016-03-05");
    EXPECT_EQ(formatiereDatum(tn(5, 3, 2016), "MM/yyyy"), "03/2016");
}

// Day numbers are Julian day numbers, 2451545 being 1 January 2000. The non-throwing form reports
// each bad date by the same marker value.
TEST(DatumParser, DayNumbers) {
    EXPECT_EQ(tagesnummer(1, 1, 2000), 2451545);
    EXPECT_EQ(tagesnummer(31, 4, 2016), UNGUELTIGE_TAGESNUMMER);
    EXPECT_EQ(tagesnummer(1, 1, 1399), UNGUELTIGE_TAGESNUMMER);
    EXPECT_EQ(tagesnummer(1, 13, 2016), UNGUELTIGE_TAGESNUMMER);
    EXPECT_EQ(tagesnummer(29, 2, 1900), UNGUELTIGE_TAGESNUMMER);
    EXPECT_EQ(tagesnummer(1, 3, 2016) - tagesnummer(28, 2, 2016), 2);
    // Round trips over both ends of the year range, a leap day and the default date.
    for (const Kalenderdatum d : {Kalenderdatum{1400, 1, 1}, Kalenderdatum{2016, 2, 29}, Kalenderdatum{9999, 12, 31},
                                  Kalenderdatum{1970, 1, 1}}) {
        const Kalenderdatum zurueck = zerlegeTagesnummer(tagesnummer(d.tag, d.monat, d.jahr));
        EXPECT_EQ(zurueck.jahr, d.jahr);
        EXPECT_EQ(zurueck.monat, d.monat);
        EXPECT_EQ(zurueck.tag, d.tag);
    }
    EXPECT_EQ(letzterTagDesMonats(tn(10, 2, 2016)), tn(29, 2, 2016));
    EXPECT_EQ(letzterTagText(DatumText("10.04.2016", "dd.MM.yyyy")), "30");
    EXPECT_TRUE(istSchaltjahr(2000));
    EXPECT_FALSE(istSchaltjahr(1900));
}

// With 2019 as the current year, 19 stays 2019, while 20 would be 2020, a year ahead, and drops to
// 1920.
TEST(DatumParser, TwoDigitYearsAndFixedPositionTest) {
    EXPECT_EQ(zweistelligesJahr(19, 2019), 2019);
    EXPECT_EQ(zweistelligesJahr(20, 2019), 1920);
    EXPECT_EQ(zweistelligesJahr(0, 2019), 2000);
    // The fixed clock makes aktuellesJahr return 2019, so 2019 % 100 = 19 has to map back to 2019.
    const testhilfe::FesteUhr uhr({2019, 6, 15, 12, 0, 0, 0});
    const quba::util::ClockOverride ueberschrieben(uhr);
    const int32_t jetzt = aktuellesJahr();
    EXPECT_EQ(zweistelligesJahr(jetzt % 100), jetzt);

    struct Case {
        const char* text;
        const char* format;
        bool gueltig;
    };
    // 290200 means 2000, a leap year, and 290201 means 2001, which is not. 29.02 has no year, so
    // February ends at 28. The text must be as long as the format, hence 2902200 fails.
    const Case cases[] = {
        {"290200", "ddMMyy", true},  {"290201", "ddMMyy", false},
        {"31.04", "dd.MM", false},   {"12", "MM", true},
        {"13", "MM", false},         {"29.02", "dd.MM", false},
        {"1a0200", "ddMMyy", false}, {"2902200", "ddMMyy", false},
        {"160229", "yyMMdd", true},  {"29022016", "ddMMyyyy", true},
        {"abc", "abc", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isGueltigesDatum(c.text, c.format, 2019), c.gueltig) << c.text << " / " << c.format;
    }
}

TEST(DatumParser, TheCurrentYearComesFromTheClock) {
    // In 1999 "20" and "00" lie in the 1900s, so 29 February 00 does not exist; in 2050 both
    // lie in the 2000s.
    struct Case {
        int32_t jahr;
        int32_t jahr20;
        bool schalttag00;
    };
    for (const Case c : {Case{1999, 1920, false}, Case{2050, 2020, true}}) {
        const testhilfe::FesteUhr uhr({c.jahr, 6, 15, 12, 0, 0, 0});
        const quba::util::ClockOverride ueberschrieben(uhr);
        EXPECT_EQ(aktuellesJahr(), c.jahr);
        EXPECT_EQ(zweistelligesJahr(20), c.jahr20) << c.jahr;
        EXPECT_EQ(isGueltigesDatum("290200", "ddMMyy"), c.schalttag00) << c.jahr;
    }
}

// An already doubled letter stays as it is when a format is lengthened, so dd.M. becomes dd.MM.
// with its day part untouched. A two-digit year yields no letter: ddMMyy gives d and M alone.
TEST(DatumsFormat, Analysis) {
    EXPECT_EQ(getTrenner("dd.MM.yyyy"), ".");
    EXPECT_EQ(getTrenner("yyyyMMdd"), "");
    EXPECT_TRUE(ohneJahr("dd.MM"));
    EXPECT_FALSE(ohneJahr("MM.yyyy"));
    EXPECT_EQ(kurzesFormat("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_EQ(langesFormat("d.M.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(langesFormat("dd.M."), "dd.MM.");
    EXPECT_EQ(zerlegeFormat("yyyy"), (std::vector<char>{'y'}));
    EXPECT_EQ(zerlegeFormat("yyyy-MM-dd"), (std::vector<char>{'y', 'M', 'd'}));
    EXPECT_EQ(zerlegeFormat("d.M.yyyy"), (std::vector<char>{'d', 'M', 'y'}));
    EXPECT_EQ(zerlegeFormat("ddMMyy"), (std::vector<char>{'d', 'M'}));
}

// Completion keeps text and format fitting each other. An existing year is left alone, and a
// separator already at the end is not doubled.
TEST(DatumText, Completion) {
    DatumText ohne("24.12", "dd.MM");
    ohne.ergaenzeJahr(2016);
    EXPECT_EQ(ohne, DatumText("24.12.2016", "dd.MM.yyyy"));
    DatumText mitPunkt("24.12.", "dd.MM.");
    mitPunkt.ergaenzeJahr(2016);
    EXPECT_EQ(mitPunkt, DatumText("24.12.2016", "dd.MM.yyyy"));
    DatumText mitJahr("24.12.2015", "dd.MM.yyyy");
    mitJahr.ergaenzeJahr(2016);
    EXPECT_EQ(mitJahr.text, "24.12.2015");

    DatumText textEndet("24.12.", "dd.MM");
    textEndet.gleicheTrennerAn();
    EXPECT_EQ(textEndet, DatumText("24.12.", "dd.MM."));
    DatumText formatEndet("24.12", "dd.MM.");
    formatEndet.gleicheTrennerAn();
    EXPECT_EQ(formatEndet, DatumText("24.12.", "dd.MM."));

    // Without a separator the parts are joined directly: month 12 gives 122016, then the last day
    // 31 gives 31122016.
    DatumText jahr("2016", "yyyy");
    jahr.ergaenzeMonatUndTag(DatumBereichTeil::ENDE);
    EXPECT_EQ(jahr, DatumText("31122016", "ddMMyyyy"));
    DatumText monat("02.2016", "MM.yyyy");
    monat.ergaenzeMonatUndTag(DatumBereichTeil::ENDE);
    EXPECT_EQ(monat, DatumText("29.02.2016", "dd.MM.yyyy"));
    DatumText anfang("02.2016", "MM.yyyy");
    anfang.ergaenzeMonatUndTag(DatumBereichTeil::ANFANG);
    EXPECT_EQ(anfang, DatumText("01.02.2016", "dd.MM.yyyy"));
}
