/*
 * Runs PdfDrucker from end to end: a test hands printPdf a page description as XML text and a
 * Daten object carrying the path of the PDF, then checks the return code, the logged messages, the
 * files on disk and the words read back from the PDF. Values for the page take a side route: a
 * test fills the static map of Weitergabe, which the print call creates through the factory and
 * which exports the map under the names the description uses in var. The fixture clears that map
 * and rebuilds a private folder before each test. The tests at the end call the column calculation
 * and the XML reader directly, without the fixture.
 */
#include "quba_print/PdfDrucker.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "Seitenbeschreibung.h"
#include "Spalten.h"
#include "quba_host/HostUmgebung.h"
#include "quba_host/Iso885915Text.h"
#include "quba_host/StreamLogger.h"
#include "qubaapi/print2/FormatFixationExternalClass.h"
#include "qubaapi/print2/ObjectFactory.h"
#include "testing/PdfWoerter.h"

namespace quba::host {
namespace {

namespace fs = std::filesystem;
namespace iface = plugin2::iface;

// A field of the print data: its identifier and value.
class Feld : public iface::IPrintIdentifier {
public:
    Feld(std::string name, std::string w) : wert(std::move(w)), name_(std::move(name)) {}
    const std::string& getName() const override { return name_; }
    const std::vector<std::int32_t>& getIndices() const override { return indizes_; }
    std::int32_t getUsb() const override { return 0; }
    const std::string& getSachbereich() const override { return sachbereich_; }
    std::string wert;

private:
    std::string name_, sachbereich_;
    std::vector<std::int32_t> indizes_;
};

// Walks the vector it was given by reference, so the Daten object that owns the vector must
// outlive it. Ask hasNext before reading: past the last field, getIdentifier and getWert would
// index out of range.
class Felder : public iface::IPrintDatenIterator {
public:
    explicit Felder(const std::vector<Feld>& felder) : felder_(felder) {}
    bool hasNext() const override { return i_ < felder_.size(); }
    void next() override { ++i_; }
    const iface::IPrintIdentifier& getIdentifier() const override { return felder_[i_]; }
    std::string getWert() const override { return felder_[i_].wert; }

private:
    const std::vector<Feld>& felder_;
    std::size_t i_ = 0;
};

// Print data of a block with the given fields (none by default) and file name.
class Daten : public iface::IPrintDaten {
public:
    explicit Daten(std::string name, std::vector<Feld> felder = {})
        : name_(std::move(name)), felder_(std::move(felder)) {}
    std::string getWert(const iface::IPrintIdentifier*) const override { return ""; }
    // Each call makes a new iterator that starts at the first field. This class keeps no pointer
    // to it, so releasing it falls to the caller.
    iface::IPrintDatenIterator* getIterator() const override { return new Felder(felder_); }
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
    // Returns false and leaves the pointer as it was; the fields can be reached only through
    // getIterator.
    bool getIteratorAt(const std::string&, std::shared_ptr<iface::IPrintDatenIterator>&) const override {
        return false;
    }
    bool hasWert(const std::string&) const override { return false; }
    bool getPfadName(const std::string&, std::string&) const override { return false; }
    int getBlockIndex() const override { return 0; }
    int getBlockCount() const override { return 1; }
    // The whole path of the PDF to write, not just its last part; the folder checks in the tests
    // act on this string.
    std::string getPdfFileName() const override { return name_; }
    void setNoMetaTexts(int) override {}

private:
    std::string name_;
    std::vector<Feld> felder_;
};

// A fixation that exports its parameters unchanged, and throws when one is named "werfen".
class Weitergabe : public print2::FormatFixationExternalClass {
public:
    // Static because the factory creates the instances and a test never holds one. It is shared by
    // all tests, so SetUp must empty it.
    static std::map<std::string, std::string> werte;
    void fixate(print2::FormatState*, std::vector<std::string>, print2::SimplyTypedMap* parameters,
                print2::SimplyTypedMap* exports) override {
        std::string egal;
        // The variable comes from the description, where seiteMitZeilen writes it when asked to.
        // Its value becomes part of the message, so a test can find it again in the log.
        if (parameters->getStringVariable("werfen", egal)) throw std::runtime_error("Fixierung gescheitert: " + egal);
        for (const auto& [name, wert] : werte) exports->setStringVariable(name, wert);
    }
    void fixateEnd(int) override {}
};
std::map<std::string, std::string> Weitergabe::werte;

class WeitergabeAllocator : public print2::ObjectAllocatorBase {
public:
    print2::BaseObject* create() override { return new Weitergabe; }
};

// In ISO-8859-15 the byte 344 (octal) is a small a with umlaut and 244 is the euro sign. The
// latter is a different character in ISO-8859-1, so a mix-up of the two encodings would show.
const std::string SEITE =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><qubaprint><formatvorlagen><vorlage name=\"seitenkopf\">"
    "<text x=\"50\" y=\"50\">Kopf \344 \244</text></vorlage></formatvorlagen></qubaprint>";

// A page head, a foot, and blocks each with a heading and a field "f" whose row holds a label,
// a Kennzahl and a right-aligned value.
std::string seiteMitZeilen(int bloecke, const std::string& werfen = "") {
    // The row template sets three columns: the label from x 60, the number 81 from 440 to 465, and
    // the value right-aligned at 559 with width 90, so from 469. A non-empty second argument adds
    // the variable that makes Weitergabe throw.
    std::string s =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><qubaprint><fixierungen>"
        "<fixierungsklasse klassenname=\"Weitergabe\">" +
        (werfen.empty() ? "" : "<variable varname=\"werfen\" varstringwert=\"" + werfen + "\"/>") +
        "</fixierungsklasse></fixierungen><formatvorlagen>"
        "<vorlage name=\"seitenkopf\"><text x=\"36\" groesse=\"12\" schrift=\"fett\" var=\"kopf\"/><zeile/>"
        "<text x=\"36\" var=\"links\"/><text x=\"300\" var=\"rechts\"/><zeile abstand=\"6\"/></vorlage>"
        "<vorlage name=\"seitenfuss\"><text x=\"36\" y=\"795\" groesse=\"7\" var=\"fuss\"/></vorlage>"
        "<vorlage name=\"zeile\"><text x=\"60\" groesse=\"7\" var=\"feldtext\"/>"
        "<text x=\"440\" breite=\"25\" groesse=\"8\">81</text>"
        "<text x=\"559\" breite=\"90\" groesse=\"8\" ausrichtung=\"rechts\" var=\"wert\"/></vorlage>"
        "<vorlage name=\"kopf\"><text x=\"41\" schrift=\"fett\" var=\"feldtext\"/><zeile abstand=\"14\"/></vorlage>"
        "</formatvorlagen><laufdaten><vordruck name=\"V\">";
    // Blocks share the name "1" and the field id "f", so the single default field of drucke makes
    // each row print. Only the number in the texts tells them apart: two blocks give "Block 0"
    // with "Zeile 0" and "Block 1" with "Zeile 1".
    for (int i = 0; i < bloecke; ++i) {
        s += "<block name=\"1\" vorlageRef=\"kopf\"><statischerinhalt textvariable=\"block.text\">Block " +
             std::to_string(i) + "</statischerinhalt><feld id=\"f\" vorlageRef=\"zeile\"><textvariable "
             "name=\"feldtext\">Zeile " + std::to_string(i) + " mit einer Beschriftung, die weit l\344nger ist als "
             "ihre Spalte breit ist und deshalb auf mehrere Zeilen umbrochen werden muss</textvariable></feld></block>";
    }
    return s + "</vordruck></laufdaten></qubaprint>";
}

// A file-size limit for this process while the object lives; SIGXFSZ ignored, so a write past
// the limit fails with EFBIG instead of ending the process.
class Dateigrenze {
public:
    // The signal is ignored before the limit drops, so no write can meet the low limit while the
    // signal would still end the process. Only the soft limit changes: the hard limit stays as it
    // was, because an unprivileged process could not raise it again.
    explicit Dateigrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    // Undoes the steps in the opposite order: the old limit returns first, and only then the old
    // signal handling.
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    // A copy would restore the old limit when it is destroyed, while the first object is still
    // meant to hold it.
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit vorher_{};
    void (*signal_)(int);
};

class Engine : public ::testing::Test {
protected:
    // The parser library must be initialised before the first description is read; once for the
    // whole suite is enough.
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() {
        xercesc::XMLPlatformUtils::Terminate();
        // cairo's and fontconfig's caches, or LeakSanitizer reports them.
        druckAufraeumen();
    }
    void SetUp() override {
        // An earlier process with the same process id may have left its folder behind.
        fs::remove_all(wurzel);
        // The subfolder really exists, so a refusal of "sub/x.pdf" cannot come from a missing
        // directory.
        fs::create_directories(ordner / "sub");
        logger.setKeep(true);
        // The name must match the klassenname in the descriptions, as the class is looked up by
        // it.
        factory.registerClass("Weitergabe", new WeitergabeAllocator);
        Weitergabe::werte.clear();
    }
    void TearDown() override { fs::remove_all(wurzel); }
    // Prints with the fixture's printer and factory. The print data lives only for this call. With
    // the default arguments the page is a lone head, and a field "f" is present for descriptions
    // that have a row for it.
    int drucke(const std::string& name, const std::string& seite = SEITE, std::vector<Feld> felder = {{"f", "1"}}) {
        Daten daten(name, std::move(felder));
        return drucker.printPdf(nullptr, &daten, &factory, seite, false, 0);
    }
    std::size_t dateienUnter(const fs::path& p) {
        std::size_t n = 0;
        // is_regular_file follows links, so the second test is there to count links that lead
        // nowhere or to a directory. Directories themselves do not count.
        for (const auto& e : fs::recursive_directory_iterator(p)) n += e.is_regular_file() || e.is_symlink() ? 1 : 0;
        return n;
    }
    // Reads the first line only; a file that cannot be opened gives an empty text.
    static std::string inhalt(const fs::path& p) {
        std::string text;
        std::getline(std::ifstream(p), text);
        return text;
    }
    // A message counts only at level 4, and one match among all messages since the start of the
    // test is enough.
    bool geloggt(const std::string& teil) const {
        for (const auto& [level, text] : logger.messages()) {
            if (level == 4 && text.find(teil) != std::string::npos) return true;
        }
        return false;
    }
    HostDienste dienste() {
        HostDienste d;
        // Captures the fixture, so the services may be used only while it lives.
        d.logger = [this] { return &logger; };
        return d;
    }

    // The process id keeps test programs running at the same time out of each other's folders. The
    // order of these members matters: ordner is built from wurzel, and scope refers to logger, so
    // logger must be constructed before it and destroyed after it.
    const fs::path wurzel = fs::temp_directory_path() / ("pdf_drucker_test_" + std::to_string(getpid()));
    const fs::path ordner = wurzel / "out";
    StreamLogger logger{nullptr, 0};
    HostDiensteScope scope{dienste()};
    print2::ObjectFactory factory;
    PdfDrucker drucker{ordner.string(), true};
};

TEST_F(Engine, SchreibtNurInSeinenOrdner) {
    ASSERT_EQ(drucke((ordner / "a.pdf").string()), DRUCK_OK);
    // A PDF starts with a percent sign, so the first byte shows that a PDF was written.
    EXPECT_EQ(std::ifstream(ordner / "a.pdf").get(), '%');
    // Again into the same folder: the file is replaced.
    ASSERT_EQ(drucke((ordner / "a.pdf").string()), DRUCK_OK);
    for (const std::string& name :
         {(ordner / "../x.pdf").string(), (ordner / "sub/x.pdf").string(), std::string("x.pdf"),
          (ordner / "..").string(), (ordner / "").string(), std::string("/tmp/x.pdf")}) {
        EXPECT_EQ(drucke(name), DRUCK_DATEINAME) << name;
    }
    EXPECT_TRUE(geloggt("liegt nicht im Ausgabeordner"));
    // A symbolic link and a hard link at a PDF's name are replaced; what they point to stays.
    const fs::path ziel = wurzel / "ziel.pdf";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // links are made.
    std::ofstream(ziel) << "bleibt";
    fs::create_symlink(ziel, ordner / "link.pdf");
    fs::create_hard_link(ziel, ordner / "hart.pdf");
    EXPECT_EQ(drucke((ordner / "link.pdf").string()), DRUCK_OK);
    EXPECT_EQ(drucke((ordner / "hart.pdf").string()), DRUCK_OK);
    EXPECT_EQ(inhalt(ziel), "bleibt");
    EXPECT_FALSE(fs::is_symlink(ordner / "link.pdf"));
    // The hard link had raised the count to 2. Back at 1, the name now belongs to a new file;
    // writing through the old one would have kept 2 and overwritten "bleibt".
    EXPECT_EQ(fs::hard_link_count(ziel), 1u);
    EXPECT_EQ(std::ifstream(ordner / "hart.pdf").get(), '%');
    // No temporary file stays: a.pdf, ziel.pdf, link.pdf, hart.pdf.
    EXPECT_EQ(dateienUnter(wurzel), 4u);
    // The folder with a trailing slash is the same folder.
    PdfDrucker mitStrich(ordner.string() + "/");
    // Calls printPdf directly because drucke is tied to the fixture's printer. It comes after the
    // file count, which b.pdf would otherwise raise to 5.
    Daten daten((ordner / "b.pdf").string());
    EXPECT_EQ(mitStrich.printPdf(nullptr, &daten, &factory, SEITE, false, 0), DRUCK_OK);
}

TEST_F(Engine, FehlerLassenKeineDateiUndNennenIhrenGrund) {
    const std::string name = (ordner / "b.pdf").string();
    EXPECT_EQ(
        drucke(name, "<qubaprint><fixierungen><fixierungsklasse klassenname=\"Unbekannt\"/></fixierungen></qubaprint>"),
        DRUCK_KLASSE);
    EXPECT_TRUE(geloggt("PDF-Erstellung von " + name + " gescheitert (Code 3): unbekannte Klasse Unbekannt"));
    // Well-formed, but refused because of its document type declaration. The next description
    // fails for another reason: its element is never closed.
    EXPECT_EQ(drucke(name, "<!DOCTYPE qubaprint><qubaprint/>"), DRUCK_AUSNAHME);
    EXPECT_EQ(drucke(name, "<qubaprint>"), DRUCK_AUSNAHME);
    EXPECT_EQ(drucke(name, seiteMitZeilen(1, "Zeitraum")), DRUCK_AUSNAHME);
    EXPECT_TRUE(geloggt("gescheitert (Code 4): Fixierung gescheitert: Zeitraum"));
    EXPECT_FALSE(fs::exists(name));
    // Searching backwards from position 0 can match only at the start, so this checks a prefix of
    // the last entry.
    EXPECT_EQ(drucker.spur().back().rfind("fehler ", 0), 0u);
    // A directory at the name is not replaced.
    fs::create_directory(ordner / "verz.pdf");
    EXPECT_EQ(drucke((ordner / "verz.pdf").string()), DRUCK_SCHREIBEN);
    EXPECT_TRUE(fs::is_directory(ordner / "verz.pdf"));
    // Directories are not counted, so zero means that neither a PDF nor a temporary file remains,
    // although "sub" and "verz.pdf" exist.
    EXPECT_EQ(dateienUnter(ordner), 0u);
}

// Writes that fail (a file-size limit fails them for root as well): the write-failure code, no
// file of the call left, a PDF already at the name unchanged.
TEST_F(Engine, SchreibfehlerLassenDieAlteDatei) {
    const fs::path alt = ordner / "alt.pdf";
    ASSERT_EQ(drucke(alt.string()), DRUCK_OK);
    std::ifstream lesen(alt, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string vorher((std::istreambuf_iterator<char>(lesen)), std::istreambuf_iterator<char>());
    // The limit below is 100 bytes. A PDF no larger than that would be written in full, and the
    // failure would never happen.
    ASSERT_GT(vorher.size(), 100u);
    {
        // The braces end the limit before the files are read and compared, as it holds for the
        // whole process.
        const Dateigrenze grenze(100);
        EXPECT_EQ(drucke(alt.string()), DRUCK_SCHREIBEN);
        EXPECT_EQ(drucke((ordner / "neu.pdf").string()), DRUCK_SCHREIBEN);
    }
    std::ifstream nachher(alt, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(nachher)), std::istreambuf_iterator<char>()), vorher);
    EXPECT_FALSE(fs::exists(ordner / "neu.pdf"));
    EXPECT_EQ(dateienUnter(ordner), 1u);
    EXPECT_TRUE(geloggt("gescheitert (Code 5)"));
    // Three calls, one success: a failed call adds nothing to the list.
    EXPECT_EQ(drucker.dateien().size(), 1u);
}

// The plug-in's ISO-8859-15 name is written, and listed, as UTF-8.
TEST_F(Engine, DateinameInUtf8) {
    // The name holds one byte, 374 in octal, for the u with umlaut; in UTF-8 the same letter takes
    // the two bytes 303 274.
    ASSERT_EQ(drucke((ordner / "pemox_M\374ller-7.pdf").string()), DRUCK_OK);
    const std::string utf8 = (ordner / "pemox_M\303\274ller-7.pdf").string();
    EXPECT_TRUE(fs::is_regular_file(utf8));
    EXPECT_EQ(drucker.dateien(), std::vector<std::string>{utf8});
    EXPECT_EQ(dateienUnter(ordner), 1u);
}

// A text whose column is too narrow shows nothing, and the host learns which one.
TEST_F(Engine, ZuSchmaleSpalteWirdGemeldet) {
    // The reported minimum is 1.2 times the font size: size 8 needs 9.6 pt and has 4, size 9 needs
    // 10.8 pt and has 5. The third text has no width of its own and must not be reported.
    Weitergabe::werte = {{"wert", "1.234,56"}};
    const std::string seite =
        "<qubaprint><fixierungen><fixierungsklasse klassenname=\"Weitergabe\"/></fixierungen><formatvorlagen>"
        "<vorlage name=\"seitenkopf\"><text x=\"36\" breite=\"4\" groesse=\"8\" var=\"wert\"/>"
        "<text x=\"100\" breite=\"5\" groesse=\"9\">Kz</text><text x=\"200\">breit genug</text></vorlage>"
        "</formatvorlagen></qubaprint>";
    const fs::path datei = ordner / "schmal.pdf";
    ASSERT_EQ(drucke(datei.string(), seite), DRUCK_OK);
    EXPECT_TRUE(geloggt("zu schmal (4 pt, mindestens 9.6 pt): Vorlage \"seitenkopf\", Variable \"wert\""));
    EXPECT_TRUE(geloggt("zu schmal (5 pt, mindestens 10.8 pt): Vorlage \"seitenkopf\", Text \"Kz\""));
    EXPECT_FALSE(geloggt("breit genug"));
    EXPECT_EQ(testhilfe::pdfText(testhilfe::pdfWoerter(datei.string())).find("1.234,56"), std::string::npos);
}

// Long texts wrap in their columns, rows that do not fit continue on the next page, and
// nothing lies outside the printable area or on top of another text.
TEST_F(Engine, TexteUmbrechenUndBleibenAufDerSeite) {
    // Without a space there is no place to break, so this text must be split inside the word to
    // stay in its column.
    const std::string lang(300, 'x');
    Weitergabe::werte = {{"kopf", "Ein Seitenkopf, der l\344nger ist als eine Zeile der Seite breit ist, und darum "
                                  "umbrochen wird, ohne den Rand zu \374berschreiten"},
                         {"links", "Linke Spalte mit einem langen Namen der bis an die rechte Spalte reicht"},
                         {"rechts", "Rechte Spalte " + lang},
                         {"wert", "1.234.567.890.123.456,78"},
                         {"fuss", "Fu\337 " + lang}};
    const fs::path datei = ordner / "lang.pdf";
    ASSERT_EQ(drucke(datei.string(), seiteMitZeilen(60)), DRUCK_OK);
    const auto woerter = testhilfe::pdfWoerter(datei.string());
    ASSERT_FALSE(woerter.empty());
    // The limits are an A4 page of 595.28 by 841.89 pt less 36 pt at the sides and 28 pt at top
    // and bottom.
    EXPECT_EQ(testhilfe::layoutFehler(woerter, 36, 28, 559.28, 813.89), std::vector<std::string>{});
    EXPECT_GE(woerter.back().seite, 2);
    const std::string text = testhilfe::pdfText(woerter);
    // The beginning and the end of the wrapped texts are looked up, so a lost last line would be
    // noticed. The text read back is UTF-8, although the input was ISO-8859-15.
    for (const char* teil : {"Zeile 0 mit", "Zeile 59 mit", "umbrochen werden muss", "Seitenkopf,", "Rand zu",
                             "Linke Spalte", "rechte Spalte", "Fu\303\237"}) {
        EXPECT_NE(text.find(teil), std::string::npos) << teil;
    }
    // The value wraps in its column, right-aligned: its parts end at the column's right edge.
    int teile = 0;
    for (const auto& w : woerter) {
        // Matches the first and the last part of a wrapped value. The left limit is 559 less the
        // width of 90, so 469, with half a point of tolerance. At least one part for each of the
        // 60 rows must turn up.
        if (w.text.find("234") != std::string::npos || w.text.find("456,78") != std::string::npos) {
            EXPECT_NEAR(w.x1, 559.28, 0.5) << w.text;
            EXPECT_GE(w.x0, 469 - 0.5) << w.text;
            ++teile;
        }
    }
    EXPECT_GE(teile, 60);
    // Each block's heading stands on the page of its row's first line, and no page ends with one.
    std::map<std::string, int> kopfSeite, zeileSeite;
    std::map<int, const testhilfe::PdfWort*> unterstes;
    // Stops one word early because each step looks at the following word, which holds the block's
    // number.
    for (std::size_t i = 0; i + 1 < woerter.size(); ++i) {
        const auto& w = woerter[i];
        if (w.text == "Block") kopfSeite[woerter[i + 1].text] = w.seite;
        // The page head also contains the word "Zeile", followed by "der". Requiring a number
        // already seen in a heading leaves it out, and only the first hit for a row is kept.
        if (w.text == "Zeile" && kopfSeite.count(woerter[i + 1].text) && !zeileSeite.count(woerter[i + 1].text)) {
            zeileSeite[woerter[i + 1].text] = w.seite;
        }
        const testhilfe::PdfWort*& u = unterstes[w.seite];
        // Finds the lowest word of each page, with y growing downwards. The bound of 780 leaves
        // out the foot, which is set at 795.
        if (w.y0 < 780 && (u == nullptr || w.y0 > u->y0)) u = &w;
    }
    EXPECT_EQ(kopfSeite.size(), 60u);
    EXPECT_EQ(kopfSeite, zeileSeite);
    // Headings start at x 41 and labels at 60, so a lowest word left of 59 would be a heading
    // parted from its row.
    for (const auto& [seite, wort] : unterstes) EXPECT_GE(wort->x0, 59) << "S." << seite << " endet mit " << wort->text;
}

// A block's heading and texts print only with a field of the block, or of a block inside it,
// that prints; a text with wennGesetzt only while its variable is set.
TEST_F(Engine, UeberschriftenNurMitGedrucktenFeldern) {
    // Two inner blocks sit in an outer one. Field "a" has a row template with a text, while field
    // "b" uses the empty template "keinDruck" and so prints nothing even when it has data.
    const std::string seite =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><qubaprint><fixierungen>"
        "<fixierungsklasse klassenname=\"Weitergabe\"/></fixierungen><formatvorlagen>"
        "<vorlage name=\"seitenkopf\"><text x=\"36\">Kopf</text><zeile/><text x=\"60\" wennGesetzt=\"kz10\">"
        "Berichtigt</text><text x=\"438\" breite=\"26\" wennGesetzt=\"kz10\">10</text><text x=\"559\" "
        "ausrichtung=\"rechts\" var=\"kz10\"/><zeile/></vorlage>"
        "<vorlage name=\"ebene2\"><text x=\"41\" var=\"feldtext\"/><zeile abstand=\"16\"/></vorlage>"
        "<vorlage name=\"ebene3\"><text x=\"46\" var=\"feldtext\"/><zeile abstand=\"14\"/></vorlage>"
        "<vorlage name=\"erlaeuterung\"><text x=\"46\" var=\"feldtext\"/><zeile/></vorlage>"
        "<vorlage name=\"zeile\"><text x=\"60\" var=\"feldtext\"/></vorlage><vorlage name=\"keinDruck\"/>"
        "</formatvorlagen><laufdaten><vordruck name=\"V\"><block name=\"1\" vorlageRef=\"ebene2\">"
        "<statischerinhalt textvariable=\"block.text\">Oben</statischerinhalt>"
        "<statischerinhalt textvariable=\"erlaeuternderText\">Erklaerung</statischerinhalt>"
        "<block name=\"1010\" vorlageRef=\"ebene3\"><statischerinhalt textvariable=\"block.text\">MitteA"
        "</statischerinhalt><feld id=\"a\" vorlageRef=\"zeile\"><textvariable name=\"feldtext\">FeldA"
        "</textvariable></feld></block>"
        "<block name=\"1020\" vorlageRef=\"ebene3\"><statischerinhalt textvariable=\"block.text\">MitteB"
        "</statischerinhalt><feld id=\"b\" vorlageRef=\"keinDruck\"><textvariable name=\"feldtext\">FeldB"
        "</textvariable></feld></block></block></vordruck></laufdaten></qubaprint>";
    // In the second case "b" prints nothing and kz10 is empty, which counts as not set, so only
    // the head remains. In the last, "a" occurs twice and gives two rows, and kz10 with the value
    // 1 adds "Berichtigt", the fixed 10 and the value itself, read together as "Berichtigt101".
    const struct {
        std::vector<Feld> felder;
        std::map<std::string, std::string> exporte;
        std::string text;
    } faelle[] = {
        {{}, {}, "Kopf"},
        {{{"b", "1"}}, {{"kz10", ""}}, "Kopf"},
        {{{"a", "1"}}, {}, "KopfObenErklaerungMitteAFeldA"},
        {{{"b", "1"}, {"a", "1"}, {"a", "2"}}, {{"kz10", "1"}}, "KopfBerichtigt101ObenErklaerungMitteAFeldAFeldA"},
    };
    for (const auto& f : faelle) {
        // Replaces the whole map, so kz10 from one case does not reach the next.
        Weitergabe::werte = f.exporte;
        const fs::path datei = ordner / "koepfe.pdf";
        ASSERT_EQ(drucke(datei.string(), seite, f.felder), DRUCK_OK);
        EXPECT_EQ(testhilfe::pdfTextOhneLeerraum(datei.string()), f.text);
    }
}

// A value far longer than a page is cut to what a page can hold: a few pages, not thousands.
TEST_F(Engine, SehrLangeWerteWerdenNichtGanzGesetzt) {
    std::string riesig;
    // Gives about 2.1 million characters, with a space after each word so that lines can break
    // normally.
    for (int i = 0; i < 200000; ++i) riesig += "Wort" + std::to_string(i) + " ";
    Weitergabe::werte = {{"kopf", riesig}, {"links", riesig}, {"wert", riesig}, {"fuss", riesig}};
    const fs::path datei = ordner / "riesig.pdf";
    ASSERT_EQ(drucke(datei.string(), seiteMitZeilen(2)), DRUCK_OK);
    const auto woerter = testhilfe::pdfWoerter(datei.string());
    ASSERT_FALSE(woerter.empty());
    EXPECT_LE(woerter.back().seite, 4);
    EXPECT_EQ(testhilfe::layoutFehler(woerter, 36, 28, 559.28, 813.89), std::vector<std::string>{});
    // The row of the second block still prints, so cutting the values does not drop what follows
    // them.
    EXPECT_NE(testhilfe::pdfText(woerter).find("Zeile 1 mit"), std::string::npos);
}

TEST_F(Engine, SeitenbeschreibungWirdNurBeiNeuemTextGelesen) {
    const std::string erste = seiteMitZeilen(1);
    ASSERT_EQ(drucke((ordner / "1.pdf").string(), erste), DRUCK_OK);
    // The same text again, then another one: both as described.
    ASSERT_EQ(drucke((ordner / "2.pdf").string(), std::string(erste)), DRUCK_OK);
    // A different text must replace the one used before; the row of its second block is looked up
    // below.
    ASSERT_EQ(drucke((ordner / "3.pdf").string(), seiteMitZeilen(2)), DRUCK_OK);
    // A description that cannot be read comes between two good ones. The call after it must print
    // the first description again, with nothing left of the failed text or of the one with two
    // blocks.
    EXPECT_EQ(drucke((ordner / "4.pdf").string(), "<qubaprint>"), DRUCK_AUSNAHME);
    ASSERT_EQ(drucke((ordner / "5.pdf").string(), erste), DRUCK_OK);
    const std::string zwei = testhilfe::pdfText(testhilfe::pdfWoerter((ordner / "3.pdf").string()));
    EXPECT_NE(zwei.find("Zeile 1 mit"), std::string::npos);
    const std::string fuenf = testhilfe::pdfText(testhilfe::pdfWoerter((ordner / "5.pdf").string()));
    EXPECT_NE(fuenf.find("Zeile 0 mit"), std::string::npos);
    EXPECT_EQ(fuenf.find("Zeile 1 mit"), std::string::npos);
}

// Each entry gives x, whether the text is right-aligned, and its width, where 0 means none; the
// last two arguments are the left and right edges of the printable area. For a right-aligned text
// x is the right end, so 559 with width 90 starts at 469.
TEST(Spalten, BreiteNachbarOderRand) {
    // Label without width, Kennzahl with width, right-aligned value with width.
    auto s = spalten({{60, false, 0}, {440, false, 25}, {559, true, 90}}, 36, 559);
    EXPECT_DOUBLE_EQ(s[0].links, 60);
    EXPECT_DOUBLE_EQ(s[0].rechts, 440 - SPALTENABSTAND);
    EXPECT_DOUBLE_EQ(s[1].rechts, 465);
    EXPECT_DOUBLE_EQ(s[2].links, 469);
    EXPECT_DOUBLE_EQ(s[2].rechts, 559);
    // Without widths: up to the next column, to the right edge, a right-aligned text after the
    // column to its left; nothing beyond the printable area.
    s = spalten({{20, false, 0}, {300, false, 0}, {600, true, 0}}, 36, 559);
    // The x of 20 lies outside the area and is moved to its left edge.
    EXPECT_DOUBLE_EQ(s[0].links, 36);
    EXPECT_DOUBLE_EQ(s[0].rechts, 300 - SPALTENABSTAND);
    // Neither neighbour has a width, so they share the space between them: 450 is halfway between
    // 300 and 600, taken before 600 is cut to the edge at 559.
    EXPECT_DOUBLE_EQ(s[1].rechts, 450);
    EXPECT_DOUBLE_EQ(s[2].links, 450 + SPALTENABSTAND);
    EXPECT_DOUBLE_EQ(s[2].rechts, 559);
    // A column that starts beyond the right edge gets width 0, not a negative one.
    EXPECT_EQ(spalten({{700, false, 0}}, 36, 559)[0].breite(), 0);
}

// Runs outside the fixture, so it initialises and terminates the parser library itself.
TEST(Seitenbeschreibung, TexteAlsIso885915) {
    xercesc::XMLPlatformUtils::Initialize();
    const Knoten k = leseSeitenbeschreibung(SEITE);
    // Goes from the templates to the first one and its text. The parser works in UTF-16
    // internally, so equal bytes show that the text was converted back to ISO-8859-15.
    EXPECT_EQ(k.kind("formatvorlagen")->kinder.at(0).kind("text")->text, "Kopf \344 \244");
    // The umlaut becomes two bytes and the euro sign three, so the result is longer than the
    // input.
    EXPECT_EQ(iso885915NachUtf8("\344\244"), "\303\244\342\202\254");
    std::string tief = "<a>";
    for (int i = 0; i < 100; ++i) tief += "<a>";
    EXPECT_THROW(leseSeitenbeschreibung(tief), std::exception);
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace
}  // namespace quba::host
