/*
 * Checks the text formats: free strings, closed and open enumerations, yes fields, yes/no fields
 * and the factory that builds them from a format code. Each test turns a specification into a
 * definition and runs values through the helper Pruefung, whose pruefe gives 0 for a valid value
 * and 1 for an invalid one. Afterwards fehlerId and text describe the error of that last run.
 * Display settings passed in through darstellung change which spelling a field accepts, so some
 * definitions are tested with and without them.
 */
#include "rules_checks/FormatDefinitionString.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/FormatDefinitionFactory.h"
#include "rules_checks/FormatDefinitionJa.h"
#include "rules_checks/FormatDefinitionJaNein.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "test_support/FormatTestHilfe.h"

#include <gtest/gtest.h>

using namespace tarvelrules_33_0;
using namespace tarvelrules_33_0::testhilfe;

namespace {

// Stored keys, ended by nullptr instead of a count. The position ties each key to its name in
// MONATSNAMEN, so both lists must change together: "41" at index 12 belongs to "I.
// Kalendervierteljahr".
const char* const MONATE[] = {"01", "02", "03", "04", "05", "06", "07", "08",   "09",
                              "10", "11", "12", "41", "42", "43", "44", nullptr};
const char* const MONATSNAMEN[] = {"Januar",
                                   "Februar",
                                   "M\344rz",
                                   "April",
                                   "Mai",
                                   "Juni",
                                   "Juli",
                                   "August",
                                   "September",
                                   "Oktober",
                                   "November",
                                   "Dezember",
                                   "I. Kalendervierteljahr",
                                   "II. Kalendervierteljahr",
                                   "III. Kalendervierteljahr",
                                   "IV. Kalendervierteljahr",
                                   nullptr};
// The placeholders are filled when the error is reported: $Feld$ with the field path, which keeps
// its dollar signs, and $Feld.Wert$ with the rejected value.
const FormatVorgabeEnumeration ZEITRAUM{"Die im Feld '$Feld$' get\344tigte Eingabe '$Feld.Wert$' ist ung\374ltig.",
                                        MONATE, MONATSNAMEN, nullptr, nullptr};

}  // namespace

TEST(FormatDefinitionString, LengthLineBreakAndPattern) {
    Pruefung pruefung;
    // The leading -1 switches the minimum length check off. The 1 in third place is what getWert
    // reports as MinLaenge.
    const FormatDefinitionString text(FormatVorgabeString{-1, 45, 1, 45, nullptr, nullptr, false, false});
    EXPECT_EQ(pruefung.pruefe(text, std::string(45, 'a')), 0);
    EXPECT_EQ(pruefung.pruefe(text, std::string(46, 'a')), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringZuLang");
    EXPECT_EQ(pruefung.text(), "Das Feld '$/Anmeldungssteuern/Feld$' darf maximal 45 Zeichen enthalten.");

    // 45 characters with umlauts: code points count in UTF-8 forms, bytes otherwise.
    const std::string umlaute = std::string(40, 'a') + "\303\244\303\244\303\244\303\244\303\244";
    EXPECT_EQ(pruefung.pruefe(text, umlaute), 0);
    pruefung.encodingUTF8 = false;
    // The five umlauts take two bytes each, so the 45 characters are 50 bytes and break the limit
    // once bytes are counted.
    EXPECT_EQ(pruefung.pruefe(text, umlaute), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringZuLang");

    // With 11 characters the value is well within the limit, so the line break alone causes the
    // error. A lone carriage return counts as a line break too.
    EXPECT_EQ(pruefung.pruefe(text, "Zeile\nZeile"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringMitNewline");
    EXPECT_EQ(pruefung.text(), "Das Feld '$/Anmeldungssteuern/Feld$' darf keine Zeilenumbr\374che enthalten.");
    EXPECT_EQ(pruefung.pruefe(text, "a\rb"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringMitNewline");

    const FormatDefinitionString mitUmbruch(FormatVorgabeString{3, 10, 3, 10, nullptr, nullptr, true, false});
    // The line break counts towards the length: "a\nb" has exactly the 3 characters required, "ab"
    // has one too few.
    EXPECT_EQ(pruefung.pruefe(mitUmbruch, "a\nb"), 0);
    EXPECT_EQ(pruefung.pruefe(mitUmbruch, "ab"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringZuKurz");
    EXPECT_EQ(pruefung.text(), "Das Feld '$/Anmeldungssteuern/Feld$' muss mindestens 3 Zeichen enthalten.");

    const FormatDefinitionString ziffern(
        FormatVorgabeString{-1, 5, 1, 5, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false, false});
    EXPECT_EQ(pruefung.pruefe(ziffern, "123"), 0);
    EXPECT_EQ(pruefung.pruefe(ziffern, "12a"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringFalschesMuster");
    EXPECT_EQ(pruefung.text(), "Das Feld '$/Anmeldungssteuern/Feld$' darf nur Ziffern enthalten.");
    // A value matching the pattern is still tested for its length.
    EXPECT_EQ(pruefung.pruefe(ziffern, "123456"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringZuLang");
}

TEST(FormatDefinitionString, HintsOnlyRunAnswersWithoutReporting) {
    Pruefung pruefung;
    pruefung.nurPruefen = true;
    const FormatDefinitionString text(FormatVorgabeString{-1, 2, 1, 2, nullptr, nullptr, false, false});
    // The result still says invalid, but the log stays empty, so in such a run callers can rely on
    // the return value alone.
    EXPECT_EQ(pruefung.pruefe(text, "abc"), 1);
    EXPECT_TRUE(pruefung.protokoll.meldungen.empty());
}

TEST(FormatDefinitionString, ClosedEnumeration) {
    Pruefung pruefung;
    const FormatDefinitionString zeitraum(ZEITRAUM);
    EXPECT_EQ(pruefung.pruefe(zeitraum, "12"), 0);
    EXPECT_EQ(pruefung.pruefe(zeitraum, "13"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringFalschesMuster");
    EXPECT_EQ(pruefung.text(), "Die im Feld '$/Anmeldungssteuern/Feld$' get\344tigte Eingabe '13' ist ung\374ltig.");
    // Without the display setting only the stored keys are accepted, so a name from the second
    // list fails.
    EXPECT_EQ(pruefung.pruefe(zeitraum, "Januar"), 1);

    // The setting swaps the accepted spelling rather than adding one: "Januar" is now valid and
    // "01" is not.
    Pruefung anzeige(darstellung({{"KonvertiereEnumerationen", "j"}}));
    EXPECT_EQ(anzeige.pruefe(zeitraum, "Januar"), 0);
    EXPECT_EQ(anzeige.pruefe(zeitraum, "01"), 1);
    // The flag gives the direction: false turns display text into the stored key, true turns the
    // key into display text. Without the setting the text comes back unchanged.
    EXPECT_EQ(zeitraum.konvertiere("Januar", anzeige.konvertierung, false, nullptr), "01");
    EXPECT_EQ(zeitraum.konvertiere("01", anzeige.konvertierung, true, nullptr), "Januar");
    EXPECT_EQ(zeitraum.konvertiere("01", pruefung.konvertierung, true, nullptr), "01");

    EXPECT_EQ(zeitraum.vergleiche("12", "41"), -1);
    EXPECT_EQ(zeitraum.vergleiche("41", "12"), 1);
    // "99" is no key of the list and still compares as greater than the last key, so comparing
    // does not need valid values.
    EXPECT_EQ(zeitraum.vergleiche("99", "44"), 1);
    // The closing nullptr is not counted: 12 months and 4 quarters make 16.
    EXPECT_EQ(boost::any_cast<std::vector<std::string>>(zeitraum.getWert("EnumerationWerte")).size(), 16u);
    EXPECT_EQ(boost::any_cast<int32_t>(zeitraum.getWert("MaxLaenge")), -1);
}

TEST(FormatDefinitionString, OpenEnumerationCategoriesAndProperties) {
    Pruefung pruefung;
    const char* const werte[] = {"A", "B", nullptr};
    const FormatDefinitionString offen(FormatVorgabeOffeneEnumeration{3, werte});
    // The listed values are suggestions here. "XYZ" is not among them and passes, because only the
    // length limit of 3 is enforced.
    EXPECT_EQ(pruefung.pruefe(offen, "XYZ"), 0);
    EXPECT_EQ(pruefung.pruefe(offen, "WXYZ"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringZuLang");
    EXPECT_EQ(boost::any_cast<std::string>(offen.getWert("Feldtyp")), "NichtAbgeschlosseneEnumeration");
    // Letter case is ignored. A plain byte comparison would put "abc" after "ABD", since 'a' is 97
    // and 'A' is 65.
    EXPECT_EQ(offen.vergleiche("abc", "ABD"), -1);

    const char* const schluessel[] = {"Art", "Gruppe", nullptr};
    // A flat table with one row per value and one column per key. "B" has index 1, so with two
    // keys its row starts at 1 * 2 = 2, and "Gruppe" is entry 3, "g2".
    const char* const kategorien[] = {"a1", "g1", "a2", "g2"};
    const FormatDefinitionString mitKategorien(FormatVorgabeEnumeration{"x", werte, nullptr, schluessel, kategorien});
    EXPECT_EQ(mitKategorien.getKategorieWerte("B").at("Gruppe"), "g2");
    EXPECT_TRUE(mitKategorien.getKategorieWerte("C").empty());

    const FormatDefinitionString text(FormatVorgabeString{-1, 45, 1, 45, nullptr, nullptr, false, true});
    // An absent pattern and an unknown key both give an empty boost::any, so callers must test for
    // empty before casting.
    EXPECT_TRUE(text.getWert("Muster").empty());
    EXPECT_TRUE(text.getWert("Unbekannt").empty());
    EXPECT_EQ(boost::any_cast<int32_t>(text.getWert("MinLaenge")), 1);
    EXPECT_TRUE(text.isNoValueValidation());
    EXPECT_EQ(text.vergleiche("abc", "ABD"), -1);
    EXPECT_EQ(text.getDefaultWert(pruefung.meta, {}), "");
}

TEST(FormatDefinitionJa, TrueValueAndItsDisplayText) {
    Pruefung pruefung;
    const FormatDefinitionJa ja(FormatVorgabeJa{"1"});
    EXPECT_EQ(pruefung.pruefe(ja, "1"), 0);
    // " 1" shows that the value is compared as it stands, without trimming blanks.
    for (const char* falsch : {"0", "X", " 1"}) {
        EXPECT_EQ(pruefung.pruefe(ja, falsch), 1) << falsch;
        EXPECT_EQ(pruefung.fehlerId(), "feldJaFalsch");
    }
    EXPECT_EQ(pruefung.text(),
              "'$/Anmeldungssteuern/Feld$': Unzul\303\244ssiges Zeichen: Es darf nur '1' (f\303\274r Ja) eingetragen "
              "werden.");

    Pruefung anzeige(darstellung({{"WertWahr", "X"}}));
    // The display text replaces the stored value for checking, and the message names "X" instead
    // of "1".
    EXPECT_EQ(anzeige.pruefe(ja, "X"), 0);
    EXPECT_EQ(anzeige.pruefe(ja, "1"), 1);
    EXPECT_NE(anzeige.text().find("'X'"), std::string::npos);
    EXPECT_EQ(ja.konvertiere("X", anzeige.konvertierung, false, nullptr), "1");
    EXPECT_EQ(ja.konvertiere("1", anzeige.konvertierung, true, nullptr), "X");
    EXPECT_EQ(ja.konvertiere("1", pruefung.konvertierung, true, nullptr), "1");
    // A set and an empty field compare as equal, so this comparison cannot tell the two apart.
    EXPECT_EQ(ja.vergleiche("1", ""), 0);
}

TEST(FormatDefinitionJaNein, DisplayTextsAndOrder) {
    const FormatDefinitionJaNein jaNein(FormatVorgabeJaNein{"J", "N"});
    Pruefung anzeige(darstellung({{"WertWahr", "ja"}, {"WertFalsch", "nein"}}));
    EXPECT_EQ(anzeige.pruefe(jaNein, "ja"), 0);
    EXPECT_EQ(anzeige.pruefe(jaNein, "nein"), 0);
    // With display texts set, the stored "J" is no longer a valid input. It has to be converted
    // for display first.
    EXPECT_EQ(anzeige.pruefe(jaNein, "J"), 1);
    EXPECT_EQ(anzeige.fehlerId(), "feldJaNeinFalsch");
    EXPECT_EQ(anzeige.text(),
              "'$/Anmeldungssteuern/Feld$': Unzul\303\244ssiges Zeichen: Es darf nur 'ja' (f\303\274r Ja) "
              "oder 'nein' (f\303\274r Nein) eingetragen werden.");
    EXPECT_EQ(jaNein.konvertiere("ja", anzeige.konvertierung, false, nullptr), "J");
    EXPECT_EQ(jaNein.konvertiere("nein", anzeige.konvertierung, false, nullptr), "N");
    EXPECT_EQ(jaNein.konvertiere("N", anzeige.konvertierung, true, nullptr), "nein");

    EXPECT_EQ(jaNein.vergleiche("J", "N"), -1);
    EXPECT_EQ(jaNein.vergleiche("N", "J"), 1);
    EXPECT_EQ(jaNein.vergleiche("N", "N"), 0);
    EXPECT_EQ(boost::any_cast<int32_t>(jaNein.getWert("MaxLaenge")), 1);
}

TEST(FormatDefinitionFactory, CreatesByFormatCode) {
    const FormatVorgabeJa ja{"1"};
    const FormatVorgabeString text{-1, 5, 1, 5, nullptr, nullptr, false, false};
    EXPECT_EQ(createFormatDefinition(4, &ja)->getTyp(), 4);
    EXPECT_EQ(createFormatDefinition(1, &text)->getTyp(), 1);
    // A closed enumeration (code 7) reports the same type as a plain string (code 1), so getTyp
    // cannot separate them.
    EXPECT_EQ(createFormatDefinition(7, &ZEITRAUM)->getTyp(), 1);
    // An unknown code or a null specification yields a null pointer instead of an exception.
    // Callers must test the result before using it.
    EXPECT_EQ(createFormatDefinition(9, &ja), nullptr);
    EXPECT_EQ(createFormatDefinition(-1, &ja), nullptr);
    EXPECT_EQ(createFormatDefinition(1, nullptr), nullptr);
}
