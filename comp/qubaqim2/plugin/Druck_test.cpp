/*
 * Tests printing at three depths: unpacking and choosing the print template, the block loop of
 * PrintUtils against a recording printer, and whole runs that print XML documents to PDF and read
 * the pages back with pdftotext. In a whole run the same Anfrage passes through read, which fills
 * its block list, and then through print, which uses it. Every test but the first creates a Host
 * before anything else, since its scope supplies the logger, the settings and the file objects.
 * Templates and examples are opened by relative path, so the working directory matters.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "DruckFormular.h"
#include "PemoxDataProcessingService.h"
#include "PluginIdentitaet.h"
#include "PrintDaten.h"
#include "PrintUtils.h"
#include "druckvorlage/DruckvorlageDaten.h"
#include "quba_host/HostDateien.h"
#include "quba_host/HostDefdaten.h"
#include "quba_host/HostSettings.h"
#include "quba_host/HostUmgebung.h"
#include "quba_host/Iso885915Text.h"
#include "quba_host/StreamLogger.h"
#include "quba_print/PdfDrucker.h"
#include "qubaqim2/PrintUtils.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "testing/PdfWoerter.h"

namespace quba::qim2 {
namespace {

namespace iface = plugin2::iface;
namespace fs = std::filesystem;

// cairo's and fontconfig's caches are freed once all tests ran, or LeakSanitizer reports them.
class DruckUmgebung : public ::testing::Environment {
public:
    void TearDown() override { host::druckAufraeumen(); }
};
// The initialiser registers the environment before main runs, and GoogleTest takes ownership of
// the object. The variable exists for that side effect alone, hence maybe_unused.
[[maybe_unused]] const ::testing::Environment* const umgebung = ::testing::AddGlobalTestEnvironment(new DruckUmgebung);

// Returns the raw bytes of the file. A file that cannot be opened gives an empty string rather
// than an error, so a wrong working directory shows up as a failed comparison or a failed read
// later on.
std::string datei(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The host of one test: logger, settings and file objects behind the host factories.
class Host {
public:
    // The service lambdas point at the members of this object. scope_ is declared last and is
    // therefore destroyed first, while logger_ and settings still exist; keep that order when
    // adding members.
    Host() : logger_(nullptr, 0), scope_(dienste()) { logger_.setKeep(true); }
    host::HostSettings settings;
    // Matches the level and the whole text, not a part of it, so a changed log message breaks the
    // tests that expect it.
    bool enthaelt(int level, const std::string& text) const {
        for (const auto& [l, t] : logger_.messages()) {
            if (l == level && t == text) return true;
        }
        return false;
    }

private:
    host::HostDienste dienste() {
        host::HostDienste d;
        d.logger = [this] { return &logger_; };
        d.settings = [this](iface::IPluginContext*) { return &settings; };
        // The two file factories create a new object on each call, whereas the logger and settings
        // factories hand out pointers to members that stay owned by Host.
        d.filePath = [](iface::IPluginContext*) { return new host::HostFilePath; };
        d.fileSystem = [](iface::IPluginContext*) { return new host::HostFileSystemObject; };
        return d;
    }
    host::StreamLogger logger_;
    host::HostDiensteScope scope_;
};

// Control data with fixed answers: a print is requested, lists and preview are not. The file name
// pattern is public so that a test can change it between two prints; its %t is still in place here
// and is replaced by the block's ticket during the print.
class Steuerdaten : public iface::IControlData {
public:
    explicit Steuerdaten(std::string muster) : muster(std::move(muster)) {}
    std::string muster;
    std::string getDatenart() const override { return "Pemox"; }
    std::string getUebermittlungszeitpunkt() const override { return ""; }
    std::string getHersteller() const override { return ""; }
    std::string getTestmerker() const override { return ""; }
    std::string getHashcode() const override { return ""; }
    std::string getVersandart() const override { return ""; }
    bool isSigniert() const override { return false; }
    void setEmpfaengerTyp(const std::string&) override {}
    void setEmpfaenger(const std::string&) override {}
    bool isErrorListRequested() const override { return false; }
    bool isPrintRequested() const override { return true; }
    bool isErfolgTextFlagA() const override { return false; }
    bool isErfolgTextFlagB() const override { return false; }
    bool isHintListRequested() const override { return false; }
    bool isVorschau() const override { return false; }
    bool isPartialCheckRequested() const override { return false; }
    std::string getPdfFileName() const override { return muster; }
    std::string getFusstext() const override { return ""; }
    bool isTestIdNummerSuppressed() const override { return false; }
};

// Carries one request from read to print. It owns the block list but not the control data, which
// may be null and otherwise has to outlive the request.
class Anfrage : public iface::IProcessingRequest {
public:
    Anfrage(std::string dokument, iface::IControlData* control) : dokument_(std::move(dokument)), control_(control) {}
    const std::string& getTransferDocument() const override { return dokument_; }
    iface::IControlData* getControlData() override { return control_; }
    iface::INutzdaten* getNutzdaten() override { return liste_.get(); }
    // Frees the previous list, so a pointer obtained earlier from getNutzdaten becomes invalid
    // when a test sets the next list.
    void setNutzdaten(iface::INutzdaten* n) override { liste_.reset(n); }
    void setDatenTeil(const char*, std::size_t) override {}

private:
    std::string dokument_;
    iface::IControlData* control_;
    std::unique_ptr<iface::INutzdaten> liste_;
};

// Records the print calls; answers the codes given, 0 after them.
class DruckerAttrappe : public iface::IPdfPrinter {
public:
    std::vector<int> codes;
    std::vector<std::string> dateien;
    // Keeps addresses, not texts, so that a test can prove that every block got the same string
    // object. After the print these pointers may only be compared, because the string behind them
    // can be gone.
    std::vector<const std::string*> beschreibungen;
    int printPdf(iface::IProcessingRequest*, iface::IPrintDaten* daten, print2::ObjectFactory*,
                 const std::string& beschreibung, bool, int) override {
        dateien.push_back(daten->getPdfFileName());
        beschreibungen.push_back(&beschreibung);
        // The index is that of the call just recorded. With codes {0, 42} the first call returns
        // 0, the second 42 and a third would return 0.
        const std::size_t i = dateien.size() - 1;
        return i < codes.size() ? codes[i] : 0;
    }
};

// Builds a block list whose blocks hold nothing but a ticket. The caller gets a raw pointer and
// passes it to setNutzdaten, which takes ownership. With no tickets the result is an empty list,
// which the print treats differently from a missing one.
QIMNutzdatenListe* liste(std::initializer_list<const char*> tickets) {
    auto* l = new QIMNutzdatenListe;
    for (const char* t : tickets) {
        auto block = boost::shared_ptr<QIMDaten>(new QIMDaten);
        block->setNutzdatenTicket(t);
        l->add(block);
    }
    return l;
}

// Calls the block loop directly, without the service and its template lookup. The page description
// is a dummy because DruckerAttrappe records only its address.
int drucke(Anfrage& anfrage, DruckerAttrappe& drucker) {
    print2::ObjectFactory factory;
    return PrintUtils::printNutzdaten(nullptr, &anfrage, &drucker, factory, nullptr, "<x/>", &druckFormular(nullptr),
                                      false, PrintUtils::getPdfFileName);
}

TEST(Druckvorlage, EingebauteVorlageEntpacktZurGespeichertenDatei) {
    // The buffer has exactly the expected size: a longer text makes uncompress fail, a shorter one
    // is caught by the check of laenge.
    std::string text(90432, '\0');
    uLongf laenge = text.size();
    ASSERT_EQ(
        uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, pemox::DRUCKVORLAGE, sizeof(pemox::DRUCKVORLAGE)),
        Z_OK);
    EXPECT_EQ(sizeof(pemox::DRUCKVORLAGE), 9020u);
    EXPECT_EQ(laenge, 90432u);
    // The packed array and the XML file must stay byte-identical. Whoever changes the template has
    // to renew the array and both sizes, and also the literal 9020 that other tests pass along.
    EXPECT_EQ(text, datei("druckvorlage/2016_Pemox.xml"));
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>", 0), 0u);
    EXPECT_NE(text.find("qz-label=\"3.1\""), std::string::npos);
}

TEST(Druckvorlage, AusEinstellungenDateiOderEingebaut) {
    Host host;
    const DruckvorlageInformation& info = eingebauteDruckvorlage();
    std::string text;
    // With no setting in place the built-in stream is unpacked.
    ASSERT_TRUE(PrintUtils::getPageDescription(nullptr, pemox::DRUCKVORLAGE, 9020, info, text));
    EXPECT_EQ(text.size(), 90432u);
    // A setting that contains an XML declaration is taken as the template itself and returned
    // unchanged, including the words before the declaration. The next setting has none and is used
    // as a file path.
    host.settings.set("PemoxDruckvorlage", "  vorher <?xml version=\"1.0\"?><a/>");
    ASSERT_TRUE(PrintUtils::getPageDescription(nullptr, pemox::DRUCKVORLAGE, 9020, info, text));
    EXPECT_EQ(text, "  vorher <?xml version=\"1.0\"?><a/>");
    const std::string pfad = (fs::temp_directory_path() / "druckvorlage_test.xml").string();
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the template is read from it.
    std::ofstream(pfad) << "<b/>";
    host.settings.set("PemoxDruckvorlage", pfad);
    ASSERT_TRUE(PrintUtils::getPageDescription(nullptr, pemox::DRUCKVORLAGE, 9020, info, text));
    EXPECT_EQ(text, "<b/>");
    fs::remove(pfad);
    // A broken stream gives no text at all, not a zero-filled one.
    host.settings.set("PemoxDruckvorlage", "");
    // Four bytes that are no zlib stream, used first on the helper and then through the service.
    const std::array<unsigned char, 4> kaputt{1, 2, 3, 4};
    EXPECT_FALSE(PrintUtils::getPageDescription(nullptr, kaputt.data(), 4, info, text));
    EXPECT_TRUE(text.empty());
    pemox::PemoxDataProcessingService dienst(&druckFormular(nullptr), kaputt.data(), 4, &info, nullptr);
    DruckerAttrappe drucker;
    Steuerdaten control("out.pdf");
    Anfrage anfrage("", &control);
    anfrage.setNutzdaten(liste({"A"}));
    // The service turns the failed unpacking into an error code and a log entry and stops before
    // the printer is called, although the request has a block to print.
    EXPECT_EQ(dienst.print(&anfrage, nullptr, &drucker), 610001032);
    EXPECT_TRUE(host.enthaelt(4, "Die eingebaute Druckvorlage konnte nicht entpackt werden"));
    EXPECT_TRUE(drucker.dateien.empty());
}

TEST(PrintNutzdaten, BloeckeCodesUndDateinamen) {
    Host host;
    Steuerdaten control("out_%t.pdf");
    Anfrage anfrage("", &control);
    DruckerAttrappe ohneListe;
    // No list at all is an error, while the empty list below is a success that still logs the
    // start and the end of the print.
    EXPECT_EQ(drucke(anfrage, ohneListe), 610001001);
    anfrage.setNutzdaten(liste({}));
    DruckerAttrappe leer;
    EXPECT_EQ(drucke(anfrage, leer), 0);
    EXPECT_TRUE(host.enthaelt(2, "Beginne PDF-Erstellung von 0 Nutzdatenbloecken"));
    EXPECT_TRUE(host.enthaelt(2, "Beende PDF-Erstellung: Keine Fehler"));

    anfrage.setNutzdaten(liste({"A1", "B2", "C3"}));
    DruckerAttrappe drucker;
    // The second block fails with 42. The loop stops there and returns the printer's code, so C3
    // does not appear among the recorded file names.
    drucker.codes = {0, 42};
    EXPECT_EQ(drucke(anfrage, drucker), 42);
    EXPECT_EQ(drucker.dateien, (std::vector<std::string>{"out_A1.pdf", "out_B2.pdf"}));
    // Compares addresses: the description is passed on for each block without being copied.
    EXPECT_EQ(drucker.beschreibungen[0], drucker.beschreibungen[1]);
    EXPECT_TRUE(host.enthaelt(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 42"));

    // An empty file name is refused before any print call.
    control.muster = "";
    anfrage.setNutzdaten(liste({"A1"}));
    DruckerAttrappe ohneName;
    EXPECT_EQ(drucke(anfrage, ohneName), 610001032);
    EXPECT_TRUE(host.enthaelt(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
    EXPECT_TRUE(ohneName.dateien.empty());
    // Without control data or printer nothing is printed.
    Anfrage ohneSteuerdaten("", nullptr);
    ohneSteuerdaten.setNutzdaten(liste({"A1"}));
    EXPECT_EQ(drucke(ohneSteuerdaten, ohneName), 610001032);
    print2::ObjectFactory factory;
    // The request is complete except that its name pattern is still empty, and the printer is
    // null; the result is the same code as for missing control data.
    EXPECT_EQ(PrintUtils::printNutzdaten(nullptr, &anfrage, nullptr, factory, nullptr, "", nullptr, false,
                                         PrintUtils::getPdfFileName),
              610001032);
}

TEST(PrintDaten, MetaAbfragenUndErstesVorkommen) {
    Host host;
    QIMDaten block;
    const std::string kz81 = "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81";
    block.setWert(QIMIdentifier(kz81, {1, 1, 1, 1}), "100");
    const IFormularFront& front = druckFormular(nullptr);
    // Block index 1 of 2, which the getters further down return unchanged.
    PrintDaten daten(&block, 1, 2, &front, nullptr, "x.pdf", nullptr);
    const QIMIdentifier id(kz81, {1, 1, 1, 1});
    EXPECT_EQ(daten.getWert(&id), "100");
    EXPECT_EQ(daten.getKennzahl(&id), "81");
    EXPECT_EQ(daten.getFeldtyp(&id), "GeldBetragOhneCent");
    EXPECT_EQ(daten.getNachkommastellen(&id), 0);
    // The switch hides the texts taken from the meta data without losing them: after it is set
    // back to 0 the same query answers 81 again.
    daten.setNoMetaTexts(1);
    EXPECT_EQ(daten.getKennzahl(&id), "");
    EXPECT_EQ(daten.getSachbereich(&id), "");
    daten.setNoMetaTexts(0);
    EXPECT_EQ(daten.getKennzahl(&id), "81");
    const QIMIdentifier fremd("/gibt/es/nicht");
    // A field unknown to the meta data is no failure: the number of decimals falls back to 0 and a
    // level 3 message is logged. The display value below comes back as it was given.
    EXPECT_EQ(daten.getNachkommastellen(&fremd), 0);
    EXPECT_TRUE(host.enthaelt(3, "Meta-Informationen zum Feld /gibt/es/nicht nicht gefunden"));
    EXPECT_EQ(daten.getOberflaechenwert("/gibt/es/nicht", "W"), "W");
    EXPECT_FALSE(daten.reservedQuery());
    EXPECT_EQ(daten.getBlockIndex(), 1);
    EXPECT_EQ(daten.getBlockCount(), 2);
    EXPECT_EQ(daten.getNutzdatenblock(), &block);
    // A name without "/" would need fewer than two indices: no stored identifier has them.
    EXPECT_FALSE(daten.hasWert("Kz81"));
    std::shared_ptr<iface::IPrintDatenIterator> it;
    EXPECT_FALSE(daten.getIteratorAt("Kz81", it));
    EXPECT_FALSE(it);
    // Lookup by full path is checked only when the object reports that field names are not unique.
    if (!daten.isFeldnamenEindeutig()) {
        EXPECT_TRUE(daten.hasWert(kz81));
        ASSERT_TRUE(daten.getIteratorAt(kz81, it));
        EXPECT_EQ(it->getWert(), "100");
    }
}

// The whole print through the stand-in engine: two blocks, two PDFs.
TEST(Druck, ZweiBloeckeZweiPdfs) {
    Host host;
    const fs::path ordner = fs::temp_directory_path() / "pemox_druck_test";
    // Removes what an aborted earlier run may have left, so the folder holds only PDFs of this
    // run.
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    Steuerdaten control((ordner / "p_%t.pdf").string());
    Anfrage anfrage(datei("../../../examples/pemox_2016_druck.xml"), &control);
    pemox::PemoxDataProcessingService dienst(&druckFormular(nullptr), pemox::DRUCKVORLAGE, 9020,
                                             &eingebauteDruckvorlage(), nullptr);
    // Reading comes first because print takes its blocks from the list that read stores in the
    // request.
    ASSERT_EQ(dienst.read(&anfrage, nullptr), 0);
    host::HostDefdaten defdaten = host::HostDefdaten::ausDatei("../../../examples/defaults.txt");
    host::PdfDrucker drucker(ordner.string(), true);
    ASSERT_EQ(dienst.print(&anfrage, &defdaten, &drucker), 0);
    ASSERT_EQ(drucker.dateien().size(), 2u);

    const auto& spur = drucker.spur();
    std::vector<std::string> registriert, beschreibungen;
    // The size of the trace stands for \"not found yet\", so only the first beginBlock entry sets
    // the index.
    std::size_t erstesBlock = spur.size();
    int platzDavor = 0;
    for (std::size_t i = 0; i < spur.size(); ++i) {
        // 12 is the length of \"registriert \" with its blank. Only the first four names are kept,
        // which fixes what is registered first and in which order, and leaves later registrations
        // open.
        if (spur[i].rfind("registriert ", 0) == 0 && registriert.size() < 4) registriert.push_back(spur[i].substr(12));
        if (spur[i].rfind("seitenbeschreibung ", 0) == 0) beschreibungen.push_back(spur[i]);
        if (spur[i].rfind("aufruf beginBlock", 0) == 0 && erstesBlock == spur.size()) erstesBlock = i;
        if (spur[i].rfind("variable feld haru.platzDavor=", 0) == 0) {
            EXPECT_EQ(spur[i], "variable feld haru.platzDavor=2");
            ++platzDavor;
        }
    }
    EXPECT_EQ(registriert, (std::vector<std::string>{"PemoxVorbereitung", "BasicIteratorAttendant",
                                                     "PropertyPublisherAttendant", "Bedingung_nichtFuerFABestimmt"}));
    ASSERT_EQ(beschreibungen.size(), 2u);
    EXPECT_EQ(beschreibungen[0], beschreibungen[1]);
    // The preparation has to be registered before the first block begins. If it were missing, find
    // would return the end of the trace and the comparison would fail.
    EXPECT_LT(std::find(spur.begin(), spur.end(), "registriert PemoxVorbereitung") - spur.begin(),
              static_cast<std::ptrdiff_t>(erstesBlock));
    // Block 1: Kz41, Kz81 (before Kz86), Kz89, Kz66 (before Kz61) and Kz83 open their blocks;
    // block 2: Kz09 and Kz38.
    EXPECT_EQ(platzDavor, 7);

    const std::string befehl = "pdftotext -layout " + drucker.dateien()[0] + " -";
    // The deleter closes the pipe on every way out of the test, including a failed assertion.
    // pdftotext has to be installed for this test.
    std::unique_ptr<FILE, int (*)(FILE*)> aus(popen(befehl.c_str(), "r"), pclose);
    ASSERT_TRUE(aus);
    std::string text;
    std::array<char, 4096> puffer{};
    while (std::fgets(puffer.data(), puffer.size(), aus.get()) != nullptr) text += puffer.data();
    EXPECT_NE(text.find("1.275,00"), std::string::npos) << text;
    std::string nummer;
    // The expected number is converted with the same default data that the print used, so the test
    // does not repeat the format.
    ASSERT_EQ(defdaten.konvertiereSteuernummer("9198011310011", nummer), 0);
    EXPECT_NE(text.find("Steuernummer " + nummer), std::string::npos) << text;
    // pdftotext writes UTF-8, so umlauts are spelled as their two bytes in octal.
    EXPECT_NE(text.find("M\303\244rz 2016"), std::string::npos);
    EXPECT_NE(text.find("M\303\274ller & S\303\266hne GmbH"), std::string::npos);
    // Without white space the checks no longer depend on column gaps, and label, Kennzahl and
    // amount run together: \"zumSteuersatzvon19%8110.000\" is the label up to 19%, Kennzahl 81 and
    // the amount 10.000.
    const std::string eins = testhilfe::pdfTextOhneLeerraum(drucker.dateien()[0]);
    const std::string zwei = testhilfe::pdfTextOhneLeerraum(drucker.dateien()[1]);
    for (const char* teil : {"Berater:", "Steuerb\303\274roBeispielAnnaBeispiel", "Lindenweg3", "Telefon012398765",
                             "Abziehbare", "zumSteuersatzvon19%8110.000"}) {
        EXPECT_NE(eins.find(teil), std::string::npos) << teil << " " << eins;
    }
    EXPECT_NE(zwei.find("Sondervorauszahlung381.200"), std::string::npos) << zwei;
    EXPECT_EQ(zwei.find("I.AnmeldungderUmsatzsteuer-Vorauszahlung"), std::string::npos) << zwei;
    fs::remove_all(ordner);
}

// Transfer documents for the print tests; texts are ISO-8859-15.
std::string element(const std::string& name, const std::string& inhalt) {
    // The content is inserted without escaping. That lets calls be nested to build subtrees, but
    // plain text must not contain an ampersand or an angle bracket.
    return "<" + name + ">" + inhalt + "</" + name + ">";
}

// A transfer document with one block per case text (the content of Steuerfall), tickets T1, T2 ...
std::string transfer(const std::vector<std::string>& faelle, const std::string& lieferant = "") {
    std::string d =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Tarvel "
        "xmlns=\"http://www.example.invalid/tarvelxml/schema/v11\" version=\"11\"><TransferHeader version=\"11\">"
        "<Verfahren>TarvelAnmeldung</Verfahren><DatenArt>Pemox</DatenArt><Vorgang>send-Auth</Vorgang>"
        "<Testmerker>700000004</Testmerker><HerstellerID>74931</HerstellerID></TransferHeader><DatenTeil>";
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        // Tickets differ from block to block because the print puts them into the file name: the
        // pattern p_%t.pdf gives p_T1.pdf, p_T2.pdf and so on. An empty lieferant is replaced by a
        // single Name element.
        d += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + std::to_string(i + 1) +
             "</NutzdatenTicket><Empfaenger id=\"F\">9198</Empfaenger><Hersteller><ProduktName>P</ProduktName>"
             "<ProduktVersion>1</ProduktVersion></Hersteller><DatenLieferant>L</DatenLieferant></NutzdatenHeader>"
             "<Nutzdaten><Anmeldungssteuern art=\"Pemox\" version=\"201601\">" +
             element("DatenLieferant", lieferant.empty() ? element("Name", "Lieferant") : lieferant) +
             "<Erstellungsdatum>20160210</Erstellungsdatum>" + element("Steuerfall", faelle[i]) +
             "</Anmeldungssteuern></Nutzdaten></Nutzdatenblock>";
    }
    return d + "</DatenTeil></Tarvel>";
}

std::string voranmeldung(const std::string& zeitraum, const std::string& weitere = "") {
    // Year and tax number are fixed, and the period is any text, so tests can also pass one that
    // is no number. Further fields have to be complete elements and follow the tax number.
    return element("Pemoxbogen", element("Jahr", "2016") + element("Zeitraum", zeitraum) +
                                     element("Steuernummer", "9198011310010") + weitere);
}

// A scratch folder of this test process.
fs::path arbeitsordner(const std::string& name) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    return fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
}

// Reads the document and prints it into `ordner` with the pattern "p_%t.pdf"; the PDFs written.
std::vector<std::string> druckeDokument(const std::string& dokument, const fs::path& ordner, int& code) {
    // The folder is emptied on every call, so a loop can reuse one name, but PDFs of the previous
    // call are gone by then. Removing the folder at the end is left to the caller.
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    Steuerdaten control((ordner / "p_%t.pdf").string());
    Anfrage anfrage(dokument, &control);
    pemox::PemoxDataProcessingService dienst(&druckFormular(nullptr), pemox::DRUCKVORLAGE, 9020,
                                             &eingebauteDruckvorlage(), nullptr);
    code = dienst.read(&anfrage, nullptr);
    // A failed read returns no files and its own code; otherwise the code is that of the print.
    // Callers check the code before they look at the files.
    if (code != 0) return {};
    host::HostDefdaten defdaten = host::HostDefdaten::ausDatei("../../../examples/defaults.txt");
    host::PdfDrucker drucker(ordner.string());
    code = dienst.print(&anfrage, &defdaten, &drucker);
    return drucker.dateien();
}

// An ISO-8859-15 text of exactly n characters: the start, then words.
std::string text(const std::string& anfang, std::size_t n, const std::string& fuellung = " M\374ller Stra\337e Weg") {
    std::string t = anfang;
    // One character is one byte in ISO-8859-15, so the byte count is the text length. Example:
    // \"0\" with n = 20 and the filler \"123456789 \" takes 19 filler characters and becomes
    // \"0123456789 123456789\".
    for (std::size_t i = 0; t.size() < n; ++i) t += fuellung[i % fuellung.size()];
    t.resize(n);
    // A blank at the end would not be visible on the page, so it becomes a letter and the full
    // length stays in use.
    if (t.back() == ' ') t.back() = 'x';
    return t;
}

std::string utf8OhneLeerraum(const std::string& iso) {
    std::string t;
    // Blanks are dropped to match the PDF text, which is compared without white space. This works
    // after the conversion because no byte of a multi-byte UTF-8 character equals a blank.
    for (const char c : host::iso885915NachUtf8(iso)) {
        if (c != ' ') t += c;
    }
    return t;
}

// A block with every field the page shows filled at its maximum valid length: its PDF shows
// every value, each text inside the printable area, none on top of another.
TEST(Druck, VollerBlockLesbarUndVollstaendig) {
    Host host;
    std::vector<std::string> erwartet;
    // Returns the XML of one address and at the same time adds the expected print lines to
    // erwartet. The two-letter prefix makes the texts of the two addresses differ, so one cannot
    // stand in for the other in the search.
    auto adresse = [&erwartet](const std::string& wer) {
        const std::string bezeichnung = text(wer + "Bez", 50), vorname = text(wer + "Vor", 30),
                          name = text(wer + "Nam", 60), str = text(wer + "Str", 33), zusatz = text(wer + "Zus", 15),
                          ort = text(wer + "Ort", 34), telefon = text("0", 20, "123456789 "),
                          email = text(wer + "@", 70, "mail.beispiel-");
        // Fields expected side by side on the page are joined into one string, such as street,
        // house number and suffix. The search thus checks their order and that nothing comes
        // between them.
        erwartet.insert(erwartet.end(), {bezeichnung + vorname + name, str + "123456789" + zusatz, "12345" + ort,
                                         "Telefon" + telefon, "E-Mail" + email});
        return element("Bezeichnung", bezeichnung) + element("Vorname", vorname) + element("Name", name) +
               element("Str", str) + element("Hausnummer", "123456789") + element("HNrZusatz", zusatz) +
               element("PLZ", "12345") + element("Ort", ort) + element("Telefon", telefon) + element("Email", email);
    };
    const std::string lieferant = element("Name", text("LfName", 45)) + element("Strasse", text("LfStrasse", 30)) +
                                  element("PLZ", text("LfPLZ", 12)) + element("Ort", text("LfOrt", 30)) +
                                  element("Telefon", text("9", 20, "87654321 ")) +
                                  element("Email", text("lf@", 70, "liefer.beispiel-"));
    erwartet.insert(erwartet.end(), {text("LfName", 45), text("LfStrasse", 30), text("LfPLZ", 12) + text("LfOrt", 30),
                                     "Telefon" + text("9", 20, "87654321 "), "E-Mail" + text("lf@", 70, "liefer.beispiel-")});
    const std::string unternehmer = adresse("Un"), berater = adresse("Be");
    const std::string mandant = element("Name", text("MaName", 60)) + element("Vorname", text("MaVor", 30));
    // For the client the name comes before the first name, the reverse of the order in the
    // addresses.
    erwartet.push_back(text("MaName", 60) + text("MaVor", 30));
    // Amounts of the field's greatest length, each with its Kennzahl in its first two digits.
    std::string betraege;
    // Adds one field to the XML and its printed form to the expected texts. Because the Kennzahl
    // also forms the first two digits of the amount, an amount printed in the wrong row is
    // noticed.
    auto betrag = [&](const std::string& kz, const std::string& art) {
        std::string wert, gedruckt;
        if (art == "ganz") {  // 13 digits and a sign
            wert = "-" + kz + "34567890123";
            // The thousands point falls between the two digits of the Kennzahl: for 21 the value
            // -2134567890123 is expected as -2.134.567.890.123.
            gedruckt = "-" + kz.substr(0, 1) + "." + kz.substr(1) + "34.567.890.123";
        } else if (art == "cent") {  // 11 digits, 2 decimals and a sign
            wert = "-" + kz + "345678901,23";
            gedruckt = "-" + kz + ".345.678.901,23";
        } else if (art == "centOhneVorzeichen") {
            wert = kz + "345678901,23";
            gedruckt = kz + ".345.678.901,23";
        } else {
            wert = gedruckt = "1";
        }
        betraege += element("Kz" + kz, wert);
        // Row number and amount are expected next to each other, so Kennzahl 21 is searched as
        // \"21-2.134.567.890.123\".
        erwartet.push_back(kz + gedruckt);
    };
    for (const char* kz : {"21", "35", "41", "42", "43", "44", "45", "46", "48", "49", "52", "60", "68", "73", "76",
                           "77", "78", "81", "84", "86", "89", "91", "93", "94", "95"}) {
        betrag(kz, "ganz");
    }
    for (const char* kz : {"36", "47", "53", "59", "61", "62", "63", "64", "65", "66", "67", "69", "74", "79", "80",
                           "83", "85", "96", "98"}) {
        betrag(kz, "cent");
    }
    // This field is filled without a minus sign, unlike the other amounts with decimals.
    betrag("39", "centOhneVorzeichen");
    for (const char* kz : {"10", "22", "26", "29"}) betrag(kz, "ja");
    erwartet.insert(erwartet.end(), {"Umsatzsteuer-Voranmeldung 2016", "Finanzamt Musterstadt Nord",
                                     "Steuernummer 9198/113/1001/0", "Dezember 2016"});
    const std::string fall = element("Berater", berater) + element("Mandant", mandant) +
                             element("Unternehmer", unternehmer) +
                             voranmeldung("12", element("Kz09", "74931") + betraege);

    int code = -1;
    const auto dateien = druckeDokument(transfer({fall}, lieferant), arbeitsordner("druck_voll"), code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(dateien.size(), 1u);
    const auto woerter = testhilfe::pdfWoerter(dateien[0]);
    ASSERT_FALSE(woerter.empty());
    // The four numbers bound the printable area. The helper returns a list of problems, and
    // comparing it with an empty list prints them all when the test fails.
    EXPECT_EQ(testhilfe::layoutFehler(woerter, 36, 28, 559.28, 813.89), std::vector<std::string>{});
    const std::string gedruckt = testhilfe::pdfTextOhneLeerraum(dateien[0]);
    // Each expected text may stand anywhere on the page; the order of the rows is not checked
    // here.
    for (const std::string& wert : erwartet) EXPECT_NE(gedruckt.find(utf8OhneLeerraum(wert)), std::string::npos) << wert;
    fs::remove_all(arbeitsordner("druck_voll"));
}

// The headings of the form's sections, as pdftotext reads them without white space, with their
// level: the advance return's, then those of the permanent extension and the special payment.
struct Ueberschrift {
    int ebene;
    std::string text;
};
const std::vector<Ueberschrift>& ueberschriften() {
    // The order is part of the contract, because tests pick headings by index: 0 to 13 belong to
    // the advance return, 14 to the permanent extension, and the last one to the special payment.
    // An octal escape ends after three digits, so in \"\\302\\2474\" the final 4 is text and
    // follows the paragraph sign.
    static const std::vector<Ueberschrift> alle = {
        {2, "I.AnmeldungderUmsatzsteuer-Vorauszahlung"},
        {3, "LieferungenundsonstigeLeistungen(einschlie\303\237lichunentgeltlicherWertabgaben)"},
        {4, "SteuerfreieUms\303\244tzemitVorsteuerabzug:innergemeinschaftlicheLieferungen(\302\2474Nr.1Buchst.bUStG)"},
        {4, "SteuerfreieUms\303\244tzeohneVorsteuerabzug"},
        {4, "SteuerpflichtigeUms\303\244tze(LieferungenundsonstigeLeistungeneinschlie\303\237lichunentgeltlicher"
            "Wertabgaben)"},
        {3, "InnergemeinschaftlicheErwerbe"},
        {4, "SteuerfreieinnergemeinschaftlicheErwerbe"},
        {4, "SteuerpflichtigeinnergemeinschaftlicheErwerbe"},
        {3, "Erg\303\244nzendeAngabenzuUms\303\244tzen"},
        {4, "Leistungsempf\303\244ngeralsSteuerschuldner(\302\24713bUStG)"},
        {3, "AbziehbareVorsteuerbetr\303\244ge"},
        {3, "AndereSteuerbetr\303\244ge"},
        {3, "Umsatzsteuer-Vorauszahlung/\303\234berschuss"},
        {2, "II.SonstigeAngaben"},
        {2, "AntragaufDauerfristverl\303\244ngerung/AnmeldungderSondervorauszahlung"},
        {3, "Kennzahl09"},
        {2, "AnmeldungderSondervorauszahlung(\302\247\302\24746bis48UStDV)"},
    };
    return alle;
}
// Has to grow or shrink with the first group of the table above, since it also serves as the index
// of the first heading after that group.
constexpr std::size_t VORANMELDUNG_KOEPFE = 14;

// The title says which form it is; the page shows only the headings of sections with a printed
// field (never those of Kennzahl 09, whose fields are not printed), and Kennzahl 10 and 22 of an
// advance return in its head only when they are filled.
TEST(Druck, TitelUeberschriftenUndKopfkennzahlenNachInhalt) {
    Host host;
    const std::string sondervorauszahlung =
        "AntragaufDauerfristverl\303\244ngerung/AnmeldungderSondervorauszahlung2016";
    const std::string kz22 =
        "Belege(Vertr\303\244ge,Rechnungen,Erl\303\244uterungenusw.)werdengesonderteingereicht22";
    const std::string erlaeuterung = "DieAngabenzurDauerfristverl\303\244ngerung";
    std::vector<std::string> voranmeldungsKoepfe;
    for (std::size_t i = 0; i < VORANMELDUNG_KOEPFE; ++i) voranmeldungsKoepfe.push_back(ueberschriften()[i].text);
    const std::string& sonderKopf = ueberschriften().back().text;
    // This heading equals the title of the extension and special payment forms without the year.
    // It can be listed as absent only in cases where that title is absent too.
    const std::string dfvKopf = ueberschriften()[VORANMELDUNG_KOEPFE].text;
    struct Fall {
        std::string steuerfall;
        std::vector<std::string> da;
        std::vector<std::string> nicht;
        // The run data end with this (they are drawn after the page head and foot).
        std::string ende;
    };
    // The first list is taken by value, so the shared heading lists stay unchanged when cases are
    // combined.
    auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> nieDa = {"Kennzahl09", erlaeuterung};
    // The page text has no white space, so a row reads as label, Kennzahl and value:
    // \"BerichtigteAnmeldung101\" is Kennzahl 10 with value 1, and \"81100\" is Kennzahl 81 with
    // 100. Joined headings, as in the second case, also prove that nothing is printed between
    // them.
    const std::vector<Fall> faelle = {
        // A corrected return without amounts: Kennzahl 10 in the head, no section at all.
        {voranmeldung("03", element("Kz10", "1")),
         {"Umsatzsteuer-Voranmeldung2016", "BerichtigteAnmeldung101", "M\303\244rz2016"},
         mit(mit(voranmeldungsKoepfe, nieDa), {sondervorauszahlung, kz22, dfvKopf, sonderKopf}),
         ""},
        // Neither Kennzahl 10 nor 22: no text of theirs; one amount: its three headings only,
        // and the page ends with its row.
        {voranmeldung("03", element("Kz81", "100")),
         {"Umsatzsteuer-Voranmeldung2016", voranmeldungsKoepfe[0] + voranmeldungsKoepfe[1] + voranmeldungsKoepfe[4] +
                                               "zumSteuersatzvon19%81100"},
         mit(mit({"BerichtigteAnmeldung", "Belege(", voranmeldungsKoepfe[2], voranmeldungsKoepfe[5],
                  voranmeldungsKoepfe[13]},
                 nieDa),
             {dfvKopf, sonderKopf}),
         "zumSteuersatzvon19%81100"},
        {voranmeldung("03", element("Kz22", "1") + element("Kz29", "1")),
         {kz22 + "1", voranmeldungsKoepfe[13] + "Verrechnung"},
         mit(mit({"BerichtigteAnmeldung", voranmeldungsKoepfe[0]}, nieDa), {dfvKopf, sonderKopf}),
         ""},
        // Sub-case 57: none of the advance return's headings, nor Kennzahl 10 and 22 in the head.
        {element("Dauerfristverlaengerung", element("Jahr", "2016") + element("Steuernummer", "9198011310010") +
                                                element("Kz09", "74931")),
         {sondervorauszahlung, "Kalenderjahr2016"},
         mit(mit(voranmeldungsKoepfe, nieDa), {"Umsatzsteuer-Voranmeldung2016", "BerichtigteAnmeldung", sonderKopf}),
         ""},
        {element("Umsatzsteuersondervorauszahlung", element("Jahr", "2016") +
                                                        element("Steuernummer", "9198011310010") +
                                                        element("Kz09", "74931") + element("Kz10", "1") +
                                                        element("Kz38", "1200")),
         {sondervorauszahlung, sonderKopf + "BerichtigteAnmeldung101", "381.200"},
         mit(mit(voranmeldungsKoepfe, nieDa), {"Umsatzsteuer-Voranmeldung2016", kz22}),
         "381.200"},
        // No case at all: the advance return's title.
        {element("Mandant", element("Name", "Ohne")), {"Umsatzsteuer-Voranmeldung2016"}, {sondervorauszahlung}, ""},
    };
    for (const Fall& f : faelle) {
        int code = -1;
        const auto dateien = druckeDokument(transfer({f.steuerfall}), arbeitsordner("druck_titel"), code);
        ASSERT_EQ(code, 0) << f.steuerfall;
        ASSERT_EQ(dateien.size(), 1u);
        const std::string gedruckt = testhilfe::pdfTextOhneLeerraum(dateien[0]);
        for (const std::string& teil : f.da) EXPECT_NE(gedruckt.find(teil), std::string::npos) << teil << " " << gedruckt;
        for (const std::string& teil : f.nicht) EXPECT_EQ(gedruckt.find(teil), std::string::npos) << teil;
        // An empty ending matches any text, so cases without one skip this check.
        EXPECT_TRUE(gedruckt.ends_with(f.ende)) << gedruckt;
    }
    fs::remove_all(arbeitsordner("druck_titel"));
}

// What the run data of one page show, top to bottom: headings (level and text, a wrapped
// heading joined) and rows (0 and the text of its lines).
using Laufdaten = std::vector<Ueberschrift>;

// The run data of every page of a PDF, read back with `pdftotext -bbox-layout`: the lines below
// the column headings ("Betrag") and above the foot; a line starting at a heading's indent
// (41, 46 or 51 points for levels 2, 3 and 4) is a heading's, any other a row's.
std::vector<Laufdaten> laufdatenJeSeite(const std::string& pdf) {
    struct Linie {
        double x, y, unten;
        std::string text;
    };
    std::vector<std::vector<Linie>> seiten;
    // The path is put in single quotes for the shell and must not contain one itself. Error output
    // is dropped; a failed call shows up as a result without pages.
    std::istringstream xml(testhilfe::befehlsAusgabe("pdftotext -bbox-layout '" + pdf + "' - 2>/dev/null"));
    // Reads a numeric attribute from one line of the output. The 2 skips the equals sign and the
    // opening quote, and atof stops at the closing quote; a missing attribute gives 0.
    auto zahl = [](const std::string& zeile, const std::string& name) {
        const std::size_t p = zeile.find(name + "=\"");
        return p == std::string::npos ? 0 : std::atof(zeile.c_str() + p + name.size() + 2);
    };
    for (std::string zeile; std::getline(xml, zeile);) {
        // Reads the output line by line instead of parsing it as XML, which relies on each page,
        // line and word tag starting on a line of its own. A text line belongs to the latest page
        // and a word to the latest text line; words are joined without blanks.
        if (zeile.find("<page ") != std::string::npos) seiten.emplace_back();
        if (zeile.find("<line ") != std::string::npos && !seiten.empty()) {
            seiten.back().push_back({zahl(zeile, "xMin"), zahl(zeile, "yMin"), zahl(zeile, "yMax"), ""});
        }
        const std::size_t wort = zeile.find("<word ");
        if (wort != std::string::npos && !seiten.empty() && !seiten.back().empty()) {
            const std::size_t anfang = zeile.find('>', wort) + 1;
            seiten.back().back().text += zeile.substr(anfang, zeile.find("</word>", anfang) - anfang);
        }
    }
    std::vector<Laufdaten> ergebnis;
    for (std::vector<Linie>& linien : seiten) {
        // Bottom edge of the column headings. On a page without a \"Betrag\" line it stays 0, and
        // the run data are then taken from the top of the page.
        double oben = 0;
        for (const Linie& l : linien) {
            if (l.text == "Betrag") oben = l.unten;
        }
        // pdftotext lists lines by text block, not by position. Sorting by height and then from
        // left to right restores the reading order that the heading checks depend on.
        std::sort(linien.begin(), linien.end(), [](const Linie& a, const Linie& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        Laufdaten lauf;
        for (const Linie& l : linien) {
            if (l.y < oben || l.y > 780) continue;
            int ebene = 0;
            // The tolerance of 1.5 is below half the 5 points between two levels, so an indent
            // cannot match two of them.
            for (const int e : {2, 3, 4}) ebene = std::abs(l.x - (31 + 5 * e)) < 1.5 ? e : ebene;
            // A heading's wrapped line continues it while the text so far starts a heading.
            const bool weiter = !lauf.empty() && lauf.back().ebene == ebene &&
                                (ebene == 0 || std::any_of(ueberschriften().begin(), ueberschriften().end(),
                                                           [&](const Ueberschrift& u) {
                                                               // Only an incomplete heading is continued. A
                                                               // complete one followed by another of the same level
                                                               // must stay two entries, or the caller could not see
                                                               // that the first has no row.
                                                               return u.text != lauf.back().text &&
                                                                      u.text.rfind(lauf.back().text, 0) == 0;
                                                           }));
            if (weiter) {
                // Lines of level 0 are also joined here, so all rows between two headings form a
                // single entry. Callers learn whether rows follow a heading, not how many.
                lauf.back().text += l.text;
            } else {
                lauf.push_back({ebene, l.text});
            }
        }
        ergebnis.push_back(std::move(lauf));
    }
    return ergebnis;
}

// An advance return with every field of the run data filled, printed again and again with the
// first n fields left out, so that the end of a page passes the section boundaries: no page
// ends with a heading or holds headings only, and a heading is followed by a row or a heading
// of a deeper level.
TEST(Druck, UeberschriftenBleibenBeiIhrerErstenZeile) {
    Host host;
    // The sweep drops fields from the front of this list, so its order decides which sections
    // shrink first. With 47 entries there are at most 47 prints for each of the two values.
    const std::vector<std::string> kennzahlen = {
        "41", "44", "49", "43", "48", "81", "86", "35", "36", "77", "76", "80", "91", "89", "93", "95",
        "98", "94", "96", "42", "68", "60", "21", "45", "46", "47", "52", "53", "73", "74", "78", "79",
        "84", "85", "65", "66", "61", "62", "67", "63", "64", "59", "69", "39", "83", "29", "26"};
    auto adresse = [](const std::string& wer) {
        return element("Name", wer) + element("Str", "Weg") + element("Hausnummer", "1") + element("PLZ", "12345") +
               element("Ort", "Ort") + element("Telefon", "0123") + element("Email", "a@b.de");
    };
    std::set<std::string> seitenanfaenge;
    std::size_t mehrseitig = 0;
    // Amounts on one line, and values that are no amounts, given as they are on three lines: page
    // 1 then ends within the first sections.
    for (const std::string wert : {"100", "100 200 300 400 500 600 700 800 900 1000"}) {
        for (std::size_t weg = 0; weg < kennzahlen.size(); ++weg) {
            std::string felder;
            for (std::size_t i = weg; i < kennzahlen.size(); ++i) felder += element("Kz" + kennzahlen[i], wert);
            const std::string fall = element("Berater", adresse("Berater")) + element("Unternehmer", adresse("Unternehmer")) +
                                     voranmeldung("03", element("Kz09", "74931") + felder);
            int code = -1;
            const auto dateien = druckeDokument(transfer({fall}), arbeitsordner("druck_umbruch"), code);
            ASSERT_EQ(code, 0);
            ASSERT_EQ(dateien.size(), 1u);
            // Names the case in failure messages by value and number of dropped fields, such as
            // \"100/3\" or \"100 2/3\".
            const std::string fallName = wert.substr(0, 5) + "/" + std::to_string(weg);
            EXPECT_EQ(testhilfe::layoutFehler(testhilfe::pdfWoerter(dateien[0]), 36, 28, 559.28, 813.89),
                      std::vector<std::string>{})
                << fallName;
            const std::vector<Laufdaten> seiten = laufdatenJeSeite(dateien[0]);
            ASSERT_FALSE(seiten.empty());
            // Once everything fits on one page, dropping more fields cannot bring a page break
            // back, so the rest of this sweep is skipped.
            if (seiten.size() == 1) break;
            ++mehrseitig;
            for (std::size_t s = 0; s < seiten.size(); ++s) {
                const Laufdaten& lauf = seiten[s];
                const std::string wo = fallName + " S." + std::to_string(s + 1);
                ASSERT_FALSE(lauf.empty()) << wo;
                // A heading at the end of a page would be cut off from its first row. The check
                // also fails for a page that holds headings only.
                EXPECT_EQ(lauf.back().ebene, 0) << wo << " endet mit " << lauf.back().text;
                for (std::size_t i = 0; i + 1 < lauf.size(); ++i) {
                    // Only pairs of headings matter. Levels 2, 3, 4 in a row are fine, while 4
                    // followed by 3 means that the first section was printed without a row.
                    if (lauf[i].ebene == 0 || lauf[i + 1].ebene == 0) continue;
                    EXPECT_GT(lauf[i + 1].ebene, lauf[i].ebene) << wo << ": " << lauf[i].text << " / " << lauf[i + 1].text;
                }
                // A later page that starts with a heading shows that the break fell exactly
                // between two sections. A page that starts with a row was broken inside a section
                // and is not recorded.
                if (s > 0 && lauf.front().ebene != 0) seitenanfaenge.insert(lauf.front().text);
            }
            // Every heading is one of the form's.
            for (const Laufdaten& lauf : seiten) {
                for (const Ueberschrift& u : lauf) {
                    if (u.ebene == 0) continue;
                    EXPECT_TRUE(std::any_of(ueberschriften().begin(), ueberschriften().end(),
                                            [&](const Ueberschrift& b) { return b.ebene == u.ebene && b.text == u.text; }))
                        << fallName << ": " << u.ebene << " " << u.text;
                }
            }
        }
    }
    // Guards against a sweep that proves nothing: if the layout became so compact that pages
    // rarely break, the checks in the loop would hardly run.
    EXPECT_GT(mehrseitig, 20u);
    // The sweeps put a page break at these section boundaries, among others.
    for (const std::size_t i : {8u, 9u, 10u, 11u, 12u, 13u}) {
        // Indices into the heading table, from the supplementary details to the last section of
        // the advance return. A change of layout can move the breaks, and then the field list or
        // the values need adjusting.
        EXPECT_TRUE(seitenanfaenge.count(ueberschriften()[i].text)) << ueberschriften()[i].text;
    }
    fs::remove_all(arbeitsordner("druck_umbruch"));
}

// A period that is no number is logged and printed as a blank and the year; the print goes on.
TEST(Druck, ZeitraumOhneZahlDrucktAlleBloecke) {
    Host host;
    int code = -1;
    const auto dateien =
        druckeDokument(transfer({voranmeldung("Januar"), voranmeldung("02"), voranmeldung("41")}),
                       arbeitsordner("druck_zeitraum"), code);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(dateien.size(), 3u);
    // The message has level 4, the same as messages of failed prints, yet the return code stays 0.
    EXPECT_TRUE(host.enthaelt(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: Januar - wird ignoriert"));
    EXPECT_NE(testhilfe::pdfTextOhneLeerraum(dateien[1]).find("Februar2016"), std::string::npos);
    EXPECT_NE(testhilfe::pdfTextOhneLeerraum(dateien[2]).find("1.Kalendervierteljahr2016"), std::string::npos);
    fs::remove_all(arbeitsordner("druck_zeitraum"));
}

}  // namespace
}  // namespace quba::qim2
