// QIMKErklDaten: the declaration-case block of payloads read in the K-XML form, where the
// Vorsatz values are fields under "/Vorsatz/<name>". Its thirteen identifiers are built once;
// getPfad gives an identifier's XPath form without a block path.
//
// Ownership and failures as QIMDaten. Not thread-safe.
#pragma once

#include <array>
#include <string>

#include "qubaqim2/QIMErklDaten.h"

namespace quba::qim2 {

class QIMKErklDaten : public QIMErklDaten {
public:
    QIMKErklDaten();

    std::string getPfad(const tarvelrules_33_0::IIdentifier& identifier) const override;
    void dump() const override;

protected:
    std::string vorsatzWert(Vorsatz vorsatz) const override;
    void setVorsatzWert(Vorsatz vorsatz, const std::string& wert) override;

private:
    std::array<QIMIdentifier, ANZAHL_VORSATZ> vorsatz_;
};

}  // namespace quba::qim2
