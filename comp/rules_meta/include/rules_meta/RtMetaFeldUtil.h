// Helpers over the form's field descriptions: looking a field up in the meta data application and
// adding up field values as decimal text. Stateless; the meta objects are only read.
#pragma once

#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IMetaDatenartVZApp;
class IMetaFeld;

// The field description under "MetaFeld" for the unique name or path, or null. The application
// keeps ownership.
const IMetaFeld* getMetaFeld(const std::string& feldName, const IMetaDatenartVZApp& app);

// The sum of the values (those that are "" or "null" skipped) written with the field's
// "DezimalTrenner", rounded half away from zero to four places and with trailing zeros removed
// down to the field's "Nachkommastellen". Values are read as RationalNumber texts; a sum beyond
// the number range gives "Ungueltiger Wert". Throws boost::bad_any_cast when the field holds no
// separator.
std::string sumAsText(const IMetaFeld& feld, const std::vector<std::string>& werte);

}  // namespace tarvelrules_33_0
