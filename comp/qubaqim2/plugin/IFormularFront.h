// IFormularFront: what the plug-in's registration, services and pipeline read of the form: its
// form properties by key, its meta data application and its validator front. The library holds
// one front for its whole life (getValidator); services keep the pointer and never delete it.
//
// getProperty answers what the form answers (the library's front throws std::runtime_error for a
// key the form does not know); getMeta answers null when the front holds no meta data of the
// form; getQZValidator throws std::logic_error when the front has no validator. The library's
// front builds its meta data on the first getMeta and its rule set on the first validation.
#pragma once

#include <stdexcept>
#include <string>

#include <boost/any.hpp>

#include "form_pemox_2016/IQZValidator.h"
#include "rules_meta/IMetaDatenartVZApp.h"

namespace quba::qim2 {

class IFormularFront {
public:
    virtual ~IFormularFront() = default;

    // Keys used: "Version", "BranchUrsprung", "Datenart", "VZ", "AppVersion" (texts) and
    // "VZbasiert" (bool).
    virtual boost::any getProperty(const std::string& key) const = 0;
    virtual const tarvelrules_33_0::IMetaDatenartVZApp* getMeta() const = 0;
    virtual quba_pemox_2016::IQZValidator& getQZValidator() const = 0;
};

// The library's front, created on first call and destroyed when the library unloads.
IFormularFront& getValidator();

}  // namespace quba::qim2
