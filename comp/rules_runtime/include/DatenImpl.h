// DatenImpl: in-memory IDaten, an ordered map from RtExternalIdentifier to value text. Used where
// the runtime checks values without a caller's data object.
//
// Ownership: owns its entries; iterators it hands out point into it and must not outlive it or
// be used across a setWert. Not thread-safe.
#ifndef TARVELRULES_DATENIMPL_H
#define TARVELRULES_DATENIMPL_H

#include "IDaten.h"
#include "RtExternalIdentifier.h"

#include <map>
#include <string>

namespace tarvelrules_33_0 {

class DatenImpl : public IDaten {
public:
    using Eintraege = std::map<RtExternalIdentifier, std::string>;

    DatenImpl() = default;
    DatenImpl(const DatenImpl&) = delete;
    DatenImpl& operator=(const DatenImpl&) = delete;
    ~DatenImpl() override = default;

    // A copy of the stored text, or "" when there is no entry.
    std::string getWert(const IIdentifier& identifier) const override;
    // "/[usb]/A[i]/B[j]/C[k]" (the sub-area left empty for -2). Throws std::invalid_argument when
    // the identifier has no indices.
    std::string getPfad(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> iterator() const override;
    // Inserts the entry; an existing entry with an equal key keeps its value.
    void setWert(const IIdentifier& identifier, const std::string& wert) override;

    const Eintraege& eintraege() const { return eintraege_; }

private:
    Eintraege eintraege_;
};

} // namespace tarvelrules_33_0

#endif
