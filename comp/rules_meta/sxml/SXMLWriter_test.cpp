/*
 * Tests writing field values as an S-XML fragment, and the instance tree beneath it. The helpers
 * fill a data object from a short list and return the written text, which is compared exactly or
 * searched for a part. Further tests cover each refused input with its message, the order of the
 * checks, unique field names and a round trip through the reader. The last test uses InstanceNode
 * directly, because the writer depends on its ordering and merging.
 */
#include "rules_meta/SXMLWriter.h"

#include <gtest/gtest.h>

#include "beschreibung/FormalUngueltigException.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_checks/DarstellungsInformation.h"
#include "sxml/InstanceNode.h"
#include "test_support/SXMLTestFormular.h"
#include "test_support/TestFormularTabellen.h"

namespace tarvelrules_33_0 {
namespace {

using sxmltest::knoten;
using sxmltest::meta;
using test::Eintrag;
using testformular::fehlerText;

struct Eingabe {
    std::string name;
    std::vector<int32_t> indices;
    std::string wert;
    int32_t usb = -2;
};

// Goes through external identifiers, so a test can supply indices or a usb value that the writer
// must refuse.
void fuelle(DatenImpl& daten, const std::vector<Eingabe>& werte) {
    for (const Eingabe& w : werte) {
        daten.setWert(RtExternalIdentifier(w.name, w.indices, w.usb), w.wert);
    }
}

// The map is taken by value and its address passed on, so this helper never covers the null map;
// that case calls the writer directly.
std::string schreibe(const std::vector<Eingabe>& werte, std::map<std::string, std::string> zusatz = {},
                     bool eindeutig = false) {
    DatenImpl daten;
    fuelle(daten, werte);
    XMLWriterModus modus;
    return SXMLWriter(meta(eindeutig), knoten()).write(&daten, &zusatz, &modus, nullptr);
}

TEST(SXMLWriter, MissingInstancesBecomePlaceholdersInSchemaOrder) {
    // The values arrive out of order. K is needed as instances 1 and 3, so an empty K fills the
    // second place, and F2 as instance 2 of the third K gets an empty F2 before it. The transient
    // field T leaves no trace, and & and < come out escaped.
    const std::string xml = schreibe({{"/A/K/F2", {1, 3, 2}, "b"},
                                      {"/A/K/F2", {1, 1, 1}, "a"},
                                      {"/A/K/a", {1, 1, 1}, ""},
                                      {"/A/T", {1, 1}, "transient"},
                                      {"/A/F1", {1, 1}, "x&<"}},
                                     {{"@version", "7"}});
    EXPECT_EQ(xml,
              "\n<A version=\"7\">\n\n  <F1>x&amp;&lt;</F1>\n\n  <K a=\"\">\n    <F2>a</F2>\n  </K>\n\n"
              "  <K/>\n\n  <K>\n    <F2/>\n    <F2>b</F2>\n  </K>\n\n</A>\n");
    EXPECT_EQ(schreibe({}), "");
}

TEST(SXMLWriter, ZusatzdatenKeysNameOneNodeByPathOrLastStep) {
    // F2 occurs both directly below A and inside K. The full path picks one of them, while the
    // bare name further down is ambiguous.
    EXPECT_NE(schreibe({}, {{"/{}:A/{}:F2", "v"}}).find("<F2>v</F2>"), std::string::npos);
    EXPECT_NE(schreibe({}, {{"F1", "w"}}).find("<F1>w</F1>"), std::string::npos);
    EXPECT_EQ(fehlerText([] {
                  schreibe({}, {{"F2", "v"}});
              }),
              "Der als Zusatzdaten-Key angegebene Pseudo-XPath-Ausdruck 'F2' ist nicht eindeutig.");
    EXPECT_EQ(fehlerText([] {
                  schreibe({}, {{"Kz", "v"}});
              }),
              "Der als Zusatzdaten-Key angegebene Pseudo-XPath-Ausdruck 'Kz' aus den Zusatzdaten ist laut "
              "XML-Schema nicht gueltig.");

    // Without a map nothing is written for it.
    DatenImpl daten;
    XMLWriterModus modus;
    EXPECT_EQ(SXMLWriter(meta(), knoten()).write(&daten, nullptr, &modus, nullptr), "");
}

// All of these must be found while the tree is being built. Each case runs twice, once for the
// message and once for the exception type.
TEST(SXMLWriter, InputErrorsAreInvalidArgumentsBeforeAnyOutput) {
    struct Case {
        std::vector<Eingabe> werte;
        std::string meldung;
    };
    const std::string indices = "' passen nicht zu seinen maximalen Indices.";
    // The name F1 without its path passes the meta data check and fails only at the schema
    // mapping, so the two lookups are tested apart. Index 4 is one above the limit of 3 for K; two
    // billion must be refused before placeholders are made for it.
    const Case faelle[] = {
        {{{"/A/Nix", {1, 1}, "v"}}, "Die Feldkennung '/A/Nix' ist nicht in den Metadaten modelliert."},
        {{{"/A/F1", {1, 1}, "v", 1}}, "Fuer das Feld '/A/F1' darf kein Untersachbereich angegeben werden."},
        {{{"/A/Ohne", {1, 1}, "v"}}, "Fuer das Feld '/A/Ohne' wurde keine Abbildung auf das XML-Schema modelliert."},
        {{{"F1", {1, 1}, "v"}}, "Fuer das Feld 'F1' wurde keine Abbildung auf das XML-Schema modelliert."},
        // Indices must match the field's maximum indices [1, 3, 2] in count and range.
        {{{"/A/K/F2", {1, 1}, "v"}}, "Die Indices des Feldes '/A/K/F2" + indices},
        {{{"/A/K/F2", {1, 1, 1, 1}, "v"}}, "Die Indices des Feldes '/A/K/F2" + indices},
        {{{"/A/K/F2", {1, 4, 1}, "v"}}, "Die Indices des Feldes '/A/K/F2" + indices},
        {{{"/A/K/F2", {1, 2000000000, 1}, "v"}}, "Die Indices des Feldes '/A/K/F2" + indices},
        {{{"/A/K/F2", {1, 0, 1}, "v"}}, "Die Indices des Feldes '/A/K/F2" + indices},
        {{{"/A/K/F2", {1, -1, 1}, "v"}}, "Die Indices des Feldes '/A/K/F2" + indices},
        {{{"/A/F1", {}, "v"}}, "Die Indices des Feldes '/A/F1" + indices},
    };
    for (const Case& c : faelle) {
        EXPECT_EQ(fehlerText([&] { schreibe(c.werte); }), c.meldung);
        EXPECT_THROW(schreibe(c.werte), std::invalid_argument);
    }
    // A transient field is skipped before any of these checks.
    EXPECT_EQ(schreibe({{"/A/T", {9}, "v", 3}}), "");
}

TEST(SXMLWriter, ModeAndPointersAreCheckedFirst) {
    SXMLWriter writer(meta(), knoten());
    DatenImpl daten;
    // The field is unknown, so the writer would fail on the data too; the expected messages show
    // that the mode is checked earlier.
    fuelle(daten, {{"/A/Nix", {1, 1}, "v"}});
    // Breaks both mode rules at once, to fix which of them is reported.
    XMLWriterModus beides;
    beides.Vorsatz = "x";
    beides.ErsetzeXMLSonderzeichen = false;
    XMLWriterModus ersetzen;
    ersetzen.ErsetzeXMLSonderzeichen = false;
    XMLWriterModus plain;
    EXPECT_EQ(fehlerText([&] { writer.write(&daten, nullptr, &beides, nullptr); }),
              "Uebergebener XMLWriterModus#Vorsatz muss leer sein");
    EXPECT_EQ(fehlerText([&] { writer.write(&daten, nullptr, &ersetzen, nullptr); }),
              "Uebergebener Wert fuer XMLWriterModus#ErsetzeXMLSonderzeichen muss true sein");
    EXPECT_THROW(writer.write(&daten, nullptr, nullptr, nullptr), std::invalid_argument);
    EXPECT_THROW(writer.write(nullptr, nullptr, &plain, nullptr), std::invalid_argument);
}

// The same value with a line break is written when no presentation is set, but the field's
// conversion refuses it. That exception reaches the caller unchanged, as the conversion runs
// outside the block that turns failures into a general error.
TEST(SXMLWriter, WithPresentationSettingsValuesPassTheFieldsConversion) {
    DatenImpl daten;
    fuelle(daten, {{"/A/F1", {1, 1}, "a\r\nb"}});
    SXMLWriter writer(meta(), knoten());
    XMLWriterModus wieGespeichert;
    EXPECT_NE(writer.write(&daten, nullptr, &wieGespeichert, nullptr).find("<F1>a"), std::string::npos);
    const DarstellungsInformation darstellung;
    XMLWriterModus konvertiert;
    konvertiert.Darstellung = &darstellung;
    EXPECT_THROW(writer.write(&daten, nullptr, &konvertiert, nullptr), FormalUngueltigException);
}

// The repetition 2 is within the limit, yet the output has a single F2 without a placeholder: its
// node takes instance 1 in this mode. Three indices are refused because exactly two are expected.
TEST(SXMLWriter, UniqueNamesTakeSheetAndRepetitionOnly) {
    EXPECT_EQ(schreibe({{"/A/K/F2", {1, 2}, "v"}}, {}, true), "\n<A>\n\n  <K>\n    <F2>v</F2>\n  </K>\n\n</A>\n");
    EXPECT_THROW(schreibe({{"/A/K/F2", {1, 1, 1}, "v"}}, {}, true), std::invalid_argument);
}

// Four values go in and five come back. F2 was given only as instance 2 in the first K, so its
// placeholder is read as an additional entry [1, 1, 1] without text. The second K exists through
// its attribute alone and adds no F2.
TEST(SXMLWriter, WrittenFragmentReadsBack) {
    // In ISO-8859-15 these bytes are the u umlaut and the euro sign; the latter would differ in
    // ISO-8859-1.
    const std::vector<Eingabe> werte = {{"/A/F1", {1, 1}, "f\374r \244"},
                                        {"/A/K/F2", {1, 1, 2}, "b"},
                                        {"/A/K/F2", {1, 3, 1}, "c"},
                                        {"/A/K/a", {1, 2, 1}, "att"}};
    sxmltest::SGelesen g;
    g.liesS(schreibe(werte, {{"@version", "3"}}));
    EXPECT_EQ(g.steuerung.version, "3");
    EXPECT_EQ(test::Gelesen::eintraege(g.daten), (std::vector<Eintrag>{{"/A/F1", {1, 1}, "f\374r \244"},
                                                                       {"/A/K/F2", {1, 1, 1}, ""},
                                                                       {"/A/K/F2", {1, 1, 2}, "b"},
                                                                       {"/A/K/F2", {1, 3, 1}, "c"},
                                                                       {"/A/K/a", {1, 2, 1}, "att"}}));
    EXPECT_TRUE(g.fehler.empty());
}

TEST(InstanceNode, NamesAndInsertion) {
    struct Case {
        std::string name;
        bool attribut;
        std::string lokal;
        std::string ns;
    };
    // The namespace urn:a/b holds a '/', which must not be taken for the end of a step. A name
    // without the path form yields neither a local name nor a namespace.
    const Case faelle[] = {
        {"/{}:A/{}:@version", true, "version", ""},
        {"/{urn:a/b}:A/{urn:c}:B", false, "B", "urn:c"},
        {"", false, "", ""},
        {"ohne", false, "", ""},
    };
    for (const Case& c : faelle) {
        InstanceNode n(c.name, 1, 1);
        EXPECT_EQ(n.istAttribut(), c.attribut) << c.name;
        EXPECT_EQ(n.lokalerName(), c.lokal) << c.name;
        EXPECT_EQ(n.namensraum(), c.ns) << c.name;
    }
    // Identity is id plus index, not the name: y has the same pair as x, so x is returned and y is
    // dropped.
    InstanceNode wurzel("", InstanceNode::WURZEL_ID, 1);
    InstanceNode* erster = wurzel.einfuegen(std::make_unique<InstanceNode>("x", 5, 2));
    erster->setWert("alt");
    EXPECT_EQ(wurzel.einfuegen(std::make_unique<InstanceNode>("y", 5, 2)), erster);
    wurzel.einfuegen(std::make_unique<InstanceNode>("z", 5, 1));
    wurzel.einfuegen(std::make_unique<InstanceNode>("w", 3, 9));
    std::vector<std::string> reihenfolge;
    for (const auto& k : wurzel.kinder()) {
        reihenfolge.push_back(k->name());
    }
    // The order is by id first and by index second: w leads with id 3 despite its index 9, then z
    // and x follow with indices 1 and 2.
    EXPECT_EQ(reihenfolge, (std::vector<std::string>{"w", "z", "x"}));
    EXPECT_EQ(erster->wert(), "alt");
    EXPECT_THROW(wurzel.einfuegen(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace tarvelrules_33_0
