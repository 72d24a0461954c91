// Typed readers of a mapping instruction's source and target entries. Stateless; the instruction
// keeps ownership of everything the returned vectors point to.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

class IIdentifier;
class IMetaZuordnung;

// The source field instances under "Quelleinheit". Throws boost::bad_any_cast when the
// instruction holds no such vector.
const std::vector<const IIdentifier*>& getQuelleinheit(const IMetaZuordnung& zuordnung);

// The target entries under "Zieleinheit": per entry the target field instances and the text to
// write into them. Throws boost::bad_any_cast when the instruction holds no such vector.
const std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>& getZieleinheit(
    const IMetaZuordnung& zuordnung);

}  // namespace tarvelrules_33_0
