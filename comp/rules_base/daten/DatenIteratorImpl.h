// DatenIteratorImpl: IDatenIterator over a DatenImpl, in the map's key order.
//
// Ownership: does not own the DatenImpl, which must outlive it and stay unchanged while it is
// in use. Not thread-safe.
#pragma once

#include "rules_base/DatenImpl.h"
#include "rules_base/IDatenIterator.h"

namespace tarvelrules_33_0 {

class DatenIteratorImpl : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const DatenImpl& daten);
    DatenIteratorImpl(const DatenIteratorImpl&) = delete;
    DatenIteratorImpl& operator=(const DatenIteratorImpl&) = delete;
    ~DatenIteratorImpl() override = default;

    bool hasNext() const override;
    void next() override;
    // Must only be called while hasNext() answers true (std::out_of_range otherwise).
    const IIdentifier& getIdentifier() const override;
    // Looks the current key up in the data object again; "" past the end.
    std::string getWert() const override;

private:
    DatenImpl::Eintraege::const_iterator current_;
    DatenImpl::Eintraege::const_iterator end_;
    const DatenImpl& daten_;
};

}  // namespace tarvelrules_33_0
