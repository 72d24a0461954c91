/*
 * Checks the plug-in's small services: schema lookup, processing properties, ownership of the
 * plug-in context and the reading of plain data blocks. The schema test takes a zlib stream from
 * the resolver, unpacks it with inflate and hands the text to two Xerces helpers, one that parses
 * it and one that builds a grammar. Output arguments are preloaded with marker values, so that a
 * refused call shows which of them it touched. Where a test uses a HostAttrappe, it creates it
 * before the service.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "PemoxDataProcessingService.h"
#include "ProcessingInfoService.h"
#include "SchemaResolverService.h"
#include "qubaqim2/QIMErklDaten.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "testing/HostAttrappe.h"
#include "test_support/TestFront.h"

namespace quba::qim2 {
namespace {

// Unpacks a zlib stream into a buffer 16 bytes larger than the announced size. A text slightly
// longer than announced therefore comes back at its real length and fails the caller's size check:
// for 2709 announced bytes the buffer holds 2725. uncompress replaces ausgabe with the length it
// wrote.
std::string inflate(const unsigned char* daten, int laenge, int groesse) {
    std::string text(static_cast<std::size_t>(groesse) + 16, '\0');
    uLongf ausgabe = static_cast<uLongf>(text.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &ausgabe, daten, static_cast<uLong>(laenge)), Z_OK);
    text.resize(ausgabe);
    return text;
}

// Loads the text as an XML schema grammar; false when the parser reports an error.
bool laedtAlsSchema(const std::string& text) {
    xercesc::XercesDOMParser parser;
    xercesc::HandlerBase fehler;
    // HandlerBase ignores plain errors and throws on fatal ones. That is why the result depends on
    // both the error count and the catch block.
    parser.setErrorHandler(&fehler);
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setLoadExternalDTD(false);
    // The last argument, false, leaves the buffer with the caller, so the text has to outlive the
    // parse.
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "schema", false);
    try {
        return parser.loadGrammar(quelle, xercesc::Grammar::SchemaGrammarType) != nullptr &&
               parser.getErrorCount() == 0;
    } catch (...) {
        return false;
    }
}

// Parses the text without validation; false when it is not well-formed.
bool wohlgeformt(const std::string& text) {
    xercesc::XercesDOMParser parser;
    xercesc::HandlerBase fehler;
    parser.setErrorHandler(&fehler);
    parser.setDoNamespaces(true);
    parser.setLoadExternalDTD(false);
    // Schema processing stays off in this helper, so a schema passes on its syntax alone, whatever
    // its declarations mean.
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "schema", false);
    try {
        parser.parse(quelle);
        return parser.getErrorCount() == 0;
    } catch (...) {
        return false;
    }
}

TEST(SchemaResolverService, GespeicherteSchemata) {
    test::HostAttrappe host;
    const pemox::az2016::SchemaResolverService dienst(nullptr);
    struct Fall {
        const char* name;
        int unkomprimiert;
        int komprimiert;
    };
    for (const Fall& f : {Fall{"tarvel11_Lorn_201601_extern.xsd", 2709, 782}, Fall{"lorn_201601.xsd", 18306, 2096}}) {
        const unsigned char* daten = nullptr;
        int u = -1;
        int k = -1;
        ASSERT_TRUE(dienst.getSchema(f.name, daten, u, k)) << f.name;
        EXPECT_EQ(u, f.unkomprimiert);
        EXPECT_EQ(k, f.komprimiert);
        const std::string text = inflate(daten, k, u);
        EXPECT_EQ(text.size(), static_cast<std::size_t>(f.unkomprimiert)) << f.name;
        // rfind with position 0 tests the start of the text only, so the declaration must be the
        // very first bytes.
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", 0), 0u);
        EXPECT_NE(text.find("/tarvelxml/schema/v11\""), std::string::npos);
        EXPECT_TRUE(wohlgeformt(text)) << f.name;
    }
    const unsigned char* daten = nullptr;
    int u = -1;
    int k = -1;
    ASSERT_TRUE(dienst.getSchema("lorn_201601.xsd", daten, u, k));
    // Only this schema is also loaded as a grammar; the loop above checks both for
    // well-formedness.
    EXPECT_TRUE(laedtAlsSchema(inflate(daten, k, u)));

    const unsigned char* unberuehrt = reinterpret_cast<const unsigned char*>("x");
    const unsigned char* zeiger = unberuehrt;
    k = 77;
    // The lookup is case-sensitive. A miss resets the uncompressed size, which still held 18306
    // from the call before, but leaves the compressed size and the data pointer as they were.
    EXPECT_FALSE(dienst.getSchema("LORN_201601.xsd", zeiger, u, k));
    EXPECT_EQ(u, 0);
    EXPECT_EQ(k, 77);
    EXPECT_EQ(zeiger, unberuehrt);
}

TEST(SchemaResolverService, OrtNurBeiSchemaversion11) {
    test::HostAttrappe host(true);
    const pemox::az2016::SchemaResolverService dienst(nullptr);
    std::string ort = "unveraendert";
    // Without the version setting the call is refused and the string stays unchanged; once the
    // setting is 11 the same service object answers, so the setting is read at call time.
    EXPECT_FALSE(dienst.getExternalSchemaLocation(ort));
    EXPECT_EQ(ort, "unveraendert");
    host.settings.set("XmlSchemaVersionNr", "11");
    EXPECT_TRUE(dienst.getExternalSchemaLocation(ort));
    EXPECT_EQ(ort, "./tarvel11_Lorn_201601_extern.xsd");
    EXPECT_FALSE(dienst.getSchemaLocation(ort));
    EXPECT_EQ(dienst.getAdditionalText(), "");
}

TEST(ProcessingInfoService, ErsterWertBleibt) {
    ProcessingInfoService dienst(nullptr);
    std::string wert;
    // The service already holds \"false\" for this name before the first setProperty, so the new
    // value is ignored just like the second one for \"verfahren\" below.
    dienst.setProperty("isBetaVersion", "true");
    ASSERT_TRUE(dienst.getProperty("isBetaVersion", wert));
    EXPECT_EQ(wert, "false");
    dienst.setProperty("verfahren", "A");
    dienst.setProperty("verfahren", "B");
    ASSERT_TRUE(dienst.getProperty("verfahren", wert));
    EXPECT_EQ(wert, "A");
    wert = "unveraendert";
    EXPECT_FALSE(dienst.getProperty("unbekannt", wert));
    EXPECT_EQ(wert, "unveraendert");
}

// Counts its destructions in an int owned by the test, which can still be read when the object is
// gone.
class ZaehlenderKontext : public plugin2::iface::IPluginContext {
public:
    explicit ZaehlenderKontext(int& geloescht) : geloescht_(geloescht) {}
    ~ZaehlenderKontext() override { ++geloescht_; }

private:
    int& geloescht_;
};

struct WirftBeimBau {
    WirftBeimBau() { throw std::runtime_error("Bau"); }
};

// A service whose member throws while it is built, after the base has taken the context.
class DienstMitWerfendemGlied : public ProcessingInfoService {
public:
    using ProcessingInfoService::ProcessingInfoService;

private:
    // Members are built after the base class, so this throw unwinds a finished base, whose
    // destructor then has to release the context.
    WirftBeimBau glied_;
};

TEST(BasePluginService, KontextEinmalGeloeschtWennDerBauScheitert) {
    int geloescht = 0;
    std::unique_ptr<plugin2::iface::IPluginContext> kontext = std::make_unique<ZaehlenderKontext>(geloescht);
    EXPECT_THROW(DienstMitWerfendemGlied{std::move(kontext)}, std::runtime_error);
    // The pointer is empty although the construction failed: ownership had already moved. The
    // count of 1 rules out both a leak and a second delete.
    EXPECT_EQ(kontext, nullptr);
    EXPECT_EQ(geloescht, 1);
}

TEST(PemoxDataProcessingService, LiestNurEinfacheBloecke) {
    test::HostAttrappe host;
    const test::TestFront front;
    // The front and the template size are enough for reading; no template data is given because
    // this test prints nothing.
    pemox::PemoxDataProcessingService dienst(&front, nullptr, 0, &eingebauteDruckvorlage(), nullptr);
    test::AnfrageAttrappe anfrage(
        "<Tarvel><DatenTeil><Nutzdatenblock><Nutzdaten><Anmeldungssteuern art=\"Pemox\" version=\"201601\">"
        "<Erstellungsdatum>20160110</Erstellungsdatum></Anmeldungssteuern></Nutzdaten></Nutzdatenblock>"
        "</DatenTeil></Tarvel>");
    ASSERT_EQ(dienst.read(&anfrage, nullptr), 0);
    const auto* liste = dynamic_cast<const QIMNutzdatenListe*>(anfrage.getNutzdaten());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->size(), 1u);
    EXPECT_EQ(dynamic_cast<const QIMErklDaten*>(liste->at(0)), nullptr);
    // The identifier carries one index per path element, here two for two elements.
    EXPECT_EQ(liste->at(0)->getWert(QIMIdentifier("/Anmeldungssteuern/Erstellungsdatum", {1, 1})), "20160110");
}

}  // namespace
}  // namespace quba::qim2
