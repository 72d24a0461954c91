// K-XML read of one payload block beside a bare SAX2 parse of the same bytes (a fresh reader with
// an empty handler, as every read creates its own). Prints the ratio of the two per block size.
#include <benchmark/benchmark.h>

#include "TimeReporter.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "rules_base/DatenImpl.h"
#include "rules_meta/KXMLReader.h"
#include "testing/KXMLTestHilfen.h"

using namespace tarvelrules_33_0;

namespace {

// A block shaped like this form's payload: a few areas with Kennzahl leaves, one repeated area.
std::string block(int felder) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Anmeldungssteuern art=\"Pemox\" version=\"201601\">\n<Steuerfall>\n"
        "<Unternehmer><Bezeichnung>M\374ller &amp; S\366hne GmbH</Bezeichnung>"
        "<Str>Hauptstra\337e 1</Str><PLZ>12345</PLZ><Ort>Musterstadt</Ort>"
        "</Unternehmer>\n<Pemoxbogen>\n<Jahr>2016</Jahr><Zeitraum>01</Zeitraum>"
        "<Steuernummer>9198011310010</Steuernummer>\n";
    // The text above already holds seven leaf values, Bezeichnung to Steuernummer, so n, the
    // number of leaves written, starts at 7.
    int n = 7;
    int kz = 10;
    while (n < felder) {
        // An Anlage holds two leaves, hence n += 2. For felder = 100 it is written at n = 25, 50
        // and 75; its 6 leaves, the 7 above and 87 Kz elements make exactly 100. A felder just
        // past a multiple of 25, such as 26, ends one leaf over.
        if (n % 25 == 0) {
            xml += "<Anlage><Art>Zeile</Art><Betrag>" + std::to_string(n * 7) + ",00</Betrag></Anlage>\n";
            n += 2;
            continue;
        }
        // kz advances only here, so the names run on without a gap across an Anlage: n = 24 writes
        // Kz27 and n = 27 writes Kz28.
        const std::string name = "Kz" + std::to_string(kz++);
        xml += "<" + name + ">" + std::to_string(n * 13) + "," + std::to_string(n % 100) + "</" + name + ">\n";
        ++n;
    }
    xml += "</Pemoxbogen>\n</Steuerfall>\n</Anmeldungssteuern>\n";
    return xml;
}

// Counts the values, so that the reader's own cost is measured without a store.
class Zaehler : public IDaten {
public:
    std::string getWert(const IIdentifier&) const override { return std::string(); }
    std::string getPfad(const IIdentifier&) const override { return std::string(); }
    std::unique_ptr<IDatenIterator> iterator() const override { return nullptr; }
    void setWert(const IIdentifier&, const std::string&) override { ++anzahl; }
    long anzahl = 0;
};

const std::map<int, std::string>& bloecke() {
    // Both texts are built on the first call, which the benchmarks make before their timed loops.
    // They look sizes up with at(), which throws for a missing key, so a new Arg needs an entry
    // here too.
    static const std::map<int, std::string> b = {{100, block(100)}, {10000, block(10000)}};
    return b;
}

void BM_BareSax2(benchmark::State& state) {
    const std::string& xml = bloecke().at(int(state.range(0)));
    // The readers hold plain pointers to this handler, so it is declared outside the loop and
    // outlives each of them.
    xercesc::DefaultHandler leer;
    for (auto _ : state) {
        std::unique_ptr<xercesc::SAX2XMLReader> r(xercesc::XMLReaderFactory::createXMLReader());
        r->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        r->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        r->setContentHandler(&leer);
        // DefaultHandler ignores warnings and errors but throws on a fatal error, so a block that
        // is not well-formed cannot pass as a short, fast parse.
        r->setErrorHandler(&leer);
        // The final false leaves ownership of the bytes with xml; with true the source would try
        // to free memory that belongs to the string.
        xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "", false);
        r->parse(quelle);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
}

template <class Daten>
void BM_KXMLRead(benchmark::State& state) {
    const std::string& xml = bloecke().at(int(state.range(0)));
    KXMLReader reader(true, false);
    long werte = 0;
    for (auto _ : state) {
        // New objects in each pass keep values from carrying over; building and destroying them is
        // part of the measured time. ergebnis only points to them, so they must live until read
        // returns.
        test::Steuerung steuerung;
        Daten daten;
        std::map<std::string, std::string> zusatz;
        XMLReaderErgebnis ergebnis;
        ergebnis.SteuerungsInformation = &steuerung;
        ergebnis.Daten = &daten;
        ergebnis.Zusatzdaten = &zusatz;
        reader.read(xml, ergebnis, nullptr, nullptr);
        benchmark::DoNotOptimize(daten);
        ++werte;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
}

BENCHMARK(BM_BareSax2)->Arg(100)->Arg(10000);
// The template argument becomes part of the benchmark's name as spelled here. main assembles the
// same text for its lookup, so a renamed store type must change there too, or its ratio is
// silently left out.
BENCHMARK_TEMPLATE(BM_KXMLRead, Zaehler)->Arg(100)->Arg(10000);
BENCHMARK_TEMPLATE(BM_KXMLRead, DatenImpl)->Arg(100)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, [](const TimeReporter& reporter) {
        for (int felder : {100, 10000}) {
            const std::string arg = "/" + std::to_string(felder);
            const double* bare = reporter.time("BM_BareSax2" + arg);
            // Without the bare parse, for example when a filter excluded it, there is no divisor
            // for this size.
            if (bare == nullptr) {
                continue;
            }
            for (const char* art : {"Zaehler", "DatenImpl"}) {
                const double* k = reporter.time(std::string("BM_KXMLRead<") + art + ">" + arg);
                if (k != nullptr) {
                    std::printf("ratio K-XML read (%s) / bare SAX2 parse, %d fields: %.2f\n", art, felder, *k / *bare);
                }
            }
        }
    });
}
