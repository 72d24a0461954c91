/*
 * These tests drive the validator through its public calls and compare what arrives in the result
 * object and in a recording logger. They cover the building on first need, the logging and
 * rethrowing of failures, the passing on of findings while debug logging is on, the character
 * encoding of messages, and a block read from XML. Most runs use the shared validator with the
 * fixed day from the test support; tests about the building create their own.
 */
#include "form_pemox_2016/QZValidator_quba_pemox_2016.h"

#include "rules_meta/KXMLReader.h"
#include "rules_meta/XMLReaderErgebnis.h"
#include "test_support/FormularTestHilfen.h"
#include "testing/KXMLTestHilfen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quba_pemox_2016::test {
namespace {

// A logger whose error level can be switched off.
class StillerLogger : public testhilfe::ProtokollLogger {
public:
    // Starts as true so that the logger reports errors unless a test turns them off.
    bool fehlerAn = true;
    bool isErrorEnabled() const override { return fehlerAn; }
};

TEST(QZValidator, GetPropertyBautNichts) {
    // A new object is needed, since the shared validator may already have been built by another
    // test.
    QZValidator_quba_pemox_2016 v;
    EXPECT_EQ(boost::any_cast<std::string>(v.getProperty("Datenart")),
              boost::any_cast<std::string>(Meta_quba_pemox_2016::getProperty("Datenart")));
    EXPECT_FALSE(v.istInitialisiert());
    // Keys are case-sensitive: "Datenart" is found, "datenart" throws, and even the failed lookup
    // builds nothing.
    EXPECT_THROW(v.getProperty("datenart"), std::runtime_error);
    EXPECT_FALSE(v.istInitialisiert());
}

TEST(QZValidator, GetMetaGibtEinObjekt) {
    QZValidator_quba_pemox_2016 v;
    const IMetaDatenartVZApp& meta = v.getMeta();
    EXPECT_TRUE(v.istInitialisiert());
    EXPECT_EQ(&meta, &v.getMeta());
    // Comparing addresses shows that separate validators hand out the same metadata object and not
    // equal copies.
    EXPECT_EQ(&meta, &Meta_quba_pemox_2016::getInstance());
    EXPECT_EQ(&meta, &validator().getMeta());
}

// Rule kind 7 is refused by the full and the partial run, the latter even without relevant
// fields; the debug log still gets the test case, the error log the failure.
TEST(QZValidator, FehlschlagMitDebugSchreibtDenTestfallUndDenFehler) {
    DatenImpl daten;
    fuelle(daten, blockA());
    ValidierungsModus m = modus(7);
    // The first pass makes the full run, the second the partial run, each with a fresh result and
    // logger so that the counts below belong to one call.
    for (bool teil : {false, true}) {
        ErgebnisFacade ergebnis;
        StillerLogger logger;
        logger.debugAn = true;
        const IdentifierPtrSet keine;
        EXPECT_THROW(teil ? validator().check(daten, keine, {}, ergebnis, m, logger)
                          : validator().checkAll(daten, {}, ergebnis, m, logger),
                     std::runtime_error);
        const std::string methode = teil ? "check" : "checkAll";
        std::size_t testfaelle = 0;
        bool fehlerZeile = false;
        for (const std::string& z : logger.zeilen) {
            // rfind with position 0 matches only at the start of the line, so this is a prefix
            // test.
            if (z.rfind("debug: Validierungsergebnis (", 0) == 0 && z.find("<Testfall") != std::string::npos) {
                ++testfaelle;
                EXPECT_NE(z.find("methodName=\"" + methode + "\""), std::string::npos) << z;
            }
            // The method name in the error line must be that of the call made, and the text after
            // it is the message of the exception.
            if (z == "error: Unerwarteter Fehler in Validator_quba_pemox_2016::" + methode +
                         "(): Regelart 7 wird nicht unterstuetzt.") {
                fehlerZeile = true;
            }
        }
        // Exactly one is expected, so a test case written twice on the failure path would be
        // noticed.
        EXPECT_EQ(testfaelle, 1u) << methode;
        EXPECT_TRUE(fehlerZeile) << methode;
        EXPECT_TRUE(ergebnis.getEintraege().empty()) << methode;
    }
}

TEST(QZValidator, OhneFehlerprotokollWirdNichtsProtokolliert) {
    DatenImpl daten;
    fuelle(daten, blockA());
    ValidierungsModus m = modus(7);
    ErgebnisFacade ergebnis;
    StillerLogger logger;
    logger.fehlerAn = false;
    EXPECT_THROW(validator().checkAll(daten, {}, ergebnis, m, logger), std::runtime_error);
    // With the error level off the exception still reaches the caller, but no line of any level
    // may be written.
    EXPECT_TRUE(logger.zeilen.empty());
}

TEST(QZValidator, MitDebugGehenDieBefundeAnDieSenke) {
    DatenImpl daten;
    // Period 06 of 2016 lies after the fixed day, 15 May 2016, and the block is otherwise
    // unchanged, so a single finding is expected.
    fuelle(daten, mit(blockA(), "Zeitraum", "06"));
    ErgebnisFacade ergebnis;
    ValidierungsModus m = modus(ValidierungsModus::ALLE);
    StillerLogger logger;
    logger.debugAn = true;
    validator().checkAll(daten, {}, ergebnis, m, logger);
    ASSERT_EQ(ergebnis.getEintraege().size(), 1u);
    EXPECT_EQ(ergebnis.getEintraege()[0].fehlerId, "11085134");
}

TEST(QZValidator, MeldungenSindIso885915) {
    const std::vector<Befund> dfOderSvz = pruefeAlles(kopf());
    ASSERT_EQ(dfOderSvz.size(), 1u);
    const std::string& text = dfOderSvz[0].meldung;
    const std::size_t a = text.find("Dauerfristverl");
    ASSERT_NE(a, std::string::npos);
    // "Dauerfristverl" has 14 characters, so a + 14 is the umlaut. In ISO-8859-15 it is the single
    // byte 0xE4, and the rest of the word follows at a + 15; in UTF-8 it would take two bytes. The
    // cast is needed because a signed char would hold a negative value and not compare equal.
    EXPECT_EQ(static_cast<unsigned char>(text[a + 14]), 0xE4);
    EXPECT_EQ(text.substr(a + 15, 7), "ngerung");

    const std::vector<Befund> laenge = pruefeAlles(mit(blockA(), "Kz09_2", "12345*****"));
    ASSERT_EQ(laenge.size(), 1u);
    const std::size_t s = laenge[0].meldung.find("ausschlie");
    ASSERT_NE(s, std::string::npos);
    // The same check for the sharp s: "ausschlie" has 9 characters, and the next byte must be
    // 0xDF.
    EXPECT_EQ(static_cast<unsigned char>(laenge[0].meldung[s + 9]), 0xDF);
    EXPECT_EQ(laenge[0].meldung.substr(s + 10, 4), "lich");
}

// Block D as transmitted, read by the K-XML reader.
std::string kxml(const std::string& kz09) {
    // The octal escape \374 in the sender's name is the byte 0xFC, the u umlaut in the declared
    // encoding, so the text must not be treated as UTF-8.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
           "<Anmeldungssteuern art=\"Pemox\" version=\"201601\">"
           "<Erstellungsdatum>20160412</Erstellungsdatum>"
           "<DatenLieferant><Name>M\374ller GmbH</Name><Strasse>Hauptstr. 1</Strasse><PLZ>10115</PLZ>"
           "<Ort>Berlin</Ort></DatenLieferant>"
           "<Steuerfall><Berater><Name>Berater</Name></Berater>"
           "<Dauerfristverlaengerung><Jahr>2016</Jahr><Steuernummer>9198011310010</Steuernummer>" +
           kz09 + "</Dauerfristverlaengerung></Steuerfall></Anmeldungssteuern>";
}

TEST(QZValidator, KXMLBlockWirdGeprueft) {
    for (const std::string kz09 : {"12345", "12345*****"}) {
        KXMLReader reader(true, false);
        DatenImpl daten;
        tarvelrules_33_0::test::Steuerung steuerung;
        XMLReaderErgebnis gelesen;
        gelesen.SteuerungsInformation = &steuerung;
        gelesen.Daten = &daten;
        reader.read(kxml("<Kz09>" + kz09 + "</Kz09>"), gelesen, nullptr, nullptr);
        // Nine values are expected: the creation date, four sender fields, the advisor's name, and
        // year, tax number and Kz09 of the extension. The check stops the test early if the reader
        // dropped or added one.
        ASSERT_EQ(daten.eintraege().size(), 9u);
        ErgebnisFacade ergebnis;
        ValidierungsModus m = modus(ValidierungsModus::ALLE);
        testhilfe::ProtokollLogger logger;
        validator().checkAll(daten, {}, ergebnis, m, logger);
        const std::vector<Befund> b = befunde(ergebnis);
        if (kz09 == "12345") {
            EXPECT_TRUE(b.empty()) << b.size();
        } else {
            ASSERT_EQ(b.size(), 1u);
            // The rule is reported with its full path, while the field is turned back into its
            // unique name, Kz09_0, which belongs to the extension block.
            EXPECT_EQ(b[0].regel, "/Anmeldungssteuern/Steuerfall/Df_Kz09_Laenge");
            EXPECT_EQ(b[0].feld, "Kz09_0");
        }
    }
}

}  // namespace
}  // namespace quba_pemox_2016::test
