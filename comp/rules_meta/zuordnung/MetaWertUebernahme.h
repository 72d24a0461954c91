// The value transfers of the meta data application ("EinfuelldatenAusVorjahr" and
// "DatenuebernahmeInnerhalbVonVZ"): every value of a source data set that its field accepts
// becomes a mapping instruction of one source and one target entry; the others are handed back.
//
// Stateless; the application and the source data are only read.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

class IMetaAppSicht;

// Parameters of "EinfuelldatenAusVorjahr": IDaten*, std::map<const IIdentifier*, std::string>*,
// IDefdatenSteuernummer*, and the receiving std::map<const IIdentifier*, std::string>*; of
// "DatenuebernahmeInnerhalbVonVZ": IDaten*, IDefdatenSteuernummer* and the receiving map.
// The result holds a std::vector<std::vector<IMetaZuordnung*>> of one-element vectors; the
// caller owns the instructions and the identifier keys put into the receiving map. Throws
// std::runtime_error for wrong parameters.
boost::any uebernehmeWerte(const IMetaAppSicht& app, const std::string& schluessel,
                           const std::vector<boost::any>& parameter);

}  // namespace tarvelrules_33_0
