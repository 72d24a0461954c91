// FeldWerteIteratorWrapper: the data iterator of the formal phase with trace logging of its
// steps. current on an exhausted iterator logs an error and throws std::runtime_error.
//
// Owns the wrapped iterator; the logger (may be null) belongs to the caller and must outlive the
// wrapper. One thread at a time.
#pragma once

#include "rules_base/IDatenIterator.h"

#include <memory>
#include <string>

namespace tarvelrules_33_0 {

class IIdentifier;
class ILogger;

class FeldWerteIteratorWrapper {
public:
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;
    virtual ~FeldWerteIteratorWrapper() = default;

    bool hasNext() const { return iterator_->hasNext(); }
    // The identifier of the current entry, owned by the data.
    const IIdentifier& current() const;
    // The value text of the current entry, read from the wrapped iterator without a lookup.
    std::string currentWert() const { return iterator_->getWert(); }
    void next();

private:
    bool trace() const;
    std::string adresse() const;

    ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace tarvelrules_33_0
