// The mapping keys of a source data kind's meta data: "ZuordnungEinfuelldaten" (the mapping
// instructions for a pair of source and target values) and "ZuordnungBenoetigteZielFelder" (the
// target fields the mappings that apply to a source data set need). The meta data application
// calls them after its source-data-kind check.
//
// Stateless; the source data kind object and the caller's parameters are only read (the result
// sink of the second key receives the validation's reports).
#pragma once

#include <vector>

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

class IQuellDatenart;

// Parameters: the source values and the target values, each a
// std::map<const IIdentifier*, std::string>. The result holds a
// std::vector<std::vector<IMetaZuordnung*>>, one element per description whose run gave
// instructions; the caller owns the instructions. Throws std::runtime_error for wrong parameters
// and what the runs throw; then every instruction made is deleted.
boost::any zuordnungEinfuelldaten(const IQuellDatenart& quelle, const std::vector<boost::any>& parameter);

// Parameters: the source data (IDaten*), the result sink (IErgebnis*) and optionally a logger
// (ILogger* or const ILogger*). The data are first validated in full by the source kind's
// validator; with an error the result holds an empty IdentifierPtrSet. Otherwise it holds the
// needed target fields of every description that applies to the data (identifiers owned by the
// descriptions), or is empty when none applies. Throws std::runtime_error for wrong parameters
// and what the validation throws.
boost::any zuordnungBenoetigteZielFelder(const IQuellDatenart& quelle, const std::vector<boost::any>& parameter);

}  // namespace tarvelrules_33_0
