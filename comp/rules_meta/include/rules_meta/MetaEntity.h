// MetaEntity: the store behind every description object of the meta data. It maps admissible keys
// to values (copies inside boost::any) and refuses any key outside its key set with
// SchluesselNichtDefiniertException.
//
// The key set is one of the static sets of MetaSchluesselMengen.h (not owned, shared by all
// entities of a kind). The values are owned by the entity; pointers stored as values are not.
// Not synchronised: fill it on one thread, then read it from any number of threads.
#pragma once

#include <map>
#include <set>
#include <string>

#include <boost/any.hpp>

#include "rules_meta/IMetaEntity.h"

namespace tarvelrules_33_0 {

class MetaEntity : public IMetaEntity {
public:
    // An empty store over the given key set, which must outlive the entity.
    explicit MetaEntity(const std::set<std::string>& schluessel);

    const std::set<std::string>& getSchluessel() const override;
    // Always "MetaEntity".
    const std::string& getTypName() const override;
    // The stored value, or one shared empty value when nothing was stored under the key.
    const boost::any& getWert(const std::string& schluessel) const override;

    // Stores a copy of the value under the key, replacing an earlier value.
    // Throws SchluesselNichtDefiniertException for a key outside the key set.
    void setWert(const std::string& schluessel, const boost::any& wert);

private:
    void pruefeSchluessel(const std::string& schluessel) const;

    const std::set<std::string>* schluessel_;
    std::map<std::string, boost::any> werte_;
};

}  // namespace tarvelrules_33_0
