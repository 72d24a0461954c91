/*
 * Runs the field formatters on single values and checks two results together: the printed text and
 * the value beside the Kennzahl. Each case goes through formatiere, which builds a DataField and a
 * FieldContext, looks the formatter up by type name in the shared registry and calls format once.
 * The table test passes neither print data nor format state; the tests after it add the doubles
 * from DruckAttrappen.h where a formatter needs them, or a log double to see which lookups were
 * reported.
 */
#include "qubaqim2_print/Formatter.h"

#include <gtest/gtest.h>

#include "test_support/DruckAttrappen.h"

namespace quba::print2::businesslogic::formatter {
namespace {

// One row of the table, in the order of the braces. The format column serves numbers and dates
// alike, and erwartet and kzWert are separate because a formatter may print one text and store
// another, as with 24.12.2016 and 2412.
struct Fall {
    std::string typ;
    std::string wert;
    int nachkomma;
    std::string format;  // format text, or date format for dates
    std::string id;
    std::string zeitraum;
    std::string erwartet;
    std::string kzWert;
};

std::pair<std::string, std::string> formatiere(const Fall& f, plugin2::iface::IPrintDaten* daten = nullptr,
                                               FormatState* state = nullptr) {
    DataField feld;
    feld.identifier = f.id;
    feld.wert = f.wert;
    feld.formatName = f.typ;
    feld.formatText = f.format;
    // The one format column goes into both members, so a row need not say which of them its
    // formatter reads.
    feld.datumFormat = f.format;
    feld.nachkommastellen = f.nachkomma;
    // Only these two types get a predefined name here. Any other type handled by the Vordefiniert
    // formatter sees an empty one, which the EMail case below relies on.
    feld.vordefiniertName = f.typ == "Steuernummer" || f.typ == "DATUM_MMJJ" ? f.typ : "";
    const FieldContext kontext(&feld, state, f.zeitraum, daten);
    // A marker that no formatter produces: if it comes back, format left the Kennzahl value alone,
    // which is different from writing an empty text.
    std::string kz = "vorher";
    const std::string wert = FormatterRegistry::instance().lookup(f.typ).format(kontext, &kz);
    return {wert, kz};
}

TEST(Formatter, TabelleDerTypen) {
    // With 2 decimals a plain digit string counts cents, so 5 gives 0,05 and 100 gives 1,00, while
    // 100.00 already has its decimals and gives 100,00. The pattern ha/a/m splits from the right:
    // 12345 gives 1/23/45, and 123 is filled up to 0/01/23. For the range 01.07.2015-30.06.2016
    // under /x/0500703, the Kennzahl value is cut to the period: in 2016 it starts at 0101 and
    // ends at 3006, in 2017 nothing is left and keinWert results. Other identifiers keep all
    // digits of the range.
    const std::vector<Fall> faelle = {
        {"GeldBetragMitCent", "1234567.89", 2, "", "", "", "1.234.567,89", "1.234.567,89"},
        {"Zahl", "-1234", 0, "", "", "", "-1.234", "-1.234"},
        {"Zahl", "5", 2, "", "", "", "0,05", "0,05"},
        {"Zahl", "123456", 2, "", "", "", "1.234,56", "1.234,56"},
        {"Zahl", "999", 0, "", "", "", "999", "999"},
        {"Zahl", "1000", 0, "", "", "", "1.000", "1.000"},
        {"Zahl", "", 2, "", "", "", "0,00", "0,00"},
        {"Zahl", "0", 2, "", "", "", "0,00", "0,00"},
        {"Zahl", "100", 2, "", "", "", "1,00", "1,00"},
        {"Zahl", "100.00", 2, "", "", "", "100,00", "100,00"},
        {"Zahl", "-12", 0, "", "", "", "-12", "-12"},
        {"GeldBetragMitCent", "1234567,89", 2, "", "", "", "1.234.567,89", "1.234.567,89"},
        {"GeldBetragMitCent", "-12345678901.23", 2, "", "", "", "-12.345.678.901,23", "-12.345.678.901,23"},
        {"GeldBetragOhneCent", "+1234567890123", 0, "", "", "", "+1.234.567.890.123", "+1.234.567.890.123"},
        {"Zahl", "1234567890123456", 0, "", "", "", "1.234.567.890.123.456", "1.234.567.890.123.456"},
        {"Zahl", "12.5", 1, "", "", "", "12,5", "12,5"},
        // Values that are no number of the field's kind are printed as given.
        {"GeldBetragMitCent", "0.5", 2, "", "", "", "0.5", "0.5"},
        {"GeldBetragMitCent", "190.5", 2, "", "", "", "190.5", "190.5"},
        {"GeldBetragMitCent", "12,345", 2, "", "", "", "12,345", "12,345"},
        {"Zahl", "1a", 0, "", "", "", "1a", "1a"},
        {"Zahl", "1.234.567", 0, "", "", "", "1.234.567", "1.234.567"},
        {"Zahl", "1.", 0, "", "", "", "1.", "1."},
        {"Zahl", "-", 0, "", "", "", "-", "-"},
        {"Zahl", "+-5", 0, "", "", "", "+-5", "+-5"},
        {"Zahl", " 5", 0, "", "", "", " 5", " 5"},
        {"Zahl", ",50", 2, "", "", "", ",50", ",50"},
        {"Zahl", "12345", 0, "ha/a/m", "", "", "1/23/45", "1/23/45"},
        {"Zahl", "123", 0, "ha/a/m", "", "", "0/01/23", "0/01/23"},
        {"Zahl", "2016", 0, "JJJJ", "", "", "2016", "vorher"},
        {"Datum", "05", -1, "MM", "", "2016", "05.2016", "05.2016"},
        {"Datum", "24.12.", -1, "TT.MM.", "", "2016", "24.12.2016", "2412"},
        {"Datum", "20161224", -1, "JJJJMMTT", "", "", "24.12.2016", ""},
        {"Datum", "2016", -1, "JJJJMMTT", "", "", "2016", "2016"},
        {"Datum", "01.02.2016", -1, "", "", "", "01.02.2016", "01022016"},
        {"DatumBereich", "01.07.2015-30.06.2016", -1, "", "/x/0500703", "2016", "01.07.2015-30.06.2016", "01013006"},
        {"DatumBereich", "01.07.2015-30.06.2016", -1, "", "/x/0500703", "2017", "01.07.2015-30.06.2016", "keinWert"},
        {"DatumBereich", "01.07.2015-30.06.2016", -1, "", "/x/9999999", "2016", "01.07.2015-30.06.2016",
         "0107201530062016"},
        {"DatumBereich", "01.07.2015-xx.06.2016", -1, "", "/x/0500703", "2016", "01.07.2015-xx.06.2016",
         "01072015062016"},
        {"DatumBereich", "01.07.2015-30.06.2016", -1, "", "0500703", "2016", "01.07.2015-30.06.2016",
         "0107201530062016"},
        {"Ja", "true", -1, "", "/EUn/a", "", "ja", "ja"},
        {"Ja", "true", -1, "", "/X/a", "", "true", "true"},
        {"JaNein", "false", -1, "", "/ZMDO/Allgemeine_Daten/widerruf", "", "Nein", "Nein"},
        {"JaNein", "true", -1, "", "/EUn/b", "", "ja", "ja"},
        {"JaNein", "false", -1, "", "/X/b", "", "false", "false"},
        {"NichtAbgeschlosseneEnumeration", "Q", -1, "", "", "", "Q", "Q"},
        {"DATUM_MMJJ", "03/16", -1, "", "", "", "03/16", "0316"},
        {"Steuernummer", "9198011310010", -1, "", "", "", "9198011310010", "9198011310010"},
        {"Enumeration", "A", -1, "", "", "", "A", "A"},
    };
    for (const Fall& f : faelle) {
        const auto [wert, kz] = formatiere(f);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. The streamed
        // type, value and format identify the row, but not its identifier or period.
        EXPECT_EQ(wert, f.erwartet) << f.typ << " " << f.wert << " " << f.format;
        EXPECT_EQ(kz, f.kzWert) << f.typ << " " << f.wert << " " << f.format;
    }
}

TEST(Formatter, SteuernummerUndEnumerationMitDruckdaten) {
    test::DefdatenAttrappe defdaten;
    test::DruckdatenAttrappe daten;
    daten.defdaten = &defdaten;
    daten.oberflaeche["A"] = "Anzeige A";
    // The display form needs the defaults data reached through daten; the table row with the same
    // number but no print data stays unformatted. The Kennzahl value keeps the 13 digits in both
    // cases.
    const auto [nummer, kz] = formatiere({"Steuernummer", "9198011310010", -1, "", "", "", "", ""}, &daten);
    EXPECT_EQ(nummer, "9198/0113/1001/0");
    EXPECT_EQ(kz, "9198011310010");

    test::ZustandAttrappe zustand;
    const Fall enumeration{"Enumeration", "A", -1, "", "/x/E", "", "", ""};
    EXPECT_EQ(formatiere(enumeration, &daten, &zustand).first, "A");
    // Setting this variable in the block scope switches the same field from the stored A to its
    // display text. The call before it proves that print data and state alone are not enough.
    zustand.block->setStringVariable("oberflaechenwertDrucken", "");
    const auto [anzeige, gespeichert] = formatiere(enumeration, &daten, &zustand);
    EXPECT_EQ(anzeige, "Anzeige A");
    EXPECT_EQ(gespeichert, "A");
    // Without a print data view the stored value stands.
    EXPECT_EQ(formatiere(enumeration, nullptr, &zustand).first, "A");
}

TEST(Formatter, RegistryFaelltAufStringZurueck) {
    // Must exist before the first lookup, so that the level-4 lines counted below are kept.
    test::LogAttrappe log;
    const Formatter& unbekannt = FormatterRegistry::instance().lookup("Gibtsnicht");
    EXPECT_EQ(&unbekannt, &FormatterRegistry::instance().lookup("String"));
    EXPECT_TRUE(log.enthaelt(4, "Unbekanntes Feldformat: Gibtsnicht. Es wird das Feldformat 'String' verwendet."));
    // Equal addresses alone would also result if both spellings fell back to String. The count of
    // one after this, from Gibtsnicht, rules that out.
    EXPECT_EQ(&FormatterRegistry::instance().lookup("Laenderkuerzel"),
              &FormatterRegistry::instance().lookup("L\344nderk\374rzel"));
    EXPECT_EQ(log.anzahl(4), 1u);
    // With the empty predefined name the value is still printed, but the Kennzahl value is
    // overwritten with an empty text and the identifier /f is logged.
    const auto [wert, kz] = formatiere({"EMail", "a@b", -1, "", "/f", "", "", ""});
    EXPECT_EQ(wert, "a@b");
    EXPECT_EQ(kz, "");
    EXPECT_TRUE(log.enthaelt(4, "Illegales Feldformat f\374r VordefiniertFormatter: /f"));
}

// An octal escape takes at most three digits, so the 2 after \374 is a character of its own. The
// byte \374 is negative where char is signed, and must be dropped like the letter and the hyphen.
TEST(Formatter, DigitsOnly) { EXPECT_EQ(digitsOnly("a1\3742-3"), "123"); }

}  // namespace
}  // namespace quba::print2::businesslogic::formatter
