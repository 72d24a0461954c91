/*
 * Runs the validation step against a stub validator and checks what comes out: the return code,
 * the entries in the ProcessingResult and the messages captured by a HostAttrappe. The stub
 * reports preset findings into the sink that run hands it, so each case controls its input
 * completely. Other tests call the two adapters directly, one turning findings into result
 * entries, the other giving the rules access to the host's defaults data. Tests that read messages
 * create the HostAttrappe before the step runs.
 */
#include "qubaqim2/QimValidator.h"

#include <gtest/gtest.h>

#include <functional>

#include <boost/make_shared.hpp>

#include "quba_host/HostDefdaten.h"
#include "quba_host/HostSteuerung.h"
#include "qubaqim2/DefdatenSteuernummerImpl.h"
#include "qubaqim2/QIMIdentifier.h"
#include "rules_runtime/ValidatorException.h"
#include "rules_runtime/ValidierungsModus.h"
#include "testing/HostAttrappe.h"
#include "testing/TestAuswahlFormular.h"

namespace quba::qim2 {
namespace {

namespace tr = tarvelrules_33_0;

// Defaults data whose formatting and procedure objects are null.
class OhneObjekte : public host::HostDefdaten {
public:
    plugin2::iface::IDefFormatierung* getFormatierung(int) override { return nullptr; }
    plugin2::iface::IDefPruefziffernverfahren* getPruefziffernverfahren(int, int, int) override { return nullptr; }
};

TEST(DefdatenSteuernummerImpl, AntwortenDesHosts) {
    host::HostDefdaten defdaten;
    DefdatenSteuernummerImpl adapter(&defdaten);
    const tr::IFormatierung& format = adapter.getFormatierung(91);
    EXPECT_EQ(format.getStellenFinanzamt(), 4);
    // The reference from the first call is read again after this one and now gives 3 digits
    // instead of 4. The adapter refills one object, so a caller has to copy what it needs before
    // asking for another number.
    adapter.getFormatierung(92);
    EXPECT_EQ(format.getStellenFinanzamt(), 3);
    EXPECT_EQ(format.getPraefix(), "0");
    EXPECT_EQ(adapter.getPruefziffernverfahren(91, 0, 0).getName(), "Modulo 11");
    EXPECT_EQ(adapter.getPruefziffernverfahren(91, 0, 0).getFaktoren().size(), 12u);
    const tr::IFinanzamtAdresse& adresse = adapter.getFinanzamtAdresse(9198);
    // \337 is the single Latin-1 byte for sharp s. An octal escape ends after three digits, so the
    // following "e" stays a letter, which a hex escape would swallow.
    EXPECT_EQ(adresse.getAdressteil1(), "Hauptstra\337e 5");
    EXPECT_EQ(adresse.getAdressteil2(), "12345");
    EXPECT_EQ(adresse.getAdressteil3(), "Musterstadt");
    EXPECT_EQ(adresse.getAdressteil4(), "Finanzamt Musterstadt");
    // An unknown office never shows the office asked before.
    adapter.getFinanzamtAdresse(1111);
    for (const std::string& teil :
         {adresse.getAdressteil1(), adresse.getAdressteil2(), adresse.getAdressteil3(), adresse.getAdressteil4()}) {
        EXPECT_EQ(teil, "");
    }
    EXPECT_EQ(adapter.getBundeslandName(92), "Testland S\374d");
    EXPECT_EQ(adapter.getNegativmuster(91).size(), 1u);
    EXPECT_TRUE(adapter.isGueltigeFinanzamtsnummer(9198));
    EXPECT_FALSE(adapter.isGueltigeFinanzamtsnummer(1111));
    EXPECT_TRUE(adapter.isGueltigesLaenderkuerzel("AT"));
    EXPECT_FALSE(adapter.isGueltigesLaenderkuerzel("XX"));

    OhneObjekte ohne;
    DefdatenSteuernummerImpl leer(&ohne);
    // The adapter returns references and so cannot pass a null on. It answers with an object whose
    // number is 0 and whose name is "".
    EXPECT_EQ(leer.getFormatierung(91).getStellenBezirk(), 0);
    EXPECT_EQ(leer.getPruefziffernverfahren(91, 0, 0).getName(), "");
}

// A validator front that reports fixed findings and records what it was asked.
class MeldenderValidator : public quba_pemox_2016::IQZValidator {
public:
    // One finding to report: fehler chooses between addFehler and addHinweis, and the id and
    // category are passed on unchanged.
    struct Meldung {
        bool fehler;
        std::string id;
        int32_t kategorie;
    };
    std::vector<Meldung> meldungen;
    // When set, the check throws before it reports a finding, but regelart is already recorded by
    // then.
    bool werfen = false;
    // The start values -1 here and 99 below differ from what the tests expect, so a check that
    // never ran cannot pass for one that did.
    int regelart = -1;
    std::size_t relevante = 99;
    // Set only by the partial check and never reset, which tells the two entry points apart.
    bool teil = false;
    // Called at the start of each check with the conditions and the sink handed in.
    std::function<void(const Applikationsbedingungen&, tr::IErgebnis&)> beimPruefen;

    // The full check. The hook runs before the findings are reported, so it sees the conditions
    // just as the step prepared them.
    void checkAll(const tr::IDaten&, const Applikationsbedingungen& bedingungen, tr::IErgebnis& ergebnis,
                  tr::ValidierungsModus& modus, tr::ILogger&) override {
        if (beimPruefen) beimPruefen(bedingungen, ergebnis);
        melde(ergebnis, modus);
    }
    // The partial check. It keeps the number of fields it was given and does not call the hook.
    void check(const tr::IDaten&, const tr::IdentifierPtrSet& felder, const Applikationsbedingungen&,
               tr::IErgebnis& ergebnis, tr::ValidierungsModus& modus, tr::ILogger&) override {
        teil = true;
        relevante = felder.size();
        melde(ergebnis, modus);
    }
    const tr::IMetaDatenartVZApp& getMeta() override { return test::auswahlFormular(); }
    boost::any getProperty(const std::string&) override { return boost::any(); }

private:
    void melde(tr::IErgebnis& ergebnis, tr::ValidierungsModus& modus) {
        regelart = modus.getRegelart();
        if (werfen) throw tr::ValidatorException("a", "2016", "Pemox", "kaputt");
        QIMIdentifier feld("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz09", {1, 3});
        feld.setUsb(-2);
        const tr::IdentifierPtrSet leer;
        for (const Meldung& m : meldungen) {
            if (m.fehler) {
                ergebnis.addFehler("R", m.id, feld, "text", m.kategorie, leer, leer, leer);
            } else {
                ergebnis.addHinweis("R", m.id, feld, "text", m.kategorie, leer, leer, leer);
            }
        }
    }
};

// The code depends on the kind of finding: errors give 610001002, hints alone 610001003, nothing
// relevant 0. With testIdWeg set, an error with the id testIDNummer vanishes, while a hint with
// that id still counts. An error of category 7 is entered in the result, yet the code stays 0, so
// the code cannot be derived from errorCount alone.
TEST(QimValidator, CodesUndEintraege) {
    struct Fall {
        const char* name;
        std::vector<MeldenderValidator::Meldung> meldungen;
        bool testIdWeg;
        int code;
        std::size_t fehler, hinweise;
        // Null means that the closing line for a run without errors is expected instead.
        const char* zeile;
    };
    const Fall faelle[] = {
        {"zwei Fehler, ein Hinweis",
         {{true, "100000001", 1}, {true, "100000002", 1}, {false, "10000001", 1}},
         false,
         610001002,
         2,
         1,
         "Es wurden 2 Plausibilisierungsfehler gefunden"},
        {"nur Hinweise",
         {{false, "10000001", 1}, {false, "testIDNummer", 1}},
         true,
         610001003,
         0,
         2,
         "Es wurden 2 Hinweise gefunden"},
        {"testIDNummer weggelassen", {{true, "testIDNummer", 1}}, true, 0, 0, 0, nullptr},
        {"testIDNummer gelistet",
         {{true, "testIDNummer", 0}},
         false,
         610001002,
         1,
         0,
         "Es wurden 1 Plausibilisierungsfehler gefunden"},
        {"andere Kategorie", {{true, "100000001", 7}}, false, 0, 1, 0, nullptr},
    };
    for (const Fall& f : faelle) {
        // A new host for each case keeps messages of an earlier case from satisfying this one. The
        // variable does not hide the namespace host, because a name before :: is looked up among
        // namespaces and types only.
        test::HostAttrappe host;
        MeldenderValidator validator;
        validator.meldungen = f.meldungen;
        host::HostSteuerung steuerung;
        steuerung.testIdNummerUnterdrueckt = f.testIdWeg;
        QIMDaten block;
        block.setNutzdatenTicket("T1");
        ProcessingContext kontext(nullptr, nullptr, nullptr);
        ProcessingResult ergebnis;
        QimValidator schritt(&validator);
        EXPECT_EQ(schritt.run(&steuerung, &block, &kontext, &ergebnis), f.code) << f.name;
        EXPECT_EQ(ergebnis.errorCount(), f.fehler) << f.name;
        EXPECT_EQ(ergebnis.hintCount(), f.hinweise) << f.name;
        if (f.zeile != nullptr) {
            EXPECT_TRUE(host.enthaelt(2, f.zeile)) << f.name;
        } else {
            // This also holds for the category 7 case, where errorCount is 1.
            EXPECT_TRUE(host.enthaelt(1, "Beende Validierung: Keine Fehler gefunden")) << f.name;
        }
    }
}

TEST(QimValidator, EintragAusDemIdentifier) {
    QIMDaten block;
    block.setNutzdatenTicket("T1");
    ProcessingResult ergebnis;
    QIMIdentifier feld("/A/Kz09", {1, 3});
    feld.setUsb(-2);
    // With true as the last argument the name is cut to the part after the last slash. The indices
    // {1, 3} appear as "3" and then "1", and a usb of -2 becomes an empty text.
    EXPECT_EQ(QimErgebnisAdapter(nullptr, &block, &ergebnis, true).makeEntry("R", "7", feld, "m"),
              (ResultEntry{"T1", "Kz09", "3", "1", "", "", "R", "7", "m"}));
    feld.setUsb(INT32_MIN);
    // With false the full name stays, and a usb of INT32_MIN appears as "-2".
    EXPECT_EQ(QimErgebnisAdapter(nullptr, &block, &ergebnis, false).makeEntry("R", "7", feld, "m"),
              (ResultEntry{"T1", "/A/Kz09", "3", "1", "-2", "", "R", "7", "m"}));
    feld.setUsb(4);
    EXPECT_EQ(QimErgebnisAdapter(nullptr, &block, &ergebnis, true).makeEntry("R", "7", feld, "m").untersachbereich,
              "4");
    // An identifier without indices, for the case where the adapter has no first or last index to
    // read.
    struct OhneIndex : tr::IIdentifier {
        const std::string& getName() const override { return name; }
        const std::vector<int32_t>& getIndices() const override { return indices; }
        int32_t getUsb() const override { return -2; }
        // A default object is a full copy here, since the members keep their initial values.
        std::unique_ptr<tr::IIdentifier> clone() const override { return std::make_unique<OhneIndex>(); }
        std::string name = "Kz09";
        std::vector<int32_t> indices;
    } ohneIndex;
    const ResultEntry e = QimErgebnisAdapter(nullptr, &block, &ergebnis, true).makeEntry("R", "7", ohneIndex, "m");
    // The joined text is empty only if both index texts are, so one comparison covers the two.
    EXPECT_EQ(e.mehrfachzeilenindex + e.lfdNrVordruck, "");
}

TEST(QimValidator, RegelartTeilpruefungUndAusnahme) {
    struct Fall {
        bool hinweise, fehler;
        int regelart;
    };
    // The error switch matters only once the hint switch is on: without hints the result is 0
    // either way, with hints it is 1 or 2.
    for (const Fall& f : {Fall{false, true, 0}, Fall{false, false, 0}, Fall{true, false, 1}, Fall{true, true, 2}}) {
        host::HostSteuerung steuerung;
        steuerung.hinweisListe = f.hinweise;
        steuerung.fehlerListe = f.fehler;
        EXPECT_EQ(QimValidator::regelart(steuerung), f.regelart);
    }
    test::HostAttrappe host;
    MeldenderValidator validator;
    host::HostSteuerung steuerung;
    // Makes run take the partial check instead of checkAll.
    steuerung.teilpruefung = true;
    QIMDaten block;
    ProcessingContext kontext(nullptr, nullptr, nullptr);
    ProcessingResult ergebnis;
    QimValidator schritt(&validator);
    EXPECT_EQ(schritt.run(&steuerung, &block, &kontext, &ergebnis), 0);
    EXPECT_TRUE(validator.teil);
    EXPECT_EQ(validator.relevante, 0u);
    // This is the table's value for both lists switched on, here reached with the defaults of
    // HostSteuerung.
    EXPECT_EQ(validator.regelart, 2);
    // The missing container is reported as a message but does not stop the run: the validator is
    // still called, with an empty field set, and the code is 0.
    EXPECT_TRUE(host.enthaelt(4, "Unerwarteter Fehler: MetaContainer f\374r Kontext /ESt1A ist NULL."));
    validator.werfen = true;
    // The step catches the validator's exception and turns it into a code, so callers see no
    // throw.
    EXPECT_EQ(schritt.run(&steuerung, &block, &kontext, &ergebnis), 610001032);
    // back() on an empty list is undefined, so the test must stop here if there is no message.
    ASSERT_FALSE(host.texte(4).empty());
    // rfind with position 0 matches only at the start, which makes this a prefix test. The last
    // message is taken because the first run already left one at this level.
    EXPECT_EQ(host.texte(4).back().rfind("Aufruf des Validators scheiterte: ", 0), 0u);
}

// A condition that always holds.
class Bedingung : public QimApplikationsbedingung {
public:
    // The stub validator does not evaluate conditions; the test needs only the run data that the
    // base class stores.
    bool evaluate(const tr::IDaten&, const tr::RtInternalIdentifier&, const std::set<tr::RtInternalIdentifier>&,
                  const tr::IdentifierPtrSet&, tr::ILogger&) override {
        return true;
    }
};

TEST(QimValidator, Applikationsbedingungen) {
    test::HostAttrappe host;
    MeldenderValidator validator;
    host::HostSteuerung steuerung;
    QIMDaten block;
    ProcessingContext kontext(nullptr, nullptr, nullptr);
    ProcessingResult ergebnis;
    QimValidator schritt(&validator);
    const auto erste = boost::make_shared<Bedingung>();
    const auto zweite = boost::make_shared<Bedingung>();
    const auto andere = boost::make_shared<Bedingung>();
    schritt.addApplikationsbedingung("B", erste);
    schritt.addApplikationsbedingung("A", andere);
    // The second "B" takes the place of the first in the map given to the validator, but the step
    // still holds the first one, hence the use count of 2 below: this variable and the step.
    schritt.addApplikationsbedingung("B", zweite);
    EXPECT_THROW(schritt.addApplikationsbedingung("C", nullptr), std::invalid_argument);
    EXPECT_EQ(erste.use_count(), 2);
    for (const auto& b : {erste, zweite, andere}) {
        EXPECT_EQ(b->getControlData(), nullptr);
        EXPECT_EQ(b->getDaten(), nullptr);
        EXPECT_EQ(b->getContext(), nullptr);
        EXPECT_EQ(b->getErgebnis(), nullptr);
    }

    // Counts the hook calls. Without it, expectations inside a hook that never ran would go
    // unnoticed.
    int pruefungen = 0;
    validator.beimPruefen = [&](const quba_pemox_2016::IQZValidator::Applikationsbedingungen& bedingungen,
                                tr::IErgebnis& senke) {
        ++pruefungen;
        // ASSERT_EQ leaves only this lambda, which must therefore return void. It guards the at()
        // calls below, and the size of 2 also shows that the rejected null "C" left no entry.
        ASSERT_EQ(bedingungen.size(), 2u);
        EXPECT_EQ(bedingungen.at("A"), andere.get());
        EXPECT_EQ(bedingungen.at("B"), zweite.get());
        // The replaced condition still gets the run's data.
        for (const auto& b : {erste, zweite, andere}) {
            EXPECT_EQ(b->getControlData(), &steuerung);
            EXPECT_EQ(b->getDaten(), &block);
            EXPECT_EQ(b->getContext(), &kontext);
            // The conditions get the very sink the validator writes to, not the ProcessingResult
            // behind it.
            EXPECT_EQ(b->getErgebnis(), &senke);
        }
    };
    EXPECT_EQ(schritt.run(&steuerung, &block, &kontext, &ergebnis), 0);
    EXPECT_EQ(pruefungen, 1);
    // Kept after the run until the next one.
    EXPECT_EQ(erste->getDaten(), &block);
    QIMDaten zweiterBlock;
    validator.beimPruefen = [&](const quba_pemox_2016::IQZValidator::Applikationsbedingungen&, tr::IErgebnis&) {
        ++pruefungen;
        // The new block has to be in place before the validator starts, even in the condition that
        // was replaced.
        EXPECT_EQ(erste->getDaten(), &zweiterBlock);
    };
    EXPECT_EQ(schritt.run(&steuerung, &zweiterBlock, &kontext, &ergebnis), 0);
    EXPECT_EQ(pruefungen, 2);
}

// Covers the overloads that take the field set before the message and the category last. A
// suppressed testIDNummer error still returns true but is neither entered nor counted; hints with
// that id are kept in both passes.
TEST(QimValidator, ZweiteFormenDesAdapters) {
    QIMDaten block;
    block.setNutzdatenTicket("T1");
    const QIMIdentifier feld("/A/Kz09", {1, 3});
    const tr::IdentifierPtrSet leer;
    for (const bool weglassen : {false, true}) {
        host::HostSteuerung steuerung;
        steuerung.testIdNummerUnterdrueckt = weglassen;
        ProcessingResult ergebnis;
        QimErgebnisAdapter adapter(&steuerung, &block, &ergebnis, true);
        tr::IErgebnis& basis = adapter;
        EXPECT_TRUE(adapter.addFehler("R", "testIDNummer", feld, leer, "m", 1));
        EXPECT_EQ(ergebnis.errorCount(), weglassen ? 0u : 1u);
        EXPECT_EQ(basis.getAnzahl(1), weglassen ? 0 : 1);
        adapter.addFehler("R", "100000001", feld, leer, "m", 0);
        EXPECT_EQ(basis.getAnzahl(0), 1);
        // The last entry has index 1 when the first error was kept and 0 when it was dropped. The
        // usb was never set on this identifier and gives an empty text.
        EXPECT_EQ(ergebnis.errorAt(ergebnis.errorCount() - 1),
                  ResultEntry("T1", "Kz09", "3", "1", "", "", "R", "100000001", "m"));
        EXPECT_TRUE(adapter.addHinweis("H", "testIDNummer", feld, leer, "h", 5));
        ASSERT_EQ(ergebnis.hintCount(), 1u);
        EXPECT_EQ(ergebnis.hintAt(0), ResultEntry("T1", "Kz09", "3", "1", "", "", "H", "testIDNummer", "h"));
        EXPECT_EQ(adapter.getHinweisAnzahl(), 1);
    }
}

}  // namespace
}  // namespace quba::qim2
