/*
 * Drives the data-processing service from outside and compares the return code, the result
 * document, the control data and the log. Validators with fixed behaviour replace the rule check,
 * so a test can count its runs, flood the result with findings or throw from within it. The struct
 * Verarbeitung ties payload blocks, control data and front into one request and creates a new
 * service for each call. The last test reads a sample file from disk, lets read fill the request
 * and then processes it with the library's validator.
 */
#include "PemoxDataProcessingService.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <stdexcept>
#include <utility>

#include "druckvorlage/DruckvorlageDaten.h"
#include "quba_host/HostDefdaten.h"
#include "quba_host/HostSettings.h"
#include "quba_host/HostSteuerung.h"
#include "quba_host/HostUmgebung.h"
#include "quba_host/StreamLogger.h"
#include "qubaqim2/ProcessingResult.h"
#include "qubaqim2/QIMIdentifier.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "qubaqim2/ResultDocument.h"
#include "rules_base/IErgebnis.h"
#include "test_support/TestFront.h"
#include "testing/HostAttrappe.h"
#include "testing/TestAuswahlFormular.h"

namespace quba::qim2 {
namespace {

namespace tr = tarvelrules_33_0;

// A validator front over the test form that finds nothing and counts its runs.
class StillerValidator : public quba_pemox_2016::IQZValidator {
public:
    // Both entry points count alike, so laeufe does not depend on which of them the service uses.
    void checkAll(const tr::IDaten&, const Applikationsbedingungen&, tr::IErgebnis&, tr::ValidierungsModus&,
                  tr::ILogger&) override {
        ++laeufe;
    }
    void check(const tr::IDaten&, const tr::IdentifierPtrSet&, const Applikationsbedingungen&, tr::IErgebnis&,
               tr::ValidierungsModus&, tr::ILogger&) override {
        ++laeufe;
    }
    const tr::IMetaDatenartVZApp& getMeta() override { return test::auswahlFormular(); }
    boost::any getProperty(const std::string&) override { return boost::any(); }

    // One run per block that got as far as the rule check; 0 means that the request was stopped
    // before it.
    int laeufe = 0;
};

// Reports three errors and two hints on every block.
class LauterValidator : public StillerValidator {
public:
    // Replaces the counting version, so laeufe stays 0 here. Two blocks give 6 errors and 4 hints,
    // more than the limits of 3 and 1 in LimitsEinmalGelesen allow.
    void checkAll(const tr::IDaten&, const Applikationsbedingungen&, tr::IErgebnis& ergebnis, tr::ValidierungsModus&,
                  tr::ILogger&) override {
        // The result entries carry the last part of this path, "Kz81".
        const QIMIdentifier feld("/A/Kz81");
        for (int i = 0; i < 3; ++i) {
            ergebnis.addFehler("R" + std::to_string(i), std::to_string(100 + i), feld, "f", tr::IErgebnis::WERT_FEHLER,
                               {}, {}, {});
        }
        for (int i = 0; i < 2; ++i) ergebnis.addHinweis("H", std::to_string(200 + i), feld, "h", 0, {}, {}, {});
    }
};

// Settings that count how often each key is read.
class ZaehlendeSettings : public host::HostSettings {
public:
    int getInt(const std::string& key, int& value) override {
        // Counted before the lookup, so a read of a key that is not set counts as well.
        ++gelesen[key];
        return HostSettings::getInt(key, value);
    }
    std::map<std::string, int> gelesen;
};

// With its defaults a block passes the whole pipeline with code 0. A test changes single
// properties to be stopped at one particular check.
boost::shared_ptr<QIMDaten> block(const std::string& ticket, const std::string& version = "11",
                                  const std::string& empfaengerId = "F") {
    auto b = boost::make_shared<QIMDaten>();
    b->setNutzdatenTicket(ticket);
    b->setHeaderVersion(version);
    b->setNutzdatenVersion("201601");
    b->setArt("Pemox");
    b->setEmpfaenger("9198");
    b->setEmpfaengerId(empfaengerId);
    return b;
}

struct Verarbeitung {
    // front and anfrage hold pointers to members of this very object, so a copied or moved
    // Verarbeitung would still refer to the old one. Without a validator of its own the test gets
    // the silent, counting one.
    explicit Verarbeitung(std::vector<boost::shared_ptr<QIMDaten>> bloecke, const std::string& datenart = "Pemox",
                          quba_pemox_2016::IQZValidator* eigener = nullptr)
        : anfrage("") {
        front.validator = eigener != nullptr ? eigener : &validator;
        auto* liste = new QIMNutzdatenListe;
        for (const auto& b : bloecke) liste->add(b);
        anfrage.setNutzdaten(liste);
        steuerung.datenart = datenart;
        anfrage.steuerung = &steuerung;
    }
    int process(std::string& dokument) {
        // process gets along without a print template, hence the null pointers and the size 0.
        pemox::PemoxDataProcessingService dienst(&front, nullptr, 0, nullptr, nullptr);
        return dienst.process(&anfrage, &defdaten, nullptr, dokument);
    }

    StillerValidator validator;
    test::TestFront front;
    host::HostDefdaten defdaten;
    host::HostSteuerung steuerung;
    // Declared last and so destroyed first, while the control data it points to still exist.
    test::AnfrageAttrappe anfrage;
};

const std::string ERFOLG =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
    "<QubaBearbeiteVorgang xmlns=\"http://www.example.invalid/QubaXML/1.0/QubaBearbeiteVorgang\">\r\n"
    "\t<Erfolg/>\r\n</QubaBearbeiteVorgang>";

// An earlier document as the writer would not write it.
const std::string ALT = "<QubaBearbeiteVorgang><Erfolg/></QubaBearbeiteVorgang>";

// Each scope has its own host and request, so runs, log and control data start afresh.
TEST(Verarbeitung, ProcessUeberDiePipeline) {
    {
        test::HostAttrappe host;
        Verarbeitung v({block("A1"), block("B2")});
        std::string dokument;
        EXPECT_EQ(v.process(dokument), 0);
        EXPECT_EQ(dokument, ERFOLG);
        EXPECT_EQ(v.validator.laeufe, 2);
        EXPECT_EQ(v.steuerung.empfaengerTyp, "L");
        // The blocks name their recipient as "9198"; the control data receive the name.
        EXPECT_EQ(v.steuerung.empfaenger, "Testland Nord");
        EXPECT_TRUE(host.enthaelt(1, "Beginne Verarbeitung von Pemox-Verarbeitung"));
        EXPECT_TRUE(host.enthaelt(1, "Beende Verarbeitung von Pemox-Verarbeitung"));
    }
    {
        test::HostAttrappe host;
        // One block with header version "12" stops the whole request. The 0 runs show that this
        // check covers all blocks before the first one is validated.
        Verarbeitung v({block("A1"), block("B2"), block("C3", "12")});
        // ALT has neither the XML declaration nor the line breaks of the writer. Finding it
        // unchanged proves that no document was written, whereas ERFOLG could have been rewritten
        // with the same content.
        std::string dokument = ALT;
        EXPECT_EQ(v.process(dokument), 610001866);
        EXPECT_EQ(dokument, ALT);
        EXPECT_EQ(v.validator.laeufe, 0);
    }
    {
        test::HostAttrappe host;
        // Same Land as block 1, so the comparison passes; the recipient id check stops block 2.
        auto zweiter = block("B2", "11", "B");
        zweiter->setEmpfaenger("Testland Nord");
        Verarbeitung v({block("A1"), zweiter});
        std::string dokument = ALT;
        EXPECT_EQ(v.process(dokument), 610001869);
        EXPECT_EQ(dokument, ALT);
        // Unlike the header version, the recipient id is checked block by block: A1 was validated
        // before B2 failed. Still neither the document nor the control data are changed.
        EXPECT_EQ(v.validator.laeufe, 1);
        EXPECT_EQ(v.steuerung.empfaengerTyp, "");
    }
    // The second name merely adds an "x" and must not get the recipient "OP", so the whole name
    // has to be compared and not its beginning.
    for (const std::string datenart : {"PemoxDueYOT", "PemoxDueYOTx"}) {
        test::HostAttrappe host;
        Verarbeitung v({block("A1")}, datenart);
        std::string dokument;
        EXPECT_EQ(v.process(dokument), 0) << datenart;
        EXPECT_EQ(v.steuerung.empfaengerTyp, "L");
        EXPECT_EQ(v.steuerung.empfaenger, datenart == "PemoxDueYOT" ? "OP" : "Testland Nord");
    }
    {
        // An earlier document's entries come first; a version of another year is error 170.
        test::HostAttrappe host;
        auto b = block("A1");
        b->setNutzdatenVersion("201501");
        Verarbeitung v({b});
        std::string dokument = ERFOLG;
        // The 10 characters are the tab and the nine of "<Erfolg/>"; the line break behind them
        // stays and ends the inserted hint.
        dokument.replace(dokument.find("\t<Erfolg/>"), 10,
                         "\t<Hinweis>\r\n\t\t<FachlicheHinweisId>12345678</FachlicheHinweisId>\r\n\t</Hinweis>");
        // The version error is a finding and not an abort: the document is written, with the
        // success mark gone and the earlier hint kept.
        EXPECT_EQ(v.process(dokument), 610001002);
        EXPECT_NE(dokument.find("<FachlicheFehlerId>170</FachlicheFehlerId>"), std::string::npos);
        EXPECT_NE(dokument.find("<FachlicheHinweisId>12345678</FachlicheHinweisId>"), std::string::npos);
    }
}

// An earlier result document that cannot be read or decoded: 610001032 after the reader's level-4
// line, the text as it was and no step run.
TEST(Verarbeitung, UnlesbaresErgebnisDokument) {
    // The first two texts are not well-formed. The third differs from ALT by its DOCTYPE alone.
    // The fourth is well-formed and fails at the character reference in a value, which is why its
    // message consists of two parts joined without a separator.
    const struct {
        const char* dokument;
        const char* meldung;  // the reader's level-4 line
    } faelle[] = {
        {"<a><b></a>", "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
        {"<kaputt", "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
        {"<!DOCTYPE QubaBearbeiteVorgang><QubaBearbeiteVorgang><Erfolg/></QubaBearbeiteVorgang>",
         "Fehler beim Einlesen des Ergebnis-XML-Dokuments"},
        {"<QubaBearbeiteVorgang><FehlerRegelpruefung><Text>a &#8211; b</Text></FehlerRegelpruefung>"
         "</QubaBearbeiteVorgang>",
         "Fehler beim Einlesen des Ergebnis-XML-DokumentsFehler beim Aufloesen einer XML-Entitaet: Zeichen #8211 "
         "nicht zulaessig bei Text"},
    };
    for (const auto& f : faelle) {
        test::HostAttrappe host;
        Verarbeitung v({block("A1")});
        std::string dokument = f.dokument;
        EXPECT_EQ(v.process(dokument), 610001032) << f.dokument;
        EXPECT_EQ(dokument, f.dokument);
        EXPECT_EQ(v.validator.laeufe, 0);
        EXPECT_EQ(v.steuerung.empfaengerTyp, "");
        // Compares the complete list of level-4 lines, so there are exactly two, in this order:
        // the reader logs its own line and throws, then the exception boundary of process logs the
        // second.
        EXPECT_EQ(host.texte(4),
                  (std::vector<std::string>{f.meldung, "Unerwarteter Fehler in PemoxDataProcessingService::process(): "
                                                       "Fehler beim Einlesen des XML-Dokuments"}))
            << f.dokument;
    }
}

// The limits are read once per call and bound what the result set keeps; the document is the
// one the full lists would give: the earlier entries first, then the new ones up to the limit.
TEST(Verarbeitung, LimitsEinmalGelesen) {
    ZaehlendeSettings settings;
    settings.set("QimFehlerLimit", "3");
    settings.set("QimHinweisLimit", "1");
    host::HostDienste dienste;
    host::StreamLogger logger(nullptr, 5);
    // The lambdas refer to the locals above, so logger and settings have to be declared before the
    // scope that puts the services into effect.
    dienste.logger = [&logger] { return &logger; };
    dienste.settings = [&settings](plugin2::iface::IPluginContext*) { return &settings; };
    const host::HostDiensteScope scope(dienste);
    LauterValidator lauter;
    Verarbeitung v({block("A1"), block("B2")}, "Pemox", &lauter);
    ProcessingResult vorher;
    vorher.addError("V", 99, "alt");
    std::string dokument;
    writeResultDocument(dokument, nullptr, v.steuerung, vorher);
    // Drops the reads that writing the earlier document may have caused, so that the counts below
    // belong to process alone.
    settings.gelesen.clear();

    // Errors: the earlier "V" takes one of 3 places, R0 and R1 of block A1 the other two, and R2
    // and the errors of B2 are left out. Hints: the limit of 1 keeps "200" of A1.
    EXPECT_EQ(v.process(dokument), 610001002);
    EXPECT_EQ(settings.gelesen[FEHLER_LIMIT_SCHLUESSEL], 1);
    EXPECT_EQ(settings.gelesen[HINWEIS_LIMIT_SCHLUESSEL], 1);
    const ProcessingResult gelesen = readResultDocument(dokument);
    // Stops the test on a wrong count, before the entries are accessed by index.
    ASSERT_EQ(gelesen.errorCount(), 3u);
    EXPECT_EQ(gelesen.errorAt(0).nutzdatenticket, "V");
    EXPECT_EQ(gelesen.errorAt(1), ResultEntry("A1", "Kz81", "1", "1", "", "", "R0", "100", "f"));
    EXPECT_EQ(gelesen.errorAt(2).regelName, "R1");
    ASSERT_EQ(gelesen.hintCount(), 1u);
    EXPECT_EQ(gelesen.hintAt(0).id, "200");
}

// A validator front that throws what it is given.
class WerfenderValidator : public StillerValidator {
public:
    explicit WerfenderValidator(std::function<void()> wirf) : wirf_(std::move(wirf)) {}
    void checkAll(const tr::IDaten&, const Applikationsbedingungen&, tr::IErgebnis&, tr::ValidierungsModus&,
                  tr::ILogger&) override {
        wirf_();
    }

private:
    std::function<void()> wirf_;
};

// A request whose payload list and transfer document cannot be had.
class WerfendeAnfrage : public test::AnfrageAttrappe {
public:
    WerfendeAnfrage() : AnfrageAttrappe("") {}
    // read fails here and print at the payload list. One throws a std::exception with a text, the
    // other an int, so both ways of logging an exception are covered.
    const std::string& getTransferDocument() const override { throw std::runtime_error("kein Dokument"); }
    plugin2::iface::INutzdaten* getNutzdaten() override { throw 17; }
};

// Whatever a stand-in that the operations call throws stays in the plug-in: the operation logs it
// at level 4 and answers 610001032; process leaves the result document text as it was.
TEST(Verarbeitung, KeineAusnahmeErreichtDenHost) {
    // A standard exception with its own text, one with the text of the standard library, and a
    // value that is no std::exception and therefore has no text to log.
    const struct {
        std::function<void()> wirf;
        const char* text;
    } faelle[] = {
        {[] { throw std::logic_error("kaputt"); }, "kaputt"},
        {[] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {[] { throw 17; }, "unbekannte Ausnahme"},
    };
    for (const auto& f : faelle) {
        test::HostAttrappe host;
        Verarbeitung v({block("A1")});
        WerfenderValidator werfend(f.wirf);
        // Replaces the pointer the constructor set; werfend has to live until process has
        // returned.
        v.front.validator = &werfend;
        // A readable earlier document, so that process gets past the reader and as far as the
        // validator.
        std::string dokument = ERFOLG;
        EXPECT_EQ(v.process(dokument), 610001032) << f.text;
        EXPECT_EQ(dokument, ERFOLG);
        EXPECT_TRUE(host.enthaelt(4, std::string("Unerwarteter Fehler in PemoxDataProcessingService::process(): ") +
                                         f.text))
            << f.text;
    }
    // A new host, so the lines looked for below cannot stem from the loop.
    test::HostAttrappe host;
    const test::TestFront front;
    pemox::PemoxDataProcessingService dienst(&front, pemox::DRUCKVORLAGE, sizeof(pemox::DRUCKVORLAGE),
                                             &eingebauteDruckvorlage(), nullptr);
    WerfendeAnfrage anfrage;
    EXPECT_EQ(dienst.read(&anfrage, nullptr), 610001032);
    EXPECT_EQ(dienst.print(&anfrage, nullptr, nullptr), 610001032);
    EXPECT_TRUE(host.enthaelt(4, "Unerwarteter Fehler in PemoxDataProcessingService::read(): kein Dokument"));
    EXPECT_TRUE(host.enthaelt(4, "Unerwarteter Fehler in PemoxDataProcessingService::print(): unbekannte Ausnahme"));
}

// The sample with the data supplier's name of the header and of the payload written once as
// a CDATA section and once escaped: both read the same name and process to the same document.
TEST(Verarbeitung, WerteInCdataAbschnitten) {
    // The path is relative, so the test depends on the working directory. Binary mode keeps the
    // bytes and line ends as they are in the file.
    std::ifstream in("../../../examples/pemox_2016_zwei_bloecke.xml", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string beispiel((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = "M\374ller &amp; S\366hne GmbH";
    // Replaces each occurrence and goes on searching behind the inserted text, so a replacement
    // that contains the searched text cannot loop forever.
    const auto ersetzt = [&](const std::string& alt, const std::string& neu) {
        std::string text = beispiel;
        for (std::size_t at = text.find(alt); at != std::string::npos; at = text.find(alt, at + neu.size())) {
            text.replace(at, alt.size(), neu);
        }
        return text;
    };
    // The umlauts are single bytes, as in ISO-8859-15. An octal escape ends after three digits,
    // whereas a hexadecimal one would swallow the "e" that follows here.
    const std::string kopf = "<DatenLieferant>" + name + ", Hauptstra\337e 1, 12345 Musterstadt</DatenLieferant>";
    // Without this a changed sample would go unnoticed: nothing would be replaced and the test
    // would compare two equal inputs.
    ASSERT_NE(beispiel.find(kopf), std::string::npos);
    // Both variants drop the address from the header, so that they differ in the notation of the
    // name alone.
    std::string mitCdata = ersetzt(kopf, "<DatenLieferant><![CDATA[M\374ller & S\366hne GmbH]]></DatenLieferant>");
    const std::string nutzdaten = "<Name>" + name + "</Name>";
    ASSERT_NE(mitCdata.find(nutzdaten), std::string::npos);
    // A CDATA section carries the "&" unescaped, and the reader must not decode it again. Only the
    // first payload name is changed; the other variant keeps the escaped form throughout the
    // payload.
    mitCdata.replace(mitCdata.find(nutzdaten), nutzdaten.size(), "<Name><![CDATA[M\374ller & S\366hne GmbH]]></Name>");
    const std::string ohneCdata = ersetzt(kopf, "<DatenLieferant>" + name + "</DatenLieferant>");
    const auto verarbeite = [](const std::string& dokument, std::string& ergebnis) {
        test::HostAttrappe host;
        pemox::PemoxDataProcessingService dienst(&getValidator(), nullptr, 0, nullptr, nullptr);
        host::HostSteuerung steuerung;
        steuerung.hersteller = "74931";
        test::AnfrageAttrappe anfrage(dokument);
        anfrage.steuerung = &steuerung;
        // Has to come before process, since it is read that puts the payload list into the
        // request.
        EXPECT_EQ(dienst.read(&anfrage, nullptr), 0);
        const auto* liste = dynamic_cast<const QIMNutzdatenListe*>(anfrage.getNutzdaten());
        // ASSERT macros return void and cannot be used in a lambda that returns a text, so a
        // missing list is reported through a text that no comparison expects.
        if (liste == nullptr) return std::string("keine Nutzdaten");
        const std::string lieferant = liste->at(0)->getDatenLieferant();
        host::HostDefdaten defdaten;
        // The sample does have findings, hence this code and not 0.
        EXPECT_EQ(dienst.process(&anfrage, &defdaten, nullptr, ergebnis), 610001002);
        return lieferant;
    };
    std::string mit, ohne;
    EXPECT_EQ(verarbeite(mitCdata, mit), "M\374ller & S\366hne GmbH");
    EXPECT_EQ(verarbeite(ohneCdata, ohne), "M\374ller & S\366hne GmbH");
    // Makes sure that the equality below compares documents with findings in them, not two empty
    // texts.
    EXPECT_NE(mit.find("<FehlerRegelpruefung>"), std::string::npos);
    EXPECT_EQ(mit, ohne);
}

}  // namespace
}  // namespace quba::qim2
