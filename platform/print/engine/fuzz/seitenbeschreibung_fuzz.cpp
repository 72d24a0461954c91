// Fuzz entry of the print engine's page-description reader: reads any bytes into the element
// tree. It must either give a tree or throw std::runtime_error (never crash, never resolve an
// entity, never nest beyond its limit). Build by hand with libFuzzer, for example:
//   clang++ -std=c++20 -fsanitize=fuzzer,address -I.. fuzz/seitenbeschreibung_fuzz.cpp \
//     Seitenbeschreibung.cpp -lxerces-c
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "Seitenbeschreibung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialised;
    try {
        const quba::host::Knoten wurzel =
            quba::host::leseSeitenbeschreibung(std::string(reinterpret_cast<const char*>(data), size));
        if (wurzel.name.empty()) __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
