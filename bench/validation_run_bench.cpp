// One validation run (formal phase and 35 rules) of a block of 100 fields beside the K-XML read
// of the same block. The run starts from the data the read produced; both are reported as blocks
// per second, and main prints the ratio of their times (goal: the run costs no more than the
// read).
//
// The test form's rules build their templates anew on every call, so their cost follows the
// length of the area list that 32 of the 35 rules build. The run is measured with an area list of
// the real form's length (its container and 53 fields) and with the test form's whole area (95
// fields): about 1,800 templates per run. The form's own rule set builds its templates once,
// with the rule set, and only reads them in a run.
//
// The real form's run goes through its validator front: rule kind 2 (all 35 rules) over block A,
// the advance return with all 53 of its fields filled, beside the K-XML read of that block, once
// with a parser built for the read and once with the parser a reader keeps from read to read, as
// the plug-in's read operation reads the blocks of a document.
#include <benchmark/benchmark.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "TimeReporter.h"
#include "form_pemox_2016/QZValidator_quba_pemox_2016.h"
#include "rules_base/DatenImpl.h"
#include "rules_base/ErgebnisFacade.h"
#include "rules_base/LoggerImpl.h"
#include "rules_checks/Tagesnummer.h"
#include "rules_meta/KXMLReader.h"
#include "rules_runtime/CheckCommand.h"
#include "testing/KXMLTestHilfen.h"
#include "testing/PruefFormular.h"

using namespace tarvelrules_33_0;

namespace {

// The test form's block as K-XML: every element below the root nested as its path says.
std::string kxmlBlock() {
    DatenImpl daten;
    pruefformular::fuelleBlock(daten);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Anmeldungssteuern art=\"Pemox\" version=\"201601\">\n";
    std::string offen;  // the container path whose elements are open
    auto schliesseBis = [&](const std::string& ziel) {
        while (offen.size() > ziel.size() || ziel.compare(0, offen.size(), offen) != 0) {
            const std::size_t schnitt = offen.rfind('/');
            xml.append("</").append(offen, schnitt + 1).append(">\n");
            offen.erase(schnitt);
        }
    };
    for (const auto& [identifier, wert] : daten.eintraege()) {
        const std::string pfad = identifier.getName().substr(std::string("/Anmeldungssteuern").size());
        const std::string container = pfad.substr(0, pfad.rfind('/'));
        schliesseBis(container);
        while (offen != container) {
            const std::size_t ende = container.find('/', offen.size() + 1);
            const std::string naechster = container.substr(0, ende);
            xml.append("<").append(naechster, offen.size() + 1).append(">\n");
            offen = naechster;
        }
        const std::string element = pfad.substr(pfad.rfind('/') + 1);
        std::string text;
        for (const char c : wert) text += c == '\n' ? std::string("&#10;") : std::string(1, c);
        xml.append("<").append(element).append(">").append(text).append("</").append(element).append(">\n");
    }
    schliesseBis("");
    xml += "</Anmeldungssteuern>\n";
    return xml;
}

const std::string& block() {
    static const std::string xml = kxmlBlock();
    return xml;
}

void lies(KXMLReader& reader, DatenImpl& daten, const std::string& xml) {
    test::Steuerung steuerung;
    std::map<std::string, std::string> zusatz;
    XMLReaderErgebnis ergebnis;
    ergebnis.SteuerungsInformation = &steuerung;
    ergebnis.Daten = &daten;
    ergebnis.Zusatzdaten = &zusatz;
    reader.read(xml, ergebnis, nullptr, nullptr);
}

const std::string& formular();

// The block of the argument: 0 the test form's, 1 the real form's block A.
const std::string& blockNr(int64_t nummer) { return nummer == 0 ? block() : formular(); }

// The K-XML read with a parser of its own (argument 0: a read builds its parser) or with the
// parser the reader keeps (argument 1), as the plug-in's read operation reads its blocks.
template <KXMLReader::Parser PARSER>
void BM_KXMLRead(benchmark::State& state) {
    KXMLReader reader(true, false, PARSER);
    for (auto _ : state) {
        DatenImpl daten;
        lies(reader, daten, blockNr(state.range(0)));
        benchmark::DoNotOptimize(daten);
    }
    state.counters["Bloecke/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Times the run, which reports to the sink it is given.
template <class Lauf>
void miss(benchmark::State& state, Lauf&& lauf) {
    for (auto _ : state) {
        ErgebnisFacade ergebnis;
        lauf(ergebnis);
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["Bloecke/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Validierung(benchmark::State& state) {
    KXMLReader reader(true, false);
    DatenImpl daten;
    lies(reader, daten, block());
    const IMetaDataValidierung& meta = pruefformular::meta();
    // Arguments: the check kind (0 runs the formal phase alone, 2 the formal phase and the
    // rules) and the number of fields in the rules' area list.
    ValidierungsModus modus;
    modus.setPruefungsart(int32_t(state.range(0)));
    pruefformular::Regelwerk regelwerk(int(state.range(1)));
    LoggerImpl logger;
    {
        // The block must pass the formal phase whole and give no finding, else the run measures
        // something else.
        ErgebnisFacade ergebnis;
        CheckCommand lauf(regelwerk, modus, meta, logger);
        lauf.checkAll(daten, {}, ergebnis);
        if (daten.eintraege().size() != 100 || lauf.getState().getWerte().size() != 100 ||
            !ergebnis.getEintraege().empty()) {
            state.SkipWithError("the block does not fit the test form");
            return;
        }
    }
    miss(state, [&](ErgebnisFacade& ergebnis) {
        CheckCommand lauf(regelwerk, modus, meta, logger);
        lauf.checkAll(daten, {}, ergebnis);
    });
}

// Block A of the real form as K-XML: creation date, sender, one advisor field and all 53 fields
// of the advance return, each with a value its format accepts and no rule objects to.
std::string formularBlock() {
    static const char* const JA[] = {"Kz10", "Kz22", "Kz26", "Kz29"};
    static const char* const CENT[] = {"Kz36", "Kz39", "Kz47", "Kz53", "Kz59", "Kz61", "Kz62", "Kz63", "Kz64", "Kz65",
                                       "Kz66", "Kz67", "Kz69", "Kz74", "Kz79", "Kz80", "Kz83", "Kz85", "Kz96", "Kz98"};
    static const char* const BETRAEGE[] = {"Kz21", "Kz35", "Kz36", "Kz39", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45",
                                           "Kz46", "Kz47", "Kz48", "Kz49", "Kz52", "Kz53", "Kz59", "Kz60", "Kz61",
                                           "Kz62", "Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz69", "Kz73",
                                           "Kz74", "Kz76", "Kz77", "Kz78", "Kz79", "Kz80", "Kz81", "Kz83", "Kz84",
                                           "Kz85", "Kz86", "Kz89", "Kz91", "Kz93", "Kz94", "Kz95", "Kz96", "Kz98"};
    auto element = [](const std::string& name, const std::string& wert) {
        return "<" + name + ">" + wert + "</" + name + ">";
    };
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Anmeldungssteuern art=\"Pemox\" version=\"201601\">" +
        element("Erstellungsdatum", "20160412") + "<DatenLieferant>" + element("Name", "Muster GmbH") +
        element("Strasse", "Hauptstr. 1") + element("PLZ", "10115") + element("Ort", "Berlin") +
        "</DatenLieferant><Steuerfall><Berater>" + element("Name", "Berater") + "</Berater><Pemoxbogen>" +
        element("Jahr", "2016") + element("Zeitraum", "01") + element("Steuernummer", "9198011310010") +
        element("Kz09", "12345");
    for (const char* kz : JA) xml += element(kz, "1");
    for (const char* kz : BETRAEGE) {
        bool cent = false;
        for (const char* c : CENT) cent = cent || std::string(c) == kz;
        xml += element(kz, cent ? "190.00" : "1000");
    }
    return xml + "</Pemoxbogen></Steuerfall></Anmeldungssteuern>\n";
}

const std::string& formular() {
    static const std::string xml = formularBlock();
    return xml;
}

void BM_ValidierungFormular(benchmark::State& state) {
    KXMLReader reader(true, false);
    DatenImpl daten;
    lies(reader, daten, formular());
    quba_pemox_2016::QZValidator_quba_pemox_2016 validator;
    ValidierungsModus modus;
    modus.setRegelart(ValidierungsModus::ALLE);
    modus.setAktuellesDatumFuerTest(tagesnummer(15, 5, 2016));
    LoggerImpl logger;
    {
        // 59 values and no finding, else the run measures something else.
        ErgebnisFacade ergebnis;
        validator.checkAll(daten, {}, ergebnis, modus, logger);
        if (daten.eintraege().size() != 59 || !ergebnis.getEintraege().empty()) {
            state.SkipWithError("block A does not pass the form cleanly");
            return;
        }
    }
    miss(state, [&](ErgebnisFacade& ergebnis) { validator.checkAll(daten, {}, ergebnis, modus, logger); });
}

BENCHMARK(BM_KXMLRead<KXMLReader::Parser::JeLesen>)->Name("BM_KXMLRead")->Arg(0)->Arg(1);
BENCHMARK(BM_KXMLRead<KXMLReader::Parser::Behalten>)->Name("BM_KXMLReadEinParser")->Arg(1);
BENCHMARK(BM_ValidierungFormular);
constexpr int FORMULAR_BEREICH = 53;  // fields in the area list of the real form
constexpr int GANZER_BEREICH = pruefformular::Regelwerk::BEREICHSFELDER;

BENCHMARK(BM_Validierung)->Args({0, GANZER_BEREICH})->Args({2, FORMULAR_BEREICH})->Args({2, GANZER_BEREICH});

}  // namespace

int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string ganz = std::to_string(GANZER_BEREICH);
    const double* lesen = reporter.time("BM_KXMLRead/0");
    const double* formal = reporter.time("BM_Validierung/0/" + ganz);
    const double* formularBereich = reporter.time("BM_Validierung/2/" + std::to_string(FORMULAR_BEREICH));
    const double* ganzerBereich = reporter.time("BM_Validierung/2/" + ganz);
    if (lesen != nullptr && formal != nullptr) {
        std::printf("ratio formal phase alone / K-XML read, 100 fields: %.2f\n", *formal / *lesen);
    }
    if (lesen != nullptr && formularBereich != nullptr) {
        std::printf("ratio validation run / K-XML read, 100 fields, 35 rules, area list of %d fields: %.2f\n",
                    FORMULAR_BEREICH, *formularBereich / *lesen);
    }
    if (lesen != nullptr && ganzerBereich != nullptr) {
        std::printf("ratio validation run / K-XML read, 100 fields, 35 rules, area list of %d fields: %.2f\n",
                    GANZER_BEREICH, *ganzerBereich / *lesen);
    }
    const double* formularLesen = reporter.time("BM_KXMLRead/1");
    const double* formularEinParser = reporter.time("BM_KXMLReadEinParser/1");
    const double* formularLauf = reporter.time("BM_ValidierungFormular");
    if (formularEinParser != nullptr && formularLauf != nullptr) {
        std::printf("ratio validation run / K-XML read with a kept parser, real form, block A: %.2f\n",
                    *formularLauf / *formularEinParser);
    }
    if (formularLesen != nullptr && formularLauf != nullptr) {
        std::printf("ratio validation run / K-XML read, real form, block A (59 fields), 35 rules: %.2f\n",
                    *formularLauf / *formularLesen);
    }
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
