// The form front the print reads its meta data through: the library's front when that holds
// the form's meta data, else one over the form's own meta data (the validator of the form,
// created on first use and kept for the life of the library).
#pragma once

#include "IFormularFront.h"

namespace quba::qim2 {

const IFormularFront& druckFormular(const IFormularFront* front);

}  // namespace quba::qim2
