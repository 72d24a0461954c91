#include "daten/DatenIteratorImpl.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

DatenIteratorImpl::DatenIteratorImpl(const DatenImpl& daten)
    : current_(daten.eintraege().begin()), end_(daten.eintraege().end()), daten_(daten) {}

bool DatenIteratorImpl::hasNext() const { return current_ != end_; }

void DatenIteratorImpl::next() {
    if (current_ != end_) {
        ++current_;
    }
}

const IIdentifier& DatenIteratorImpl::getIdentifier() const {
    if (current_ == end_) {
        throw std::out_of_range("Datenfeld-Iterator steht hinter dem letzten Eintrag");
    }
    return current_->first;
}

std::string DatenIteratorImpl::getWert() const {
    // The entry the iterator stands on is the one a lookup of its identifier finds.
    return current_ == end_ ? std::string() : current_->second;
}

}  // namespace tarvelrules_33_0
