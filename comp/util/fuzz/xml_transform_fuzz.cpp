// libFuzzer entry point for the transform mode of the XPath reader. The last bytes choose a
// transformation table (XPaths and texts from a pool), a stop path and the encoding; the rest
// is the document. It is transformed in one call and in steps through a holder. What must
// hold:
// - every read ends in a result or an error code;
// - every recorded range lies inside the output and holds its entry's text;
// - the read in one call and the read in steps give the same error code and output;
// - without an error or a selected element, the output is the input;
// - a document that holds a DOCTYPE is never transformed as success.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "testing/DoctypeInProlog.h"
#include "util/xml/XmlTransform.h"

using namespace quba::util::xml;
using quba::util::xml::fuzz::holdsDoctype;

namespace {

const char* const kXPaths[] = {"/a", "/a/b", "/a/b[2]", "//b", "a//", "/a/@id", "/p:a", "//c", "/a/b/c"};
const char* const kTexts[] = {"", "X", "<i>&amp;</i>", "]]>"};
const char* const kStops[] = {"", "", "/a/stop", "/a/b[2]"};

[[noreturn]] void fail() { std::abort(); }

struct Entry {
    std::string xpath;
    std::string text;
};

struct Transformed {
    XmlResultSet result;
    std::string output;
    bool selected = false;  // some entry recorded a range
};

Transformed transform(const std::string& document, const std::vector<Entry>& entries, const std::string& stop,
                      XmlParseStateHolder* holder, const std::string& encoding) {
    TransformationTable table;
    for (const Entry& entry : entries) table.addText(entry.xpath, entry.text);
    std::string output;
    XmlResultSet result =
        readXmlTransform(document.data(), document.size(), XmlQuery(), table, &output, stop, holder, encoding);
    bool selected = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (const auto& [start, length] : table.getMatchRanges(i)) {
            selected = true;
            if (start < 0 || length < 0 ||
                static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > output.size()) {
                fail();
            }
            if (!result.hasError() && std::string_view(output).substr(start, length) != entries[i].text) fail();
        }
    }
    return Transformed{std::move(result), std::move(output), selected};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialised;
    FuzzedDataProvider in(data, size);
    std::vector<Entry> entries;
    const int count = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < count; ++i) {
        entries.push_back(Entry{kXPaths[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kXPaths) - 1)],
                                kTexts[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kTexts) - 1)]});
    }
    const std::string stop = kStops[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kStops) - 1)];
    const std::string encoding = in.ConsumeBool() ? "ISO-8859-15" : "";
    const std::string document = in.ConsumeRemainingBytesAsString();

    const Transformed whole = transform(document, entries, stop, nullptr, encoding);
    XmlParseStateHolder holder;
    const Transformed steps = transform(document, entries, stop, &holder, encoding);
    if (whole.result.getErrorCode() != steps.result.getErrorCode() || whole.output != steps.output) fail();
    if (whole.result.getErrorOffset() > document.size()) fail();
    if (!whole.result.hasError() && holdsDoctype(document)) fail();
    if (!whole.result.hasError() && !whole.selected && whole.output != document) fail();
    return 0;
}
