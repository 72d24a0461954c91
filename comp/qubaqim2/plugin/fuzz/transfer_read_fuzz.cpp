// Fuzz entry of the transfer-document reading: reads any bytes through the data-processing
// service's read operation on a fake request. The answer must be one of the reading's return
// codes, and the DatenTeil range handed to the host must lie inside the input. Built with
// -DQUBA_FUZZ=ON (scripts/fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "PemoxDataProcessingService.h"
#include "testing/HostAttrappe.h"
#include "test_support/TestFront.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialised;
    quba::qim2::test::HostAttrappe host;
    const quba::qim2::test::TestFront front;
    quba::pemox::PemoxDataProcessingService service(&front, nullptr, 0, &quba::qim2::eingebauteDruckvorlage(), nullptr);
    quba::qim2::test::AnfrageAttrappe request(std::string(reinterpret_cast<const char*>(data), size));
    const int code = service.read(&request, nullptr);
    switch (code) {
        case 0:
        case 610001001:
        case 610301001:
        case 610301006:
        case 610301109:
        case 610301252:
            break;
        default:
            __builtin_trap();
    }
    if (request.datenTeil != nullptr) {
        const std::string& input = request.getTransferDocument();
        const char* begin = input.data();
        if (request.datenTeil < begin || request.datenTeilLaenge > input.size() ||
            static_cast<std::size_t>(request.datenTeil - begin) > input.size() - request.datenTeilLaenge) {
            __builtin_trap();
        }
    }
    if (code == 0 && request.getNutzdaten() == nullptr) __builtin_trap();
    return 0;
}
