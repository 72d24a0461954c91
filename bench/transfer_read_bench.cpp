// The read operation of the plug-in layer over the synthetic transfer documents (1, 100 and
// 10,000 payload blocks), beside its floor in the same run: one XPath read of the document
// plus one K-XML read per block of the same bytes into a store that only counts values.
// Prints the time ratio per size and the time per block.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TimeReporter.h"
#include "TransferDocuments.h"
#include "quba_host/HostUmgebung.h"
#include "quba_host/StreamLogger.h"
#include "qubaapi/IProcessingRequest.h"
#include "qubaqim2/NutzdatenLesen.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "qubaqim2/QimSteuerungsInformation.h"
#include "rules_base/IDaten.h"
#include "rules_meta/KXMLReader.h"
#include "util/xml/XmlReader.h"

namespace {

using quba::bench::document;
using quba::bench::transferQuery;
using namespace quba::util::xml;
namespace tr = tarvelrules_33_0;

// Counts the values a reader stores.
class ZaehlendeDaten : public tr::IDaten {
public:
    std::string getWert(const tr::IIdentifier&) const override { return ""; }
    std::string getPfad(const tr::IIdentifier&) const override { return ""; }
    std::unique_ptr<tr::IDatenIterator> iterator() const override { return nullptr; }
    void setWert(const tr::IIdentifier&, const std::string&) override { ++anzahl; }
    std::size_t anzahl = 0;
};

// A request over a document that keeps the payload list it is given.
class Anfrage : public quba::plugin2::iface::IProcessingRequest {
public:
    // Keeps a reference, not a copy, so the string must outlive the request. The texts cached by
    // document() do; a temporary would not.
    explicit Anfrage(const std::string& dokument) : dokument_(dokument) {}
    const std::string& getTransferDocument() const override { return dokument_; }
    quba::plugin2::iface::IControlData* getControlData() override { return nullptr; }
    quba::plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    // Takes ownership: a list set earlier is deleted. getNutzdaten only lends the pointer, which
    // is null until the first call here.
    void setNutzdaten(quba::plugin2::iface::INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }
    void setDatenTeil(const char*, std::size_t) override {}

private:
    const std::string& dokument_;
    std::unique_ptr<quba::plugin2::iface::INutzdaten> nutzdaten_;
};

// A host whose logger drops every message, as a host logging only errors does.
struct StillerHost {
    // logger must stay declared before scope: members are built in that order and destroyed in
    // reverse, so the logger exists for as long as the scope does. The callback captures this, so
    // an object of this type must not be copied or moved.
    StillerHost()
        : logger(nullptr, 5), scope([this] {
              quba::host::HostDienste dienste;
              dienste.logger = [this] { return &logger; };
              return dienste;
          }()) {}
    quba::host::StreamLogger logger;
    quba::host::HostDiensteScope scope;
};

void BM_ReadXmlUndKxml(benchmark::State& state) {
    const std::string& xml = document(static_cast<int>(state.range(0)));
    const XmlQuery query = transferQuery();
    // A block cut out of the document has no XML declaration of its own. Without one a parser
    // assumes UTF-8, in which the single byte \374 of the names is malformed, so this text is put
    // in front of each block.
    const std::string deklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
    for (auto _ : state) {
        const XmlResultSet result = readXml(xml.data(), xml.size(), query, "ISO-8859-15");
        std::size_t werte = 0;
        for (const XmlResultSet& block : result.getResultSets(0)) {
            const char* start = nullptr;
            std::size_t laenge = 0;
            block.getRawValue(1, start, laenge);
            std::string text;
            text.reserve(deklaration.size() + laenge);
            text.append(deklaration).append(start, laenge);
            // Fresh targets per block, so daten.anzahl starts at 0 and werte adds up the counts of
            // the whole document.
            quba::qim2::QimSteuerungsInformation steuerung;
            ZaehlendeDaten daten;
            tr::XMLReaderErgebnis ziel;
            ziel.SteuerungsInformation = &steuerung;
            ziel.Daten = &daten;
            // A new reader for each block, so its construction is counted in the floor once per
            // block.
            tr::KXMLReader(true, false).read(text, ziel, nullptr, nullptr);
            werte += daten.anzahl;
        }
        benchmark::DoNotOptimize(werte);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

void BM_Read(benchmark::State& state) {
    const std::string& xml = document(static_cast<int>(state.range(0)));
    // Set up before the loop, so it is not timed, and alive until the last read has ended.
    StillerHost host;
    for (auto _ : state) {
        // A new request per pass starts without a payload list. Freeing the list of the pass
        // before falls inside the measured time.
        Anfrage anfrage(xml);
        // One reader serves all blocks of the document here, unlike the floor, which makes one per
        // block.
        tr::KXMLReader reader(true, false);
        // The order of the two tests matters: the list is dereferenced only after read has
        // returned 0, since it may still be null otherwise. Comparing the block count with the
        // argument keeps a read that lost blocks from counting as a fast one.
        if (quba::qim2::readNutzdaten(nullptr, &anfrage, &reader, false) != 0 ||
            anfrage.getNutzdaten()->getAnzahlBloecke() != std::size_t(state.range(0))) {
            state.SkipWithError("read failed");
            // SkipWithError only marks the run as failed; leaving the loop is up to the caller.
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

// Both benchmarks need the same sizes and unit: main divides their times directly and prints the
// quotient per block as microseconds.
BENCHMARK(BM_ReadXmlUndKxml)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Read)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, [](const TimeReporter& reporter) {
        for (int blocks : {1, 100, 10000}) {
            const std::string arg = "/" + std::to_string(blocks);
            const double* floor = reporter.time("BM_ReadXmlUndKxml" + arg);
            const double* read = reporter.time("BM_Read" + arg);
            // Either time is missing when a filter left its benchmark out; the line for that size
            // is then dropped.
            if (floor == nullptr || read == nullptr) continue;
            // The read time is for the whole document: 250000 us for 100 blocks prints as 2500.0
            // us per block. document() only looks up the text here, as the benchmarks of this size
            // have already built it.
            std::printf("%5d blocks (%8zu bytes): read / (readXml + K-XML reads) = %.2f, read per block %.1f us\n",
                        blocks, document(blocks).size(), *read / *floor, *read / blocks);
        }
    });
}
