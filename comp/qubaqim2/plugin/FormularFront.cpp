// The library's form front: the 2016 advance return's validator front, whose form properties and
// meta data the registration and the services read.
#include "IFormularFront.h"

#include "form_pemox_2016/QZValidator_quba_pemox_2016.h"

namespace quba::qim2 {

namespace {

class PemoxFormularFront : public IFormularFront {
public:
    boost::any getProperty(const std::string& key) const override { return validator_.getProperty(key); }
    const tarvelrules_33_0::IMetaDatenartVZApp* getMeta() const override { return &validator_.getMeta(); }
    quba_pemox_2016::IQZValidator& getQZValidator() const override { return validator_; }

private:
    // The front builds its meta data and rule set on first need; only that first call writes.
    mutable quba_pemox_2016::QZValidator_quba_pemox_2016 validator_;
};

}  // namespace

IFormularFront& getValidator() {
    static PemoxFormularFront front;
    return front;
}

}  // namespace quba::qim2
