/*
 * Fixes the behaviour of the settings store and of the conversions built on it. The later tests
 * build settings from key and value pairs and pass them to KonvertierungsInformation with a form
 * separator and a year. They cover rejected combinations, the neutral case without settings,
 * derived display formats and conversions in both directions. For texts without a year, the year
 * given to the constructor decides whether 29 February exists.
 */
#include "rules_checks/KonvertierungsInformation.h"
#include "darstellung/UngueltigeDarstellungsInformationException.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <utility>

using namespace tarvelrules_33_0;

namespace {

using Setting = std::pair<const char*, const char*>;

// Stores the pairs in info, so the result does not depend on the lifetime of the list. A repeated
// key would keep its last value.
DarstellungsInformation settings(std::initializer_list<Setting> werte) {
    DarstellungsInformation info;
    for (const Setting& wert : werte) {
        info.setWert(wert.first, wert.second);
    }
    return info;
}

// Order "TMJ", separator '.', range separator '-', optionally without leading zeros.
DarstellungsInformation deutsch(bool nullenOptional) {
    DarstellungsInformation info =
        settings({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    if (nullenOptional) {
        info.setWert("DatumNullenOptional", "j");
    }
    return info;
}

}  // namespace

TEST(DarstellungsInformation, ValuesByKeyAndField) {
    DarstellungsInformation info;
    EXPECT_EQ(info.getWert("WertWahr"), "null");
    info.setWert("WertWahr", "J");
    info.setWert("WertWahr", "Feld_0", "X");
    info.setWert("WertWahr", "Ja");
    EXPECT_EQ(info.getWert("WertWahr"), "Ja");
    EXPECT_EQ(info.getWert("WertWahr", "Feld_0"), "X");
    // Three calls leave two entries: "Ja" replaced "J" under the general key, while "Feld_0" has
    // an entry of its own.
    EXPECT_EQ(info.getEintraege().size(), 2u);
    try {
        info.setWert("", "x");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'x')");
    }
}

TEST(KonvertierungsInformation, RejectedSettings) {
    const std::string allOrNone =
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.";
    struct Case {
        // The list only refers to its elements. They live as long as cases, because the table is
        // initialised in place with braces.
        std::initializer_list<Setting> werte;
        std::string meldung;
    };
    // The rows depend on the order of the checks. A lone date separator gives a count of 1 and
    // fails the all-or-none rule; "DatumNullenOptional" alone gives 0, passes that rule and fails
    // for lack of a separator. An explicit "null" as decimal separator is rejected because it
    // counts as stored.
    const Case cases[] = {
        {{{"DatumTrenner", "."}}, allOrNone},
        {{{"DatumTrenner", "."}, {"DatumBereichTrenner", "."}, {"DatumReihenfolge", "TMJ"}},
         "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        {{{"DatumTrenner", ""},
          {"DatumBereichTrenner", "-"},
          {"DatumReihenfolge", "TMJ"},
          {"DatumNullenOptional", "j"}},
         "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {{{"DatumTrenner", ".."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
         "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {{{"DatumTrenner", " "}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}},
         "Datumstrenner darf nicht das Leerzeichen sein"},
        {{{"DatumTrenner", "."}, {"DatumBereichTrenner", ""}, {"DatumReihenfolge", "TMJ"}},
         "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "tmj"}},
         "Ungueltige Reihenfolge 'tmj' fuer Datumsbestandteile."},
        {{{"DatumNullenOptional", "ja"}}, "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {{{"DatumNullenOptional", "j"}}, "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {{{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation."},
        {{{"DezimalTrenner", "null"}}, "Ungueltiger Dezimaltrenner 'null' in Darstellungsinformation."},
    };
    for (const Case& c : cases) {
        try {
            KonvertierungsInformation(',', settings(c.werte), 2016);
            ADD_FAILURE() << c.meldung;
        } catch (const UngueltigeDarstellungsInformationException& e) {
            EXPECT_EQ(e.what(), c.meldung);
        }
    }
    // "n" has the same effect as no setting, so it is valid without a date separator.
    EXPECT_NO_THROW(KonvertierungsInformation(',', settings({{"DatumNullenOptional", "n"}}), 2016));
}

TEST(KonvertierungsInformation, WithoutSettingsNothingChanges) {
    const KonvertierungsInformation konv(',', DarstellungsInformation(), 2016);
    EXPECT_EQ(konv.getDatumsDarstellungsformat("dd.MM.yyyy"), "dd.MM.yyyy");
    // Nothing is parsed without settings, so a text that is no date passes unchanged.
    EXPECT_EQ(konv.datumZurInternenForm("kein Datum", "dd.MM.yyyy", false), "kein Datum");
    EXPECT_EQ(konv.datumZurDarstellungsform("31.12.2016", "dd.MM.yyyy", true), "31.12.2016");
    EXPECT_EQ(konv.datumBereichZurInternenForm("a-b", "dd.MM.yyyy", "-", 0), "a-b");
    EXPECT_EQ(konv.getMinDatumLaenge("dd.MM.yyyy"), 10);
    EXPECT_EQ(konv.getMaxDatumLaenge("dd.MM.yyyy"), 10);
    EXPECT_EQ(konv.getMaxDatumBereichLaenge("dd.MM.yyyy", "-"), 21);
    EXPECT_EQ(konv.getWertWahr(), "null");
    EXPECT_EQ(konv.getDezimalTrenner(), ',');
    EXPECT_TRUE(konv.isDezimalTrennerKomma());
    EXPECT_FALSE(konv.isDezimalTrennerGesetzt());
    EXPECT_FALSE(konv.isKonvertiereSteuernummer());
}

TEST(KonvertierungsInformation, FlagsAndDecimalSeparator) {
    // Form separator and setting differ here, which shows that the setting wins while
    // getFormDezimalTrenner still returns the form's own character.
    const KonvertierungsInformation konv('.',
                                         settings({{"DezimalTrenner", ","},
                                                   {"WertWahr", "ja"},
                                                   {"KonvertiereSteuernummer", "j"},
                                                   {"KonvertiereEnumerationen", "J"}}),
                                         2016);
    EXPECT_TRUE(konv.isDezimalTrennerKomma());
    EXPECT_TRUE(konv.isDezimalTrennerGesetzt());
    EXPECT_EQ(konv.getFormDezimalTrenner(), '.');
    EXPECT_EQ(konv.getWertWahr(), "ja");
    EXPECT_EQ(konv.getWertFalsch(), "null");
    EXPECT_TRUE(konv.isKonvertiereSteuernummer());
    // Capital "J" is not "j", so the flag stays off.
    EXPECT_FALSE(konv.isKonvertiereEnumerationen());
    // Settings of other kinds switch date conversion on, with the internal formats unchanged.
    EXPECT_EQ(konv.datumZurInternenForm("31.12.2016", "dd.MM.yyyy", false), "31.12.2016");
}

TEST(KonvertierungsInformation, DisplayFormats) {
    struct Case {
        std::initializer_list<Setting> werte;
        const char* intern;
        const char* anzeige;
    };
    // Second row: the order names a day, but MM.yyyy has none, so it is skipped. Third row: an
    // empty separator is a valid setting and joins the parts directly. Fourth row: optional zeros
    // shorten dd and MM to d and M.
    const Case cases[] = {
        {{{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}},
         "dd.MM.yyyy",
         "yyyy-MM-dd"},
        {{{"DatumTrenner", "/"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}, "MM.yyyy", "MM/yyyy"},
        {{{"DatumTrenner", ""}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}, "dd.MM.yyyy", "ddMMyyyy"},
        {{{"DatumTrenner", "."},
          {"DatumBereichTrenner", "-"},
          {"DatumReihenfolge", "TMJ"},
          {"DatumNullenOptional", "j"}},
         "yyyyMMdd",
         "d.M.yyyy"},
    };
    for (const Case& c : cases) {
        const KonvertierungsInformation konv(',', settings(c.werte), 2016);
        EXPECT_EQ(konv.getDatumsDarstellungsformat(c.intern), c.anzeige);
    }
}

TEST(KonvertierungsInformation, DateConversions) {
    const KonvertierungsInformation ohneNullen(',', deutsch(true), 2016);
    EXPECT_EQ(ohneNullen.datumZurInternenForm("5.3.2016", "yyyyMMdd", false), "20160305");
    // Optional zeros apply to input; output is still written with them, as 05.03.2016 and not
    // 5.3.2016.
    EXPECT_EQ(ohneNullen.datumZurDarstellungsform("20160305", "yyyyMMdd", false), "05.03.2016");
    // The short form d.M.yyyy has 8 characters, the widened dd.MM.yyyy has 10.
    EXPECT_EQ(ohneNullen.getMinDatumLaenge("yyyyMMdd"), 8);
    EXPECT_EQ(ohneNullen.getMaxDatumLaenge("yyyyMMdd"), 10);

    const KonvertierungsInformation iso(
        ',', settings({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "JMT"}}), 2016);
    EXPECT_EQ(iso.datumZurInternenForm("2016-12-31", "dd.MM.yyyy", false), "31.12.2016");
    EXPECT_EQ(iso.datumZurDarstellungsform("31.12.2016", "dd.MM.yyyy", false), "2016-12-31");
    // With teilbekannt true, the unknown day 00 survives the conversion and moves to the end with
    // the day.
    EXPECT_EQ(iso.datumZurDarstellungsform("00.12.2016", "dd.MM.yyyy", true), "2016-12-00");
    EXPECT_EQ(iso.datumZurInternenForm("0000-00-00", "dd.MM.yyyy", true), "00.00.0000");
    // The hyphen is both the internal range separator and the display's date separator. This
    // causes no clash, since display texts are split at the slash and internal ones, whose dates
    // use dots, at the hyphen.
    EXPECT_EQ(iso.datumBereichZurInternenForm("2016-01-01/2016-12-31", "dd.MM.yyyy", "-", 0), "01.01.2016-31.12.2016");
    EXPECT_EQ(iso.datumBereichZurDarstellungsform("01.01.2016-31.12.2016", "dd.MM.yyyy", "-", 0),
              "2016-01-01/2016-12-31");

    // Conversions parse strictly: a text that does not fit is an error, never 1 January 1970.
    EXPECT_THROW(iso.datumZurInternenForm("31.12.2016", "dd.MM.yyyy", false), std::runtime_error);
    EXPECT_THROW(iso.datumZurInternenForm("2016-02-30", "dd.MM.yyyy", false), std::runtime_error);
    EXPECT_THROW(iso.datumZurDarstellungsform("", "dd.MM.yyyy", false), std::runtime_error);
}

TEST(KonvertierungsInformation, YearlessDatesAndRanges) {
    const KonvertierungsInformation konv(',', deutsch(false), 2016);
    EXPECT_TRUE(konv.isStandardDatumsdarstellung("dd.MM"));
    EXPECT_FALSE(konv.isStandardDatumsdarstellung("dd.MM.yyyy"));
    // A final dot is allowed for, as in 24.12., hence 6 against the minimum of 5. A range then
    // takes 2 * 5 + 1 = 11 characters at least and 2 * 6 + 1 = 13 at most.
    EXPECT_EQ(konv.getMaxDatumLaenge("dd.MM"), 6);
    EXPECT_EQ(konv.getMinDatumLaenge("dd.MM"), 5);
    EXPECT_EQ(konv.getMinDatumBereichLaenge("dd.MM", "/"), 11);
    EXPECT_EQ(konv.getMaxDatumBereichLaenge("dd.MM", "/"), 13);
    EXPECT_EQ(konv.datumZurInternenForm("24.12.", "dd.MM", false), "24.12");
    EXPECT_EQ(konv.datumZurInternenForm("29.02", "dd.MM", false), "29.02");
    // 31.03 lies before 01.10, so the end precedes the start within one year. A year shifted by
    // the mode serves the parsing only and is absent from the result, because dd.MM has no year.
    EXPECT_EQ(konv.datumBereichZurInternenForm("01.10-31.03", "dd.MM", "/", 1), "01.10/31.03");
    // 29.02 is accepted because the end half keeps 2016; in 2017 the strict parse would throw.
    EXPECT_EQ(konv.datumBereichZurDarstellungsform("01.10/29.02", "dd.MM", "/", 2), "01.10-29.02");

    // 2015 is no leap year, so the yearless 29.02 that passed above with 2016 now throws.
    const KonvertierungsInformation keinSchaltjahr(',', deutsch(false), 2015);
    EXPECT_THROW(keinSchaltjahr.datumZurInternenForm("29.02", "dd.MM", false), std::runtime_error);
}
