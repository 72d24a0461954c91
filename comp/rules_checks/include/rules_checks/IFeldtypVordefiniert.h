// IFeldtypVordefiniert: the verifier of one predefined field type (tax number, IBAN, BIC, ...).
// verifiziere answers 0 for a valid value or the type's numbered error id; the two conversions
// turn a value into the type's internal form and back and answer (value, message), where an
// empty message (or "null") means success.
//
// Verifiers are process-wide singletons handed out by FeldtypVordefiniertFactory; they are
// read-only after construction (or lock what they change) and may be used from any thread. The
// definition data are not owned and may be null.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tarvelrules_33_0 {

class IDefdatenSteuernummer;

// (converted value, message); the conversion succeeded when the message is "" or "null".
using KonvertierungsErgebnis = std::pair<std::string, std::string>;

class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    virtual int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const = 0;
    virtual KonvertierungsErgebnis konvertiere(const std::string& wert, IDefdatenSteuernummer* defdaten) const = 0;
    virtual KonvertierungsErgebnis konvertiereZurueck(const std::string& wert,
                                                      IDefdatenSteuernummer* defdaten) const = 0;
};

// Base of the verifiers that convert nothing: both conversions hand the value back with an
// empty message.
class VerifierOhneKonvertierung : public IFeldtypVordefiniert {
public:
    VerifierOhneKonvertierung() = default;
    VerifierOhneKonvertierung(const VerifierOhneKonvertierung&) = delete;
    VerifierOhneKonvertierung& operator=(const VerifierOhneKonvertierung&) = delete;

    KonvertierungsErgebnis konvertiere(const std::string& wert, IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
    KonvertierungsErgebnis konvertiereZurueck(const std::string& wert, IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
};

}  // namespace tarvelrules_33_0
