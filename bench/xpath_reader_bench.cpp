// XPath read of synthetic transfer documents (1, 100 and 10,000 payload blocks, each a few
// kilobytes) with the query tree of the transfer-document reading, beside a bare SAX2 parse
// of the same bytes with empty handlers. Both create their parser per iteration, as every
// read does. Prints the time ratio per size, the time per block and the memory a read
// allocates at its peak and keeps in its result set, relative to the document size. Also
// transforms the documents (100, 1,000 and 10,000 blocks: one text into every block's
// ticket) and prints the time per block, which stays flat when the time is linear in size.
#include <benchmark/benchmark.h>

#include "TimeReporter.h"
#include "TransferDocuments.h"

#include <malloc.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "util/xml/HardenedSaxReader.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlTranscoder.h"
#include "util/xml/XmlTransform.h"

using namespace quba::util::xml;
using quba::bench::document;
using quba::bench::transferQuery;

// Live and peak heap bytes of the process, so that a read's memory can be told apart from
// the document's size.
namespace {
std::size_t gLive = 0;
std::size_t gPeak = 0;
}  // namespace

// Kept out of line: the compiler would otherwise see free() of memory from operator new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    gLive += malloc_usable_size(p);
    if (gLive > gPeak) gPeak = gLive;
    return p;
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    gLive -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

void BM_BareSax2(benchmark::State& state) {
    const std::string& xml = document(static_cast<int>(state.range(0)));
    xercesc::DefaultHandler empty;
    for (auto _ : state) {
        HardenedSaxReader parser({.namespacePrefixes = true});
        parser.setContentHandler(&empty);
        parser.setErrorHandler(&empty);
        parser.parse(*parser.inPlaceSource(xml.data(), xml.size(), "ISO-8859-15"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

// Peak heap bytes of the last read of each size and the bytes its result set keeps, for the
// summary.
std::map<int, std::size_t> gReadPeak;
std::map<int, std::size_t> gReadKept;

void BM_ReadXml(benchmark::State& state) {
    const std::string& xml = document(static_cast<int>(state.range(0)));
    const XmlQuery query = transferQuery();
    std::size_t peak = 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        const std::size_t before = gLive;
        gPeak = gLive;
        const XmlResultSet result = readXml(xml.data(), xml.size(), query, "ISO-8859-15");
        if (result.hasError() || result.getResultSets(0).size() != std::size_t(state.range(0))) {
            state.SkipWithError(result.getErrorMessage().c_str());
            break;
        }
        peak = gPeak - before;
        kept = gLive - before;
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
    gReadPeak[static_cast<int>(state.range(0))] = peak;
    gReadKept[static_cast<int>(state.range(0))] = kept;
    state.counters["peak/input"] = double(peak) / double(xml.size());
    state.counters["kept/input"] = double(kept) / double(xml.size());
    state.counters["kept/block"] = double(kept) / double(state.range(0));
}

void BM_TransformXml(benchmark::State& state) {
    const std::string& xml = document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string output =
            transformXml(xml, "/Tarvel/DatenTeil/Nutzdatenblock/NutzdatenHeader/NutzdatenTicket", "X");
        if (output.size() + 5 * std::size_t(state.range(0)) != xml.size()) {
            state.SkipWithError("unexpected output");
            break;
        }
        benchmark::DoNotOptimize(output);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

BENCHMARK(BM_BareSax2)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadXml)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformXml)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, [](const TimeReporter& reporter) {
        for (int blocks : {1, 100, 10000}) {
            const std::string arg = "/" + std::to_string(blocks);
            const double* bare = reporter.time("BM_BareSax2" + arg);
            const double* read = reporter.time("BM_ReadXml" + arg);
            if (bare == nullptr || read == nullptr) continue;
            const std::size_t size = document(blocks).size();
            const std::size_t peak = gReadPeak[blocks];
            const std::size_t kept = gReadKept[blocks];
            std::printf(
                "%5d blocks (%8zu bytes): readXml / bare SAX2 parse = %.2f, "
                "readXml per block %.1f us, peak heap %zu bytes (%.3f of the document, "
                "%.3f beyond the result set it returns)\n",
                blocks, size, *read / *bare, *read / blocks, peak, double(peak) / double(size),
                double(peak - kept) / double(size));
        }
        for (int blocks : {100, 1000, 10000}) {
            const double* transform = reporter.time("BM_TransformXml/" + std::to_string(blocks));
            if (transform == nullptr) continue;
            const double* bare = reporter.time("BM_BareSax2/" + std::to_string(blocks));
            std::printf("%5d blocks: transformXml per block %.1f us", blocks, *transform / blocks);
            if (bare != nullptr) std::printf(", transformXml / bare SAX2 parse = %.2f", *transform / *bare);
            std::printf("\n");
        }
    });
}
