/*
 * Gives typed access to the two sides of a zuordnung. The references point into the value behind
 * getWert and last no longer than it; a value of another type throws bad_any_cast.
 */
#include "rules_meta/RtZuordnungUtil.h"

#include "rules_meta/IMetaZuordnung.h"

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

const std::vector<const IIdentifier*>& getQuelleinheit(const IMetaZuordnung& zuordnung) {
    return boost::any_cast<const std::vector<const IIdentifier*>&>(zuordnung.getWert("Quelleinheit"));
}

const std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>& getZieleinheit(
    const IMetaZuordnung& zuordnung) {
    return boost::any_cast<const std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>&>(
        zuordnung.getWert("Zieleinheit"));
}

}  // namespace tarvelrules_33_0
