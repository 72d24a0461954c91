// The process operation of the plug-in library, loaded as a host loads it, over transfer
// documents of 1, 100 and 10,000 payload blocks that hold the form's own fields (one advance
// return each, unique tickets), beside its floor in the same run: one XPath read of the document
// plus one K-XML read per block into a store that only counts values, the blocks read with a
// parser each and with one parser for the document. Prints process / floor (both), the time
// per block, the peak heap of one process call above what was live when it began (a counting
// operator new) beside the number of entries of its result document, and the peak heap of the
// read and the process call together relative to the document's size (the document itself,
// which the host holds, not counted).
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "TimeReporter.h"
#include "TransferDocuments.h"
#include "quba_host/HostDefdaten.h"
#include "quba_host/HostSettings.h"
#include "quba_host/HostSteuerung.h"
#include "quba_host/HostUmgebung.h"
#include "quba_host/StreamLogger.h"
#include "qubaapi/IProcessingRequest.h"
#include "qubaapi/PluginEntryPoints.h"
#include "qubaqim2/QimSteuerungsInformation.h"
#include "rules_base/IDaten.h"
#include "rules_meta/KXMLReader.h"
#include "util/xml/XmlReader.h"

namespace {

std::atomic<std::size_t> lebend{0};
std::atomic<std::size_t> spitze{0};

}  // namespace

// Every allocation is counted with its size in front of it. The replaced pair allocates with
// malloc and frees with free, which GCC's inlining check cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#pragma GCC diagnostic ignored "-Warray-bounds"
void* operator new(std::size_t groesse) {
    auto* p = static_cast<std::size_t*>(std::malloc(groesse + sizeof(std::max_align_t)));
    if (p == nullptr) throw std::bad_alloc();
    *p = groesse;
    const std::size_t jetzt = lebend.fetch_add(groesse) + groesse;
    std::size_t alt = spitze.load();
    while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
    }
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* zeiger) noexcept {
    if (zeiger == nullptr) return;
    auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(zeiger) - sizeof(std::max_align_t));
    lebend.fetch_sub(*p);
    std::free(p);
}
void operator delete(void* zeiger, std::size_t) noexcept { operator delete(zeiger); }

namespace {

namespace iface = quba::plugin2::iface;
namespace tr = tarvelrules_33_0;
using namespace quba::util::xml;

std::string block(int nummer) {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + std::to_string(nummer) +
           "</NutzdatenTicket><Empfaenger id=\"F\">9198</Empfaenger><Hersteller><ProduktName>Beispiel</ProduktName>"
           "<ProduktVersion>2.4</ProduktVersion></Hersteller><DatenLieferant>Mueller GmbH</DatenLieferant>"
           "</NutzdatenHeader><Nutzdaten><Anmeldungssteuern art=\"Pemox\" version=\"201601\"><DatenLieferant>"
           "<Name>Mueller GmbH</Name><Strasse>Hauptstrasse 1</Strasse><PLZ>12345</PLZ><Ort>Musterstadt</Ort>"
           "</DatenLieferant><Erstellungsdatum>20160210</Erstellungsdatum><Steuerfall><Unternehmer>"
           "<Bezeichnung>Mueller GmbH</Bezeichnung><Str>Hauptstrasse</Str><Hausnummer>1</Hausnummer>"
           "<Ort>Musterstadt</Ort><PLZ>12345</PLZ></Unternehmer><Pemoxbogen><Jahr>2016</Jahr><Zeitraum>01</Zeitraum>"
           "<Steuernummer>9198011310010</Steuernummer><Kz09>74931</Kz09><Kz66>800.00</Kz66><Kz81>10000</Kz81>"
           "<Kz83>1275.00</Kz83><Kz86>2500</Kz86></Pemoxbogen></Steuerfall></Anmeldungssteuern></Nutzdaten>"
           "</Nutzdatenblock>";
}

const std::string& dokument(int bloecke) {
    static std::map<int, std::string> dokumente;
    std::string& xml = dokumente[bloecke];
    if (xml.empty()) {
        xml =
            "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Tarvel xmlns=\"http://www.example.invalid/tarvelxml/"
            "schema/v11\" version=\"11\"><TransferHeader version=\"11\"><Verfahren>TarvelAnmeldung</Verfahren>"
            "<DatenArt>Pemox</DatenArt><HerstellerID>74931</HerstellerID></TransferHeader><DatenTeil>";
        for (int i = 0; i < bloecke; ++i) xml += block(i);
        xml += "</DatenTeil></Tarvel>";
    }
    return xml;
}

class ZaehlendeDaten : public tr::IDaten {
public:
    std::string getWert(const tr::IIdentifier&) const override { return ""; }
    std::string getPfad(const tr::IIdentifier&) const override { return ""; }
    std::unique_ptr<tr::IDatenIterator> iterator() const override { return nullptr; }
    void setWert(const tr::IIdentifier&, const std::string&) override { ++anzahl; }
    std::size_t anzahl = 0;
};

class Kontext : public iface::IPluginContext {};

class Anfrage : public iface::IProcessingRequest {
public:
    explicit Anfrage(const std::string& dokument) : dokument_(dokument) { steuerung.hersteller = "74931"; }
    const std::string& getTransferDocument() const override { return dokument_; }
    iface::IControlData* getControlData() override { return &steuerung; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(iface::INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }
    void setDatenTeil(const char*, std::size_t) override {}

    quba::host::HostSteuerung steuerung;

private:
    const std::string& dokument_;
    std::unique_ptr<iface::INutzdaten> nutzdaten_;
};

// The plug-in library and a quiet host with unlimited result lists.
struct Host {
    Host()
        : logger(nullptr, 5), scope([this] {
              quba::host::HostDienste dienste;
              dienste.logger = [this] { return &logger; };
              dienste.settings = [this](iface::IPluginContext*) { return &settings; };
              return dienste;
          }()) {
        settings.set("QimFehlerLimit", "2000000000");
        settings.set("QimHinweisLimit", "2000000000");
        bibliothek = dlopen(PEMOX_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        if (bibliothek == nullptr) throw std::runtime_error(dlerror());
        getter = reinterpret_cast<iface::DataProcessingGetter>(
            dlsym(bibliothek, "quba_plugin_get_dataprocessing_service_pemox"));
        dienst.reset(getter(new Kontext));
    }
    ~Host() {
        dienst.reset();
        dlclose(bibliothek);
    }
    quba::host::StreamLogger logger;
    quba::host::HostSettings settings;
    quba::host::HostDiensteScope scope;
    quba::host::HostDefdaten defdaten;
    void* bibliothek = nullptr;
    iface::DataProcessingGetter getter = nullptr;
    std::unique_ptr<iface::ITarvelDataProcessingService> dienst;
};

Host& host() {
    static Host h;
    return h;
}

// The floor: the XPath read and the K-XML read of every block, each block read with a parser of
// its own (JeLesen) or, as the plug-in's read operation reads, with one parser for the blocks of
// the document (Behalten).
template <tr::KXMLReader::Parser PARSER>
void BM_ReadXmlUndKxml(benchmark::State& state) {
    const std::string& xml = dokument(static_cast<int>(state.range(0)));
    const XmlQuery query = quba::bench::transferQuery();
    const std::string deklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
    for (auto _ : state) {
        const XmlResultSet result = readXml(xml.data(), xml.size(), query, "ISO-8859-15");
        tr::KXMLReader reader(true, false, PARSER);
        std::size_t werte = 0;
        for (const XmlResultSet& b : result.getResultSets(0)) {
            const char* start = nullptr;
            std::size_t laenge = 0;
            b.getRawValue(1, start, laenge);
            std::string text;
            text.reserve(deklaration.size() + laenge);
            text.append(deklaration).append(start, laenge);
            quba::qim2::QimSteuerungsInformation steuerung;
            ZaehlendeDaten daten;
            tr::XMLReaderErgebnis ziel;
            ziel.SteuerungsInformation = &steuerung;
            ziel.Daten = &daten;
            reader.read(text, ziel, nullptr, nullptr);
            werte += daten.anzahl;
        }
        benchmark::DoNotOptimize(werte);
    }
}

struct Messung {
    std::size_t spitzeUeberStart = 0;
    std::size_t eintraege = 0;
    std::size_t spitzeMitLesen = 0;  // of the read and the process call, above what was live before
};
std::map<int, Messung> messungen;

std::size_t zaehle(const std::string& text, const std::string& element) {
    std::size_t n = 0;
    for (std::size_t p = text.find(element); p != std::string::npos; p = text.find(element, p + 1)) ++n;
    return n;
}

void BM_Process(benchmark::State& state) {
    const int bloecke = static_cast<int>(state.range(0));
    const std::string& xml = dokument(bloecke);
    Host& h = host();
    for (auto _ : state) {
        state.PauseTiming();
        Anfrage anfrage(xml);
        const std::size_t vorLesen = lebend.load();
        spitze.store(vorLesen);
        if (h.dienst->read(&anfrage, nullptr) != 0) {
            state.SkipWithError("read failed");
            break;
        }
        std::string ergebnis;
        const std::size_t start = lebend.load();
        const std::size_t spitzeLesen = spitze.load();
        spitze.store(start);
        state.ResumeTiming();
        const int code = h.dienst->process(&anfrage, &h.defdaten, nullptr, ergebnis);
        state.PauseTiming();
        if (code != 0 && code != 610001002 && code != 610001003) {
            state.SkipWithError("process failed");
            break;
        }
        messungen[bloecke] = {spitze.load() - start,
                              zaehle(ergebnis, "<FehlerRegelpruefung>") + zaehle(ergebnis, "<Hinweis>"),
                              std::max(spitze.load(), spitzeLesen) - vorLesen};
        state.ResumeTiming();
    }
}

// The document sizes every benchmark here runs over, timed in microseconds.
void jeDokument(benchmark::internal::Benchmark* b) { b->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond); }

BENCHMARK(BM_ReadXmlUndKxml<tr::KXMLReader::Parser::JeLesen>)->Name("BM_ReadXmlUndKxml")->Apply(jeDokument);
BENCHMARK(BM_ReadXmlUndKxml<tr::KXMLReader::Parser::Behalten>)->Name("BM_ReadXmlUndKxmlEinParser")->Apply(jeDokument);
BENCHMARK(BM_Process)->Apply(jeDokument);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, [](const TimeReporter& reporter) {
        for (int blocks : {1, 100, 10000}) {
            const std::string arg = "/" + std::to_string(blocks);
            const double* floor = reporter.time("BM_ReadXmlUndKxml" + arg);
            const double* einParser = reporter.time("BM_ReadXmlUndKxmlEinParser" + arg);
            const double* process = reporter.time("BM_Process" + arg);
            if (floor == nullptr || process == nullptr) continue;
            const Messung& m = messungen[blocks];
            std::printf(
                "%5d blocks: process / (readXml + K-XML reads) = %.2f, process per block %.1f us, "
                "peak heap %zu bytes for %zu result entries, peak heap of read and process / document = %.2f\n",
                blocks, *process / *floor, *process / blocks, m.spitzeUeberStart, m.eintraege,
                double(m.spitzeMitLesen) / double(dokument(blocks).size()));
            if (einParser != nullptr) {
                std::printf("%5d blocks: process / (readXml + K-XML reads with one parser) = %.2f\n", blocks,
                            *process / *einParser);
            }
        }
    });
}
