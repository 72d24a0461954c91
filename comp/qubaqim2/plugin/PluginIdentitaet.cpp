/*
 * Keeps the built-in descriptor in one function-local static, built on the first call, so the
 * returned reference stays valid afterwards.
 */
#include "PluginIdentitaet.h"

namespace quba::qim2 {

const DruckvorlageInformation& eingebauteDruckvorlage() {
    static const DruckvorlageInformation information{"3.1", "Pemox", "2016", "2016_Pemox.xml", 90432};
    return information;
}

std::string getDruckvorlageInformation(const DruckvorlageInformation& information) {
    return information.dateiname + "*" + information.label;
}

}  // namespace quba::qim2
