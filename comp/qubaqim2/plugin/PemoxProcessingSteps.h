// PemoxProcessingSteps: the processing pipeline of the 2016 advance return, built for one process
// request from the form's validator front and the request's data kind: ticket uniqueness, PDF
// write access, block 0 against every other block, then per block the content checks, the
// tax-number checks, the inserted-field check, the validation and the Kennzahl 09 enrichments,
// and at last the recipient into the control data.
//
// Does not own the validator front; owns the step tree. Throws what the form's meta data throw
// while it is built. One request's thread.
#pragma once

#include <string>

#include "form_pemox_2016/IQZValidator.h"
#include "qubaqim2/ProcessingSteps.h"

namespace quba::pemox {

class PemoxProcessingSteps : public qim2::IProcessingStep {
public:
    PemoxProcessingSteps(quba_pemox_2016::IQZValidator* validator, const std::string& datenart);

    int run(plugin2::iface::IProcessingRequest* request, qim2::ProcessingContext* context,
            qim2::ProcessingResult* results) override;

private:
    qim2::ProcessingSteps schritte_;
};

}  // namespace quba::pemox
