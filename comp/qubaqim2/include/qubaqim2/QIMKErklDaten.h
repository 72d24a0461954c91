// QIMKErklDaten: the declaration-case block of payloads read in the K-XML form, where the
// Vorsatz values are fields under "/Vorsatz/<name>". Its thirteen identifiers are built once;
// getPfad gives an identifier's XPath form without a block path.
//
// Ownership and failures as QIMDaten. Not thread-safe.
#pragma once

#include <string>

#include "qubaqim2/QIMErklDaten.h"

namespace quba::qim2 {

class QIMKErklDaten : public QIMErklDaten {
public:
    std::string getPfad(const tarvelrules_33_0::IIdentifier& identifier) const override;
    void dump() const override;

protected:
    const QIMIdentifier& vorsatzIdentifier(Vorsatz vorsatz) const override;
};

}  // namespace quba::qim2
