/*
 * Checks the test-case record in three ways: by comparing its exact text, by reading it back with
 * an XML parser to prove the escaping, and by looking at what schreibe logs. The fixture prepares
 * data, messages, conditions and mode; a test changes what it needs and then gets a new record
 * from protokoll. Identifier texts have a table test of their own without the fixture. The parsing
 * tests need the XML platform to be initialised beforehand for the test binary.
 */
#include "rules_runtime/TestfallProtokoll.h"

#include "rules_base/DatenImpl.h"
#include "rules_base/ErgebnisFacade.h"
#include "rules_base/ErgebnisWrapper.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_checks/Tagesnummer.h"
#include "test_support/TestFormular.h"
#include "testing/ProtokollLogger.h"
#include "util/xml/HardenedSaxReader.h"

#include <gtest/gtest.h>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLString.hpp>

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

using testhilfe::ProtokollLogger;

// transcode returns a buffer owned by the caller, which must go back through XMLString::release;
// the text is copied before that.
std::string text(const XMLCh* zeichen) {
    char* lokal = xercesc::XMLString::transcode(zeichen);
    std::string ergebnis(lokal);
    xercesc::XMLString::release(&lokal);
    return ergebnis;
}

// Collects element names and the attributes of every Fehler element; any parse error fails.
class Sammler : public xercesc::DefaultHandler {
public:
    std::vector<std::string> elemente;
    std::vector<std::map<std::string, std::string>> fehler;

    // Attributes belong to the parser and are valid during the callback alone, hence the copies.
    // The two lists keep document order, so fehler[0] is the first message written.
    void startElement(const XMLCh*, const XMLCh* localname, const XMLCh*, const xercesc::Attributes& attrs) override {
        elemente.push_back(text(localname));
        if (elemente.back() != "Fehler") return;
        std::map<std::string, std::string> werte;
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i) werte[text(attrs.getLocalName(i))] = text(attrs.getValue(i));
        fehler.push_back(werte);
    }
    void fatalError(const xercesc::SAXParseException& e) override { throw std::runtime_error(text(e.getMessage())); }
    // The default handler ignores recoverable errors, so without this override they would pass
    // unnoticed. Throwing ends the parse and makes ASSERT_NO_THROW fail with the parser's message.
    void error(const xercesc::SAXParseException& e) override { throw std::runtime_error(text(e.getMessage())); }
};

// The record carries no XML declaration, so the encoding has to be given with the source. The
// collector serves as content and error handler and must outlive the parse, as must the document's
// bytes.
void parse(const std::string& dokument, Sammler& sammler) {
    quba::util::xml::HardenedSaxReader parser({});
    parser.setContentHandler(&sammler);
    parser.setErrorHandler(&sammler);
    parser.parse(*parser.inPlaceSource(dokument.data(), dokument.size(), "ISO-8859-15"));
}

class DatenMitFehler : public DatenImpl {
public:
    // The data is read after the head and the first elements are built, so this failure strikes in
    // the middle of erstelleDokument.
    std::unique_ptr<IDatenIterator> iterator() const override { throw std::runtime_error("kaputt"); }
};

class TestfallProtokollTest : public ::testing::Test {
protected:
    TestfallProtokollTest() : wrapper(ziel) {
        daten.setWert(RtExternalIdentifier("/A/F", {1, 2}, -2), "1");
        daten.setWert(RtExternalIdentifier("/A/G/Key", {1, 5}, 2), "x");
        // Entered in reverse order to show that the output is sorted. Null pointers suffice
        // because just the names are written.
        bedingungen = {{"B2", nullptr}, {"A1", nullptr}};
        // Holds the address of a fixture member, which therefore has to live as long as the set.
        relevant = {&relevantesFeld};
        lauf.modus.setPruefungsart(1);
        lauf.modus.setRegelart(0);
        // A fixed date keeps the expected text independent of the day the test runs.
        lauf.modus.setAktuellesDatumFuerTest(tagesnummer(5, 3, 2017));
        const IdentifierPtrSet leer;
        // The text holds all five characters XML has entities for. Category 0 here and 1 in the
        // hint below cover both category names.
        wrapper.addFehler("/R1", "110", RtExternalIdentifier("/A/F", {1, 2}, -2), "a < b & \"c\" 'd' >", 0, leer, leer,
                          leer);
        wrapper.addHinweis("/R2", "111", RtExternalIdentifier("/A/G/Key", {1, 5}, 2), "Hinweis", 1, leer, leer, leer);
    }

    // Builds a new record each time, because one that has been written cannot be used again.
    TestfallProtokoll protokoll(int32_t methode) {
        return TestfallProtokoll(daten, wrapper, relevant, bedingungen, lauf.modus, logger, lauf.meta, methode);
    }

    testformular::Lauf lauf;
    DatenImpl daten;
    // Must stand above wrapper, which is constructed with it.
    ErgebnisFacade ziel;
    ErgebnisWrapper wrapper;
    // Index 0 sets this field apart from the stored F[2], so a match on F[0] can come from the
    // relevant fields alone.
    RtExternalIdentifier relevantesFeld{"/A/F", {1, 0}, -2};
    IdentifierPtrSet relevant;
    std::map<std::string, IApplikationsBed*> bedingungen;
    ProtokollLogger logger;
};

// Covers a run without display settings, so that element must be missing, and so must the relevant
// field, which a check-all call leaves out. Key has three path segments but two indices, which
// gives the empty G[].
TEST_F(TestfallProtokollTest, DocumentOfACheckAllCall) {
    const std::string erwartet =
        "<Testfall aktiv=\"ja\" nr=\"0\" beschreibung=\"\" methodName=\"checkAll\">"
        "<ApplBed appl=\"A1\"/><ApplBed appl=\"B2\"/>"
        "<Modus pruefungsart=\"gesamtPruefungMitAbbruchBeiFormalenFehlern\" regelart=\"FEHLER\" "
        "aktuellesDatumFuerTest=\"05.03.2017\"/>"
        "<Daten><Feld name=\"/[]/A[1]/F[2]\"/><Feld name=\"/[2]/A[1]/G[]/Key[5]\"/></Daten>"
        "<Ergebnis>"
        "<Fehler name=\"/[]/A[1]/F[2]\" meldungsart=\"Fehler\" id=\"110\" regel=\"/R1\" "
        "kategory=\"AUSLASSUNGS_FEHLER\" "
        "fehlerText=\"a &lt; b &amp; &quot;c&quot; &apos;d&apos; &gt;\"/>"
        "<Fehler name=\"/[2]/A[1]/G[]/Key[5]\" meldungsart=\"Hinweis\" id=\"111\" regel=\"/R2\" "
        "kategory=\"WERT_FEHLER\" "
        "fehlerText=\"Hinweis\"/>"
        "</Ergebnis></Testfall>";
    EXPECT_EQ(protokoll(TestfallProtokoll::METHODE_CHECK_ALL).erstelleDokument(), erwartet);
}

TEST_F(TestfallProtokollTest, CheckCallWritesRelevantFieldsAndSettings) {
    DarstellungsInformation darstellung;
    darstellung.setWert("DatumTrenner", ".");
    // A second entry of the same key: the general "." must be written, and this one must do no
    // more than cause the warning.
    darstellung.setWert("DatumTrenner", "Feld1", "-");
    darstellung.setWert("WertWahr", "j&a");
    lauf.modus.setDarstellungsInformation(darstellung);
    logger.warnAn = true;
    const std::string dokument = protokoll(TestfallProtokoll::METHODE_CHECK).erstelleDokument();
    // The searched piece runs from the end of the start tag to the first condition and so proves
    // the order as well.
    EXPECT_NE(dokument.find("methodName=\"check\"><Feld name=\"/[]/A[1]/F[0]\"/><ApplBed"), std::string::npos);
    EXPECT_NE(dokument.find("<DarstellungsInfo DatumTrenner=\".\" WertWahr=\"j&amp;a\" />"), std::string::npos);
    ASSERT_EQ(logger.zeilen.size(), 1u);
    EXPECT_EQ(logger.zeilen[0],
              "warn: Die DarstellungsInformation 'DatumTrenner' wurde fuer das Feld 'Feld1' definiert. Es wird nicht "
              "erwartet, dass eine Darstellungsinformation fuer nur ein Feld definiert ist.");
}

// The repeated key matters here: an attribute written twice is a well-formedness error and would
// make the parse throw.
TEST_F(TestfallProtokollTest, RecordOfASmallRunIsWellFormed) {
    DarstellungsInformation darstellung;
    darstellung.setWert("DatumTrenner", ".");
    darstellung.setWert("DatumTrenner", "Feld1", "-");
    lauf.modus.setDarstellungsInformation(darstellung);
    for (const int32_t methode : {TestfallProtokoll::METHODE_CHECK, TestfallProtokoll::METHODE_CHECK_ALL}) {
        Sammler sammler;
        ASSERT_NO_THROW(parse(protokoll(methode).erstelleDokument(), sammler)) << methode;
        const std::size_t felder = std::count(sammler.elemente.begin(), sammler.elemente.end(), "Feld");
        // Two fields come from the data in both calls; a check call adds the one relevant field.
        EXPECT_EQ(felder, methode == TestfallProtokoll::METHODE_CHECK ? 3u : 2u);
        ASSERT_EQ(sammler.fehler.size(), 2u);
        // The parser resolves the entities, so getting the original text back proves that the
        // escaping loses nothing.
        EXPECT_EQ(sammler.fehler[0].at("fehlerText"), "a < b & \"c\" 'd' >");
        EXPECT_EQ(sammler.fehler[1].at("meldungsart"), "Hinweis");
    }
}

TEST_F(TestfallProtokollTest, NamesIdsAndRulesAreEscapedToo) {
    const IdentifierPtrSet leer;
    wrapper.addFehler("/R<3>&\"x\"", "1<2", RtExternalIdentifier("/A/F&G", {1, 2}, -2), "m", 1, leer, leer, leer);
    bedingungen["C<&>"] = nullptr;
    Sammler sammler;
    ASSERT_NO_THROW(parse(protokoll(TestfallProtokoll::METHODE_CHECK_ALL).erstelleDokument(), sammler));
    // The fixture supplies two messages, so the one added here is at index 2.
    ASSERT_EQ(sammler.fehler.size(), 3u);
    EXPECT_EQ(sammler.fehler[2].at("regel"), "/R<3>&\"x\"");
    EXPECT_EQ(sammler.fehler[2].at("id"), "1<2");
    EXPECT_EQ(sammler.fehler[2].at("name"), "/[]/A[1]/F&G[2]");
}

TEST_F(TestfallProtokollTest, SchreibeLogsOnlyWithDebugAndSurvivesFailures) {
    // With debug off nothing is logged, though the record is used up all the same.
    protokoll(TestfallProtokoll::METHODE_CHECK_ALL).schreibe();
    EXPECT_TRUE(logger.zeilen.empty());

    logger.debugAn = true;
    TestfallProtokoll p = protokoll(TestfallProtokoll::METHODE_CHECK_ALL);
    p.schreibe();
    ASSERT_EQ(logger.zeilen.size(), 1u);
    // rfind with start position 0 can match at the beginning alone, which makes this a prefix
    // test.
    EXPECT_EQ(logger.zeilen[0].rfind("debug: Validierungsergebnis (Quba_Pemox_2016 1): <Testfall aktiv=\"ja\"", 0), 0u);

    DatenMitFehler kaputt;
    TestfallProtokoll q(kaputt, wrapper, relevant, bedingungen, lauf.modus, logger, lauf.meta,
                        TestfallProtokoll::METHODE_CHECK_ALL);
    EXPECT_NO_THROW(q.schreibe());
    // The head survives because it was finished before the data iterator threw.
    EXPECT_EQ(logger.zeilen.back(),
              "debug: Validierungsergebnis (Quba_Pemox_2016 1): Beim Erstellen der "
              "Debug-Ausgabe fliegt folgende Exception: ");
    EXPECT_THROW(q.erstelleKopf(), std::logic_error);  // the meta data view is forgotten
}

TEST(TestfallIdentifierTextTest, AlignedAndPlainForms) {
    struct Case {
        std::string name;
        std::vector<int32_t> indices;
        int32_t usb;
        std::string erwartet;
    };
    // The rows cover equal counts, two indices spread over three segments, a sub-area of 3 and of
    // 0, a single segment, missing indices, an empty name and no indices at all.
    const Case cases[] = {
        {"/A/B/C", {1, 2, 3}, -2, "/[]/A[1]/B[2]/C[3]"},
        {"/A/B/C", {1, 5}, -2, "/[]/A[1]/B[]/C[5]"},
        {"/A/B/C", {1, 5}, 3, "/[3]/A[1]/B[]/C[5]"},
        {"/A", {4}, -2, "/[]/A[4]"},
        {"/A/B/C/D", {1, 2, 3}, 0, "/[0]/A[1]/B[2]/C[3]/D[]"},
        {"/A/B", {7}, -2, "/[]/A[7]/B[]"},
        {"", {1, 2}, -2, "/[]/[1]/[2]"},
        {"/A/B", {}, -2, "/[]/A[]/B[]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestfallProtokoll::identifierText(RtExternalIdentifier(c.name, c.indices, c.usb)), c.erwartet)
            << c.name;
    }
}

}  // namespace
}  // namespace tarvelrules_33_0
