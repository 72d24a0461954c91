// The request's payload list for the steps that walk its blocks.
#pragma once

#include "qubaapi/IProcessingRequest.h"
#include "qubaqim2/QIMNutzdatenListe.h"

namespace quba::qim2 {

// The request's payload list, or null (logged at level 4) when it is not the plug-in's own.
QIMNutzdatenListe* eigeneListe(plugin2::iface::IProcessingRequest* request);

}  // namespace quba::qim2
