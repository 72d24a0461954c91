// IMetaFeld: the description of one form field, a property bag over the field key set. The name
// slot of the entity answers the field's "Name".
//
// Owned by the meta data application; callers hold plain pointers, valid while the application
// lives. Read-only after construction and safe to read from several threads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules_meta/IMetaEntity.h"

namespace tarvelrules_33_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

class IMetaFeld : public IMetaEntity {
public:
    // The text stored under "Name" (the entity's name slot).
    const std::string& getName() const { return getTypName(); }

    // Kennzahl text of the instance (index1, index2); an empty text when there is none.
    virtual const std::string& getKennzahl(uint32_t index1, uint32_t index2) const = 0;

    // The value of a key that takes parameters, as a new value.
    virtual boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const = 0;

    // Subject-area text of the instance (index1, index2); an empty text when there is none.
    virtual const std::string& getSB(uint32_t index1, uint32_t index2) const = 0;

    // The value converted to display form (zurDarstellung) or to internal form after a formal
    // check under the display settings; defdaten may be null. Throws FormalUngueltigException for
    // a value the field's format rejects.
    virtual std::string convert(const std::string& wert, const DarstellungsInformation& darstellung,
                                bool zurDarstellung, IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace tarvelrules_33_0
