#include "quba_print/PdfDrucker.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <filesystem>
#include <fstream>

#include "Seitenbeschreibung.h"
#include "qubaapi/print2/ObjectFactory.h"

namespace quba::host {
namespace {

namespace fs = std::filesystem;
namespace iface = plugin2::iface;

// Print data of an empty block with a given file name.
class Daten : public iface::IPrintDaten {
public:
    explicit Daten(std::string name) : name_(std::move(name)) {}
    std::string getWert(const iface::IPrintIdentifier*) const override { return ""; }
    iface::IPrintDatenIterator* getIterator() const override { return nullptr; }
    std::string getPfad(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getKennzahl(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getFeldtyp(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getSachbereich(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getOberflaechenwert(const std::string&, const std::string& w) const override { return w; }
    std::string getSonderdruck(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getFormat(const iface::IPrintIdentifier*) const override { return ""; }
    int getNachkommastellen(const iface::IPrintIdentifier*) const override { return -1; }
    bool isErsteSeiteFeld(const iface::IPrintIdentifier*) const override { return false; }
    bool reservedQuery() const override { return false; }
    bool isFeldnamenEindeutig() const override { return false; }
    iface::IControlData* getControlData() const override { return nullptr; }
    iface::IDefdaten* getDefdaten() const override { return nullptr; }
    const iface::INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
    bool getIteratorAt(const std::string&, std::shared_ptr<iface::IPrintDatenIterator>&) const override {
        return false;
    }
    bool hasWert(const std::string&) const override { return false; }
    bool getPfadName(const std::string&, std::string&) const override { return false; }
    int getBlockIndex() const override { return 0; }
    int getBlockCount() const override { return 1; }
    std::string getPdfFileName() const override { return name_; }
    void setNoMetaTexts(int) override {}

private:
    std::string name_;
};

const std::string SEITE =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><qubaprint><formatvorlagen><vorlage name=\"seitenkopf\">"
    "<text x=\"50\" y=\"50\">Kopf \344 \244</text></vorlage></formatvorlagen></qubaprint>";

class Engine : public ::testing::Test {
protected:
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() {
        xercesc::XMLPlatformUtils::Terminate();
        // cairo's and fontconfig's caches, or LeakSanitizer reports them.
        druckAufraeumen();
    }
    void SetUp() override {
        wurzel = fs::temp_directory_path() / ("pdf_drucker_test_" + std::to_string(getpid()));
        fs::remove_all(wurzel);
        ordner = wurzel / "out";
        fs::create_directories(ordner / "sub");
    }
    void TearDown() override { fs::remove_all(wurzel); }
    int drucke(const std::string& name, const std::string& seite = SEITE) {
        Daten daten(name);
        return drucker.printPdf(nullptr, &daten, &factory, seite, false, 0);
    }
    std::size_t dateienUnter(const fs::path& p) {
        std::size_t n = 0;
        for (const auto& e : fs::recursive_directory_iterator(p)) n += e.is_regular_file() || e.is_symlink() ? 1 : 0;
        return n;
    }

    fs::path wurzel, ordner;
    print2::ObjectFactory factory;
    PdfDrucker drucker{(wurzel = fs::temp_directory_path() / ("pdf_drucker_test_" + std::to_string(getpid())),
                        (wurzel / "out").string())};
};

TEST_F(Engine, SchreibtNurInSeinenOrdner) {
    ASSERT_EQ(drucke((ordner / "a.pdf").string()), DRUCK_OK);
    EXPECT_EQ(std::ifstream(ordner / "a.pdf").get(), '%');
    for (const std::string& name :
         {(ordner / "../x.pdf").string(), (ordner / "sub/x.pdf").string(), std::string("x.pdf"),
          (ordner / "..").string(), (ordner / "").string(), std::string("/tmp/x.pdf")}) {
        EXPECT_EQ(drucke(name), DRUCK_DATEINAME) << name;
    }
    // A symlink in the folder is not followed.
    const fs::path ziel = wurzel / "ziel.pdf";
    std::ofstream(ziel) << "bleibt";
    fs::create_symlink(ziel, ordner / "link.pdf");
    EXPECT_EQ(drucke((ordner / "link.pdf").string()), DRUCK_SCHREIBEN);
    std::string inhalt;
    std::getline(std::ifstream(ziel), inhalt);
    EXPECT_EQ(inhalt, "bleibt");
    EXPECT_EQ(dateienUnter(wurzel), 3u);  // a.pdf, ziel.pdf, link.pdf
}

TEST_F(Engine, FehlerLassenKeineDatei) {
    const std::string name = (ordner / "b.pdf").string();
    EXPECT_EQ(
        drucke(name, "<qubaprint><fixierungen><fixierungsklasse klassenname=\"Unbekannt\"/></fixierungen></qubaprint>"),
        DRUCK_KLASSE);
    EXPECT_EQ(drucke(name, "<!DOCTYPE qubaprint><qubaprint/>"), DRUCK_AUSNAHME);
    EXPECT_EQ(drucke(name, "<qubaprint>"), DRUCK_AUSNAHME);
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(drucker.spur().back().rfind("fehler ", 0), 0u);
}

TEST(Seitenbeschreibung, TexteAlsIso885915) {
    xercesc::XMLPlatformUtils::Initialize();
    const Knoten k = leseSeitenbeschreibung(SEITE);
    EXPECT_EQ(k.kind("formatvorlagen")->kinder.at(0).kind("text")->text, "Kopf \344 \244");
    EXPECT_EQ(iso885915NachUtf8("\344\244"), "\303\244\342\202\254");
    std::string tief = "<a>";
    for (int i = 0; i < 100; ++i) tief += "<a>";
    EXPECT_THROW(leseSeitenbeschreibung(tief), std::exception);
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace
}  // namespace quba::host
