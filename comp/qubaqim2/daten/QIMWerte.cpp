#include "qubaqim2/QIMWerte.h"

#include <algorithm>

namespace quba::qim2 {

const QIMIdentifier& QIMIdentifierPool::intern(const tarvelrules_33_0::IIdentifier& identifier) {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = identifiers_.lower_bound(identifier);
    if (it == identifiers_.end() || identifiers_.key_comp()(identifier, *it)) {
        it = identifiers_.emplace_hint(it, identifier);
    }
    return *it;
}

std::size_t QIMIdentifierPool::size() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return identifiers_.size();
}

QIMWerte::QIMWerte(std::shared_ptr<QIMIdentifierPool> pool)
    : pool_(pool ? std::move(pool) : std::make_shared<QIMIdentifierPool>()) {}

std::size_t QIMWerte::lowerBound(const tarvelrules_33_0::IIdentifier& identifier) const {
    const auto it = std::lower_bound(eintraege_.begin(), eintraege_.end(), identifier,
                                     [](const Eintrag& e, const tarvelrules_33_0::IIdentifier& gesucht) {
                                         return QIMIdentifierOrdnung()(*e.identifier, gesucht);
                                     });
    return static_cast<std::size_t>(it - eintraege_.begin());
}

QIMWerte::const_iterator QIMWerte::find(const tarvelrules_33_0::IIdentifier& identifier) const {
    const std::size_t position = lowerBound(identifier);
    if (position == eintraege_.size() || QIMIdentifierOrdnung()(identifier, *eintraege_[position].identifier)) {
        return end();
    }
    return {this, position};
}

bool QIMWerte::setze(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert, bool ersetzen) {
    const std::size_t position = lowerBound(identifier);
    if (position < eintraege_.size() && !QIMIdentifierOrdnung()(identifier, *eintraege_[position].identifier)) {
        if (ersetzen) eintraege_[position].wert = wert;
        return false;
    }
    const QIMIdentifier& gemeinsam = pool_->intern(identifier);
    eintraege_.insert(eintraege_.begin() + static_cast<std::ptrdiff_t>(position), Eintrag{&gemeinsam, wert});
    ++einfuegungen_;
    return true;
}

bool QIMWerte::operator==(const QIMWerte& other) const {
    return std::equal(
        eintraege_.begin(), eintraege_.end(), other.eintraege_.begin(), other.eintraege_.end(),
        [](const Eintrag& a, const Eintrag& b) { return *a.identifier == *b.identifier && a.wert == b.wert; });
}

}  // namespace quba::qim2
