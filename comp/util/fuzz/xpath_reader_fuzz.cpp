// libFuzzer entry point for the XPath reader. The first bytes choose a query tree (XPaths,
// limits and a stop path from a pool); the rest is the document. It is read in one call, in
// steps through a holder, and stopped and continued through a holder. What must hold:
// - every recorded byte range lies inside the input;
// - the read in one call and the read in steps give the same error code and the same rows;
// - a document that holds a DOCTYPE is never read as success;
// - decoding a value either works or raises the result set's ParseException.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "testing/DoctypeInProlog.h"
#include "util/xml/XmlReader.h"

using namespace quba::util::xml;
using quba::util::xml::fuzz::holdsDoctype;

namespace {

const char* const kXPaths[] = {"/a",  "/a/b", "/a/b[2]", "b",       "c[1]", "@id", "@x",
                               "//d", "a//",  "d/@id",   "/a[1]/b", "/p:a", "e"};
const char* const kStops[] = {"", "", "/a/stop", "/a/b[2]", "//d", "/a/b/c"};

XmlQuery makeQuery(FuzzedDataProvider& in, int depth) {
    XmlQuery node(kXPaths[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kXPaths) - 1)],
                  in.ConsumeBool() ? -1 : in.ConsumeIntegralInRange<std::int32_t>(1, 3));
    const int children = depth < 2 ? in.ConsumeIntegralInRange(0, 2) : 0;
    for (int i = 0; i < children; ++i) node.addChild(makeQuery(in, depth + 1));
    return node;
}

[[noreturn]] void fail() { std::abort(); }

void checkInside(const char* start, std::size_t length, std::string_view input) {
    if (length == 0 && start == nullptr) return;
    if (start < input.data() || start > input.data() + input.size() ||
        length > static_cast<std::size_t>(input.data() + input.size() - start)) {
        fail();
    }
}

// Every range of the set and of the sets below it, as offsets; checks each on the way.
void dump(const XmlResultSet& set, std::string_view input, std::string& out) {
    for (std::size_t column = 0; column < set.getColumnCount(); ++column) {
        out += '[';
        const std::vector<XmlRange> values = set.getRawValues(column);
        for (std::size_t match = 0; match < values.size(); ++match) {
            checkInside(values[match].start, values[match].length, input);
            out +=
                std::to_string(values[match].start - input.data()) + ':' + std::to_string(values[match].length) + ' ';
            const char* start = nullptr;
            std::size_t length = 0;
            if (set.getElementRange(column, match, start, length)) checkInside(start, length, input);
        }
        try {
            (void)set.getValues(column);
        } catch (const XmlResultSet::ParseException&) {
        }
        for (const XmlResultSet& row : set.getResultSets(column)) {
            out += '{';
            dump(row, input, out);
            out += '}';
        }
        out += ']';
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialised;
    FuzzedDataProvider in(data, size);
    XmlQuery root;
    const int nodes = in.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < nodes; ++i) root.addChild(makeQuery(in, 0));
    const std::string stop = kStops[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kStops) - 1)];
    const std::string encoding = in.ConsumeBool() ? "ISO-8859-15" : "UTF-8";
    const std::string document = in.ConsumeRemainingBytesAsString();
    const std::string_view input(document);

    // In one call (the handler finds the tag starts), and in steps through a holder.
    const XmlResultSet whole = readXml(document.data(), document.size(), root, stop, nullptr, encoding);
    XmlParseStateHolder holder;
    const XmlResultSet steps = readXml(document.data(), document.size(), root, stop, &holder, encoding);
    std::string wholeRows;
    std::string stepRows;
    dump(whole, input, wholeRows);
    dump(steps, input, stepRows);
    if (whole.getErrorCode() != steps.getErrorCode() || wholeRows != stepRows) fail();
    if (whole.getErrorOffset() > document.size()) fail();
    if (!whole.hasError() && holdsDoctype(input)) fail();

    // Continued after the stop, then once more after the end; a failed read stays failed.
    for (int i = 0; i < 2; ++i) {
        const XmlResultSet more = readXml(document.data(), document.size(), root, std::string(), &holder, encoding);
        std::string rows;
        dump(more, input, rows);
        if (steps.hasError() && more.getErrorCode() != steps.getErrorCode()) fail();
    }

    // Without an expected encoding the declaration decides.
    const XmlResultSet declared = readXml(document.data(), document.size(), root, std::string());
    std::string rows;
    dump(declared, input, rows);
    if (!declared.hasError() && holdsDoctype(input)) fail();
    return 0;
}
