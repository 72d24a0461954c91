/*
 * Runs the reader on small documents and compares what it leaves behind: values with their
 * indices, kind, version, error codes, Zusatzdaten and log lines. Gelesen supplies the targets and
 * collects the results, and erwarteParseFehler handles documents that must be refused. Later tests
 * cover the limits: text cut at any byte, nesting at the cap, external entities, and a parser kept
 * across documents compared with a new one for each.
 */
#include "rules_meta/KXMLReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "kxml/KXMLIdentifierImpl.h"
#include "rules_meta/XMLException.h"
#include "testing/KXMLTestHilfen.h"

namespace tarvelrules_33_0 {
namespace {

using test::Eintrag;
using test::Gelesen;

// The declaration decides how the bytes are decoded, whatever the reader's own encoding is. It is
// 44 characters long, which counts towards the byte positions expected in ParseFailuresSayWhere.
const std::string DEKL = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";

TEST(KXMLReader, CountsEveryPathStepWithinItsParentInstance) {
    // Three Y instances hold one Z, two Z and one W. The Z count starts again in each Y, so "w" is
    // at 1,2,1, while the Y count runs on and puts W at 1,3,1. The whitespace between the tags
    // must not show up as a value.
    const std::string xml = DEKL +
                            "<X version=\"1\">\n  <Y><Z>v</Z></Y>\n  <Y>\n"
                            "    <Z>w</Z>\n    <Z>x</Z>\n  </Y>\n  <Y><W/></Y></X>";
    struct Case {
        bool mitWurzelelement;
        std::vector<Eintrag> erwartet;
    };
    // Leaving out the root drops the first step and its index: "x" moves from 1,2,2 to 2,2. Kind
    // and version still come from the root's attributes in both modes.
    const Case faelle[] = {
        {true,
         {{"/X/Y/W", {1, 3, 1}, ""},
          {"/X/Y/Z", {1, 1, 1}, "v"},
          {"/X/Y/Z", {1, 2, 1}, "w"},
          {"/X/Y/Z", {1, 2, 2}, "x"}}},
        {false, {{"/Y/W", {3, 1}, ""}, {"/Y/Z", {1, 1}, "v"}, {"/Y/Z", {2, 1}, "w"}, {"/Y/Z", {2, 2}, "x"}}},
    };
    for (const Case& c : faelle) {
        Gelesen g;
        g.lies(xml, c.mitWurzelelement);
        EXPECT_EQ(Gelesen::eintraege(g.daten), c.erwartet) << c.mitWurzelelement;
        EXPECT_TRUE(g.fehler.empty());
        EXPECT_EQ(g.steuerung.art, "X");
        EXPECT_EQ(g.steuerung.version, "1");
    }
}

TEST(KXMLReader, RootAttributesGiveKindVersionAndErrors) {
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ";
    struct Case {
        std::string wurzel;
        std::string art;
        std::string version;
        std::vector<std::string> codes;
    };
    // "<unset>" stands where the reader did not call setVersion, whereas "null" is passed on and
    // still reported. Two foreign attributes give one error, and a missing version is reported
    // before foreign attributes because it is checked first.
    const Case faelle[] = {
        {"<X version=\"2016\" art=\"Pemox\">", "Pemox", "2016", {}},
        {"<X version=\"2016\">", "X", "2016", {}},
        {"<X version=\"null\">", "X", "null", {"versionNichtGesetzt"}},
        {"<X>", "X", "<unset>", {"versionNichtGesetzt"}},
        {"<X " + xsi + "xsi:noNamespaceSchemaLocation=\"a.xsd\" version=\"1\">", "X", "1", {}},
        {"<X version=\"1\" foo=\"a\" bar=\"b\">", "X", "1", {"ungueltigeAttributeVorhanden"}},
        {"<X foo=\"a\">", "X", "<unset>", {"versionNichtGesetzt", "ungueltigeAttributeVorhanden"}},
    };
    for (const Case& c : faelle) {
        Gelesen g;
        g.lies(DEKL + c.wurzel + "<A>1</A></X>");
        EXPECT_EQ(g.steuerung.art, c.art) << c.wurzel;
        EXPECT_EQ(g.steuerung.version, c.version) << c.wurzel;
        EXPECT_EQ(g.fehlerCodes(), c.codes) << c.wurzel;
        // Attribute errors do not stop the read, so the value of A arrives in the faulty cases
        // too.
        EXPECT_EQ(Gelesen::eintraege(g.daten), (std::vector<Eintrag>{{"/X/A", {1, 1}, "1"}}));
    }
    // A prefixed root: the kind is its local name, paths use the name as written.
    Gelesen g;
    g.lies(DEKL + "<p:X xmlns:p=\"urn:x\" version=\"1\"><p:A>1</p:A></p:X>");
    EXPECT_EQ(g.steuerung.art, "X");
    EXPECT_EQ(Gelesen::eintraege(g.daten), (std::vector<Eintrag>{{"/p:X/p:A", {1, 1}, "1"}}));
}

TEST(KXMLReader, AliasIsTheOnlyAttributeAnElementMayHave) {
    Gelesen g;
    // A is correct. B has an attribute too many but keeps its alias, and C has only a foreign one.
    // D's empty alias stores nothing, and E is no leaf, so its alias is discarded when F starts.
    g.lies(DEKL +
           "<X version=\"1\"><A alias=\"Kz81\">5</A><B alias=\"b\" c=\"d\">6</B><C c=\"d\">7</C>"
           "<D alias=\"\">8</D><E alias=\"e\"><F>9</F></E></X>");
    EXPECT_EQ(g.fehlerCodes(),
              (std::vector<std::string>{"ungueltigeAttributeVorhanden", "ungueltigeAttributeVorhanden"}));
    EXPECT_EQ(Gelesen::eintraege(g.alias), (std::vector<Eintrag>{{"/X/A", {1, 1}, "Kz81"}, {"/X/B", {1, 1}, "b"}}));
    // The leaves A, B, C, D and F keep their values, errors or not.
    EXPECT_EQ(Gelesen::eintraege(g.daten).size(), 5u);
    // One error line per faulty element, naming it; D and E must not appear.
    int fehlerZeilen = 0;
    for (const auto& [stufe, text] : g.logger.zeilen) {
        if (stufe == "error") {
            ++fehlerZeilen;
            EXPECT_TRUE(text == "Das Element B besitzt ungueltige Attribute." ||
                        text == "Das Element C besitzt ungueltige Attribute.")
                << text;
        }
    }
    EXPECT_EQ(fehlerZeilen, 2);
}

TEST(KXMLReader, ErrorTextsFollowTheEncoding) {
    Gelesen iso;
    // No version and one foreign attribute give the two errors in that order. The texts are held
    // in UTF-8, so this reader must turn the two bytes of an umlaut into one, \303\274 into \374.
    iso.lies(DEKL + "<X foo=\"a\"/>");
    ASSERT_EQ(iso.fehler.size(), 2u);
    EXPECT_EQ(iso.fehler[0].text, "Es wurde keine Versioninformation f\374r die Datenart gesetzt.");
    EXPECT_EQ(iso.fehler[1].text, "Es existieren XML-Elemente mit zus\344tzlichen ung\374ltigen Attributen.");
    Gelesen utf8;
    utf8.lies("<X foo=\"a\"/>", true, true);
    ASSERT_EQ(utf8.fehler.size(), 2u);
    EXPECT_EQ(utf8.fehler[1].text, "Es existieren XML-Elemente mit zus\303\244tzlichen ung\303\274ltigen Attributen.");
}

TEST(KXMLReader, ZusatzdatenArePairsOutsideThePaths) {
    Gelesen g;
    // Zusatzdaten stands between the Y elements, once empty, and once inside the third Y. None of
    // this may shift an index: the last Z is still at 1,3,1.
    g.lies(DEKL +
           "<X version=\"1\"><Y><Z>v</Z></Y><Zusatzdaten><N1>a</N1><N2>b</N2><N1>c</N1>"
           "</Zusatzdaten><Y><Z>w</Z></Y><Zusatzdaten/><Y><Zusatzdaten></Zusatzdaten>"
           "<Z>x</Z></Y></X>");
    // N1 occurs with "a" and then "c"; the first value wins.
    EXPECT_EQ(g.zusatzdaten, (std::map<std::string, std::string>{{"N1", "a"}, {"N2", "b"}}));
    EXPECT_EQ(
        Gelesen::eintraege(g.daten),
        (std::vector<Eintrag>{{"/X/Y/Z", {1, 1, 1}, "v"}, {"/X/Y/Z", {1, 2, 1}, "w"}, {"/X/Y/Z", {1, 3, 1}, "x"}}));
    // Both log texts that contain "Wert" are debug lines, so none may appear while debug is off.
    for (const auto& [stufe, text] : g.logger.zeilen) {
        EXPECT_EQ(text.find("Wert"), std::string::npos) << stufe << ": " << text;
    }
    EXPECT_EQ(g.logger.zeilen.front(),
              std::make_pair(std::string("info"), std::string("inZusatzdaten gesetzt auf true")));

    // Values only reach the log behind the debug level.
    Gelesen d(true);
    d.lies(DEKL + "<X version=\"1\"><Zusatzdaten><N1>geheim</N1></Zusatzdaten></X>");
    for (const auto& [stufe, text] : d.logger.zeilen) {
        if (text.find("geheim") != std::string::npos) {
            EXPECT_EQ(stufe, "debug");
        }
    }

    // Without a target map the pairs are dropped.
    Gelesen ohne;
    XMLReaderErgebnis e = ohne.ergebnis();
    // The reader requires only the control information and the data; this target may be null. A
    // after the dropped pair must still be read as a value.
    e.Zusatzdaten = nullptr;
    KXMLReader(true, false)
        .read(DEKL +
                  "<X version=\"1\"><Zusatzdaten><N>a</N></Zusatzdaten>"
                  "<A>1</A></X>",
              e, nullptr, nullptr);
    EXPECT_EQ(Gelesen::eintraege(ohne.daten).size(), 1u);
}

TEST(KXMLReader, DecodesUndeclaredInputInTheReadersEncoding) {
    Gelesen iso;
    // Without a declaration the reader names its own encoding to the parser. \244 is the euro sign
    // in ISO-8859-15, and in UTF-8 the same sign is \342\202\254.
    iso.lies("<X version=\"1\"><A>f\374r \244</A></X>");
    EXPECT_EQ(iso.daten.getWert(KXMLIdentifierImpl("/X/A", {1, 1})), "f\374r \244");

    Gelesen utf8;
    utf8.lies("<X version=\"1\"><A>f\303\274r \342\202\254</A></X>", true, true);
    EXPECT_EQ(utf8.daten.getWert(KXMLIdentifierImpl("/X/A", {1, 1})), "f\303\274r \342\202\254");

    // A declared UTF-8 payload read into ISO-8859-15.
    Gelesen umkodiert;
    // The declaration governs the input and the reader's setting the output, so three bytes come
    // in and one goes out.
    umkodiert.lies("<?xml version=\"1.0\" encoding=\"UTF-8\"?><X version=\"1\"><A>\342\202\254</A></X>");
    EXPECT_EQ(umkodiert.daten.getWert(KXMLIdentifierImpl("/X/A", {1, 1})), "\244");
}

// Expects an XMLException whose text begins with the reader's fixed prefix and contains teilText.
// An empty teilText matches any message, for cases where only the refusal counts.
void erwarteParseFehler(const std::string& xml, const std::string& teilText, bool utf8 = false) {
    Gelesen g;
    try {
        g.lies(xml, true, utf8);
        ADD_FAILURE() << "no exception for " << xml.substr(0, 80);
    } catch (const XMLException& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Fehler beim Parsen des K-XMLs: ", 0), 0u) << text;
        EXPECT_NE(text.find(teilText), std::string::npos) << text;
    }
}

TEST(KXMLReader, ParseFailuresBecomeXmlExceptions) {
    std::string tief = DEKL + "<X version=\"1\">";
    // The 300 open elements pass the cap of 256 before the missing end tags could matter, so the
    // message has to name the cap.
    for (int i = 0; i < 300; ++i) {
        tief += "<A>";
    }
    struct Case {
        std::string xml;
        std::string teilText;
    };
    // Mismatched and missing end tags leave the wording to the parser. 0x1F600 takes two UTF-16
    // units, yet the message must name it as one character, with text around it or alone. The
    // entity cases must fail at the DOCTYPE, before anything is expanded or fetched.
    const Case faelle[] = {
        {DEKL + "<X version=\"1\"><A>1</B></X>", ""},
        {DEKL + "<X version=\"1\"><A>1</A>", ""},
        // Characters ISO-8859-15 does not have are named, one of the basic plane and one beyond.
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><X version=\"1\"><A>\342\230\203</A></X>",
         "char 0x2603 is not representable in 'ISO-8859-15'"},
        {DEKL + "<X version=\"1\"><A>a&#x1F600;b</A></X>", "char 0x1F600 is not representable in 'ISO-8859-15'"},
        {DEKL + "<X version=\"1\"><A>&#x1F600;</A></X>", "char 0x1F600 is not representable"},
        {DEKL + "<!DOCTYPE X [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
                "<X version=\"1\"><A>&b;&b;&b;&b;</A></X>",
         "DOCTYPE"},
        {DEKL + "<!DOCTYPE X SYSTEM \"http://127.0.0.1:9/x.dtd\"><X version=\"1\"/>", "DOCTYPE"},
        {tief, "256"},
    };
    for (const Case& c : faelle) {
        erwarteParseFehler(c.xml, c.teilText);
    }

    // Values read before the failure stay.
    Gelesen g;
    // A is stored when its own end tag arrives, so the mismatch after it does not take it back.
    // Callers can find a partly filled result after an exception.
    EXPECT_THROW(g.lies(DEKL + "<X version=\"1\"><A>1</A><B>2</C></X>"), XMLException);
    EXPECT_EQ(Gelesen::eintraege(g.daten), (std::vector<Eintrag>{{"/X/A", {1, 1}, "1"}}));

    // Empty input and a null control information are refused before a parser is involved, with
    // standard exceptions instead of the parse error.
    EXPECT_THROW(g.lies(""), std::runtime_error);
    XMLReaderErgebnis ohneSteuerung = g.ergebnis();
    ohneSteuerung.SteuerungsInformation = nullptr;
    EXPECT_THROW(KXMLReader(true, false).read("<X/>", ohneSteuerung, nullptr, nullptr), std::invalid_argument);
}

TEST(KXMLReader, ParseFailuresSayWhere) {
    const std::string nul(1, '\0');
    struct Case {
        std::string xml;
        std::string teilText;
    };
    const Case faelle[] = {
        {DEKL + "\n<X version=\"1\">\n  <A>1</B>\n</X>", "(Zeile 3, Spalte 9)"},
        {DEKL + "<X version=\"1\"><A>1</A></X>" + nul + "<B>2</B>",
         "Die XML-Daten enthalten ein NUL-Byte an Position 71 (Zeile 1, Spalte 72)"},
        {"<X version=\"1\">\n<A>1" + nul + "</A></X>", "NUL-Byte an Position 20 (Zeile 2, Spalte 5)"},
        {DEKL + "\n<!DOCTYPE X>\n<X version=\"1\"/>",
         "DOCTYPE-Deklaration ist in den XML-Daten nicht erlaubt (Zeile 2"},
    };
    for (const Case& c : faelle) {
        erwarteParseFehler(c.xml, c.teilText);
        // The documents are plain ASCII, so the reader's encoding must not change the reported
        // place.
        erwarteParseFehler(c.xml, c.teilText, true);
    }
}

// `text` (ASCII) in UTF-16 units, little-endian, after a byte order mark.
std::string utf16(const std::string& text) {
    std::string wide = "\xFF\xFE";
    for (char c : text) {
        wide += c;
        // For ASCII the high byte of the unit is zero, and in little-endian order it comes second.
        wide += '\0';
    }
    return wide;
}

TEST(KXMLReader, EveryDoctypeIsRefused) {
    // Refusal must not depend on an external identifier or an internal subset. Each form is tried
    // bare and after two declarations, with both reader encodings.
    for (const std::string doctype :
         {"<!DOCTYPE X>", "<!DOCTYPE X >", "<!DOCTYPE X SYSTEM \"x.dtd\">", "<!DOCTYPE X []>"}) {
        const std::string rumpf = doctype + "<X version=\"1\"><F>1</F></X>";
        for (const std::string& xml : {rumpf, DEKL + rumpf, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + rumpf}) {
            erwarteParseFehler(xml, "DOCTYPE");
            erwarteParseFehler(xml, "DOCTYPE", true);
        }
        // In UTF-16 too, declared or not: never read.
        for (const std::string& xml : {utf16(rumpf), utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + rumpf)}) {
            // The empty text accepts any message, since these inputs may fail for a reason other
            // than the DOCTYPE.
            erwarteParseFehler(xml, "");
        }
    }
}

// A small payload cut at every byte fails, or, where only what follows the root element is
// cut, is read as a whole: never read with part of it lost.
TEST(KXMLReader, TextCutAtEveryByteIsNeverReadAsComplete) {
    // Contains an alias, an entity, a character reference, Zusatzdaten and an empty element, so
    // that cuts fall inside many kinds of markup.
    const std::string ganz = DEKL +
                             "\n<X version=\"1\" art=\"Pemox\">\n <Y alias=\"b\"><Z>v &amp; w</Z>"
                             "<Z>M&#252;ller</Z></Y>\n <Zusatzdaten><N>a</N></Zusatzdaten><W/>\n</X>\n";
    Gelesen voll;
    voll.lies(ganz);
    const std::size_t ende = ganz.rfind('>') + 1;
    // Starts at 1 because empty text raises a different exception. Only a newline follows the
    // root's end tag, so ende is the size minus 1 and the last length tried is the only one that
    // must be read whole.
    for (std::size_t laenge = 1; laenge < ganz.size(); ++laenge) {
        Gelesen g;
        const std::string teil = ganz.substr(0, laenge);
        if (laenge < ende) {
            EXPECT_THROW(g.lies(teil), XMLException) << laenge;
            continue;
        }
        g.lies(teil);
        EXPECT_EQ(Gelesen::eintraege(g.daten), Gelesen::eintraege(voll.daten)) << laenge;
        EXPECT_EQ(g.zusatzdaten, voll.zusatzdaten);
    }
}

TEST(KXMLReader, NestingUpToTheCapIsRead) {
    std::string xml = "<X version=\"1\">";
    // 255 A elements inside X make exactly 256 levels, the deepest that is accepted. The one leaf
    // then carries 256 indices.
    for (int i = 1; i < 256; ++i) {
        xml += "<A>";
    }
    xml += "v";
    for (int i = 1; i < 256; ++i) {
        xml += "</A>";
    }
    xml += "</X>";
    Gelesen g;
    g.lies(xml);
    ASSERT_EQ(Gelesen::eintraege(g.daten).size(), 1u);
    EXPECT_EQ(Gelesen::eintraege(g.daten)[0].indices.size(), 256u);
}

TEST(KXMLReader, ExternalEntityFileIsNeverOpened) {
    // mkdtemp writes the final name into this array, so it must be writable.
    char verzeichnis[] = "/tmp/kxml_entity_XXXXXX";
    ASSERT_NE(mkdtemp(verzeichnis), nullptr);
    const std::string datei = std::string(verzeichnis) + "/geheim.txt";
    std::ofstream(datei) << "GEHEIM";

    const int beobachter = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(beobachter, 0);
    // The watch is set after the file is written, so that this opening does not count.
    ASSERT_GE(inotify_add_watch(beobachter, datei.c_str(), IN_OPEN | IN_ACCESS), 0);

    for (const std::string& ziel : {datei, "file://" + datei}) {
        const std::string xml =
            DEKL + "<!DOCTYPE X [<!ENTITY e SYSTEM \"" + ziel + "\">]><X version=\"1\"><A>&e;</A></X>";
        erwarteParseFehler(xml, "DOCTYPE");
    }
    char puffer[4096];
    // The descriptor is non-blocking: with no event waiting, read returns -1 at once instead of
    // hanging. A positive result would mean that something touched the file.
    EXPECT_LT(::read(beobachter, puffer, sizeof puffer), 0) << "the entity file was opened";
    ::close(beobachter);
    std::remove(datei.c_str());
    ::rmdir(verzeichnis);
}

// A reader that keeps its parser reads each of a row of documents, failures among them, exactly
// as a reader of its own would: nothing of one parse reaches the next.
TEST(KXMLReader, KeptParserReadsEveryDocumentAsAFreshOne) {
    std::string tiefOffen = DEKL + "<X version=\"1\">";
    std::string tiefGanz = "<X version=\"1\">";
    for (int i = 1; i < 256; ++i) {
        tiefOffen += "<A>";
        tiefGanz += "<A>";
    }
    // The wrong end tag comes at level 256, so the parse breaks off with the deepest nesting still
    // open.
    tiefOffen += "v</B>";
    tiefGanz += "v";
    for (int i = 1; i < 256; ++i) tiefGanz += "</A>";
    tiefGanz += "</X>";
    const std::string gut = DEKL +
                            "<X version=\"2016\" art=\"Pemox\"><Y alias=\"a\"><Z>M\374ller</Z><Z>2</Z></Y>"
                            "<Zusatzdaten><N>n</N></Zusatzdaten><W/></X>";
    // The order matters. Each document that could leave something behind, such as depth, an error
    // or a declared version, stands before one that would then read differently. The 0x7F after
    // XML 1.1 is tried without and with a declaration, and gut returns at the end to show that
    // nothing has piled up.
    const std::string dokumente[] = {
        gut,
        tiefOffen,  // fails 255 levels deep
        tiefGanz,   // read as a whole only if the depth count started again
        DEKL + "<!DOCTYPE X [<!ENTITY e SYSTEM \"/etc/passwd\">]><X version=\"1\"><A>&e;</A></X>",
        DEKL + "<X version=\"1\"><A>1</A>" + std::string(1, '\0') + "</X>",
        DEKL + "<X><A b=\"1\">1</A></X>",
        "<X version=\"1\"><A>\374</A></X>",
        // XML 1.1 refuses the character 0x7F unescaped, 1.0 takes it: the version of one document
        // must not reach the next.
        "<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?><X version=\"1\"><A>1</A></X>",
        "<X version=\"1\"><A>\177</A></X>",
        "<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?><X version=\"1\"><A>1</A></X>",
        DEKL + "<X version=\"1\"><A>\177</A></X>",
        gut,
    };
    KXMLReader behalten(true, false, KXMLReader::Parser::Behalten);
    for (const std::string& xml : dokumente) {
        // Made anew for each document as the yardstick, while behalten lives through the whole
        // row.
        KXMLReader eigener(true, false);
        EXPECT_EQ(test::lies(behalten, xml, true), test::lies(eigener, xml, true)) << xml.substr(0, 80);
    }
    // The last document was read whole as XML 1.0, so the parser was still kept, and it must take
    // the full depth once more.
    EXPECT_EQ(test::lies(behalten, tiefGanz).eintraege.size(), 1u);
}

TEST(KXMLReader, DebugDumpNamesFieldsButNoValues) {
    Gelesen g(true);
    g.lies(DEKL + "<X version=\"2016\" art=\"Pemox\"><Y><Z>geheim</Z></Y><W>1</W></X>");
    const std::string erwartet =
        "Ergebnis des K-XML-Readers (Pemox_2016): <Testfall aktiv=\"ja\" nr=\"0\" "
        "beschreibung=\"Datenartversion laut K-XML-Reader: Pemox-2016\" methodName=\"checkAll\">"
        "<Daten><Feld name=\"/[]/X[1]/W[1]\"/><Feld name=\"/[]/X[1]/Y[1]/Z[1]\"/></Daten>"
        "<Ergebnis></Ergebnis></Testfall>";
    // The dump is written after the parse has succeeded, so it is the last line. It lists W before
    // Y although W is read later.
    EXPECT_EQ(g.logger.zeilen.back(), std::make_pair(std::string("debug"), erwartet));
    EXPECT_NE(std::find(g.logger.zeilen.begin(), g.logger.zeilen.end(),
                        std::make_pair(std::string("debug"), std::string("Fuege Element '/X/Y/Z' mit Indices [1,1,1] "
                                                                         "und Wert hinzu."))),
              g.logger.zeilen.end());
    for (const auto& zeile : g.logger.zeilen) {
        EXPECT_EQ(zeile.second.find("geheim"), std::string::npos) << zeile.second;
    }
    Gelesen still;
    // With debug off, a document without attribute errors or Zusatzdaten gives no reason to log at
    // all.
    still.lies(DEKL + "<X version=\"1\"><A>1</A></X>");
    EXPECT_TRUE(still.logger.zeilen.empty());
}

}  // namespace
}  // namespace tarvelrules_33_0
