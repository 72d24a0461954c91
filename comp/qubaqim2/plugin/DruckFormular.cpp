/*
 * Picks the form front for printing and falls back to a single shared object that answers from a
 * validator of its own.
 */
#include "DruckFormular.h"

#include "form_pemox_2016/QZValidator_quba_pemox_2016.h"

namespace quba::qim2 {

namespace {

class FormularMeta : public IFormularFront {
public:
    boost::any getProperty(const std::string&) const override { return boost::any(); }
    const tarvelrules_33_0::IMetaDatenartVZApp* getMeta() const override { return &validator_.getMeta(); }
    quba_pemox_2016::IQZValidator& getQZValidator() const override { return validator_; }

private:
    // Mutable because the const getter hands out a non-const reference.
    mutable quba_pemox_2016::QZValidator_quba_pemox_2016 validator_;
};

}  // namespace

const IFormularFront& druckFormular(const IFormularFront* front) {
    // A null front is allowed and leads to the fallback.
    if (front != nullptr && front->getMeta() != nullptr) return *front;
    static FormularMeta formular;
    return formular;
}

}  // namespace quba::qim2
