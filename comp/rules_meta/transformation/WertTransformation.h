// WertTransformation: how a value of one field type is carried into a field of another type under
// a conversion kind. One process-wide instance per source field type, created at load and
// read-only afterwards (getWertTransformation), so the instances may be shared between threads.
//
// transformiere reads the properties of the source and the target field by key ("Feldtyp",
// "Format", "MaxLaenge", "Nachkommastellen", "DezimalTrenner", "WertWahr", ...); the fields are
// only read. Failures are std::runtime_error with the texts of the subclasses; a "WertZuordnung"
// answer of another type ends in boost::bad_any_cast.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "rules_meta/Konvertierung.h"

namespace tarvelrules_33_0 {

class IMetaFeld;

class WertTransformation {
public:
    WertTransformation(const WertTransformation&) = delete;
    WertTransformation& operator=(const WertTransformation&) = delete;
    virtual ~WertTransformation();

    // The value for the target field. Where the target's type is not one the transformation
    // converts into, the value comes back unchanged.
    virtual std::string transformiere(const std::string& wert, const Konvertierung& konvertierung,
                                      const IMetaFeld& quelle, const IMetaFeld& ziel) const = 0;
    // The conversion kinds this transformation supports.
    virtual const std::set<int32_t>& getKonvertierungsarten() const { return arten_; }

protected:
    explicit WertTransformation(std::set<int32_t> arten) : arten_(std::move(arten)) {}

private:
    std::set<int32_t> arten_;
};

// The instance for the source field type ("String", "Zahl", "Datum", ...). Throws
// std::runtime_error "Der Feldtyp '<name>' wird nicht unterstuetzt." for any other name.
const WertTransformation& getWertTransformation(const std::string& feldtyp);

// The entry callers use: KONSTANTE_ZUORDNUNG gives the constant without reading anything; a kind
// the transformation does not support throws std::runtime_error naming the kind and the source
// field's "Name"; otherwise transformiere.
std::string transformiereWert(const WertTransformation& transformation, const std::string& wert,
                              const Konvertierung& konvertierung, const IMetaFeld& quelle, const IMetaFeld& ziel);

}  // namespace tarvelrules_33_0
