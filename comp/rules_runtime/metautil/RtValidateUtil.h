// Single-value checks of values handed in from outside a validation run: the field must exist
// in the meta data application, the identifier must have the field's number of indices and the
// value must pass the field's format. Stateless; the meta data are only read.
#pragma once

#include "rules_base/IIdentifier.h"
#include "rules_base/IdentifierZeigerMenge.h"

#include <map>
#include <string>

namespace tarvelrules_33_0 {

class IMetaDatenartVZApp;

// Values by identifier, in the order of the identifiers' content.
using IdentifierWerte = std::map<const IIdentifier*, std::string, IdentifierZeigerOrdnung>;

// Throws std::runtime_error "Feld <name> unbekannt." for a field the application lacks, the
// index-count error of checkIndexCount, and the error of the field's single-value check for a
// value that fails its format.
void validateValue(const IIdentifier& identifier, const IMetaDatenartVZApp& app, const std::string& wert);

// validateValue for every entry in map order; a value that is empty or made only of blanks,
// tabs, line feeds and carriage returns throws std::runtime_error first.
void validateValues(const IdentifierWerte& werte, const IMetaDatenartVZApp& app);

}  // namespace tarvelrules_33_0
