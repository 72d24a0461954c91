// What the run state reads from a field's format definition: its field type, its enumeration
// values, the attribute table of string formats and the conversion into display form.
// Stateless; the definitions are only read.
#pragma once

#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IDefdatenSteuernummer;
class IFormatDefinition;
class KonvertierungsInformation;

// "Feldtyp" of the definition; "" for none or a definition without that property.
std::string feldtypVon(const IFormatDefinition* format);
// "EnumerationWerte" of the definition; empty for none.
std::vector<std::string> enumerationWerteVon(const IFormatDefinition* format);
// The entry of the attribute (category key) for the value in a string format's attribute
// table; "" when the format is none, no string format or has no such entry.
std::string attributWert(const IFormatDefinition* format, const std::string& wert, const std::string& attribut);
// The value converted from internal form into the payload's display form.
std::string zurDarstellung(const IFormatDefinition& format, const std::string& wert,
                           const KonvertierungsInformation& konvInfo, IDefdatenSteuernummer* defdaten);

}  // namespace tarvelrules_33_0
