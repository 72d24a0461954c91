// The plug-in's registration with the host: its versions, then its four services (select
// lists, processing information, schema resolution, data processing) under the plug-in name
// with one map of properties taken from the form's front. Only the data-processing
// registration carries "Druckvorlage-Information".
//
// Failures of the front or of the registry pass to the caller.
#pragma once

#include <map>
#include <string>

#include "IFormularFront.h"
#include "qubaapi/IPluginRegistry.h"

namespace quba::qim2 {

using Registrierungseigenschaften = std::map<std::string, std::string>;

// The properties of the first three registrations.
Registrierungseigenschaften registrierungseigenschaften(const IFormularFront& front);

void registriereDienste(plugin2::iface::IPluginRegistry& registry, const IFormularFront& front);

}  // namespace quba::qim2
