// IMetaDatenartVZApp: the meta data of one data kind in one assessment period, queried by key.
// getWert answers plain properties, getWertParams the lookups that take arguments (for example
// "MetaFeld" with a field path or unique name). getTypName answers the identity text.
//
// Built once, then read-only; safe to read from several threads. The object is owned by whoever
// built it (the form's meta object); callers hold plain pointers.
#pragma once

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules_meta/IMetaEntity.h"

namespace tarvelrules_33_0 {

class IMetaDatenartVZApp : public IMetaEntity {
public:
    // The value of a key that takes parameters, as a new value; empty when there is no result.
    virtual boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const = 0;

    // Whether this data kind is the source of a field mapping.
    virtual bool istQuelldatenart() const { return false; }
};

}  // namespace tarvelrules_33_0
