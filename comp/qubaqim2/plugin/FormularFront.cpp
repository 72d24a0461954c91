// The library's form front. The form's generated rule set and meta data are not part of the
// library: the front answers no form properties and no meta data.
#include "plugin/IFormularFront.h"

namespace quba::qim2 {

namespace {

class FormularOhneMeta : public IFormularFront {
 public:
  boost::any getProperty(const std::string&) const override { return boost::any(); }
  const tarvelrules_33_0::IMetaDatenartVZApp* getMeta() const override { return nullptr; }
};

}  // namespace

IFormularFront& getValidator() {
  static FormularOhneMeta front;
  return front;
}

}  // namespace quba::qim2
