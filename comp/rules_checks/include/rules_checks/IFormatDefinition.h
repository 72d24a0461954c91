// IFormatDefinition: the format of a form field. It checks one value formally (reporting at most
// one formal error), answers format properties by meta key, converts values between internal and
// display form, orders two values and gives the value an absent field stands for.
//
// Definitions are created once with the form's meta data (createFormatDefinition, owned by the
// field description) and never change, so one definition serves every run and may be used from
// several threads. Formal errors are results, not exceptions; what a check throws marks a defect
// of the form's tables or of the caller.
#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;
class IMetaDataValidierung;
class KonvertierungsInformation;
struct PruefKontext;

// Answers of getTyp.
enum FormatTyp : int32_t {
    FORMAT_ZAHL = 0,
    FORMAT_STRING = 1,  // also both enumerations
    FORMAT_DATUM = 2,
    FORMAT_DATUM_BEREICH = 3,
    FORMAT_JA = 4,
    FORMAT_JA_NEIN = 5,
    FORMAT_VORDEFINIERT = 6,
};

// Answers of pruefe.
enum PruefErgebnis : int32_t {
    PRUEFUNG_GUELTIG = 0,
    PRUEFUNG_FORMALER_FEHLER = 1,
    PRUEFUNG_TEST_ID_NUMMER = 2,  // the value is a test identification number
};

class IFormatDefinition {
public:
    IFormatDefinition() = default;
    IFormatDefinition(const IFormatDefinition&) = delete;
    IFormatDefinition& operator=(const IFormatDefinition&) = delete;
    virtual ~IFormatDefinition();

    // 0 valid, 1 a formal error was found (and reported unless the context says nurPruefen),
    // 2 the value is a test identification number.
    virtual int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const = 0;
    // The property under a meta key ("MinLaenge", "Feldtyp", ...); the empty value for a key the
    // definition does not hold. Valid as long as the definition lives.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
    // The value an absent field of this format stands for when rules read it.
    virtual std::string getDefaultWert(const IMetaDataValidierung& meta,
                                       const DarstellungsInformation& darstellung) const = 0;
    virtual int32_t getTyp() const = 0;
    // Display form to internal form (zurDarstellung false) or back; unchanged by default.
    virtual std::string konvertiere(const std::string& text, const KonvertierungsInformation& konv, bool zurDarstellung,
                                    IDefdatenSteuernummer* defdaten) const;
    // -1 when a orders before b, 1 when after, 0 when equal.
    virtual int32_t vergleiche(const std::string& a, const std::string& b) const = 0;

protected:
    // The empty property value.
    static const boost::any& leererWert();
};

}  // namespace tarvelrules_33_0
