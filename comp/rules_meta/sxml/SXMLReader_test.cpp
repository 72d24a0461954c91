/*
 * Tests reading S-XML through the public reader, with a small form schema from the test support.
 * Most tests parse a short document and compare the stored entries, each made of field path,
 * indices and value, together with the error list and the log lines. Others check that null
 * targets are tolerated and that broken, too deeply nested or DOCTYPE-bearing documents end in an
 * XMLException. The last test watches a real file to prove that an external entity is not opened.
 */
#include "rules_meta/SXMLReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "rules_meta/XMLException.h"
#include "test_support/SXMLTestFormular.h"
#include "test_support/TestFormularTabellen.h"

namespace tarvelrules_33_0 {
namespace {

using sxmltest::SGelesen;
using test::Eintrag;
using test::Gelesen;

// Documents with this prefix name their own encoding; for those without it the reader chooses one
// by asking the handler.
const std::string DEKL = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";

// The second F1 gets index 2 although two K elements stand between it and the first, so
// repetitions are counted by name within the parent and not by adjacency. The F2 in the second K
// starts again at 1, which gives [1, 2, 1].
TEST(SXMLReader, IndicesFollowTheNodeKindsAndRestartInEachParent) {
    SGelesen g;
    g.liesS(DEKL +
            "<A version=\"2\"><F1>x</F1><K a=\"1\"><F2>a</F2><F2>b</F2></K>"
            "<K><F2>c</F2></K><F1>y</F1></A>");
    EXPECT_EQ(g.steuerung.version, "2");
    EXPECT_EQ(Gelesen::eintraege(g.daten), (std::vector<Eintrag>{{"/A/F1", {1, 1}, "x"},
                                                                 {"/A/F1", {1, 2}, "y"},
                                                                 {"/A/K/F2", {1, 1, 1}, "a"},
                                                                 {"/A/K/F2", {1, 1, 2}, "b"},
                                                                 {"/A/K/F2", {1, 2, 1}, "c"},
                                                                 {"/A/K/a", {1, 1, 1}, "1"}}));
    EXPECT_TRUE(g.fehler.empty());

    // With unique field names a field outside any repetition gets [1, 1].
    SGelesen eindeutig;
    // The second argument switches on unique field names: the F2 inside K then has two indices
    // instead of three, as the context K no longer adds one.
    eindeutig.liesS("<A><F1>x</F1><K><F2>a</F2></K></A>", true);
    EXPECT_EQ(Gelesen::eintraege(eindeutig.daten),
              (std::vector<Eintrag>{{"/A/F1", {1, 1}, "x"}, {"/A/K/F2", {1, 1}, "a"}}));
}

// G lies below both K and L, and the report says that the context /A/K already had its index when
// G was reached. The value g is stored all the same, with [1, 1, 1], and F1 after it is read
// normally.
TEST(SXMLReader, UnknownNodesAndIndexConflictsAreReportedAndReadingGoesOn) {
    SGelesen g;
    g.liesS(DEKL + "<A b=\"1\"><X>v</X><K><L><G>g</G></L></K><F1>x</F1></A>");
    std::vector<std::string> codes = g.fehlerCodes();
    EXPECT_EQ(codes, (std::vector<std::string>{"attributImSchemaNichtDefiniert", "elementImSchemaNichtDefiniert",
                                               "indexFuerKontextBereitsGesetzt"}));
    // The error list holds the message in the single-byte encoding, where \374 is the u umlaut.
    EXPECT_EQ(g.fehler[2].text, "Fehler bei der Ermittlung der Indices: Index f\374r Kontext wurde bereits gesetzt.");
    EXPECT_EQ(Gelesen::eintraege(g.daten), (std::vector<Eintrag>{{"/A/F1", {1, 1}, "x"}, {"/A/K/G", {1, 1, 1}, "g"}}));
    const std::vector<std::pair<std::string, std::string>> fehlerZeilen = {
        {"error", "Das Attribut b ist im XML-Schema nicht definiert (/{}:A/{}:@b)."},
        {"error", "Das Element X ist im XML-Schema nicht definiert (/{}:A/{}:X)."},
        {"error",
         "Der Index fuer den Kontext /A/K wurde fuer das Feld /A/K/G bereits gesetzt "
         "(/{}:A/{}:K/{}:L/{}:G)."}};
    EXPECT_EQ(g.logger.zeilen, fehlerZeilen);
}

// N1 occurs twice and the first value stays. Text directly inside Zusatzdaten makes no pair. The
// Zusatzdaten elements between the two K elements do not disturb the count, so the second K still
// gets index 2.
TEST(SXMLReader, ZusatzdatenArePairsOutsideThePaths) {
    SGelesen g(true);
    g.liesS(
        "<A><K><F2>a</F2></K><Zusatzdaten><N1>a</N1><N2>b</N2><N1>c</N1></Zusatzdaten>"
        "<Zusatzdaten/><Zusatzdaten>nur Text</Zusatzdaten><K><F2>b</F2></K></A>");
    EXPECT_EQ(g.zusatzdaten, (std::map<std::string, std::string>{{"N1", "a"}, {"N2", "b"}}));
    EXPECT_EQ(Gelesen::eintraege(g.daten),
              (std::vector<Eintrag>{{"/A/K/F2", {1, 1, 1}, "a"}, {"/A/K/F2", {1, 2, 1}, "b"}}));
    EXPECT_NE(std::find(g.logger.zeilen.begin(), g.logger.zeilen.end(),
                        std::make_pair(std::string("debug"),
                                       std::string("Fuege Feld '/A/K/F2' mit Indices [ 1 2 1 ] und Wert 'b' hinzu."))),
              g.logger.zeilen.end());

    // An empty Zusatzdaten element first never stores a pair under an empty name.
    SGelesen leer;
    leer.liesS("<A><Zusatzdaten/><Zusatzdaten>t</Zusatzdaten></A>");
    EXPECT_TRUE(leer.zusatzdaten.empty());
}

// The document has one entry for each target that is null here: a version attribute, an unknown
// attribute, a Zusatzdaten pair and an unknown element. Only the F1 value has somewhere to go.
TEST(SXMLReader, NullTargetsDropTheirEntries) {
    DatenImpl daten;
    XMLReaderErgebnis e;
    e.Daten = &daten;
    SXMLReader reader(sxmltest::meta(), sxmltest::knoten());
    reader.read("<A version=\"1\" b=\"x\"><Zusatzdaten><N>a</N></Zusatzdaten><X/><F1>1</F1></A>", e, nullptr, nullptr);
    EXPECT_EQ(Gelesen::eintraege(daten), (std::vector<Eintrag>{{"/A/F1", {1, 1}, "1"}}));

    XMLReaderErgebnis ohneDaten;
    // The call is made twice because one check looks at the message and the other at the exception
    // type.
    EXPECT_EQ(testformular::fehlerText([&] { reader.read("<A/>", ohneDaten, nullptr, nullptr); }),
              "Uebergebene XMLReaderErgebnis#Daten darf nicht NULL sein");
    EXPECT_THROW(reader.read("<A/>", ohneDaten, nullptr, nullptr), std::invalid_argument);
}

// Checks the fixed start of the message, a part of its remainder and the three identifying fields
// taken from the meta data.
void erwarteParseFehler(const std::string& xml, const std::string& teilText) {
    SGelesen g;
    try {
        g.liesS(xml);
        // The document is cut to 80 characters, as the nesting cases would flood the output.
        ADD_FAILURE() << "no exception for " << xml.substr(0, 80);
    } catch (const XMLException& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Fehler beim Parsen des S-XMLs: ", 0), 0u) << text;
        EXPECT_NE(text.find(teilText), std::string::npos) << text;
        EXPECT_EQ(e.getAnwendung(), "quba");
        EXPECT_EQ(e.getZeitraum(), "2016");
        EXPECT_EQ(e.getDatenart(), "Test");
    }
}

// The depth counts the outer A: tiefe 257 gives one A and 256 K elements. The inner text lands in
// the deepest element.
std::string verschachtelt(int tiefe, const std::string& innen) {
    std::string xml = "<A>";
    for (int i = 1; i < tiefe; ++i) {
        xml += "<K>";
    }
    xml += innen;
    for (int i = 1; i < tiefe; ++i) {
        xml += "</K>";
    }
    return xml + "</A>";
}

TEST(SXMLReader, ParseFailuresAndRefusedDocumentsBecomeXmlExceptions) {
    struct Case {
        std::string xml;
        std::string teilText;
    };
    // The depth cap is 256 open elements. The first nesting case exceeds it with 257 form
    // elements; the second has 255 and gets to 257 through Zusatzdaten and N, which shows that
    // these count as well.
    const Case faelle[] = {
        {DEKL + "<A><F1>1</K></A>", ""},
        {DEKL + "<A><F1>1</F1>", ""},
        {"", ""},
        {DEKL + "<!DOCTYPE A [<!ENTITY a \"aaaaaaaaaa\">]><A><F1>&a;</F1></A>", "DOCTYPE"},
        {DEKL + "<!DOCTYPE A SYSTEM \"http://127.0.0.1:9/x.dtd\"><A/>", "DOCTYPE"},
        {verschachtelt(257, ""), "256"},
        {verschachtelt(255, "<Zusatzdaten><N>a</N></Zusatzdaten>"), "256"},
    };
    for (const Case& c : faelle) {
        erwarteParseFehler(c.xml, c.teilText);
    }
    // Values read before the failure stay.
    SGelesen g;
    // The second F1 is closed by the wrong tag, so its end is never reported and only the first
    // value is stored.
    EXPECT_THROW(g.liesS("<A><F1>1</F1><F1>2</K></A>"), XMLException);
    EXPECT_EQ(Gelesen::eintraege(g.daten), (std::vector<Eintrag>{{"/A/F1", {1, 1}, "1"}}));
    // Up to the cap the document is read.
    SGelesen tief;
    // No expectation is needed here: an exception would fail the test.
    tief.liesS(verschachtelt(256, ""));
}

// A DOCTYPE with neither an id nor an internal subset never reaches the lexical handler's DTD
// start; the reader refuses it all the same.
TEST(SXMLReader, BareDoctypeIsRefused) { erwarteParseFehler(DEKL + "<!DOCTYPE A><A><F1>1</F1></A>", "DOCTYPE"); }

TEST(SXMLReader, ExternalEntityFileIsNeverOpened) {
    char verzeichnis[] = "/tmp/sxml_entity_XXXXXX";
    ASSERT_NE(mkdtemp(verzeichnis), nullptr);
    const std::string datei = std::string(verzeichnis) + "/geheim.txt";
    std::ofstream(datei) << "GEHEIM";
    // In non-blocking mode a read without pending events returns -1 at once instead of waiting.
    const int beobachter = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(beobachter, 0);
    // The watch is set after the file has been written and closed, so the test's own access raises
    // no event.
    ASSERT_GE(inotify_add_watch(beobachter, datei.c_str(), IN_OPEN | IN_ACCESS), 0);

    // The entity is tried as a plain path and as a file URL, since a parser may resolve the two
    // differently.
    for (const std::string& ziel : {datei, "file://" + datei}) {
        erwarteParseFehler(DEKL + "<!DOCTYPE A [<!ENTITY e SYSTEM \"" + ziel + "\">]><A><F1>&e;</F1></A>", "DOCTYPE");
    }
    char puffer[4096];
    // A result below zero means that no open or access event was queued.
    EXPECT_LT(::read(beobachter, puffer, sizeof puffer), 0) << "the entity file was opened";
    ::close(beobachter);
    std::remove(datei.c_str());
    ::rmdir(verzeichnis);
}

}  // namespace
}  // namespace tarvelrules_33_0
