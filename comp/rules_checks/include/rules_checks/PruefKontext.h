// PruefKontext: the check context of one field value, built by the formal phase of a validation
// run and handed to IFormatDefinition::pruefe. It names the value, the field instance, the result
// sink and the run's settings.
//
// Nothing is owned: every pointer refers to an object of the run that outlives the check. The
// context is copied by value where a check changes the value it works on. One thread at a time.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class KonvertierungsInformation;
class ValidationLogger;

struct PruefKontext {
    // The value as it arrives (display form when presentation settings apply).
    std::string wert;
    const IIdentifier* identifier = nullptr;
    IErgebnis* ergebnis = nullptr;
    // Hints-only run: the check reports nothing and only answers its result.
    bool nurPruefen = false;
    const KonvertierungsInformation* konvertierungsInformation = nullptr;
    // The host's tax-number data; may be null.
    IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
    // The run's logger; may be null.
    ValidationLogger* logger = nullptr;
    // The payload; gives the field path used in messages.
    const IDaten* daten = nullptr;
    // Messages in the wording of the sibling interface.
    bool dolvTexte = false;
    // The form's texts are UTF-8: lengths count code points, patterns run in UTF mode and
    // messages stay UTF-8; otherwise bytes, byte patterns and ISO-8859-15 messages.
    bool encodingUTF8 = false;

    // The run's conversion settings; throws std::logic_error when the context has none.
    const KonvertierungsInformation& konvertierung() const {
        if (konvertierungsInformation == nullptr) {
            throw std::logic_error("Pruefkontext ohne KonvertierungsInformation");
        }
        return *konvertierungsInformation;
    }
};

}  // namespace tarvelrules_33_0
