// Fuzz entry of the PDF file name of a ticket: for any ticket the name is empty or lies in the
// pattern's folder (the folder part of the name is the pattern's, and the rest holds no
// separator). Built and run with the other fuzz targets (scripts/fuzz.sh; seeds in
// corpus/pdf_file_name/).
#include <cstddef>
#include <cstdint>
#include <string>

#include "qubaqim2/PrintUtils.h"
#include "testing/HostAttrappe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quba::qim2::test::HostAttrappe host(false, false, true);
    const std::string ticket(reinterpret_cast<const char*>(data), size);
    const std::string ordner = "/tmp/pdf/";
    for (const std::string& muster : {ordner + "out_%t.pdf", ordner + "out.pdf"}) {
        const std::string name = quba::qim2::PrintUtils::getPdfFileName(nullptr, muster, ticket, true);
        if (name.empty()) continue;
        if (name.compare(0, ordner.size(), ordner) != 0) __builtin_trap();
        const std::string rest = name.substr(ordner.size());
        if (rest.find_first_of("/\\") != std::string::npos || rest == "." || rest == "..") __builtin_trap();
    }
    return 0;
}
