/*
 * Tests the date and date range definitions: checking, conversion, published properties and
 * ordering. Tables of cases are run through a Pruefung object, which performs the check and keeps
 * the error id and text for the assertions. Message numbers are compared through the full text
 * they select, since the check itself returns only 0 or 1. Settings for the display form and the
 * year are given to Pruefung when it is constructed.
 */
#include "rules_checks/FormatDefinitionDatum.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/ValidationLogger.h"
#include "rules_checks/FormatDefinitionDatumBereich.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "test_support/FormatTestHilfe.h"
#include "testing/ProtokollLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace tarvelrules_33_0;
using namespace tarvelrules_33_0::testhilfe;

namespace {

// One row of a table: a descriptor, the value to check and the expected outcome.
struct Fall {
    FormatVorgabeDatum vorgabe;
    const char* wert;
    const char* fehlerId;  // "" when valid
    // Number of the expected message text, not the return value of the check; 0 marks a valid
    // value.
    int32_t id;
};

// Builds the expected message from the same text source as the check. The two flags must agree
// with the settings Pruefung uses, otherwise a different text would be selected.
std::string mitFormat(int32_t id, const std::string& platzhalter, const std::string& lesbar) {
    return replaceAll(replaceAll(waehleFormalenFehlertext(id, false, true), platzhalter, lesbar), "<fieldName>",
                      FELDPFAD);
}

// Builds a fresh definition for each row but shares one Pruefung, so a valid row after a failing
// one also shows that the old error id does not linger.
void pruefeFaelle(Pruefung& pruefung, const std::string& lesbar, std::initializer_list<Fall> faelle) {
    for (const Fall& fall : faelle) {
        const FormatDefinitionDatum definition(fall.vorgabe);
        const int32_t ergebnis = pruefung.pruefe(definition, fall.wert);
        EXPECT_EQ(pruefung.fehlerId(), fall.fehlerId) << fall.wert;
        EXPECT_EQ(ergebnis, fall.id == 0 ? 0 : 1) << fall.wert;
        // Texts 51 and 52 contain the pattern and need lesbar filled in; the other numbers used in
        // these tables need just the field name.
        if (fall.id == 51 || fall.id == 52) {
            EXPECT_EQ(pruefung.text(), mitFormat(fall.id, "<dateFormat>", lesbar)) << fall.wert;
        } else if (fall.id != 0) {
            EXPECT_EQ(pruefung.text(),
                      replaceAll(waehleFormalenFehlertext(fall.id, false, true), "<fieldName>", FELDPFAD))
                << fall.wert;
        }
    }
}

}  // namespace

// Separates the two kinds of failure: 18991231 is a real date that breaks the 1900 limit (52),
// while month 13, a missing digit, 29 February in a non-leap year and an empty value all count as
// format errors (51).
TEST(FormatDefinitionDatum, CreationDateFrom1900) {
    Pruefung pruefung;
    const FormatVorgabeDatum erstellung{"JJJJMMTT", true, 0};
    pruefeFaelle(pruefung, "JJJJMMTT",
                 {
                     {erstellung, "20161231", "", 0},
                     {erstellung, "20160229", "", 0},
                     {erstellung, "18991231", "datumFalsch", 52},
                     {erstellung, "20161331", "datumFormatFalsch", 51},
                     {erstellung, "2016123", "datumFormatFalsch", 51},
                     {erstellung, "20150229", "datumFormatFalsch", 51},
                     {erstellung, "", "datumFormatFalsch", 51},
                 });
}

TEST(FormatDefinitionDatum, LogsEachCheckThroughTheRunLoggerWhenDebugIsOn) {
    ProtokollLogger basis;
    ValidationLogger logger(basis);
    Pruefung pruefung;
    pruefung.logger = &logger;
    const FormatDefinitionDatum definition(FormatVorgabeDatum{"JJJJMMTT", true, 0});
    pruefung.pruefe(definition, "20161231");
    EXPECT_TRUE(basis.zeilen.empty());
    // Debug is switched on only after the ValidationLogger was built, so the second check shows
    // that the level is asked for each time and not fixed at construction. Exactly one line must
    // appear, as the first check wrote none.
    basis.debugAn = true;
    pruefung.pruefe(definition, "20161231");
    EXPECT_EQ(basis.zeilen, std::vector<std::string>{"debug: Validiere Datum <###> ."});
}

TEST(FormatDefinitionDatum, PartiallyKnownAndYearLessDates) {
    Pruefung pruefung;
    // The last number of each descriptor decides what may be zero: 1 allows an unknown day, 3 even
    // an all-zero date, and 0 refuses "00.12.2016". The third and fourth rows differ only in "dd"
    // against "d", which moves "0.12.2016" from a shape error (51) to text 60.
    pruefeFaelle(pruefung, "TT.MM.JJJJ",
                 {
                     {{"dd.MM.yyyy", false, 1}, "00.12.2016", "", 0},
                     {{"dd.MM.yyyy", false, 1}, "00.00.2016", "datumFalsch", 53},
                     {{"dd.MM.yyyy", false, 1}, "0.12.2016", "datumFormatFalsch", 51},
                     {{"d.MM.yyyy", false, 1}, "0.12.2016", "datumFalsch", 60},
                     {{"dd.MM.yyyy", false, 3}, "00.00.0000", "", 0},
                     {{"dd.MM.yyyy", false, 0}, "00.12.2016", "datumFormatFalsch", 51},
                 });
    pruefeFaelle(pruefung, "TT.MM", {{{"dd.MM", false, 0}, "29.02", "", 0}});
    // The same text and pattern as in the row above; only the year 2015 makes 29 February
    // impossible.
    Pruefung vz2015({}, ',', 2015);
    pruefeFaelle(vz2015, "TT.MM", {{{"dd.MM", false, 0}, "29.02", "datumFormatFalsch", 51}});
}

TEST(FormatDefinitionDatum, DisplayFormFromTheSettings) {
    // The display form now differs from the internal one in separator, range separator and order
    // of the parts.
    Pruefung pruefung(darstellung({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}}));
    const FormatVorgabeDatum datum{"dd.MM.yyyy", false, 0};
    // pruefe judges the display form, so the internal spelling "31.12.2016" is an error here.
    pruefeFaelle(pruefung, "JJJJ-MM-TT",
                 {{datum, "2016-12-31", "", 0}, {datum, "31.12.2016", "datumFormatFalsch", 51}});

    const FormatDefinitionDatum definition(datum);
    EXPECT_EQ(definition.konvertiere("31.12.2016", pruefung.konvertierung, true, nullptr), "2016-12-31");
    EXPECT_EQ(definition.konvertiere("2016-12-31", pruefung.konvertierung, false, nullptr), "31.12.2016");
    EXPECT_EQ(definition.konvertiere("", pruefung.konvertierung, false, nullptr), "");
    // A text that does not fit the display format is an error, never 1 January 1970.
    EXPECT_THROW(definition.konvertiere("31.12.2016", pruefung.konvertierung, false, nullptr), std::runtime_error);

    // Internally "-" joins the two dates, but in this display form it already separates year,
    // month and day, so the range has to switch to "/".
    const FormatDefinitionDatumBereich bereich(FormatVorgabeDatumBereich{"dd.MM.yyyy", false, "-", 0});
    EXPECT_EQ(bereich.konvertiere("01.01.2016-31.12.2016", pruefung.konvertierung, true, nullptr),
              "2016-01-01/2016-12-31");
    EXPECT_EQ(bereich.konvertiere("2016-01-01/2016-12-31", pruefung.konvertierung, false, nullptr),
              "01.01.2016-31.12.2016");
}

TEST(FormatDefinitionDatum, ReadableFormatPropertiesAndOrder) {
    EXPECT_EQ(FormatDefinitionDatum::lesbaresFormat("dd.MM.yyyy"), "TT.MM.JJJJ");
    // Single letters read the same as doubled ones.
    EXPECT_EQ(FormatDefinitionDatum::lesbaresFormat("d.M.yyyy"), "TT.MM.JJJJ");
    EXPECT_EQ(FormatDefinitionDatum::lesbaresFormat("yyyyMMdd"), "JJJJMMTT");

    // The descriptor uses the letters J and T; the getters must return the normalised pattern.
    const FormatDefinitionDatum datum(FormatVorgabeDatum{"JJJJMMTT", true, 2});
    EXPECT_EQ(datum.getDatumsformat(), "yyyyMMdd");
    EXPECT_EQ(boost::any_cast<std::string>(datum.getWert("Format")), "yyyyMMdd");
    EXPECT_EQ(boost::any_cast<std::string>(datum.getWert("TeilBekanntArt")), "MonatOptional");
    EXPECT_EQ(boost::any_cast<int32_t>(datum.getWert("MaxLaenge")), 8);
    // 7 lies outside the known range 0 to 3, so the property must be absent rather than hold a
    // wrong name.
    EXPECT_TRUE(FormatDefinitionDatum(FormatVorgabeDatum{"yyyy", true, 7}).getWert("TeilBekanntArt").empty());
    EXPECT_EQ(datum.vergleiche("20160101", "20161231"), -1);
    EXPECT_EQ(datum.vergleiche("20161231", "20160101"), 1);
    EXPECT_EQ(datum.vergleiche("20160101", "20160101"), 0);
    // Month and day are unknown here, and such a date sorts after the last day of the same year,
    // although its text would sort before it.
    EXPECT_EQ(datum.vergleiche("20160000", "20161231"), 1);
}

// Covers each error id of the range check, with two rows at the end that differ only in the mode
// for a range running over the turn of the year.
TEST(FormatDefinitionDatumBereich, RangesGiveTheirIds) {
    struct BereichFall {
        FormatVorgabeDatumBereich vorgabe;
        const char* wert;
        const char* fehlerId;
        int32_t id;
    };
    // The 1900 limit is on, which the row starting in 1899 needs; the rows without a year switch
    // it off.
    const FormatVorgabeDatumBereich bereich{"dd.MM.yyyy", true, "-", 0};
    Pruefung pruefung;
    const BereichFall faelle[] = {
        {bereich, "01.01.2016-31.12.2016", "", 0},
        {bereich, "31.12.2016-01.01.2016", "datumBereichNichtGueltig", 64},
        {bereich, "01.01.2016", "datumBereichTrennerFehlt", 63},
        {bereich, "01.01.2016-", "datumBereichFormatFalsch", 63},
        {bereich, "01.01.2016-32.12.2016", "datumBereichFormatFalsch", 63},
        {bereich, "01.01.1899-31.12.2016", "datumBereichDatumFalsch", 65},
        {{"dd.MM", false, "-", 1}, "01.10-31.03", "", 0},
        {{"dd.MM", false, "-", 0}, "01.10-31.03", "datumBereichNichtGueltig", 64},
    };
    for (const BereichFall& fall : faelle) {
        const FormatDefinitionDatumBereich definition(fall.vorgabe);
        EXPECT_EQ(pruefung.pruefe(definition, fall.wert), fall.id == 0 ? 0 : 1) << fall.wert;
        EXPECT_EQ(pruefung.fehlerId(), fall.fehlerId) << fall.wert;
    }
    const FormatDefinitionDatumBereich definition(bereich);
    // Repeats one failing row, because the loop compares ids only and the message text is still to
    // be checked.
    pruefung.pruefe(definition, "31.12.2016-01.01.2016");
    EXPECT_EQ(pruefung.text(), mitFormat(64, "<timeIntervalFormat>", "TT.MM.JJJJ-TT.MM.JJJJ"));

    EXPECT_EQ(boost::any_cast<std::string>(definition.getWert("Format")), "dd.MM.yyyy-dd.MM.yyyy");
    // Twice ten characters for the dates plus one for the separator.
    EXPECT_EQ(boost::any_cast<int32_t>(definition.getWert("MinLaenge")), 21);
    EXPECT_TRUE(definition.getWert("TeilBekanntArt").empty());
    // The same number under which createFormatDefinition builds a range.
    EXPECT_EQ(definition.getTyp(), 3);
    // The first range ends much later but starts one day earlier, and the start alone decides.
    EXPECT_EQ(definition.vergleiche("01.01.2016-31.12.2016", "02.01.2016-03.01.2016"), -1);
}
