/*
 * Runs the processing steps on hand-built blocks and compares their return codes, the entries they
 * leave in the result and the lines they log. Steps that judge a whole request get an Anfrage,
 * which joins a block list with control data, while steps that judge a single block are given that
 * block directly. A HostAttrappe is alive during every run whose log lines are asserted, and its
 * constructor arguments decide whether path and file objects can be had. The print tests work on a
 * real temporary folder, the others in memory.
 */
#include "qubaqim2/PruefSchritte.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <boost/make_shared.hpp>

#include "quba_host/HostDefdaten.h"
#include "quba_host/HostSteuerung.h"
#include "qubaqim2/PrintUtils.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "testing/HostAttrappe.h"
#include "testing/TestAuswahlFormular.h"

namespace quba::qim2 {
namespace {

namespace tr = tarvelrules_33_0;

// Gives every test field the same four indices and usb -2, so a value set through one call is
// found again by a step that was given another identifier of the same name.
QIMIdentifier feld(const std::string& name) {
    QIMIdentifier identifier(name, {1, 1, 1, 1});
    identifier.setUsb(-2);
    return identifier;
}

// The defaults describe blocks that agree with each other: two of them with different tickets pass
// both list checks. A case therefore spells out only the property it varies.
boost::shared_ptr<QIMDaten> block(const std::string& ticket, const std::string& version = "11",
                                  const std::string& empfaenger = "9198", const std::string& id = "F") {
    auto b = boost::make_shared<QIMDaten>();
    b->setNutzdatenTicket(ticket);
    b->setHeaderVersion(version);
    b->setEmpfaenger(empfaenger);
    b->setEmpfaengerId(id);
    return b;
}

// A request over the given blocks, with control data.
struct Anfrage {
    // The request keeps the address of the steuerung member beside it, so a test may change
    // steuerung after construction and the step sees the change. For the same reason an Anfrage is
    // built in place and not copied: a copied request would still point at the control data of the
    // first one.
    explicit Anfrage(const std::vector<boost::shared_ptr<QIMDaten>>& bloecke) : anfrage("") {
        auto* liste = new QIMNutzdatenListe;
        for (const auto& b : bloecke) liste->add(b);
        anfrage.setNutzdaten(liste);
        anfrage.steuerung = &steuerung;
    }
    // Declared before anfrage and so destroyed after it, which keeps the stored pointer valid for
    // the whole life of the request.
    host::HostSteuerung steuerung;
    test::AnfrageAttrappe anfrage;
};

TEST(PruefSchritte, TicketsUndSammeldaten) {
    host::HostDefdaten defdaten;
    ProcessingContext kontext(nullptr, &defdaten, nullptr);
    struct Fall {
        const char* name;
        std::vector<boost::shared_ptr<QIMDaten>> bloecke;
        // Expected codes of the two list checks for the same request, where 0 means passed.
        int tickets;
        int sammeldaten;
    };
    // Tickets are compared with case, so A1 and a1 are different. The recipient comparison turns
    // on the two leading digits: 9198 and 9101 share 91 and pass, 9201 starts with 92 and fails.
    // Blocks whose id is not F, or whose recipient is not numeric or shorter than two characters,
    // cause no difference. An empty list fails both checks with the same code.
    const Fall faelle[] = {
        {"Gross und klein", {block("A1"), block("a1")}, 0, 0},
        {"doppelt", {block("A1"), block("B2"), block("A1")}, 610001865, 0},
        {"Versionen 11 11 12", {block("A1"), block("B2"), block("C3", "12")}, 0, 610001866},
        {"gleiches Land", {block("A1"), block("B2", "11", "9101")}, 0, 0},
        {"anderes Land", {block("A1"), block("B2", "11", "9201")}, 0, 610001867},
        {"Empfaenger nicht F", {block("A1"), block("B2", "11", "Testland Nord", "B")}, 0, 0},
        {"nicht numerisch", {block("A1"), block("B2", "11", "x9", "F")}, 0, 0},
        {"Empfaenger kuerzer als zwei Zeichen", {block("A1", "11", "9"), block("B2", "11", "")}, 0, 0},
        {"keine Bloecke", {}, 610001032, 610001032},
    };
    for (const Fall& f : faelle) {
        test::HostAttrappe host;
        Anfrage a(f.bloecke);
        // Both comparisons sit in one set, and each failing case with blocks breaks just one of
        // them. The returned code therefore tells which comparison objected: 610001866 for the
        // version, 610001867 for the recipient.
        auto vergleiche = boost::make_shared<NutzdatenComparisons>("V");
        vergleiche->add(boost::make_shared<CompareBundesland>(610001867));
        vergleiche->add(
            boost::make_shared<CompareContent>("NutzdatenHeader/@version", &QIMDaten::getHeaderVersion, 610001866));
        // The result pointer is null because these two checks answer through the return code and
        // the log alone in these cases.
        EXPECT_EQ(CheckNutzdatenTickets().run(&a.anfrage, &kontext, nullptr), f.tickets) << f.name;
        EXPECT_EQ(CheckSammeldaten(vergleiche).run(&a.anfrage, &kontext, nullptr), f.sammeldaten) << f.name;
    }
    // The hosts of the loop are gone by now, so the log text needs a host and a run of its own.
    test::HostAttrappe host;
    Anfrage a({block("A1"), block("A1")});
    CheckNutzdatenTickets().run(&a.anfrage, &kontext, nullptr);
    EXPECT_TRUE(host.enthaelt(4, "Nutzdatenticket A1 kommt mehrfach vor"));
    // A request that was never given a list is told apart from one with an empty list: 610001017
    // here against 610001032 in the table.
    test::AnfrageAttrappe ohne("");
    EXPECT_EQ(CheckNutzdatenTickets().run(&ohne, &kontext, nullptr), 610001017);
}

TEST(PruefSchritte, InhaltUndSteuernummer) {
    test::HostAttrappe host;
    ProcessingContext kontext(nullptr, nullptr, nullptr);
    struct Fall {
        std::string wert;
        int code;
    };
    // Blanks around the value are ignored, as " F " passes, but case is not, as "f" fails.
    for (const Fall& f : {Fall{" F ", 0}, Fall{"f", 610001869}, Fall{"B", 610001869}}) {
        auto b = block("T", "11", "9198", f.wert);
        ProcessingResult ergebnis;
        // Called without an entry number and text, the check reports a mismatch only by the code
        // passed in, so the result stays empty for the failing values too.
        EXPECT_EQ(CheckContent("EmpfaengerId", &QIMDaten::getEmpfaengerId, "F", 610001869)
                      .run(nullptr, b.get(), &kontext, &ergebnis),
                  f.code)
            << f.wert;
        EXPECT_EQ(ergebnis.errorCount(), 0u);
    }
    auto b = block("T");
    // 201501 is in neither half of the list "201601;201602", in which the semicolon separates the
    // accepted values.
    b->setNutzdatenVersion("201501");
    ProcessingResult ergebnis;
    // With an entry number and text the outcome changes: the return code is the general 610001002,
    // and 170 and "m" move into a result entry.
    EXPECT_EQ(CheckContent("nutzdatenVersion", &QIMDaten::getNutzdatenVersion, "201601;201602", 170, "m")
                  .run(nullptr, b.get(), &kontext, &ergebnis),
              610001002);
    ASSERT_EQ(ergebnis.errorCount(), 1u);
    // Only the ticket, the number and the text are filled. The check concerns the block as a
    // whole, so the columns that locate a field stay empty.
    EXPECT_EQ(ergebnis.errorAt(0), (ResultEntry{"T", "", "", "", "", "", "", "170", "m"}));
    EXPECT_TRUE(host.enthaelt(4, "\"nutzdatenVersion\" ist nicht 201601 oder 201602"));

    const QIMIdentifier stnr = feld("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Steuernummer");
    struct StNrFall {
        const char* wert;
        const char* empfaenger;
        const char* id;
        int code;
    };
    // The recipient must equal the first four digits of the number, here 9198. 91980 fails
    // although the number begins with those five digits as well, so a plain prefix test would not
    // satisfy this table. With id B the two are not compared, and a block without the number
    // passes.
    for (const StNrFall& f :
         {StNrFall{"9198011310010", "9198", "F", 0}, StNrFall{"9198011310010", "91980", "F", 610001002},
          StNrFall{"9198011310010", "9201", "F", 610001002}, StNrFall{"9198011310010", "9201", "B", 0},
          StNrFall{nullptr, "9201", "F", 0}}) {
        auto s = block("T", "11", f.empfaenger, f.id);
        // A null value leaves the field out of the block altogether, which is a different case
        // from an empty string.
        if (f.wert != nullptr) s->setWert(stnr, f.wert);
        ProcessingResult e;
        EXPECT_EQ(CheckStNr(stnr).run(nullptr, s.get(), &kontext, &e), f.code) << f.empfaenger << f.id;
        // Return code and entry go together: a failure leaves exactly one entry, a pass leaves
        // none.
        EXPECT_EQ(e.errorCount(), f.code == 0 ? 0u : 1u);
        if (f.code != 0) {
            EXPECT_EQ(e.errorAt(0).id, "80");
        }
    }
}

TEST(PruefSchritte, Kennzahl09) {
    const QIMIdentifier kz09 = feld("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz09");
    const QIMIdentifier name = feld("/Anmeldungssteuern/Steuerfall/Berater/Name");
    const QIMIdentifier bezeichnung = feld("/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung");
    const QIMIdentifier telefon = feld("/Anmeldungssteuern/Steuerfall/Berater/Telefon");
    const QIMIdentifier mandant = feld("/Anmeldungssteuern/Steuerfall/Mandant/Name");
    using Werte = std::map<std::string, std::string>;
    struct Fall {
        // Also the input that is split at the asterisks. The first part is the number compared
        // with the control data.
        const char* kz09;  // null: the field is absent
        Werte vorher;      // further values of the block before
        int code;
        Werte nachher;  // the block's values afterwards, Kennzahl 09 aside
        const char* zeile4;
    };
    const std::string M = mandant.getName(), T = telefon.getName(), B = bezeichnung.getName(), N = name.getName();
    // A long value needs six parts. "74931**Steuerberater*030*1234*Meier" has an empty second
    // part, so no name is written, and 030 and 1234 are joined to 0301234. An empty client name is
    // replaced by Meier, but Schulz is kept. An adviser name that is present stays as it is even
    // when empty. Five or seven parts only produce a log line: the code is 0 and the block is
    // unchanged.
    const Fall faelle[] = {
        {"74931", {}, 0, {}, nullptr},
        {"74932", {}, 610001002, {}, nullptr},
        {"74931**Steuerberater*030*1234*Meier",
         {{M, ""}},
         0,
         {{B, "Steuerberater"}, {T, "0301234"}, {M, "Meier"}},
         nullptr},
        {"74931*Name*Bez*030*1234*Meier",
         {{M, "Schulz"}, {N, ""}},
         0,
         {{N, ""}, {B, "Bez"}, {T, "0301234"}, {M, "Schulz"}},
         nullptr},
        {"74931*a*b*c*d", {}, 0, {}, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert"},
        {"74931*a*b*c*d*e*f", {}, 0, {}, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert"},
        {nullptr, {}, 0, {}, nullptr},
    };
    for (const Fall& f : faelle) {
        test::HostAttrappe host;
        host::HostSteuerung steuerung;
        // The reference for the leading number: 74931 passes and 74932 is refused with entry 89.
        steuerung.hersteller = "74931";
        auto b = block("T");
        if (f.kz09 != nullptr) b->setWert(kz09, f.kz09);
        // Values are stored under the same indices as the identifiers above, as the step must
        // recognise fields that already exist.
        for (const auto& [n, w] : f.vorher) b->setWert(feld(n), w);
        ProcessingResult ergebnis;
        ProcessingContext kontext(nullptr, nullptr, nullptr);
        const std::string fall = f.kz09 == nullptr ? "fehlt" : f.kz09;
        EXPECT_EQ(AnreichernKennzahl09(kz09).run(&steuerung, b.get(), &kontext, &ergebnis), f.code) << fall;
        Werte nachher;
        // The input field itself is left out, so the comparison covers just what the step added,
        // replaced or kept. Comparing whole maps also catches a field written by mistake.
        for (const auto& [identifier, wert] : b->getWerte()) {
            if (identifier.getName() != kz09.getName()) nachher[identifier.getName()] = wert;
        }
        EXPECT_EQ(nachher, f.nachher) << fall;
        EXPECT_EQ(ergebnis.errorCount(), f.code == 0 ? 0u : 1u) << fall;
        if (f.code != 0) {
            EXPECT_EQ(ergebnis.errorAt(0).id, "89");
        }
        if (f.zeile4 != nullptr) {
            EXPECT_TRUE(host.enthaelt(4, f.zeile4)) << fall;
        }
    }
}

TEST(PruefSchritte, Empfaenger) {
    host::HostDefdaten defdaten;
    ProcessingContext kontext(nullptr, &defdaten, nullptr);
    {
        // With id F the number is translated: 9198 becomes the name "Testland Nord" and the type
        // becomes "L".
        Anfrage a({block("A1", "11", "9198", "F")});
        EXPECT_EQ(AnreichernEmpfaenger().run(&a.anfrage, &kontext, nullptr), 0);
        EXPECT_EQ(a.steuerung.empfaenger, "Testland Nord");
        EXPECT_EQ(a.steuerung.empfaengerTyp, "L");
    }
    {
        // With id B the recipient is already a name and is taken over as it stands.
        Anfrage a({block("A1", "11", "Landesamt", "B")});
        EXPECT_EQ(AnreichernEmpfaenger().run(&a.anfrage, &kontext, nullptr), 0);
        EXPECT_EQ(a.steuerung.empfaenger, "Landesamt");
    }
    test::HostAttrappe host;
    Anfrage leer({});
    // Preset so that the test can tell an untouched field from one that was cleared: a failing
    // step must leave the control data as it was.
    leer.steuerung.empfaenger = "vorher";
    EXPECT_EQ(AnreichernEmpfaenger().run(&leer.anfrage, &kontext, nullptr), 610001032);
    EXPECT_EQ(leer.steuerung.empfaenger, "vorher");
    EXPECT_EQ(leer.steuerung.empfaengerTyp, "");
    EXPECT_TRUE(host.enthaelt(4, "Es liegen keine Nutzdaten vor"));
    // Unlike the ticket check, this step gives the same code for a missing list as for an empty
    // one.
    test::AnfrageAttrappe ohne("");
    EXPECT_EQ(AnreichernEmpfaenger().run(&ohne, &kontext, nullptr), 610001032);
}

TEST(PdfDateiname, MusterUndTickets) {
    // The third argument makes the path object available that the file name is built with. The
    // default host at the end of the test lacks it.
    test::HostAttrappe host(false, false, true);
    struct Fall {
        const char* muster;
        const char* ticket;
        bool mehrere;
        const char* erwartet;
    };
    // The ticket is used only when there are several blocks: it replaces %t, or without a
    // placeholder goes before the extension, so out.pdf becomes out_A1.pdf. Tickets that could
    // change the folder or hold control characters give an empty name. In the last row ".." does
    // no harm, since a single block keeps the pattern unchanged.
    const Fall faelle[] = {
        {"out_%t.pdf", "A1", true, "out_A1.pdf"},
        {"out_%t.pdf", "B2", true, "out_B2.pdf"},
        {"out_%t.pdf", "A1", false, "out_%t.pdf"},
        {"C:\\x\\out.pdf", "A1", true, "C:\\x\\out_A1.pdf"},
        {"/tmp/out.pdf", "A1", true, "/tmp/out_A1.pdf"},
        {"out_%t.pdf", "../x", true, ""},
        {"out_%t.pdf", "..", true, ""},
        {"out_%t.pdf", "a/b", true, ""},
        {"out_%t.pdf", "a\\b", true, ""},
        {"out_%t.pdf", "a\nb", true, ""},
        {"out.pdf", ".", true, ""},
        {"out.pdf", "..", false, "out.pdf"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(PrintUtils::getPdfFileName(nullptr, f.muster, f.ticket, f.mehrere), f.erwartet) << f.ticket;
    }
    // A refused ticket is named with the reason.
    EXPECT_TRUE(host.enthaelt(4, "Das Ticket \"../x\" kann nicht Teil des PDF-Dateinamens sein: es enthaelt \"/\""));
    EXPECT_TRUE(host.enthaelt(4, "Das Ticket \"a\\b\" kann nicht Teil des PDF-Dateinamens sein: es enthaelt \"\\\""));
    // The line break of the ticket "a\nb" appears as a question mark in the log, so a ticket
    // cannot split a log line.
    EXPECT_TRUE(host.enthaelt(4, "Das Ticket \"a?b\" kann nicht Teil des PDF-Dateinamens sein: es enthaelt ein "
                                 "Steuerzeichen"));
    EXPECT_TRUE(host.enthaelt(4, "Das Ticket \"..\" kann nicht Teil des PDF-Dateinamens sein: es ist \".\" oder "
                                 "\"..\""));
    // Created while the first host still exists, and it is this one that answers the following
    // call: no path object, hence an empty name and a log line.
    test::HostAttrappe ohne;
    EXPECT_EQ(PrintUtils::getPdfFileName(nullptr, "out.pdf", "A1", true), "");
    EXPECT_TRUE(ohne.enthaelt(4, "Kann Dateipfad-Objekt nicht instanziieren"));
}

// Gives each test a fresh folder, because the step under test really creates, opens and removes
// files.
class Druckzugriff : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be a writable array, as mkdtemp replaces the six X characters in place.
        char muster[] = "/tmp/druckzugriff_XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        ordner_ = muster;
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }

    int pruefe(std::vector<boost::shared_ptr<QIMDaten>> bloecke, const std::string& muster) {
        Anfrage a(bloecke);
        // Without this flag the step returns 0 before it looks at any name.
        a.steuerung.druck = true;
        a.steuerung.pdfDateiname = muster;
        ProcessingContext kontext(nullptr, nullptr, nullptr);
        return CheckPrintWriteAccess().run(&a.anfrage, &kontext, nullptr);
    }
    // Counts the direct entries of the folder, which reveals a trial file that was left behind.
    std::size_t eintraege() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(ordner_), {}));
    }

    std::string ordner_;
};

// The blocks share one folder and depend on their order: the directory made in the second one
// stays, and the last count of 1 refers to it.
TEST_F(Druckzugriff, Faelle) {
    {
        test::HostAttrappe host(false, false, true);
        EXPECT_EQ(pruefe({block("A1"), block("B2")}, ordner_ + "/out_%t.pdf"), 0);
        // Both files were created as a trial and removed again.
        EXPECT_EQ(eintraege(), 0u);
    }
    {
        test::HostAttrappe host(false, false, true);
        // A directory occupies the name of the first PDF. It exists, but open() with write access
        // fails on a directory whatever its permissions are.
        ASSERT_EQ(mkdir((ordner_ + "/out_A1.pdf").c_str(), 0700), 0);
        EXPECT_EQ(pruefe({block("A1"), block("B2")}, ordner_ + "/out_%t.pdf"), 610501004);
        EXPECT_TRUE(
            host.enthaelt(4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + ordner_ + "/out_A1.pdf"));
        // Only the directory is there: the step stops at the first unusable name and does not
        // reach out_B2.pdf.
        EXPECT_EQ(eintraege(), 1u);
    }
    {
        // An ISO-8859-15 ticket: the PDF of an earlier print stands at the name in UTF-8.
        test::HostAttrappe host(false, false, true);
        std::ofstream(ordner_ + "/out_M\303\274ller.pdf") << "alt";
        // The byte \374 of the ticket has to become \303\274 before the file is looked up. The old
        // file must survive, as the step removes only files it has created itself.
        EXPECT_EQ(pruefe({block("M\374ller"), block("B2")}, ordner_ + "/out_%t.pdf"), 0);
        EXPECT_TRUE(std::filesystem::is_regular_file(ordner_ + "/out_M\303\274ller.pdf"));
        EXPECT_FALSE(std::filesystem::exists(ordner_ + "/out_B2.pdf"));
        std::filesystem::remove(ordner_ + "/out_M\303\274ller.pdf");
    }
    {
        test::HostAttrappe host(false, false, true);
        // The parent folder is missing, and the step does not create folders.
        EXPECT_EQ(pruefe({block("A1")}, ordner_ + "/fehlt/out.pdf"), 610501004);
        EXPECT_TRUE(
            host.enthaelt(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + ordner_ + "/fehlt/out.pdf"));
    }
    {
        test::HostAttrappe host(false, false, true);
        // These tickets pass the duplicate check, but the file names differ only in case and are
        // refused before a file is touched.
        EXPECT_EQ(pruefe({block("A1"), block("a1")}, ordner_ + "/n_%t.pdf"), 610501004);
        EXPECT_TRUE(host.enthaelt(4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + ordner_ +
                                         "/n_A1.pdf, " + ordner_ + "/n_a1.pdf"));
    }
    {
        test::HostAttrappe host(false, false, true);
        // A1 alone would be fine, yet nothing is created for it, since all names are worked out
        // before the first file is tried.
        EXPECT_EQ(pruefe({block("A1"), block("../x")}, ordner_ + "/n_%t.pdf"), 610001032);
        EXPECT_TRUE(host.enthaelt(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
        EXPECT_EQ(eintraege(), 1u);
    }
    test::HostAttrappe host;
    Anfrage a({});
    ProcessingContext kontext(nullptr, nullptr, nullptr);
    // This host offers no file objects, and the step still succeeds because printing is off. Once
    // it is on, the same request fails.
    EXPECT_EQ(CheckPrintWriteAccess().run(&a.anfrage, &kontext, nullptr), 0);
    a.steuerung.druck = true;
    EXPECT_EQ(CheckPrintWriteAccess().run(&a.anfrage, &kontext, nullptr), 610001032);
}

// A test form whose fields carry the inserted marks J, P and N.
inline const tr::FormatVorgabeString TEXT = {-1, 45, 1, 45, "", "", false, false};
// The rows differ only in number, name, path and mark. The last row, with null instead of names,
// ends the table.
inline const tr::MetaFeldDefinition FELDER[] = {
    {0,  0,  nullptr, 0,     nullptr, "J1",  "/A/J1", 1,  false, 1,  &TEXT,
     "", "", "J",     false, "0",     false, false,   "", "",    "", ""},
    {1,  0,  nullptr, 0,     nullptr, "P1",  "/A/P1", 1,  false, 1,  &TEXT,
     "", "", "P",     false, "0",     false, false,   "", "",    "", ""},
    {2,  0,  nullptr, 0,     nullptr, "N1",  "/A/N1", 1,  false, 1,  &TEXT,
     "", "", "N",     false, "0",     false, false,   "", "",    "", ""},
    {0,       0,       nullptr, 0,     nullptr, nullptr, nullptr, 0,       false,   9,       nullptr,
     nullptr, nullptr, nullptr, false, nullptr, false,   false,   nullptr, nullptr, nullptr, nullptr},
};
inline const tr::MetaFeldDefinition* const FELD_TABELLEN[] = {FELDER, nullptr};
inline const tr::MetaContainerDefinition CONTAINER[] = {
    {"/A", 1, "", -1, "", false},
    {nullptr, -1, nullptr, -1, nullptr, false},
};

TEST(PruefSchritte, EingefuegtKennzeichen) {
    // Static, as are the tables it is built from, so the metadata is built once and serves every
    // case.
    static const tr::MetaDatenartVZApp meta(test::AUSWAHL_KOPF, FELD_TABELLEN, test::AUSWAHL_REGEL_TABELLEN, CONTAINER);
    struct Fall {
        std::vector<const char*> felder;
        int code;
        std::size_t zeilen4, zeilen3;
    };
    // J and P are each logged at level 4 and lead to one common code, so the first case expects
    // two lines. N is allowed. /A/X is not in the tables: it costs a level 3 line and does not
    // fail the block.
    const Fall faelle[] = {{{"/A/J1", "/A/P1", "/A/N1"}, 610301106, 2, 0}, {{"/A/N1", "/A/X"}, 0, 0, 1}, {{}, 0, 0, 0}};
    for (const Fall& f : faelle) {
        test::HostAttrappe host;
        auto b = block("T");
        for (const char* name : f.felder) b->setWert(QIMIdentifier(name, {1, 1}), "x");
        ProcessingContext kontext(nullptr, nullptr, nullptr);
        EXPECT_EQ(CheckEingefuegtKennzeichen(&meta).run(nullptr, b.get(), &kontext, nullptr), f.code);
        EXPECT_EQ(host.texte(4).size(), f.zeilen4);
        EXPECT_EQ(host.texte(3).size(), f.zeilen3);
    }
}

}  // namespace
}  // namespace quba::qim2
