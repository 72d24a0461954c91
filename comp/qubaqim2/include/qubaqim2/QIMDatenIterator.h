// QIMDatenIterator: walks the values of one payload block in identifier order, for the rules
// runtime (IDatenIterator) and for the host's print engine (IPrintDatenIterator).
//
// Neither owns nor copies the block: valid while the block lives; a value added to the block
// does not invalidate it. Owned by the caller; not thread-safe.
#pragma once

#include <map>
#include <string>

#include "qubaapi/IPrintDatenIterator.h"
#include "qubaqim2/QIMIdentifier.h"
#include "rules_base/IDatenIterator.h"

namespace quba::qim2 {

using QIMWerte = std::map<QIMIdentifier, std::string, QIMIdentifierOrdnung>;

class QIMDatenIterator : public tarvelrules_33_0::IDatenIterator, public plugin2::iface::IPrintDatenIterator {
public:
    QIMDatenIterator(QIMWerte::const_iterator position, QIMWerte::const_iterator ende)
        : position_(position), ende_(ende) {}

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const QIMIdentifier& getIdentifier() const override { return position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    QIMWerte::const_iterator position_;
    QIMWerte::const_iterator ende_;
};

}  // namespace quba::qim2
