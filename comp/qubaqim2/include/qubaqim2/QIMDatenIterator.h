// QIMDatenIterator: walks the values of one payload block in identifier order, for the rules
// runtime (IDatenIterator) and for the host's print engine (IPrintDatenIterator).
//
// Neither owns nor copies the block: valid while the block lives; a value added to the block
// does not invalidate it (the iterator stays at its entry, wherever that has moved, and sees a
// value added after it). Owned by the caller; not thread-safe.
#pragma once

#include <cstddef>
#include <string>

#include "qubaapi/IPrintDatenIterator.h"
#include "qubaqim2/QIMIdentifier.h"
#include "qubaqim2/QIMWerte.h"
#include "rules_base/IDatenIterator.h"

namespace quba::qim2 {

class QIMDatenIterator : public tarvelrules_33_0::IDatenIterator, public plugin2::iface::IPrintDatenIterator {
public:
    // At the entry `position` of `werte` (its end: none).
    QIMDatenIterator(const QIMWerte& werte, QIMWerte::const_iterator position);

    bool hasNext() const override { return aktuell_ != nullptr; }
    void next() override;
    // Only while hasNext.
    const QIMIdentifier& getIdentifier() const override { return *aktuell_; }
    // "" at the end.
    std::string getWert() const override { return aktuell_ ? std::string(werte_->wertAt(position())) : std::string(); }

private:
    // The entry's position now, found again when values were added since it was known.
    std::size_t position() const;

    const QIMWerte* werte_;
    const QIMIdentifier* aktuell_;  // null at the end
    mutable std::size_t position_;
    mutable std::size_t stand_;  // the map's insertions when position_ was right
};

}  // namespace quba::qim2
