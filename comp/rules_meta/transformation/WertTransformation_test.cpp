/*
 * Checks the conversions of field values by building a source and a target TestFeld from property
 * lists, sending a value through transformiereWert and comparing the resulting text or the error.
 * The transformations come from getWertTransformation, so the mapping from field type to instance
 * is exercised along the way. Numbers and dates run through tables of cases, the other types
 * through single expectations. The texts and numbers of the conversion kinds are pinned as well.
 */
#include "transformation/WertTransformation.h"

#include <gtest/gtest.h>

#include "test_support/TestFormularTabellen.h"

#include <stdexcept>

#include "test_support/TestFeld.h"
#include "transformation/WertTransformationen.h"

using namespace tarvelrules_33_0;
using testfeld::TestFeld;
using testformular::fehlerText;

namespace {

// n and m are separate because a sign change uses m only when n is 0. The fixed name "Kz81"
// reappears in the error text for an unsupported kind.
TestFeld zahlFeld(const std::string& typ, int32_t n, int32_t m, char trenner) {
    return TestFeld({{"Name", std::string("Kz81")},
                     {"Feldtyp", typ},
                     {"Nachkommastellen", n},
                     {"MaxNachkommastellen", m},
                     {"DezimalTrenner", trenner}});
}

// Also used with the type "String" to get a target that a date does not convert into.
TestFeld datumFeld(const std::string& typ, const std::string& format) {
    return TestFeld({{"Name", std::string("Datum")}, {"Feldtyp", typ}, {"Format", format}});
}

}  // namespace

// The numbers 6, 7 and 9 are written out on purpose of comparison with the named kinds: the test
// fails if a kind is renumbered, which matters because the number transformation uses the kinds 0
// to 2 directly as rounding modes.
TEST(KonvertierungTest, TextsOfTheKinds) {
    EXPECT_EQ(konvertierungsartAusText("runden"), Konvertierungsart::RUNDEN);
    // Upper and lower case make no difference when a text is read, but the underscores do:
    // "FOLGEJAHR" below is refused.
    EXPECT_EQ(konvertierungsartAusText("Abrunden_und_Vorzeichen_Wechsel"), 6);
    EXPECT_EQ(konvertierungsartAusText("RUNDEN_UND_VORZEICHEN_WECHSEL"), 7);
    EXPECT_EQ(konvertierungsartAusText(""), Konvertierungsart::NONE);
    EXPECT_EQ(konvertierungsartAusText("none"), Konvertierungsart::NONE);
    EXPECT_EQ(fehlerText([] { konvertierungsartAusText("FOLGEJAHR"); }),
              "Die Konvertierungsart 'FOLGEJAHR' wird nicht unterstuetzt.");
    EXPECT_EQ(konvertierungsartAlsText(9), "FOLGE_JAHR");
    EXPECT_EQ(fehlerText([] { konvertierungsartAlsText(12); }), "Unbekannte KovnertierungsArt.");
    EXPECT_EQ(fehlerText([] { getWertTransformation("Unbekannt"); }),
              "Der Feldtyp 'Unbekannt' wird nicht unterstuetzt.");
    // Compares addresses, not contents: both type names must lead to the same shared instance.
    EXPECT_EQ(&getWertTransformation("GeldBetragMitCent"), &getWertTransformation("Zahl"));
    // Kind 9, FOLGE_JAHR, is missing from the set, which is what separates ranges from single
    // dates.
    EXPECT_EQ(getWertTransformation("DatumBereich").getKonvertierungsarten(), (std::set<int32_t>{10, 11}));
}

TEST(WertTransformationTest, ConstantAndUnsupportedKinds) {
    const TestFeld quelle = zahlFeld("Zahl", 2, 2, '.');
    const TestFeld ziel = zahlFeld("Zahl", 2, 2, ',');
    const WertTransformation& zahl = getWertTransformation("Zahl");
    // The number transformation lacks kind 10, the constant still comes back.
    EXPECT_EQ(transformiereWert(zahl, "12.5", Konvertierung(std::string("K")), quelle, ziel), "K");
    // transformiereWert refuses the kind before any conversion and names the field; the expected
    // text includes the line break at its end.
    EXPECT_EQ(
        fehlerText([&] { transformiereWert(zahl, "1", Konvertierung(Konvertierungsart::TRUNCATE), quelle, ziel); }),
        "Die Konvertierungsart 'TRUNCATE' wird fuer das Feld 'Kz81' nicht unterstuetzt\n");
    // The direct call skips that check and reaches the default branch of the switch, hence another
    // message with the kind as a number.
    EXPECT_EQ(fehlerText([&] { zahl.transformiere("1", Konvertierung(Konvertierungsart::TRUNCATE), quelle, ziel); }),
              "Konvertierungsart '3' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
}

TEST(WertTransformationTest, Numbers) {
    struct Fall {
        int32_t art;
        std::string wert;
        std::string zielTyp;
        int32_t n;
        int32_t m;
        bool nullStattNegativ;
        std::string erwartet;
    };
    // The cases fix the direction of rounding: down means towards minus infinity, so -12.5 gives
    // -13, and up takes 12.1 to 13. In the combined kinds the rounding comes first, so 12.5
    // rounded down ends as -12. The case "1.250" has n = 0 and m = 4 and keeps its own decimals
    // without the trailing zero.
    const Fall faelle[] = {
        {Konvertierungsart::RUNDEN, "12.5", "Zahl", 2, 2, false, "13,00"},
        {Konvertierungsart::ABRUNDEN, "-12.5", "Zahl", 2, 2, false, "-13,00"},
        {Konvertierungsart::AUFRUNDEN, "12.1", "GeldBetragMitCent", 2, 2, false, "13,00"},
        {Konvertierungsart::RUNDEN_UND_VORZEICHEN_WECHSEL, "12.5", "Zahl", 2, 2, false, "-13,00"},
        {Konvertierungsart::ABRUNDEN_UND_VORZEICHEN_WECHSEL, "12.5", "Zahl", 0, 0, false, "-12"},
        {Konvertierungsart::VORZEICHEN_WECHSEL, "1.250", "Zahl", 0, 4, false, "-1,25"},
        {Konvertierungsart::VORZEICHEN_WECHSEL, "5", "Zahl", 2, 2, true, "0,00"},
        {Konvertierungsart::NONE, "12.5", "Zahl", 2, 2, false, "12,50"},
        {Konvertierungsart::NONE, "12", "Zahl", 2, 2, false, "12,00"},
        {Konvertierungsart::NONE, "-3", "Zahl", 1, 1, true, "0,0"},
        // A target that is no number takes no places.
        {Konvertierungsart::RUNDEN, "12.5", "String", 2, 2, false, "13"},
    };
    // The source's 3 places have no effect on the results, since the conversion takes only the
    // separator from the source.
    const TestFeld quelle = zahlFeld("Zahl", 3, 3, '.');
    for (const Fall& f : faelle) {
        // The separators differ between source and target, so every expected text with decimals
        // also proves the exchange of '.' for ','.
        const TestFeld ziel = zahlFeld(f.zielTyp, f.n, f.m, ',');
        EXPECT_EQ(transformiereWert(getWertTransformation("Zahl"), f.wert, Konvertierung(f.art, "", f.nullStattNegativ),
                                    quelle, ziel),
                  f.erwartet)
            << f.art << " " << f.wert;
    }
}

TEST(WertTransformationTest, Dates) {
    struct Fall {
        int32_t art;
        std::string wert;
        std::string quellFormat;
        std::string zielFormat;
        std::string erwartet;
    };
    // The first four cases cover the branches of the year change: a leap day moves to the 28th, an
    // ordinary day stays, 2015 is no leap year so its day is left alone, and the year 0000 is not
    // advanced. In the last case the day "xx" is never read, because the target format has none.
    const Fall faelle[] = {
        {Konvertierungsart::FOLGE_JAHR, "29.02.2016", "TT.MM.JJJJ", "TT.MM.JJJJ", "28.02.2017"},
        {Konvertierungsart::FOLGE_JAHR, "15.03.2016", "TT.MM.JJJJ", "TT.MM.JJJJ", "15.03.2017"},
        {Konvertierungsart::FOLGE_JAHR, "29.02.2015", "TT.MM.JJJJ", "TT.MM.JJJJ", "29.02.2016"},
        {Konvertierungsart::FOLGE_JAHR, "29.02.0000", "TT.MM.JJJJ", "TT.MM.JJJJ", "29.02.0000"},
        // The field formats write d and y.
        {Konvertierungsart::NONE, "15.03.2016", "dd.MM.yyyy", "yyyyMMdd", "20160315"},
        {Konvertierungsart::FOLGE_JAHR, "20160229", "yyyyMMdd", "dd.MM.yyyy", "28.02.2017"},
        {Konvertierungsart::NONE, "xx.03.2016", "dd.MM.yyyy", "MM.yyyy", "03.2016"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(transformiereWert(getWertTransformation("Datum"), f.wert, Konvertierung(f.art),
                                    datumFeld("Datum", f.quellFormat), datumFeld("Datum", f.zielFormat)),
                  f.erwartet)
            << f.wert;
    }
    // Into a target of another type the value stays.
    EXPECT_EQ(transformiereWert(getWertTransformation("Datum"), "15.03.2016", Konvertierung(),
                                datumFeld("Datum", "dd.MM.yyyy"), datumFeld("String", "")),
              "15.03.2016");
}

TEST(WertTransformationTest, DateValuesThatDoNotFitTheirFormatGiveRuntimeErrors) {
    const TestFeld quelle = datumFeld("Datum", "dd.MM.yyyy");
    const TestFeld ziel = datumFeld("Datum", "dd.MM.yyyy");
    const WertTransformation& datum = getWertTransformation("Datum");
    // "15.03" and "15.03.20" have room for day and month and fail only at the year, which needs 6
    // + 4 = 10 characters.
    for (const std::string wert : {"", "15.03", "15.03.20"}) {
        EXPECT_THROW(transformiereWert(datum, wert, Konvertierung(), quelle, ziel), std::runtime_error) << wert;
    }
    // The 'x' is noticed only because FOLGE_JAHR has to calculate with the year; NONE copies the
    // four characters without looking at them.
    EXPECT_THROW(transformiereWert(datum, "15.03.20x6", Konvertierung(Konvertierungsart::FOLGE_JAHR), quelle, ziel),
                 std::runtime_error);
    // Here the value is complete, but the source format has no year to give to a target that wants
    // one.
    EXPECT_THROW(transformiereWert(datum, "15.03.2016", Konvertierung(), datumFeld("Datum", "dd.MM"), ziel),
                 std::runtime_error);
    const TestFeld bereich = datumFeld("DatumBereich", "dd.MM.yyyy-dd.MM.yyyy");
    // The value has 16 characters against 21 in the format, so it fails on the total length before
    // it is split.
    EXPECT_THROW(
        transformiereWert(getWertTransformation("DatumBereich"), "01.01.2016-31.12", Konvertierung(), bereich, bereich),
        std::runtime_error);
}

TEST(WertTransformationTest, DateRanges) {
    const WertTransformation& bereich = getWertTransformation("DatumBereich");
    // The source format has 21 characters, so the halves start at 0 and 11 and the '-' is dropped.
    // The target has 17, so its '/' at index 8 goes between the results.
    EXPECT_EQ(transformiereWert(bereich, "01.01.2016-31.12.2016", Konvertierung(),
                                datumFeld("DatumBereich", "dd.MM.yyyy-dd.MM.yyyy"),
                                datumFeld("DatumBereich", "yyyyMMdd/yyyyMMdd")),
              "20160101/20161231");
    // The reverse case: 16 source characters split into 8 and 8 without a separator, and the blank
    // at index 10 of the target format is inserted.
    EXPECT_EQ(
        transformiereWert(bereich, "2016010120161231", Konvertierung(), datumFeld("DatumBereich", "yyyyMMddyyyyMMdd"),
                          datumFeld("DatumBereich", "dd.MM.yyyy dd.MM.yyyy")),
        "01.01.2016 31.12.2016");
    // The kind is refused before the value "x" is measured against its format.
    EXPECT_THROW(transformiereWert(bereich, "x", Konvertierung(Konvertierungsart::FOLGE_JAHR),
                                   datumFeld("DatumBereich", "dd.MM.yyyy-dd.MM.yyyy"),
                                   datumFeld("DatumBereich", "dd.MM.yyyy-dd.MM.yyyy")),
                 std::runtime_error);
}

TEST(WertTransformationTest, TextsFlagsAndEnumerations) {
    const TestFeld text({{"Name", std::string("Text")}, {"Feldtyp", std::string("String")}});
    // The two targets differ only in the flag, so the same text shows both ways of counting.
    const TestFeld utf8({{"Feldtyp", std::string("String")}, {"MaxLaenge", 3}, {"EncodingUTF8", true}});
    const TestFeld bytes({{"Feldtyp", std::string("String")}, {"MaxLaenge", 3}, {"EncodingUTF8", false}});
    // -1 means no maximum: read as unsigned it is 4294967295, which no text here reaches.
    const TestFeld ohneMaximum({{"Feldtyp", std::string("String")}, {"MaxLaenge", -1}});
    const WertTransformation& string = getWertTransformation("String");
    const Konvertierung truncate(Konvertierungsart::TRUNCATE);
    // "\303\244" is one character in two bytes, so the text has 4 characters but 5 bytes. Three
    // characters keep the "c", three bytes do not.
    EXPECT_EQ(transformiereWert(string, "\303\244bcd", truncate, text, utf8), "\303\244bc");
    EXPECT_EQ(transformiereWert(string, "\303\244bcd", truncate, text, bytes), "\303\244b");
    EXPECT_EQ(transformiereWert(string, "ab", truncate, text, bytes), "ab");
    EXPECT_EQ(transformiereWert(string, "abcdef", truncate, text, ohneMaximum), "abcdef");
    // The maximum of 3 is ignored without TRUNCATE.
    EXPECT_EQ(transformiereWert(string, "abcdef", Konvertierung(), text, bytes), "abcdef");

    const TestFeld ja({{"Name", std::string("Ja")}, {"Feldtyp", std::string("Ja")}, {"WertWahr", std::string("J")}});
    const TestFeld jaNein(
        {{"Feldtyp", std::string("JaNein")}, {"WertWahr", std::string("1")}, {"WertFalsch", std::string("2")}});
    const TestFeld jaNeinQuelle(
        {{"Feldtyp", std::string("JaNein")}, {"WertWahr", std::string("J")}, {"WertFalsch", std::string("N")}});
    EXPECT_EQ(transformiereWert(getWertTransformation("Ja"), "J", Konvertierung(), ja, jaNein), "1");
    // The same true value stays "J" here, because a "String" target has no flag values to map to.
    EXPECT_EQ(transformiereWert(getWertTransformation("Ja"), "J", Konvertierung(), ja, text), "J");
    EXPECT_EQ(transformiereWert(getWertTransformation("JaNein"), "N", Konvertierung(), jaNeinQuelle, jaNein), "2");
    // "X" is neither "J" nor "N" and passes unchanged.
    EXPECT_EQ(transformiereWert(getWertTransformation("JaNein"), "X", Konvertierung(), jaNeinQuelle, jaNein), "X");

    TestFeld enumeration({{"Name", std::string("Art")}, {"Feldtyp", std::string("Enumeration")}});
    // The key is the name of the target field, matching the "Name" of ziel below.
    enumeration.zuordnungen["Ziel"] = {{"01", "A"}};
    const TestFeld ziel({{"Name", std::string("Ziel")}, {"Feldtyp", std::string("Enumeration")}});
    const WertTransformation& werte = getWertTransformation("Enumeration");
    const Konvertierung zuordnung(Konvertierungsart::WERTE_ZUORDNUNG);
    EXPECT_EQ(transformiereWert(werte, "01", zuordnung, enumeration, ziel), "A");
    // "02" has no entry in the table and is kept.
    EXPECT_EQ(transformiereWert(werte, "02", zuordnung, enumeration, ziel), "02");
    // Without WERTE_ZUORDNUNG the existing entry for "01" is not used.
    EXPECT_EQ(transformiereWert(werte, "01", Konvertierung(), enumeration, ziel), "01");
    // "IBAN" stands for the predefined types, whose values are handed through.
    EXPECT_EQ(transformiereWert(getWertTransformation("IBAN"), "DE12", Konvertierung(), text, text), "DE12");
}
