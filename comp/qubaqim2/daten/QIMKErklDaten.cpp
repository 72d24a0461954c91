/*
 * Gives the declaration block its K-XML shape: paths are plain XPaths without the block's path in
 * front, and the head fields lie under "/Vorsatz/".
 */
#include "qubaqim2/QIMKErklDaten.h"

#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

std::string QIMKErklDaten::getPfad(const tarvelrules_33_0::IIdentifier& identifier) const {
    return toXPath(identifier.getName(), identifier.getIndices());
}

void QIMKErklDaten::dump() const {
    logge(2, "QIMKErklDaten  Nutzdaten eines kXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    dumpWerte();
}

const QIMIdentifier& QIMKErklDaten::vorsatzIdentifier(Vorsatz vorsatz) const {
    // A static of this function, so it stays separate from the array with the other prefix.
    static const std::array<QIMIdentifier, ANZAHL_VORSATZ> identifier = vorsatzIdentifiers("/Vorsatz/");
    return identifier[vorsatz];
}

}  // namespace quba::qim2
