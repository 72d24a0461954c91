/*
 * Tests the verifiers that the factory hands out for "Steuernummer" and "Bundessteuernummer",
 * mostly through the common interface and against sample definition data. Tables of value and
 * expected error id run through pruefeFaelle. Where a test needs other host data, mitLand91
 * exchanges the definition of that one Land, so that the otherwise valid number 9198012345674
 * meets one chosen condition. Conversions are compared as a pair of value and message, while
 * broken or missing host data must surface as exceptions.
 */
#include "vordefiniert/SteuernummerVerifier.h"
#include "rules_base/Matcher.h"
#include "rules_checks/FeldtypVordefiniertFactory.h"
#include "testing/FehlerText.h"
#include "testing/TestDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace tarvelrules_33_0;
using namespace tarvelrules_33_0::testhilfe;

namespace {

// Fetching the verifier by its type name makes these tests cover the factory's registration as
// well as the verifier itself.
const IFeldtypVordefiniert& steuernummer() { return FeldtypVordefiniertFactory::getFeldtyp("Steuernummer"); }
const IFeldtypVordefiniert& bundessteuernummer() {
    return FeldtypVordefiniertFactory::getFeldtyp("Bundessteuernummer");
}

// One table row: the value to verify and the error id expected for it, 0 meaning accepted.
struct Fall {
    std::string wert;
    int32_t id;
};

// EXPECT_EQ does not stop at a mismatch, so one run reports every wrong row, each with its value
// in quotes to make empty text visible. A null defdaten is passed on as it is, to test the check
// without definition data.
void pruefeFaelle(const IFeldtypVordefiniert& verifier, std::initializer_list<Fall> faelle,
                  IDefdatenSteuernummer* defdaten) {
    for (const Fall& fall : faelle) {
        EXPECT_EQ(verifier.verifiziere(fall.wert, defdaten), fall.id) << "'" << fall.wert << "'";
    }
}

// The shared data with Land 91 given another layout or procedure.
TestDefdatenSteuernummer mitLand91(TestFormatierung formatierung,
                                   TestPruefziffernverfahren verfahren = {"11er-Verfahren",
                                                                          {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}},
                                   Negativmuster negativmuster = {}) {
    // Each call starts from newly made sample data, so a changed Land 91 stays inside the calling
    // test. The default procedure accepts 9198012345674: 1*7 + 2*6 + 3*5 + 4*4 + 5*3 + 6*2 + 7*1 =
    // 84, 84 mod 11 = 7, and 11 - 7 = 4 is the last digit. The five leading zero factors keep the
    // tax office and the fifth digit out of the sum.
    TestDefdatenSteuernummer d = TestDefdatenSteuernummer::mitBeispieldaten();
    d.setzeLand(91, {"Nordland", std::move(formatierung), std::move(verfahren), std::move(negativmuster)});
    return d;
}

}  // namespace

// The rows also fix the order of the checks. 9198099912345 carries the digit its sum asks for (182
// mod 11 = 6, 11 - 6 = 5), so its 1004 can only come from the pattern. 9198099912346 has a wrong
// digit too and still gives 1004, so the patterns are judged before the check digit.
TEST(SteuernummerVerifier, FederalFormTaxOfficeDistrictAndNegativePatterns) {
    TestDefdatenSteuernummer defdaten = TestDefdatenSteuernummer::mitBeispieldaten();
    pruefeFaelle(steuernummer(),
                 {
                     {"9198012345674", 0},
                     {"919801234567", 1001},    // 12 digits
                     {"91980123456740", 1001},  // 14 digits
                     {"9198112345674", 1001},   // fifth digit 1
                     {"91980123456a4", 1001},
                     {"9199012345674", 1002},  // tax office unknown
                     {"9198000045674", 1003},  // district 000
                     {"9198099912345", 1004},  // never-valid district, right check digit
                     {"9198099912346", 1004},
                     {"9198012345675", 1005},
                 },
                 &defdaten);
    // Without definition data only the form counts.
    pruefeFaelle(steuernummer(), {{"9999000000000", 0}, {"9198112345674", 1001}, {"919801234567", 1001}}, nullptr);
}

// Each procedure gets a pair of numbers that differ in the last digit only, so the 1005 can have
// no cause but the check digit.
TEST(SteuernummerVerifier, EachProcedurePassesAndFails) {
    TestDefdatenSteuernummer defdaten = TestDefdatenSteuernummer::mitBeispieldaten();
    pruefeFaelle(steuernummer(),
                 {
                     {"9198012345674", 0},  // 11er-Verfahren
                     {"9198012345673", 1005},
                     {"2212034567899", 0},  // 11er-Verfahren-NRW
                     {"2212034567898", 1005},
                     {"3301012345674", 0},  // modifiziertes 11er-Verfahren
                     {"3301012345675", 1005},
                     {"4412012345670", 0},  // 2er-Verfahren
                     {"4412012345671", 1005},
                 },
                 &defdaten);
    // 11er-Verfahren with r = 1 would need the check digit 10: no digit passes.
    for (char c = '0'; c <= '9'; ++c) {
        // The twelve leading digits give 1*7 + 2*6 + 4*1 = 23, and 23 mod 11 = 1.
        EXPECT_EQ(steuernummer().verifiziere(std::string("919801200004") + c, &defdaten), 1005) << c;
    }
    // Only the name of the procedure is changed; with these factors the number would pass as
    // "11er-Verfahren". An unknown name is thus answered with 1005 and not with an exception.
    TestDefdatenSteuernummer unbekannt =
        mitLand91({3, 3, 4, "", "/", "/", ""}, {"12er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}});
    EXPECT_EQ(steuernummer().verifiziere("9198012345674", &unbekannt), 1005);
}

// The value is valid under the sample data, so the check gets as far as the broken part of the
// definition. The three cases are a factor list of 11 entries, a summand list of 11 entries beside
// 12 correct factors, and a pattern with an unclosed parenthesis.
TEST(SteuernummerVerifier, BrokenHostDataThrow) {
    const std::string wert = "9198012345674";
    TestDefdatenSteuernummer elfFaktoren =
        mitLand91({3, 3, 4, "", "/", "/", ""}, {"11er-Verfahren", {0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}});
    EXPECT_EQ(fehlerText([&] { steuernummer().verifiziere(wert, &elfFaktoren); }),
              "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    TestDefdatenSteuernummer elfSummanden = mitLand91(
        {3, 3, 4, "", "/", "/", ""}, {"2er-Verfahren", std::vector<int32_t>(12, 1), std::vector<int32_t>(11, 1)});
    EXPECT_EQ(fehlerText([&] { steuernummer().verifiziere(wert, &elfSummanden); }),
              "Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat nicht die erwartete Laenge 12.");
    TestDefdatenSteuernummer kaputtesMuster = mitLand91(
        {3, 3, 4, "", "/", "/", ""}, {"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}}, {{"9198(0", ""}});
    EXPECT_EQ(fehlerText([&] { steuernummer().verifiziere(wert, &kaputtesMuster); }),
              "Das Negativmuster \"9198(0\" hat eine ungueltige Syntax.");
}

// Layouts whose digits cannot describe the 13-digit federal form are broken host data: the check
// names the Land instead of reading digits that are not there; the conversion gives the message.
TEST(SteuernummerVerifier, LayoutThatCannotDescribeTheFederalFormIsBrokenHostData) {
    // A federal number is four tax-office digits, a 0 and eight more digits, the last being the
    // check digit. The second and third count of a layout must therefore add up to 7, as 3 + 4
    // does. {3, 0, 7} and {3, 8, -1} reach 7 as well, but with a count that is not positive, so
    // testing the sum alone would let them through.
    const TestFormatierung kaputt[] = {
        {1, 3, 4, "", "/", "/", ""},  // F = 1 would make a 12-digit federal number
        {5, 3, 4, "", "/", "/", ""}, {3, 0, 7, "", "/", "/", ""}, {3, 8, -1, "", "/", "/", ""},
        {3, 3, 3, "", "/", "/", ""}, {3, 9, 4, "", "/", "/", ""},
    };
    for (const TestFormatierung& formatierung : kaputt) {
        TestDefdatenSteuernummer defdaten = mitLand91(formatierung);
        const std::string fehler = fehlerText([&] { steuernummer().verifiziere("9198012345674", &defdaten); });
        EXPECT_NE(fehler.find("des Landes 91 "), std::string::npos) << fehler;
        // The backward conversion accepts only numbers that verify, so the same broken layout
        // makes it throw as well.
        EXPECT_THROW(steuernummer().konvertiereZurueck("9198012345674", &defdaten), std::runtime_error);
    }
    TestDefdatenSteuernummer einStellig = mitLand91({1, 3, 4, "", "/", "/", ""});
    // The text fits the one-digit layout, so the message is caused by the layout and not by a
    // typing mistake: 91, 8, 0 and 12345674 would make only 12 digits.
    EXPECT_EQ(steuernummer().konvertiere("8/123/45674@91", &einStellig),
              KonvertierungsErgebnis("8/123/45674@91", SteuernummerVerifier::MELDUNG_UNGUELTIG));
}

TEST(SteuernummerVerifier, MatcherErrorsCountAsNoMatch) {
    // A never-valid pattern that runs into the match limit on the value counts as not matching.
    const std::string grenze = "(([0-9]+)+)+\\D";
    const std::string wert = "9198012345674";
    const Pattern muster(grenze, true, 0);
    Matcher matcher(muster, wert);
    // Proves first that this pattern really makes the matcher throw on this value. If it merely
    // failed to match, the expectation below would hold without testing the error path, so ASSERT
    // ends the test here.
    ASSERT_THROW(matcher.matches(), std::runtime_error);
    TestDefdatenSteuernummer defdaten = mitLand91(
        {3, 3, 4, "", "/", "/", ""}, {"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}}, {{grenze, ""}});
    EXPECT_EQ(steuernummer().verifiziere(wert, &defdaten), 0);
    // A value that is not UTF-8 is no tax number, and no display form either.
    TestDefdatenSteuernummer beispiel = TestDefdatenSteuernummer::mitBeispieldaten();
    // An octal escape takes at most three digits, so \3440 is the byte \344 followed by the
    // character 0.
    EXPECT_EQ(steuernummer().verifiziere("9198\3440123456", &beispiel), 1001);
    EXPECT_EQ(steuernummer().konvertiere("198/\344/45674@91", &beispiel).second,
              SteuernummerVerifier::MELDUNG_UNGUELTIG);
}

TEST(SteuernummerVerifier, DisplayFormRoundTripForEveryLayout) {
    TestDefdatenSteuernummer defdaten = TestDefdatenSteuernummer::mitBeispieldaten();
    const struct {
        std::string anzeige;
        std::string bundesform;
    } faelle[] = {
        {"198/123/45674@91", "9198012345674"},
        {"12/3456/7899@22", "2212034567899"},
        {"N3301-12345-67-4@33", "3301012345674"},
        {"0 412 123 4567 0@44", "4412012345670"},
    };
    // The backward conversion is fed the result of the forward one, so each layout must restore
    // the typed text exactly, separators included. The tax office is filled up from the Land
    // number: 198 with Land 91 becomes 9198, 12 with Land 22 becomes 2212, and 3301 is already
    // complete. A 0 is then inserted as fifth digit.
    for (const auto& fall : faelle) {
        const KonvertierungsErgebnis hin = steuernummer().konvertiere(fall.anzeige, &defdaten);
        EXPECT_EQ(hin, KonvertierungsErgebnis(fall.bundesform, "")) << fall.anzeige;
        EXPECT_EQ(steuernummer().konvertiereZurueck(hin.first, &defdaten), KonvertierungsErgebnis(fall.anzeige, ""))
            << fall.anzeige;
    }
    // A second conversion of the same layout uses the cached pattern and gives the same answer.
    EXPECT_EQ(steuernummer().konvertiere("198/123/45674@91", &defdaten).first, "9198012345674");
}

// Problems in what a person typed give back the unchanged input with the message; a missing '@' or
// null definition data throw instead. So "198/123/45674@" is answered with a message, but
// "198/123/45674" with an exception.
TEST(SteuernummerVerifier, DisplayFormConversionFailures) {
    TestDefdatenSteuernummer defdaten = TestDefdatenSteuernummer::mitBeispieldaten();
    const std::string& meldung = SteuernummerVerifier::MELDUNG_UNGUELTIG;
    EXPECT_EQ(meldung, "Feld '$<fieldName>$': Sie haben eine ung\303\274ltige Steuernummer angegeben.");
    // For "298/123/45674@91" the three typed tax-office digits overlap the Land number: the first
    // must repeat the second digit of 91, and 2 does not.
    for (const std::string wert : {
             "198/123/45674@",    // '@' last
             "198/123/45674@ab",  // Land not a number
             "298/123/45674@91",  // tax-office digits disagree with the Land
             "98/123/45674@91",   // too short for the layout
             "198/123/4567@91",   // check digit missing
             "198/123/45674@77",  // Land unknown to the host
             "198-123-45674@91",  // other separators
         }) {
        EXPECT_EQ(steuernummer().konvertiere(wert, &defdaten), KonvertierungsErgebnis(wert, meldung)) << wert;
    }
    // Land 00 would leave a tax-office number of three digits.
    TestDefdatenSteuernummer land0 = TestDefdatenSteuernummer::mitBeispieldaten();
    land0.setzeLand(0, {"Nulland", {2, 4, 3, "", "/", "/", ""}, {"11er-Verfahren", std::vector<int32_t>(12, 1)}, {}});
    EXPECT_EQ(steuernummer().konvertiere("01/1234/5678@00", &land0),
              KonvertierungsErgebnis("01/1234/5678@00", meldung));

    EXPECT_EQ(fehlerText([&] { steuernummer().konvertiere("198/123/45674", &defdaten); }),
              "Der uebergebene String \"198/123/45674\" muss neben der Steuernummer in Oberflaechendarstellung, "
              "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    const std::string ohneDaten =
        "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
        "(IMetafeld::convert)";
    EXPECT_EQ(fehlerText([&] { steuernummer().konvertiere("198/123/45674@91", nullptr); }), ohneDaten);
    EXPECT_EQ(fehlerText([&] { steuernummer().konvertiereZurueck("9198012345674", nullptr); }), ohneDaten);
}

TEST(SteuernummerVerifier, BackwardConversionOnlyOfValidNumbers) {
    TestDefdatenSteuernummer defdaten = TestDefdatenSteuernummer::mitBeispieldaten();
    // The rejected value comes back unchanged, even when it is empty or not UTF-8, so a caller has
    // to look at the message to notice the failure.
    for (const std::string wert : {"9198012345675", "919801234567", "", "9198\344"}) {
        EXPECT_EQ(steuernummer().konvertiereZurueck(wert, &defdaten),
                  KonvertierungsErgebnis(wert, "Konvertiere nur g\303\274ltige Steuernummmern."))
            << wert;
    }
    EXPECT_EQ(SteuernummerVerifier::meldung(1003), SteuernummerVerifier::MELDUNG_UNGUELTIG);
    EXPECT_EQ(SteuernummerVerifier::meldung(0), "");
    // 301 is the id of "Bundessteuernummer" and lies outside 1001 to 1005, so it gets no text
    // here.
    EXPECT_EQ(SteuernummerVerifier::meldung(301), "");
}

// Every failure is reported as 301, whichever rule is broken. 9198012345674 is valid as a
// "Steuernummer" and fails here only because of its tax office.
TEST(BundessteuernummerVerifier, FederalTaxOfficeOnly) {
    TestDefdatenSteuernummer defdaten = TestDefdatenSteuernummer::mitBeispieldaten();
    pruefeFaelle(bundessteuernummer(),
                 {
                     {"9116012345674", 0},
                     {"9116012345675", 301},  // check digit
                     {"9198012345674", 301},  // another tax office
                     {"9116112345674", 301},  // fifth digit
                     {"911601234567", 301},
                     {"9116000045674", 301},  // district 000
                 },
                 &defdaten);
    // Without definition data every text passes.
    pruefeFaelle(bundessteuernummer(), {{"9116012345675", 0}, {"abc", 0}, {"", 0}}, nullptr);
    // Converts nothing.
    EXPECT_EQ(bundessteuernummer().konvertiere("9116012345674", &defdaten),
              KonvertierungsErgebnis("9116012345674", ""));
}

// The procedure of Land 91 is asked for the federal tax office 9116, which the pattern fixes.
TEST(BundessteuernummerVerifier, AsksForTheProcedureOfTaxOffice9116) {
    // Records the arguments of the latest request and then answers from the sample data, so the
    // verification runs to its normal end. Without a request the vector stays empty and the
    // comparison below fails.
    class Protokoll : public TestDefdatenSteuernummer {
    public:
        Protokoll() : TestDefdatenSteuernummer(mitBeispieldaten()) {}
        const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int32_t land, int32_t finanzamt,
                                                                         int32_t bezirk) override {
            gefragt = {land, finanzamt, bezirk};
            return TestDefdatenSteuernummer::getPruefziffernverfahren(land, finanzamt, bezirk);
        }
        std::vector<int32_t> gefragt;
    } defdaten;
    EXPECT_EQ(bundessteuernummer().verifiziere("9116012345674", &defdaten), 0);
    // The district 123 is digits six to eight of 9116 0 123 45674. The extra parentheses are
    // needed because the macro would otherwise split its arguments at the commas inside the
    // braces.
    EXPECT_EQ(defdaten.gefragt, (std::vector<int32_t>{91, 9116, 123}));
}
