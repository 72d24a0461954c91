/*
 * Stores values by key and admits only the keys of a set given at construction. Reads and writes
 * of a key outside the set throw; an admitted key without a value reads as one shared empty value.
 */
#include "rules_meta/MetaEntity.h"

#include "rules_meta/SchluesselNichtDefiniertException.h"

namespace tarvelrules_33_0 {

// Keeps only the address of the set, so the set must outlive the entity; a temporary would leave
// it dangling.
MetaEntity::MetaEntity(const std::set<std::string>& schluessel) : schluessel_(&schluessel) {}

const std::set<std::string>& MetaEntity::getSchluessel() const { return *schluessel_; }

const std::string& MetaEntity::getTypName() const {
    static const std::string name("MetaEntity");
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    // A stored key passed the key check when it was stored.
    auto it = werte_.find(schluessel);
    if (it != werte_.end()) {
        return it->second;
    }
    pruefeSchluessel(schluessel);
    static const boost::any leer;
    return leer;
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) {
    pruefeSchluessel(schluessel);
    werte_[schluessel] = wert;
}

void MetaEntity::pruefeSchluessel(const std::string& schluessel) const {
    if (schluessel_->find(schluessel) == schluessel_->end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
}

}  // namespace tarvelrules_33_0
