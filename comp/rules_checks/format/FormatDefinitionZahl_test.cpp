/*
 * Checks number and amount fields from the input value to the finished message. Tables of cases
 * pair a specification and a value with the expected error id and catalogue text, and pruefeFaelle
 * runs them through a Pruefung. Further tests cover the separators of form and display, message
 * encoding, properties and default values. The last two compare the hand-written number checks
 * with the patterns and the exact number type they stand in for.
 */
#include "rules_checks/FormatDefinitionZahl.h"
#include "pruefung/MusterPruefung.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "test_support/FormatTestHilfe.h"

#include <gtest/gtest.h>

using namespace tarvelrules_33_0;
using namespace tarvelrules_33_0::testhilfe;

namespace {

// The form's amounts: whole euros and euros with cents, each with and without sign.
constexpr FormatVorgabeZahl EURO{true, true, false, 13, 0, 0, -1, 1, 14, 14, 1, nullptr, nullptr};
// The length of 15 is the longest permitted value: 11 digits, the separator, 2 decimals and a
// sign. Without a sign it is 14.
constexpr FormatVorgabeZahl CENT{true, true, false, 11, 2, 2, -1, 4, 15, 15, 1, nullptr, nullptr};
constexpr FormatVorgabeZahl CENT_OHNE_VZ{false, true, false, 11, 2, 2, -1, 4, 14, 14, 1, nullptr, nullptr};
constexpr FormatVorgabeZahl EURO_OHNE_VZ{false, true, false, 13, 0, 0, -1, 1, 13, 13, 1, nullptr, nullptr};
// Forbids zero; otherwise the same as the unsigned whole amount.
constexpr FormatVorgabeZahl EURO_OHNE_NULL{false, false, false, 13, 0, 0, -1, 1, 13, 13, 1, nullptr, nullptr};
// The only specification here with value limits. Its minimum length of 2 already stops "9", so
// that value is reported as too short before the lower limit of 10 is looked at.
constexpr FormatVorgabeZahl ZAHL_BEGRENZT{false, true, false, 3, 0, 0, 2, 2, 3, 3, 0, "10", "500"};
// Digits before the separator are unlimited (-1), and one to three decimals are required.
constexpr FormatVorgabeZahl ZAHL_BIS_DREI{true, true, true, -1, 1, 3, -1, 1, -1, 20, 0, nullptr, nullptr};

// One table row. The two ids differ in kind: fehlerId names the error, while id picks the wording,
// so "zahlMitPlus" appears with 24, 25 and 37 depending on the specification. An id of 0 marks a
// valid value.
struct Fall {
    const FormatVorgabeZahl* vorgabe;
    const char* wert;
    const char* fehlerId;  // "" when valid
    int32_t id;            // formal error id of the message
};

// The catalogue text of the id with the placeholders a number message fills.
std::string erwarteterText(const FormatVorgabeZahl& v, int32_t id, const std::string& trenner) {
    // Fetches the UTF-8 text, so it only fits runs that have not switched encodingUTF8 off.
    std::string text = waehleFormalenFehlertext(id, false, true);
    text = replaceAll(text, "<decimalSeparatorInvalid>", trenner == "." ? "Kommata" : "Punkte");
    text = replaceAll(text, "<decimalSeparator>", trenner);
    text = replaceAll(text, "<zeros>", v.nachkommastellen > 0 ? std::string(v.nachkommastellen, '0') : "");
    text = replaceAll(text, "<numberOfDecimalPlaces>", toString(v.nachkommastellen));
    text = replaceAll(text, "<maxNumberOfDecimalPlaces>", toString(v.maxNachkommastellen));
    text = replaceAll(text, "<numberOfDigitsBeforeDecimalPoint>", toString(v.vorkommastellen));
    text = replaceAll(text, "<minLength>", toString(v.minLaengePruefung));
    // Text 6 reports the general limit of 15 digits and not the length of the field.
    text = replaceAll(text, "<maxLength>", id == 6 ? "15" : toString(v.maxLaengePruefung));
    text = replaceAll(text, "<minValue>", v.minWert == nullptr ? "" : v.minWert);
    text = replaceAll(text, "<maxValue>", v.maxWert == nullptr ? "" : v.maxWert);
    return replaceAll(text, "<fieldName>", FELDPFAD);
}

// One Pruefung serves all cases of a table. The check for an empty log after earlier failing cases
// holds only because each run starts with a fresh log.
void pruefeFaelle(Pruefung& pruefung, const std::string& trenner, std::initializer_list<Fall> faelle) {
    for (const Fall& fall : faelle) {
        const FormatDefinitionZahl definition(*fall.vorgabe);
        const int32_t ergebnis = pruefung.pruefe(definition, fall.wert);
        // Also covers valid values, for which the error id must be empty.
        EXPECT_EQ(pruefung.fehlerId(), fall.fehlerId) << fall.wert;
        if (fall.id == 0) {
            EXPECT_EQ(ergebnis, 0) << fall.wert;
            EXPECT_TRUE(pruefung.protokoll.meldungen.empty()) << fall.wert;
        } else {
            EXPECT_EQ(ergebnis, 1) << fall.wert;
            EXPECT_EQ(pruefung.text(), erwarteterText(*fall.vorgabe, fall.id, trenner)) << fall.wert;
        }
    }
}

}  // namespace

// Each row breaks one rule or sits right at its edge, and the expected id shows which test comes
// first. "-0" gives the signed-zero error where zero is allowed, but the zero error for the
// unsigned amount that forbids it.
TEST(FormatDefinitionZahl, ValuesWithCommaGiveTheIdsOfTheirKind) {
    Pruefung pruefung;
    // Two limits apply to digits: "1234567890123456" has 16 and exceeds the general 15, while
    // "12345678901234" has 14 and only exceeds the 13 allowed before the separator. "12.50" fails
    // as invalid characters, because the point is not this form's separator.
    pruefeFaelle(pruefung, ",",
                 {
                     {&EURO, "1234", "", 0},
                     {&EURO, "-1234", "", 0},
                     {&EURO, "0", "", 0},
                     {&EURO, "+5", "zahlMitPlus", 25},
                     {&EURO, "12,50", "zahlHatDezimalTrenner", 23},
                     {&EURO, "0012", "zahlHatFuehrendeNullen", 29},
                     {&EURO, "-0", "zahlNullEnthaeltVorzeichen", 26},
                     {&EURO, "12a", "zahlHatUngueltigeZeichen", 23},
                     {&EURO, "1 234", "zahlHatUngueltigeZeichen", 23},
                     {&EURO, "1234567890123456", "stelligkeitZuLang", 6},
                     {&EURO, "12345678901234", "zahlZuvieleVorkommastellen", 28},
                     {&CENT, "12,50", "", 0},
                     {&CENT, "-0,50", "", 0},
                     {&CENT, "12,5", "zahlFalscheAnzahlNachkommastellen", 35},
                     {&CENT, "12,505", "zahlFalscheAnzahlNachkommastellen", 35},
                     {&CENT, "12", "zahlOhneDezimalTrenner", 35},
                     {&CENT, "12.50", "zahlHatUngueltigeZeichen", 35},
                     {&CENT, "+1,00", "zahlMitPlus", 37},
                     {&CENT, "-0,00", "zahlNullEnthaeltVorzeichen", 38},
                     {&CENT, "012,00", "zahlHatFuehrendeNullen", 41},
                     {&CENT, "123456789012,00", "zahlZuvieleVorkommastellen", 40},
                     {&CENT_OHNE_VZ, "-5,00", "zahlMitVorzeichen", 36},
                     {&CENT_OHNE_VZ, "5,0", "zahlFalscheAnzahlNachkommastellen", 34},
                     {&EURO_OHNE_VZ, "-5", "zahlMitVorzeichen", 24},
                     {&EURO_OHNE_VZ, "+5", "zahlMitPlus", 24},
                     {&EURO_OHNE_VZ, "12,5", "zahlHatDezimalTrenner", 22},
                     {&EURO_OHNE_NULL, "-0", "zahlIstNull", 15},
                     {&EURO_OHNE_NULL, "0", "zahlIstNull", 15},
                     {&ZAHL_BEGRENZT, "10", "", 0},
                     {&ZAHL_BEGRENZT, "9", "zahlZuKurz", 18},
                     {&ZAHL_BEGRENZT, "501", "zahlZuGross", 21},
                     {&ZAHL_BEGRENZT, "1000", "zahlZuvieleVorkommastellen", 13},
                     {&ZAHL_BEGRENZT, "1,5", "zahlHatDezimalTrenner", 9},
                     {&ZAHL_BIS_DREI, "1,25", "", 0},
                     {&ZAHL_BIS_DREI, "1,2545", "zahlFalscheAnzahlNachkommastellen", 4},
                     {&ZAHL_BIS_DREI, "1", "zahlOhneDezimalTrenner", 4},
                 });
}

TEST(FormatDefinitionZahl, ValuesWithPointFollowTheSameRules) {
    // Here the point is the separator of the form itself, with no display setting involved. That
    // makes "12.50" valid for amounts with cents.
    Pruefung pruefung({}, '.');
    pruefeFaelle(pruefung, ".",
                 {
                     {&EURO, "+5", "zahlMitPlus", 25},
                     {&EURO, "12.50", "zahlHatDezimalTrenner", 23},
                     {&EURO, "0012", "zahlHatFuehrendeNullen", 29},
                     {&EURO, "-0", "zahlNullEnthaeltVorzeichen", 26},
                     {&CENT, "12.50", "", 0},
                     {&CENT, "12.5", "zahlFalscheAnzahlNachkommastellen", 35},
                     {&EURO_OHNE_VZ, "-5", "zahlMitVorzeichen", 24},
                 });
}

TEST(FormatDefinitionZahl, DisplaySeparatorFromTheSettingsDecides) {
    // Form separator ',' shown as '.': the messages name commas as invalid.
    Pruefung pruefung(darstellung({{"DezimalTrenner", "."}}), ',');
    // The display separator decides what may be entered, so the form's own comma is rejected. The
    // failing case must stay last, since the next line reads the message of the latest run.
    pruefeFaelle(pruefung, ".", {{&CENT, "12.50", "", 0}, {&CENT, "12,50", "zahlHatUngueltigeZeichen", 35}});
    EXPECT_NE(pruefung.text().find("Kommata"), std::string::npos);

    const FormatDefinitionZahl cent(CENT);
    // true converts from the form to the display, false back again.
    EXPECT_EQ(cent.konvertiere("1234,56", pruefung.konvertierung, true, nullptr), "1234.56");
    EXPECT_EQ(cent.konvertiere("1234.56", pruefung.konvertierung, false, nullptr), "1234,56");
    // Without the setting there is nothing to swap, and the amount keeps its comma.
    const Pruefung ohneEinstellung;
    EXPECT_EQ(cent.konvertiere("1234,56", ohneEinstellung.konvertierung, true, nullptr), "1234,56");
}

TEST(FormatDefinitionZahl, MessagesAreIso885915UnlessTheFormIsUtf8) {
    Pruefung pruefung;
    // The expected texts below therefore hold each umlaut as a single byte, such as \344, where
    // UTF-8 would need two.
    pruefung.encodingUTF8 = false;
    const FormatDefinitionZahl euro(EURO);
    pruefung.pruefe(euro, "+5");
    EXPECT_EQ(pruefung.text(),
              "Feld '$/Anmeldungssteuern/Feld$': Unzul\344ssiges Vorzeichen. Der Betrag 0 sowie "
              "positive Betr\344ge m\374ssen ohne Vorzeichen eingetragen werden.");
    const FormatDefinitionZahl cent(CENT);
    pruefung.pruefe(cent, "12,5");
    EXPECT_EQ(pruefung.text(),
              "Feld '$/Anmeldungssteuern/Feld$': Geldbetr\344ge m\374ssen vom Format '0,00' oder "
              "'-0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte sind nicht "
              "zul\344ssig.");
    // The log holds the message of the last run, the one for "12,5".
    const auto& meldung = pruefung.protokoll.meldungen.at(0);
    EXPECT_EQ(meldung.regel, "formalePruefung");
    EXPECT_EQ(meldung.kategorie, 1);
    EXPECT_EQ(meldung.anzahlFelder, 1u);
}

TEST(FormatDefinitionZahl, HintsOnlyRunReportsNothing) {
    Pruefung pruefung;
    pruefung.nurPruefen = true;
    // The violation still shows in the return value, although nothing is logged.
    EXPECT_EQ(pruefung.pruefe(FormatDefinitionZahl(EURO), "+5"), 1);
    EXPECT_TRUE(pruefung.protokoll.meldungen.empty());
}

TEST(FormatDefinitionZahl, PropertiesDefaultValueAndOrder) {
    const FormatDefinitionZahl euro(EURO);
    const FormatDefinitionZahl cent(CENT);
    // any_cast throws if the stored type differs, so these lines fix the type of each property as
    // well as its value.
    EXPECT_EQ(boost::any_cast<std::string>(euro.getWert("Feldtyp")), "GeldBetragOhneCent");
    EXPECT_EQ(boost::any_cast<std::string>(cent.getWert("Feldtyp")), "GeldBetragMitCent");
    EXPECT_EQ(boost::any_cast<std::string>(FormatDefinitionZahl(ZAHL_BEGRENZT).getWert("Feldtyp")), "Zahl");
    EXPECT_EQ(boost::any_cast<int32_t>(cent.getWert("MaxLaenge")), 15);
    EXPECT_EQ(boost::any_cast<int32_t>(cent.getWert("Nachkommastellen")), 2);
    EXPECT_EQ(boost::any_cast<bool>(cent.getWert("Vorzeichen")), true);
    // An unlimited count is not published as -1; the property is missing.
    EXPECT_TRUE(FormatDefinitionZahl(ZAHL_BIS_DREI).getWert("Vorkommastellen").empty());
    EXPECT_TRUE(cent.getWert("Unbekannt").empty());

    const MetaDaten meta(',', 2016);
    // The separator comes from the form unless the display settings name another one.
    EXPECT_EQ(cent.getDefaultWert(meta, {}), "0,00");
    EXPECT_EQ(cent.getDefaultWert(meta, darstellung({{"DezimalTrenner", "."}})), "0.00");
    EXPECT_EQ(euro.getDefaultWert(meta, {}), "0");

    // Text order would put "10" before "9".
    EXPECT_EQ(euro.vergleiche("10", "9"), 1);
    EXPECT_EQ(euro.vergleiche("9", "10"), -1);
    // Comma and point are both read as the separator, and trailing zeros do not matter.
    EXPECT_EQ(euro.vergleiche("1,50", "1.5"), 0);
}

// The hand-written number forms answer as the number patterns do, in both encodings.
TEST(Zahlform, AnswersAsThePatternOfTheSameForm) {
    // One parameter set for passtZahlform with the pattern it must equal. pflicht makes the
    // separator and decimals compulsory; min and max bound the number of decimals after a
    // separator.
    struct Form {
        bool plus;
        char t;
        bool pflicht;
        std::size_t min, max;
        const char* muster;
    };
    // Stands for no upper bound on the decimals, as '+' does in the patterns.
    constexpr std::size_t OFFEN = std::string::npos;
    const Form formen[] = {
        {true, '.', false, 1, OFFEN, "[+][0-9]+(\\.[0-9]+)?"},
        {true, ',', false, 1, OFFEN, "[+][0-9]+(,[0-9]+)?"},
        {false, '.', false, 1, OFFEN, "[-]?[0-9]+(\\.[0-9]+)?"},
        {false, ',', false, 1, OFFEN, "[-]?[0-9]+(,[0-9]+)?"},
        {false, ',', true, 2, 2, "[-]?[0-9]+,[0-9]{2}"},
        {false, '.', false, 0, 3, "[-]?[0-9]+(\\.[0-9]{0,3})?"},
        {false, ',', true, 1, 3, "[-]?[0-9]+,[0-9]{1,3}"},
    };
    // Mostly near misses: doubled signs, several separators, blanks, a trailing line break and
    // bytes outside ASCII. "12." separates the forms: it passes where zero decimals are allowed
    // after the separator and fails where at least one is needed.
    const char* werte[] = {"",      "0",    "12",  "-12",      "+12",   "-",        "+",     "12,",    "12.",
                           ",5",    ".5",   "1,5", "1.5",      "1,55",  "1.55",     "1,555", "1.5555", "-1,55",
                           "+1,55", "+1.5", "--1", "-+1",      "1,5,5", "1.5.5",    "1,5.5", " 1",     "1 ",
                           "1\n",   "a1",   "1a",  "\xc3\xa9", "1\xff", "\xd9\xa3", "+-1",   "00,00",  "12,3a"};
    for (const Form& f : formen) {
        for (const char* w : werte) {
            for (const bool utf : {false, true}) {
                // FormatDefinitionZahl::pruefe uses either the hand-written check or the patterns,
                // depending on the size of the counts. If the two disagreed, the same value could
                // be judged differently by two specifications.
                EXPECT_EQ(passtZahlform(w, f.plus, f.t, f.pflicht, f.min, f.max), passtGanz(f.muster, w, utf))
                    << f.muster << " '" << w << "' utf " << utf;
            }
        }
    }
}

// The zero test of the number check answers as the exact number of the value does.
TEST(Zahlform, ZeroTestAnswersAsTheNumberValue) {
    // All values have the number form, which istNullInZahlform requires. They place the only
    // non-zero digit first, last or behind the separator, and include zeros of several lengths
    // with and without a sign.
    const char* werte[] = {"0",    "-0",    "00",   "0,0",   "0.00", "-0,000", "000000000000000", "1",
                           "-1",   "10",    "0,01", "-0.01", "0,10", "9",      "100000000000000", "0,000000000000001",
                           "5,00", "-00,0", "0009", "90",    "0.5"};
    for (const char* w : werte) {
        // RationalNumber serves as the reference: "-0,000" must equal 0, while "0,000000000000001"
        // must not.
        EXPECT_EQ(istNullInZahlform(w), RationalNumber(w) == RationalNumber(0)) << w;
    }
}
