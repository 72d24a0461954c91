// libFuzzer entry point for the parsers of the identifier template text form
// ("name@usb@index...[->key][#semantic index]"). Any text gives a template or
// boost::bad_lexical_cast. What must hold: a template equals its copy and a second parse of the
// same text, orders neither before nor after itself, and so does a semantic index.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include <boost/lexical_cast.hpp>

#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/SemanticIndexTemplate.h"
#include "rules_base/TemplateParser.h"

using namespace tarvelrules_33_0;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every "#" may nest a semantic template one level deeper, and comparing templates costs
    // time exponential in that depth (each level compares its semantic index both ways).
    // Placeholders nest one or two levels; deeper texts are only parsed.
    const bool vergleichbar = std::count(text.begin(), text.end(), '#') <= 8;
    try {
        const RtIdentifierTemplate t = parseTemplate(text);
        RtIdentifierTemplate kopie = t;
        const RtIdentifierTemplate verschoben = std::move(kopie);
        if (vergleichbar && (!(t == verschoben) || t != parseTemplate(text) || t < verschoben || verschoben < t)) {
            std::abort();
        }
        (void)t.getIndexRanges();
        if (vergleichbar && t.getSemantic() != nullptr && !(*t.getSemantic() == *t.getSemantic())) {
            std::abort();
        }
    } catch (const boost::bad_lexical_cast&) {
    }
    try {
        const SemanticIndexTemplate s = parseSemanticIndex(text);
        const SemanticIndexTemplate kopie = s;
        if (vergleichbar && !(s == kopie)) {
            std::abort();
        }
    } catch (const boost::bad_lexical_cast&) {
    }
    return 0;
}
