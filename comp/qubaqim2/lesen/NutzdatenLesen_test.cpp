/*
 * Runs readNutzdaten on XML documents glued together from small text pieces and checks what comes
 * out at three places: the return code, the list left in the request, and the messages and
 * progress reports that reached the host double. dokument and block wrap the pieces, and Lauf ties
 * one host double and one request double to a single input text. Some tests use the real
 * KXMLReader; others pass null or a WerfenderReader, whose exceptions show which types
 * readNutzdaten turns into a return code and which it lets through to its caller.
 */
#include "qubaqim2/NutzdatenLesen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "qubaqim2/QIMErklDaten.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "rules_meta/KXMLReader.h"
#include "rules_meta/XMLException.h"
#include "testing/HostAttrappe.h"

namespace quba::qim2 {
namespace {

// \374 is the single ISO-8859-15 byte for u umlaut. A text with KOPF therefore fits the default
// declaration of dokument, but would be malformed under a UTF-8 declaration.
const std::string KOPF =
    "<NutzdatenHeader version=\"11\"><NutzdatenTicket>T1</NutzdatenTicket>"
    "<Empfaenger id=\"F\">9198</Empfaenger><Hersteller><ProduktName>P</ProduktName>"
    "<ProduktVersion>1.0</ProduktVersion></Hersteller><DatenLieferant>M\374ller</DatenLieferant>"
    "</NutzdatenHeader>";
// The opening and closing Nutzdaten tags are 11 and 12 characters long, and the WerfenderReader
// test cuts them off by these lengths. An attribute or blank inside them would break that test.
const std::string NUTZDATEN =
    "<Nutzdaten><Anmeldungssteuern art=\"Pemox\" version=\"201601\"><Steuerfall><Pemoxbogen>"
    "<Kz81>100</Kz81><Kz83>19,00</Kz83></Pemoxbogen></Steuerfall></Anmeldungssteuern></Nutzdaten>";

// deklaration changes only the encoding name in the XML declaration; the bytes of bloecke are not
// converted to match it.
std::string dokument(const std::string& bloecke, const std::string& deklaration = "ISO-8859-15") {
    return "<?xml version=\"1.0\" encoding=\"" + deklaration + "\"?><Tarvel><TransferHeader/><DatenTeil>" + bloecke +
           "</DatenTeil></Tarvel>";
}

std::string block(const std::string& inhalt) { return "<Nutzdatenblock>" + inhalt + "</Nutzdatenblock>"; }

// One reading with its surroundings. Members are built in declaration order and destroyed in
// reverse, so host is in place before anfrage exists and is still there when anfrage goes.
struct Lauf {
    explicit Lauf(std::string text, bool mitFortschritt = false)
        : host(false, mitFortschritt), anfrage(std::move(text)) {}
    int lies(tarvelrules_33_0::IXMLReader* reader) { return readNutzdaten(nullptr, &anfrage, reader, false); }
    // Gives null both when the request holds no payload and when the payload is of another type,
    // so a test has to assert the pointer before using it.
    QIMNutzdatenListe* liste() { return dynamic_cast<QIMNutzdatenListe*>(anfrage.getNutzdaten()); }

    test::HostAttrappe host;
    test::AnfrageAttrappe anfrage;
};

TEST(NutzdatenLesen, ZweiBloeckeMitKopf) {
    tarvelrules_33_0::KXMLReader reader(true, false);
    Lauf lauf(dokument(block(KOPF + NUTZDATEN) + block(NUTZDATEN)));
    ASSERT_EQ(lauf.lies(&reader), 0);
    QIMNutzdatenListe* liste = lauf.liste();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 2u);
    const QIMDaten& erster = *liste->at(0);
    // Path positions count from 1, while liste->at counts from 0: the block at(0) is
    // Nutzdatenblock[1].
    EXPECT_EQ(erster.getPath(), "/Tarvel[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    EXPECT_EQ(erster.getNutzdatenTicket(), "T1");
    EXPECT_EQ(erster.getHeaderVersion(), "11");
    EXPECT_EQ(erster.getEmpfaenger(), "9198");
    EXPECT_EQ(erster.getEmpfaengerId(), "F");
    EXPECT_EQ(erster.getProduktName(), "P");
    EXPECT_EQ(erster.getProduktVersion(), "1.0");
    EXPECT_EQ(erster.getDatenLieferant(), "M\374ller");
    EXPECT_EQ(erster.getArt(), "Pemox");
    EXPECT_EQ(erster.getNutzdatenVersion(), "201601");
    EXPECT_EQ(erster.getAnzahlWerte(), 2u);
    // The identifier starts below Nutzdaten and takes one index for each path step, here four
    // steps and four ones. The value keeps its decimal comma because it is stored as text.
    EXPECT_EQ(erster.getWert(QIMIdentifier("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz83", {1, 1, 1, 1})), "19,00");
    // A block without header has empty header texts; reading never makes declaration blocks.
    EXPECT_EQ(liste->at(1)->getNutzdatenTicket(), "");
    EXPECT_EQ(liste->at(1)->getEmpfaengerId(), "");
    EXPECT_EQ(dynamic_cast<const QIMErklDaten*>(liste->at(0)), nullptr);
    // The request receives the content of DatenTeil unchanged, with both blocks but without the
    // DatenTeil tags.
    EXPECT_EQ(lauf.anfrage.datenTeilText(), block(KOPF + NUTZDATEN) + block(NUTZDATEN));
}

TEST(NutzdatenLesen, Fortschritt) {
    tarvelrules_33_0::KXMLReader reader(true, false);
    Lauf lauf(dokument(block(NUTZDATEN) + block(NUTZDATEN) + block(NUTZDATEN)), true);
    ASSERT_EQ(lauf.lies(&reader), 0);
    // Three blocks give four reports, from 0 of 3 to 3 of 3: one before any block is done and one
    // more for each block.
    const std::vector<test::Meldung> erwartet = {{10, 0, 3}, {10, 1, 3}, {10, 2, 3}, {10, 3, 3}};
    EXPECT_EQ(lauf.host.fortschritt, erwartet);
}

// Every case must leave the request without a list, even the first one, whose first block is
// complete: a later failure discards what was already read.
TEST(NutzdatenLesen, Fehlerfaelle) {
    struct Fall {
        const char* name;
        std::string text;
        int code;
        std::string meldung;  // a level 4 message starts with it
        // Whether the DatenTeil text was handed to the request before the failure. It separates
        // errors found while splitting the document from those found later in its blocks.
        bool datenTeil;
    };
    // The UTF-8 case holds only ASCII characters, so the declared encoding alone makes it fail. In
    // the case with &#x4E00; the document is well formed, but that character does not exist in
    // ISO-8859-15, so the error appears only when the header value is read, after the DatenTeil
    // was handed over.
    const Fall faelle[] = {
        {"zweiter Block ohne Nutzdaten", dokument(block(KOPF + NUTZDATEN) + block(KOPF)), 610301006,
         "Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden", true},
        {"UTF-8 erklaert", dokument(block(NUTZDATEN), "UTF-8"), 610301006, "Fehler beim Lesen der XML-Daten: ", false},
        {"zwei Nutzdaten", dokument(block(NUTZDATEN + NUTZDATEN)), 610301109,
         "Mehrere Nutzdaten-Elemente innerhalb des 1. Nutzdatenblocks gefunden", true},
        {"kein DatenTeil", "<Tarvel><Nutzdatenblock/></Tarvel>", 610301252,
         "Keinen DatenTeil in den XML-Daten gefunden", false},
        {"kein Nutzdatenblock", dokument(""), 610301006, "Kein Nutzdatenblock in den XML-Daten gefunden", true},
        {"nicht wohlgeformt", "<Tarvel><DatenTeil>", 610301006, "Fehler beim Lesen der XML-Daten: ", false},
        {"Kopfwert nicht darstellbar",
         dokument(block("<NutzdatenHeader><NutzdatenTicket>&#x4E00;</NutzdatenTicket></NutzdatenHeader>" + NUTZDATEN)),
         610301006, "Fehler beim Einlesen des XML-Daten: ", true},
        {"Leserfehler des Blocks", dokument(block("<Nutzdaten><A><B>1</B></A></Nutzdaten>")), 610301006,
         "Das Einlesen durch den QIM-Reader hat 1 Fehler geliefert: ", true},
    };
    for (const Fall& f : faelle) {
        // A fresh reader and Lauf for each case keep messages and the call count of one case out
        // of the next.
        tarvelrules_33_0::KXMLReader reader(true, false);
        Lauf lauf(f.text);
        EXPECT_EQ(lauf.lies(&reader), f.code) << f.name;
        EXPECT_EQ(lauf.anfrage.getNutzdaten(), nullptr) << f.name;
        EXPECT_EQ(lauf.anfrage.datenTeilAufrufe, f.datenTeil ? 1 : 0) << f.name;
        const std::vector<std::string> fehler = lauf.host.texte(4);
        // Looks through all level 4 messages, since one failure can log several, as
        // EinlesefehlerJeEineZeile shows. rfind with position 0 matches only at the start of the
        // text.
        EXPECT_TRUE(
            std::any_of(fehler.begin(), fehler.end(), [&](const std::string& t) { return t.rfind(f.meldung, 0) == 0; }))
            << f.name << ": " << (fehler.empty() ? "" : fehler.front());
    }
}

TEST(NutzdatenLesen, EinlesefehlerJeEineZeile) {
    tarvelrules_33_0::KXMLReader reader(true, false);
    Lauf lauf(dokument(block("<Nutzdaten><A><B>1</B></A></Nutzdaten>")));
    EXPECT_EQ(lauf.lies(&reader), 610301006);
    const std::vector<std::string> fehler = lauf.host.texte(4);
    // Guards the index size() - 2 below, which would wrap around for fewer than two messages.
    ASSERT_GE(fehler.size(), 2u);
    // The summary comes first and the single error follows on a line of its own, so with one error
    // they are the last two messages. The text between the quotes is left open; only its frame is
    // checked.
    EXPECT_EQ(fehler[fehler.size() - 2], "Das Einlesen durch den QIM-Reader hat 1 Fehler geliefert: ");
    EXPECT_EQ(fehler.back().rfind("Einlesefehler: Code versionNichtGesetzt; Text \"", 0), 0u) << fehler.back();
    EXPECT_EQ(fehler.back().back(), '"');
}

TEST(NutzdatenLesen, OhneReader) {
    // The document itself is valid, so the code can only come from the null reader.
    Lauf lauf(dokument(block(NUTZDATEN)));
    EXPECT_EQ(lauf.lies(nullptr), 610301001);
    EXPECT_TRUE(lauf.host.enthaelt(4, "Kein QIM-Reader vorhanden"));
    EXPECT_EQ(lauf.anfrage.getNutzdaten(), nullptr);
}

// A payload reader that stores one value and then throws what it is given.
template <typename Ausnahme>
class WerfenderReader : public tarvelrules_33_0::IXMLReader {
public:
    explicit WerfenderReader(Ausnahme ausnahme) : ausnahme_(std::move(ausnahme)) {}
    void read(const std::string& xml, tarvelrules_33_0::XMLReaderErgebnis& ergebnis, tarvelrules_33_0::ILogger*,
              std::vector<tarvelrules_33_0::XMLReaderFehler>*) override {
        // Kept before the throw, so a test can still see what the reader was given.
        text = xml;
        // Leaves a partly filled result behind, which must not reach the request once the
        // exception is caught.
        ergebnis.Daten->setWert(QIMIdentifier("/A"), "1");
        // Throws a copy with the static type Ausnahme, so the handlers in readNutzdaten see the
        // exact type the test chose.
        throw ausnahme_;
    }
    std::string text;

private:
    Ausnahme ausnahme_;
};

TEST(NutzdatenLesen, WerfenderReader) {
    {
        // The template argument is deduced from the exception passed in. An XMLException is
        // treated like a reading error and gives the same code as malformed XML.
        WerfenderReader reader(tarvelrules_33_0::XMLException("", "", "", "kaputt"));
        Lauf lauf(dokument(block(NUTZDATEN)));
        EXPECT_EQ(lauf.lies(&reader), 610301006);
        EXPECT_TRUE(lauf.host.enthaelt(4, "XMLException aufgetreten, Nachricht: kaputt"));
        EXPECT_EQ(lauf.anfrage.getNutzdaten(), nullptr);
        // The reader sees the Nutzdaten content behind the ISO-8859-15 declaration.
        EXPECT_EQ(reader.text,
                  "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" + NUTZDATEN.substr(11, NUTZDATEN.size() - 23));
    }
    {
        // Any other runtime_error gets a code of its own, different from that of an XMLException.
        WerfenderReader reader(std::runtime_error("anders"));
        Lauf lauf(dokument(block(NUTZDATEN)));
        EXPECT_EQ(lauf.lies(&reader), 610001001);
        EXPECT_TRUE(lauf.host.enthaelt(4, "Laufzeitfehler aufgetreten, Nachricht: anders"));
    }
    {
        // logic_error and bad_alloc are not turned into a return code; a caller of readNutzdaten
        // has to expect them.
        WerfenderReader reader(std::logic_error("durch"));
        Lauf lauf(dokument(block(NUTZDATEN)));
        EXPECT_THROW(lauf.lies(&reader), std::logic_error);
        // Braces are needed here: with parentheses, std::bad_alloc() would be parsed as a
        // parameter type and the line as a function declaration.
        WerfenderReader speicher{std::bad_alloc()};
        EXPECT_THROW(lauf.lies(&speicher), std::bad_alloc);
    }
}

}  // namespace
}  // namespace quba::qim2
