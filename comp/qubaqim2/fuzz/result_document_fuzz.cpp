// Fuzz entry of the reading of an earlier result document: any bytes end in a result set or in
// XmlError, nothing else; a result set read is written again without failing. Built and run
// with the other fuzz targets (scripts/fuzz.sh; seeds in corpus/result_document/).
#include <cstddef>
#include <cstdint>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "quba_host/HostSteuerung.h"
#include "qubaqim2/ResultDocument.h"
#include "testing/HostAttrappe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialised;
    quba::qim2::test::HostAttrappe host;
    const std::string dokument(reinterpret_cast<const char*>(data), size);
    try {
        const quba::qim2::ProcessingResult ergebnis = quba::qim2::readResultDocument(dokument);
        std::string neu;
        quba::qim2::writeResultDocument(neu, nullptr, quba::host::HostSteuerung(), ergebnis);
    } catch (const quba::qim2::XmlError&) {
    }
    return 0;
}
