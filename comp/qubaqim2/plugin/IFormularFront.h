// IFormularFront: what the plug-in's registration and services read of the form: its form
// properties by key and its meta data application. The library holds one front for its whole
// life (getValidator); services keep the pointer and never delete it.
//
// getProperty answers an empty value for a property the form does not have; getMeta answers
// null when the library holds no meta data of the form. Read-only; safe from any thread.
#pragma once

#include <string>

#include <boost/any.hpp>

#include "rules_meta/IMetaDatenartVZApp.h"

namespace quba::qim2 {

class IFormularFront {
 public:
  virtual ~IFormularFront() = default;

  // Keys used: "Version", "BranchUrsprung", "Datenart", "VZ", "AppVersion" (texts) and
  // "VZbasiert" (bool).
  virtual boost::any getProperty(const std::string& key) const = 0;
  virtual const tarvelrules_33_0::IMetaDatenartVZApp* getMeta() const = 0;
};

// The library's front, created on first call and destroyed when the library unloads.
IFormularFront& getValidator();

}  // namespace quba::qim2
