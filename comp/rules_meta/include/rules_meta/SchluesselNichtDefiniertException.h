// SchluesselNichtDefiniertException: thrown by the meta data store for a key outside the key set
// of the entity that was asked. Copyable; thrown by value.
//
// The entity pointer is not owned and only valid while that entity lives.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

class MetaEntity;

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(const std::string& schluessel, const MetaEntity* entity);

    const std::string& getSchluessel() const { return schluessel_; }
    const MetaEntity* getEntity() const { return entity_; }

private:
    std::string schluessel_;
    const MetaEntity* entity_;
};

}  // namespace tarvelrules_33_0
