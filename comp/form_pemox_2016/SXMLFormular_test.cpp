// The form's S-XML reader and writer as the meta data hand them out.
#include <gtest/gtest.h>

#include <algorithm>

#include <boost/any.hpp>

#include "FormularTabellen.h"
#include "Meta_quba_pemox_2016.h"
#include "SchemaKnoten.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IXMLReader.h"
#include "rules_meta/IXMLWriter.h"
#include "rules_meta/SXMLReader.h"
#include "testing/KXMLTestHilfen.h"

namespace quba_pemox_2016 {
namespace {

using namespace tarvelrules_33_0;
using test::Eintrag;
using test::Gelesen;

// The meta data store a plain interface pointer and keep ownership. The cast must name exactly
// IXMLWriter*, since any_cast does not convert to a base class and throws on another type.
IXMLWriter& writer() { return *boost::any_cast<IXMLWriter*>(Meta_quba_pemox_2016::getInstance().getWert("XMLWriter")); }

IXMLReader& reader() { return *boost::any_cast<IXMLReader*>(Meta_quba_pemox_2016::getInstance().getWert("XMLReader")); }

// The additional data are taken by value because write expects a pointer to a modifiable map; the
// caller's map stays untouched.
std::string schreibe(const std::vector<Eintrag>& werte, std::map<std::string, std::string> zusatz) {
    DatenImpl daten;
    for (const Eintrag& e : werte) {
        daten.setWert(RtExternalIdentifier(e.name, e.indices, -2), e.wert);
    }
    XMLWriterModus modus;
    return writer().write(&daten, &zusatz, &modus, nullptr);
}

// Values, control data, log and errors of a read all end up in g, so each comparison needs its own
// Gelesen.
void lies(IXMLReader& r, const std::string& xml, Gelesen& g) {
    XMLReaderErgebnis e = g.ergebnis();
    r.read(xml, e, &g.logger, &g.fehler);
}

TEST(SXMLFormular, AFullBlockWrittenReadsBackWithValuesVersionAndIndices) {
    std::vector<Eintrag> block;
    for (int32_t nr = 0; nr < ANZAHL_FELDER; ++nr) {
        // The index vector has one 1 per path level: /Anmeldungssteuern/Erstellungsdatum gets {1,
        // 1} and Kz81, two levels deeper, gets {1, 1, 1, 1}. Each value carries its field number,
        // so a mix-up of fields is visible, and field 12 adds characters that need escaping.
        const std::string pfad = feldDefinitionen[nr].xpath;
        block.push_back({pfad, std::vector<int32_t>(std::size_t(pathDepth(pfad) + 1), 1),
                         "W" + toString(nr) + (nr == 12 ? " Stra\337e & <Co>" : "")});
    }
    const std::string xml = schreibe(block, {{"@version", "2016"}});
    EXPECT_EQ(xml.find("<?xml"), std::string::npos);
    EXPECT_NE(xml.find("<Anmeldungssteuern version=\"2016\">"), std::string::npos);
    // The date is field 0 and so comes first in the block, yet the sender element precedes it in
    // the output: the schema order counts, not the input order.
    EXPECT_LT(xml.find("<DatenLieferant>"), xml.find("<Erstellungsdatum>"));
    EXPECT_NE(xml.find("Stra\337e &amp; &lt;Co&gt;"), std::string::npos);

    Gelesen g;
    lies(reader(), xml, g);
    EXPECT_EQ(g.steuerung.version, "2016");
    EXPECT_TRUE(g.fehler.empty());
    // The entries are compared as a sequence, so the block is sorted by path to line up with what
    // was read.
    std::sort(block.begin(), block.end(), [](const Eintrag& a, const Eintrag& b) { return a.name < b.name; });
    EXPECT_EQ(Gelesen::eintraege(g.daten), block);
    EXPECT_EQ(g.daten.getWert(RtExternalIdentifier("/Anmeldungssteuern/Erstellungsdatum", {1, 1}, -2)), "W0");
    EXPECT_EQ(g.daten.getWert(RtExternalIdentifier("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81", {1, 1, 1, 1}, -2)),
              "W90");

    // The form's reader reads as the runtime's reader over the same meta data and nodes.
    const std::string fremd = xml.substr(0, xml.rfind("</Anmeldungssteuern>")) + "<Fremd>x</Fremd></Anmeldungssteuern>";
    // The added element stands just before the last closing tag and is unknown to the schema. Both
    // readers must keep the same values and report it once.
    Gelesen ueberMeta;
    Gelesen direkt;
    lies(reader(), fremd, ueberMeta);
    SXMLReader runtime(Meta_quba_pemox_2016::getInstance(), schemaKnoten());
    lies(runtime, fremd, direkt);
    EXPECT_EQ(Gelesen::eintraege(ueberMeta.daten), Gelesen::eintraege(direkt.daten));
    EXPECT_EQ(ueberMeta.fehlerCodes(), (std::vector<std::string>{"elementImSchemaNichtDefiniert"}));
    EXPECT_EQ(direkt.fehlerCodes(), ueberMeta.fehlerCodes());
}

TEST(SXMLFormular, WriterErrorTexts) {
    // The short name and the qualified path address the same attribute and must give the same
    // output.
    EXPECT_EQ(schreibe({}, {{"/{}:Anmeldungssteuern/{}:@version", "1"}}), schreibe({}, {{"@version", "1"}}));
    // Turns the outcome into a text to compare; an exception of another type is not caught and
    // fails the test.
    const auto fehler = [](const std::vector<Eintrag>& werte, std::map<std::string, std::string> zusatz) {
        try {
            schreibe(werte, std::move(zusatz));
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("(kein Fehler)");
    };
    // Kz09 occurs at three places in the schema, so the short name is ambiguous, while Kz38 is
    // accepted.
    EXPECT_EQ(fehler({}, {{"Kz09", "1"}}),
              "Der als Zusatzdaten-Key angegebene Pseudo-XPath-Ausdruck 'Kz09' ist nicht eindeutig.");
    EXPECT_EQ(fehler({}, {{"Kz38", "1"}}), "(kein Fehler)");
    // Field values, unlike additional data, are not looked up by short name and need the full
    // path.
    EXPECT_EQ(fehler({{"Kz81", {1, 1, 1, 1}, "1"}}, {}),
              "Fuer das Feld 'Kz81' wurde keine Abbildung auf das XML-Schema modelliert.");
    // The path is valid here; the 2 in third place is what breaks the maximal indices.
    EXPECT_EQ(fehler({{"/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81", {1, 1, 2, 1}, "1"}}, {}),
              "Die Indices des Feldes '/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81' passen nicht zu seinen "
              "maximalen Indices.");

    // Calls the writer directly because schreibe passes a default mode. Two settings are changed,
    // and the error names the prefix.
    DatenImpl daten;
    XMLWriterModus modus;
    modus.Vorsatz = "<?xml?>";
    modus.ErsetzeXMLSonderzeichen = false;
    try {
        writer().write(&daten, nullptr, &modus, nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Uebergebener XMLWriterModus#Vorsatz muss leer sein");
    }
}

}  // namespace
}  // namespace quba_pemox_2016
