// IMetaEntity: a property bag of the form meta data. Every description object (the meta data
// application, containers, fields, rules, field mappings) admits a fixed set of key strings and
// answers the value stored under a key as a boost::any; callers unpack it with boost::any_cast to
// the type the key documents.
//
// Description objects are built once and then only read; concurrent reads are safe. References
// returned by the operations stay valid as long as the entity lives.
#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    // The ordered set of keys this entity admits.
    virtual const std::set<std::string>& getSchluessel() const = 0;

    // The text that names the entity (its kind, identity or "Name", depending on the entity).
    virtual const std::string& getTypName() const = 0;

    // The value stored under the key; an empty boost::any when the key is admissible but holds
    // nothing. Throws SchluesselNichtDefiniertException for a key outside getSchluessel().
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
};

}  // namespace tarvelrules_33_0
