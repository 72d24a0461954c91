// IMetaRegel: the description of one plausibility rule, a property bag over the rule key set. The
// name slot of the entity answers the rule's "Name".
//
// Owned by the meta data application; read-only after construction.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules_meta/IMetaEntity.h"

namespace tarvelrules_33_0 {

class IMetaRegel : public IMetaEntity {
public:
    // The text stored under "Name" (the entity's name slot).
    const std::string& getName() const { return getTypName(); }

    // A copy of getWert(schluessel); rules take no parameters.
    virtual boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const = 0;
};

}  // namespace tarvelrules_33_0
