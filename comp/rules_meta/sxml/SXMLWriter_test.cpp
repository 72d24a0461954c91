#include "SXMLWriter.h"

#include <gtest/gtest.h>

#include "InstanceNode.h"
#include "RtExternalIdentifier.h"
#include "SXMLTestFormular.h"
#include "TestFormularTabellen.h"

namespace tarvelrules_33_0 {
namespace {

using sxmltest::knoten;
using sxmltest::meta;
using testformular::fehlerText;

struct Eingabe {
    std::string name;
    std::vector<int32_t> indices;
    std::string wert;
    int32_t usb = -2;
};

std::string schreibe(const std::vector<Eingabe>& werte, std::map<std::string, std::string> zusatz = {},
                     bool eindeutig = false) {
    DatenImpl daten;
    for (const Eingabe& w : werte) {
        daten.setWert(RtExternalIdentifier(w.name, w.indices, w.usb), w.wert);
    }
    XMLWriterModus modus;
    return SXMLWriter(meta(eindeutig), knoten()).write(&daten, &zusatz, &modus, nullptr);
}

TEST(SXMLWriter, Probe) {
    std::cout << "[" << schreibe({{"/A/F1", {1, 1}, "x&<"}, {"/A/K/F2", {1, 3, 2}, "b"}, {"/A/K/F2", {1, 1, 1}, "a"}, {"/A/K/a", {1, 1, 1}, ""}, {"/A/T", {1, 1}, "t"}}, {{"@version", "7"}}) << "]\n";
}

}  // namespace
}  // namespace tarvelrules_33_0
