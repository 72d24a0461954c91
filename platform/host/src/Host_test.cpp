/*
 * Tests the host classes through their public functions: scrambled settings, path splitting, file
 * creation and removal, the installed factories, the tax data tables and the text conversion. File
 * tests work on real files in a temporary directory of their own. Refusals are tested along with
 * successes, often by checking that an output keeps its old value. The factory test expects that
 * no services are installed when it starts, so a test that installs some must restore the old
 * state.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "quba_host/HostDateien.h"
#include "quba_host/HostSettings.h"
#include "quba_host/HostUmgebung.h"
#include "quba_host/Iso885915Text.h"
#include "quba_host/StreamLogger.h"

namespace quba::host {
namespace {

namespace iface = plugin2::iface;

// The fixed pair pins the alphabet: a change that altered both directions alike would still pass a
// mere round trip.
TEST(HostSettings, VerschluesselteSchluessel) {
    EXPECT_EQ(verschluessele("QimDebugMode"), "ZWUPUFTTUZUEIZUITFUHUTUZ");
    EXPECT_EQ(entschluessele("ZWUPUFTTUZUEIZUITFUHUTUZ").value_or(""), "QimDebugMode");
    // The three refusals differ: an odd length, symbols outside the alphabet and an empty text.
    EXPECT_FALSE(entschluessele("ZWU").has_value());
    EXPECT_FALSE(entschluessele("ab").has_value());
    EXPECT_FALSE(entschluessele("").has_value());

    HostSettings settings;
    settings.set("Zahl", "11");
    settings.set("Gross", "99999999999");
    settings.set("Schalter", "ja");
    settings.set("Text", "abc");
    int zahl = -1;
    std::string text;
    EXPECT_EQ(settings.getInt(verschluessele("Zahl"), zahl), 0);
    EXPECT_EQ(zahl, 11);
    // A valid number but too large for int. It must fail instead of being cut down.
    EXPECT_NE(settings.getInt(verschluessele("Gross"), zahl), 0);
    EXPECT_NE(settings.getInt("Zahl", zahl), 0);  // a plain key is not known
    EXPECT_EQ(settings.getFlag(verschluessele("Schalter"), zahl), 0);
    EXPECT_EQ(zahl, 1);
    // "abc" is neither a flag word nor a number, so the last attempt in getFlag, as a number,
    // fails too.
    EXPECT_NE(settings.getFlag(verschluessele("Text"), zahl), 0);
    EXPECT_EQ(settings.getString(verschluessele("Text"), text), 0);
    EXPECT_EQ(text, "abc");
    EXPECT_NE(settings.getString(verschluessele("fehlt"), text), 0);
}

// Both '/' and '\\' separate, and the last of either kind decides: "a/b\\c" splits into "a/b\\"
// and "c". Only the last dot starts the extension, as in "y.z.pdf", and a dot at the start of the
// name, as in ".profil", starts none.
TEST(HostFilePath, TeiltAmLetztenTrenner) {
    struct Fall {
        const char* pfad;
        const char* verzeichnis;
        const char* name;
        const char* endung;
    };
    for (const Fall& f :
         {Fall{"/a/b/datei.pdf", "/a/b/", "datei", ".pdf"}, Fall{"C:\\x\\y.z.pdf", "C:\\x\\", "y.z", ".pdf"},
          Fall{"a/b\\c", "a/b\\", "c", ""}, Fall{"datei", "", "datei", ""}, Fall{"/a/.profil", "/a/", ".profil", ""}}) {
        HostFilePath pfad;
        pfad.setPath(f.pfad);
        std::string v, n, e;
        pfad.split(v, n, e);
        EXPECT_EQ(v, f.verzeichnis) << f.pfad;
        EXPECT_EQ(n, f.name) << f.pfad;
        EXPECT_EQ(e, f.endung) << f.pfad;
    }
    HostFilePath pfad;
    pfad.setPath("/a/b/alt.pdf");
    // The directory set before must survive; only what follows the last separator is exchanged.
    pfad.setNameAndExtension("neu", ".xml");
    EXPECT_EQ(pfad.getPath(), "/a/b/neu.xml");
}

// Gives a test a fresh directory and removes it with its contents at the end, also when an ASSERT
// leaves the test early.
class TempVerzeichnis {
public:
    TempVerzeichnis() {
        // Must be a writable array, not a pointer to a literal, because mkdtemp replaces the X
        // characters in place.
        char muster[] = "/tmp/quba_host_testXXXXXX";
        pfad = mkdtemp(muster);
    }
    ~TempVerzeichnis() { std::filesystem::remove_all(pfad); }
    std::string pfad;
};

// The steps build on each other: objekt creates the file, fremd fails to take it over, objekt
// removes it and then meets a file that isn't its own.
TEST(HostFileSystemObject, ErzeugtExklusivUndLoeschtNurEigenes) {
    const TempVerzeichnis verzeichnis;
    const std::string datei = verzeichnis.pfad + "/probe.pdf";
    HostFileSystemObject objekt;
    objekt.setPath(datei);
    EXPECT_EQ(objekt.getKind(), 0);
    EXPECT_FALSE(objekt.isAccessible(0));
    ASSERT_EQ(objekt.createFile(), 0);
    EXPECT_EQ(objekt.getKind(), 1);
    EXPECT_TRUE(objekt.isAccessible(2));
    EXPECT_NE(objekt.createFile(), 0);  // exists already

    HostFileSystemObject fremd;
    fremd.setPath(datei);
    // A second object on the same path stands for another run. It may neither create over the
    // existing file nor remove it.
    EXPECT_NE(fremd.createFile(), 0);
    EXPECT_NE(fremd.removeFile(), 0);  // not created by this object
    EXPECT_EQ(fremd.getKind(), 1);
    EXPECT_EQ(objekt.removeFile(), 0);
    EXPECT_EQ(objekt.getKind(), 0);
    // The first removal succeeded, so there is nothing left for this object to remove.
    EXPECT_NE(objekt.removeFile(), 0);
    // Another run's finished PDF, renamed onto the name after createFile, stays.
    ASSERT_EQ(objekt.createFile(), 0);
    std::ofstream(verzeichnis.pfad + "/fertig.pdf") << "fertig";
    // The rename puts a different file under the same name. The path alone can't show that, so
    // removeFile has to tell the two files apart.
    std::filesystem::rename(verzeichnis.pfad + "/fertig.pdf", datei);
    EXPECT_NE(objekt.removeFile(), 0);
    std::string fertig;
    ASSERT_EQ(objekt.readAll(fertig), 0);
    EXPECT_EQ(fertig, "fertig");
    // Removed directly, since objekt rightly refuses to do so.
    std::filesystem::remove(datei);

    // A symbolic link is never followed on creation.
    const std::string ziel = verzeichnis.pfad + "/ziel";
    const std::string link = verzeichnis.pfad + "/link";
    // The link points to a file that doesn't exist. An ordinary creating open would follow it and
    // create that target.
    ASSERT_EQ(symlink(ziel.c_str(), link.c_str()), 0);
    HostFileSystemObject ueberLink;
    ueberLink.setPath(link);
    EXPECT_NE(ueberLink.createFile(), 0);
    // Confirms that the refused creation left nothing at the target of the link.
    EXPECT_NE(access(ziel.c_str(), F_OK), 0);

    std::ofstream(verzeichnis.pfad + "/text") << "Inhalt";
    HostFileSystemObject text;
    text.setPath(verzeichnis.pfad + "/text");
    std::string inhalt;
    ASSERT_EQ(text.readAll(inhalt), 0);
    EXPECT_EQ(inhalt, "Inhalt");
    // The same object is given a directory, which has a kind of its own and can't be read as a
    // file.
    text.setPath(verzeichnis.pfad);
    EXPECT_EQ(text.getKind(), 2);
    EXPECT_NE(text.readAll(inhalt), 0);
}

// PDF names come as ISO-8859-15 and reach the file system as UTF-8; the print template's path
// from the settings is taken as it stands.
TEST(HostFileSystemObject, PdfNamenInUtf8) {
    const TempVerzeichnis verzeichnis;
    // \303\274 is the UTF-8 form of the single byte \374, so this is the name expected on disk for
    // the path set below.
    const std::string utf8 = verzeichnis.pfad + "/pemox_M\303\274ller-7.pdf";
    HostFileSystemObject objekt;
    objekt.setPath(verzeichnis.pfad + "/pemox_M\374ller-7.pdf");
    EXPECT_FALSE(objekt.isAccessible(0));
    ASSERT_EQ(objekt.createFile(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(utf8));
    EXPECT_TRUE(objekt.isAccessible(0));
    EXPECT_TRUE(objekt.isAccessible(2));
    // The caller gets the path back in the encoding it was set in; the conversion shows only in
    // the file system.
    EXPECT_EQ(objekt.getPath(), verzeichnis.pfad + "/pemox_M\374ller-7.pdf");
    EXPECT_EQ(objekt.removeFile(), 0);
    EXPECT_FALSE(std::filesystem::exists(utf8));

    // This name is UTF-8 already. Converting it a second time would lead to a file that doesn't
    // exist.
    const std::string vorlage = verzeichnis.pfad + "/Vorl\303\244ge.xml";
    std::ofstream(vorlage) << "<?xml";
    objekt.setPath(vorlage);
    EXPECT_EQ(objekt.getKind(), 1);
    std::string inhalt;
    ASSERT_EQ(objekt.readAll(inhalt), 0);
    EXPECT_EQ(inhalt, "<?xml");
}

// The pointers are fetched once, before anything is installed, and used throughout, which shows
// that the lookup happens at each call.
TEST(HostUmgebung, FabrikenRufenDasInstallierteAuf) {
    const auto logger = iface::factoryById<iface::LoggerFactory>(iface::kFactoryLogger);
    const auto settings = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings);
    ASSERT_NE(logger, nullptr);
    ASSERT_NE(settings, nullptr);
    // 5 is the id of no factory, so here the pointer itself is null, unlike the known ids below,
    // whose calls return null.
    EXPECT_EQ(iface::getFactoryFuncById(5), nullptr);
    EXPECT_EQ(logger(), nullptr);
    EXPECT_EQ(settings(nullptr), nullptr);
    EXPECT_EQ(iface::factoryById<iface::ProgressFactory>(iface::kFactoryProgress)(nullptr), nullptr);
    // Declared outside the block because the lambdas capture them by reference and must not
    // outlive them.
    StreamLogger eigener(nullptr, 0);
    HostSettings eigene;
    {
        HostDienste dienste;
        dienste.logger = [&] { return &eigener; };
        dienste.settings = [&](iface::IPluginContext*) { return &eigene; };
        const HostDiensteScope scope(dienste);
        EXPECT_EQ(logger(), &eigener);
        EXPECT_EQ(settings(nullptr), &eigene);
    }
    // The end of the scope has put back the empty set, so the same pointer yields null again.
    EXPECT_EQ(logger(), nullptr);
}

}  // namespace
}  // namespace quba::host

#include "quba_host/HostDefdaten.h"

namespace quba::host {
namespace {

// The expected values come from the built-in records, so a change to those has to be made here
// too.
TEST(HostDefdaten, EingebauteDaten) {
    HostDefdaten defdaten;
    std::string text;
    EXPECT_EQ(defdaten.getBundeslandName(text, 92), 0);
    EXPECT_EQ(text, "Testland S\374d");
    EXPECT_NE(defdaten.getBundeslandName(text, 3), 0);
    EXPECT_TRUE(defdaten.isGueltigeBundesfinanzamtsnummer(9198));
    EXPECT_FALSE(defdaten.isGueltigeBundesfinanzamtsnummer(1234));
    // Office 4 digits, district 3, distinguishing number 4: only a leading 0 of the district may
    // be left out; a number whose left-out digit is not 0 is refused, the text untouched.
    const struct {
        const char* nummer;
        int code;
        const char* anzeige;
    } steuernummern[] = {
        {"9198011310010", 0, "9198/113/1001/0"},
        {"9198011310017", 0, "9198/113/1001/7"},
        {"9198111310017", 2, "unveraendert"},
        {"9198911310017", 2, "unveraendert"},
        {"919801131001", 1, "unveraendert"},
        {"91980113100x0", 1, "unveraendert"},
        {"0598011310010", 1, "unveraendert"},
    };
    for (const auto& s : steuernummern) {
        // Set anew for each case, or the result of a previous success would hide that a refusal
        // wrote nothing.
        text = "unveraendert";
        EXPECT_EQ(defdaten.konvertiereSteuernummer(s.nummer, text), s.code) << s.nummer;
        EXPECT_EQ(text, s.anzeige) << s.nummer;
    }
    std::string name, zusatz, strasse, plz, ort;
    EXPECT_EQ(defdaten.getFinanzamtAdresse("9198", name, zusatz, strasse, plz, ort, 0), 0);
    EXPECT_EQ(name + "|" + zusatz + "|" + ort, "Finanzamt Musterstadt|Nord|Musterstadt");
    // Well-formed with four digits, but without a record: the lookup refuses it, not the format
    // check.
    EXPECT_NE(defdaten.getFinanzamtAdresse("0000", name, zusatz, strasse, plz, ort, 0), 0);
    // The returned objects belong to the caller, hence the unique_ptr here and for the two methods
    // below.
    const std::unique_ptr<iface::IDefFormatierung> format(defdaten.getFormatierung(92));
    EXPECT_EQ(format->getStellenFinanzamt(), 3);
    EXPECT_EQ(format->getPraefix(), "0");
    // There is no entry for this office or district, so the name proves the fallback to the entry
    // for the whole land.
    const std::unique_ptr<iface::IDefPruefziffernverfahren> verfahren(defdaten.getPruefziffernverfahren(91, 9198, 113));
    EXPECT_EQ(verfahren->getName(), "Modulo 11");
    EXPECT_EQ(verfahren->getFaktoren().size(), 12u);
    // Even the general entry is missing for land 5; the result is still an object and can be asked
    // for its name.
    const std::unique_ptr<iface::IDefPruefziffernverfahren> keins(defdaten.getPruefziffernverfahren(5, 0, 0));
    EXPECT_EQ(keins->getName(), "");
    EXPECT_EQ(defdaten.getTextpaare(91).size(), 1u);
    EXPECT_TRUE(defdaten.isGueltigesLaenderkuerzel("AT"));
    EXPECT_FALSE(defdaten.isGueltigesLaenderkuerzel("XX"));
}

TEST(HostDefdaten, AusText) {
    // Mixes both line endings, a comment and a blank line. A '\r' left over would make the
    // blank-line test or the last field wrong.
    HostDefdaten defdaten = HostDefdaten::ausText("# Kommentar\r\n\nland|7|Siebenland\r\nlaenderkuerzel|DE\n");
    // The built-in data hold two lands and two offices; counts of 1 and 0 show that none of them
    // came along.
    EXPECT_EQ(defdaten.anzahlLaender(), 1u);
    EXPECT_EQ(defdaten.anzahlFinanzaemter(), 0u);
    // One case for each kind of fault: a number that is none, a missing field, lists without 12
    // entries, an office number without four digits and an unknown keyword.
    for (const char* falsch :
         {"land|x|Name", "land|7", "verfahren|1|0|0|V|1,2|1,2", "finanzamt|91|A|B|C|D|E", "unbekannt|1"}) {
        try {
            HostDefdaten::ausText(std::string("land|1|Eins\n") + falsch + "\n");
            // Reached only if nothing was thrown.
            ADD_FAILURE() << falsch;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Defaults-Daten, Zeile 2: fehlerhafter Eintrag") << falsch;
        }
    }
    EXPECT_THROW(HostDefdaten::ausDatei("/nicht/da"), std::runtime_error);
}

// Digit counts that no 13-digit tax number can have (office, district and distinguishing
// number have four digits each) are refused at load, with the line.
TEST(HostDefdaten, UnmoeglicheFormateWerdenAbgewiesen) {
    // The cases go past both ends of 0 to 4, by one as well as by far, and in each of the three
    // digit counts.
    for (const char* falsch : {"format|91|-3|-4|0|-4||/|/|/", "format|91|-1|4|0|4||/|/|/", "format|91|3|5|0|4||/|/|/",
                               "format|91|3|4|0|2000000000||/|/|/", "format|91|2000000000|4|0|4||/|/|/"}) {
        try {
            HostDefdaten::ausText(std::string("land|91|Eins\n") + falsch + "\n");
            ADD_FAILURE() << falsch;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Defaults-Daten, Zeile 2: fehlerhafter Eintrag") << falsch;
        }
    }
    // The bounds themselves; the additional number is no digit count.
    HostDefdaten grenzen = HostDefdaten::ausText("format|91|0|4|-7|4||/|/|/\nformat|92|4|0|0|0||/|/|/\n");
    std::string anzeige;
    // The layout shows no district digits. That is allowed here because the district is "0000",
    // and it leaves the two separators side by side.
    EXPECT_EQ(grenzen.konvertiereSteuernummer("9198000010010", anzeige), 0);
    EXPECT_EQ(anzeige, "9198//1001/0");
}

TEST(Iso885915Text, BeideRichtungen) {
    std::string alle;
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    // The way there and back over the bytes 1 to 255 shows that no two of them share a character.
    EXPECT_EQ(utf8NachIso885915(iso885915NachUtf8(alle)), alle);
    // \244 and \246 are among the bytes that differ from ISO-8859-1; the first needs three bytes
    // in UTF-8, the second two.
    EXPECT_EQ(iso885915NachUtf8("M\374ller \244 \246"), "M\303\274ller \342\202\254 \305\240");
    const struct {
        const char* utf8;
        std::optional<std::string> iso;
    } faelle[] = {
        {"Ausdr\303\274cke", "Ausdr\374cke"},
        {"\342\202\254", "\244"},
        {"\302\244", std::nullopt},          // the currency sign of ISO-8859-1, not in ISO-8859-15
        {"\304\200", std::nullopt},          // U+0100
        {"\360\237\230\200", std::nullopt},  // U+1F600
        {"\374", std::nullopt},              // an ISO-8859-15 byte, not UTF-8
        {"\303", std::nullopt},              // cut off
        {"\300\201", std::nullopt},          // overlong
        {"\340\201\201", std::nullopt},      // overlong
        {"\355\240\200", std::nullopt},      // a surrogate
        {"\303\050", std::nullopt},          // no continuation byte
    };
    // Comparing the optional checks the refusals and the converted texts in the same way.
    for (const auto& f : faelle) EXPECT_EQ(utf8NachIso885915(f.utf8), f.iso) << f.utf8;
}

}  // namespace
}  // namespace quba::host
