// IMetaContainer: the description of one container (data area) of the form, a property bag over
// the container key set. The name slot of the entity answers the container's "Name".
//
// Owned by the meta data application; read-only after construction.
#pragma once

#include <string>

#include "rules_meta/IMetaEntity.h"

namespace tarvelrules_33_0 {

class IMetaContainer : public IMetaEntity {
public:
    // The text stored under "Name" (the entity's name slot).
    const std::string& getName() const { return getTypName(); }
};

}  // namespace tarvelrules_33_0
