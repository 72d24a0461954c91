// libFuzzer entry point for the tax-number and VAT identification number types: any field value
// must give an error id, and any display text a federal form or a message, never a crash, a hang
// or undefined behaviour. The definition data are the invented ones of the tests, so that every
// step of the tax-number check is reached. Built with -DQUBA_FUZZ=ON (scripts/fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "rules_checks/FeldtypVordefiniertFactory.h"
#include "testing/TestDefdatenSteuernummer.h"

using namespace tarvelrules_33_0;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string wert(reinterpret_cast<const char*>(data), size);
    static testhilfe::TestDefdatenSteuernummer defdaten = testhilfe::TestDefdatenSteuernummer::mitBeispieldaten();

    for (const char* typ : {"Steuernummer", "Bundessteuernummer", "UStIdNr", "deutscheUStIdNr"}) {
        const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getFeldtyp(typ);
        (void)verifier.verifiziere(wert, &defdaten);
        (void)verifier.verifiziere(wert, nullptr);
    }
    const IFeldtypVordefiniert& steuernummer = FeldtypVordefiniertFactory::getFeldtyp("Steuernummer");
    try {
        // Throws only for a display text without '@'.
        (void)steuernummer.konvertiere(wert, &defdaten);
    } catch (const std::runtime_error&) {
    }
    (void)steuernummer.konvertiereZurueck(wert, &defdaten);
    return 0;
}
