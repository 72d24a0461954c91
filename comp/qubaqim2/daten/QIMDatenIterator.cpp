/*
 * Walks a value container and keeps its entry when values are inserted meanwhile: it remembers the
 * current identifier and searches its position again once the container's insertion count has
 * changed.
 */
#include "qubaqim2/QIMDatenIterator.h"

namespace quba::qim2 {

QIMDatenIterator::QIMDatenIterator(const QIMWerte& werte, QIMWerte::const_iterator position)
    : werte_(&werte),
      aktuell_(position == werte.end() ? nullptr : &werte.identifierAt(position.position())),
      position_(position.position()),
      stand_(werte.insertions()) {}

std::size_t QIMDatenIterator::position() const {
    if (stand_ != werte_->insertions()) {
        // With /C and /E stored, an iterator at /E has position 1; after /A and /B are added the
        // search gives 3. aktuell_ must not be null here.
        position_ = werte_->lowerBound(*aktuell_);
        stand_ = werte_->insertions();
    }
    return position_;
}

void QIMDatenIterator::next() {
    // At the end there is no identifier to search for, so the iterator stays there even if larger
    // entries are added later.
    if (aktuell_ == nullptr) return;
    const std::size_t naechste = position() + 1;
    position_ = naechste;
    aktuell_ = naechste < werte_->size() ? &werte_->identifierAt(naechste) : nullptr;
}

}  // namespace quba::qim2
