/*
 * Stores texts by identifier as one shared character buffer plus a sorted list of entries, each
 * holding a pointer to its identifier and the place of its text. A lookup is a binary search; a
 * new key is first interned in the pool, then its text is appended and the entry inserted at the
 * position found, so the list stays sorted without duplicates. Overwritten texts stay in the
 * buffer as orphans until they make up at least half of it, and the next write then packs it. Only
 * the pool takes a lock here; the value container takes none.
 */
#include "qubaqim2/QIMWerte.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace quba::qim2 {

// Entries keep the address of the returned element, so it must stay put while other identifiers
// are added.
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
        if (ersetzen) {
            // Count the old length before schreibe() overwrites it, or the orphaned share would be
            // wrong.
            verwaist_ += eintraege_[position].laenge;
            schreibe(eintraege_[position], wert);
        }
        return false;
    }
    Eintrag neu{&pool_->intern(identifier), 0, 0};
    schreibe(neu, wert);
    eintraege_.insert(eintraege_.begin() + static_cast<std::ptrdiff_t>(position), neu);
    ++einfuegungen_;
    return true;
}

void QIMWerte::schreibe(Eintrag& eintrag, const std::string& wert) {
    // With 10 characters of which 5 are orphaned, 5 >= 5 packs the buffer; with 4 it does not, as
    // 4 < 6.
    if (verwaist_ > 0 && verwaist_ >= texte_.size() - verwaist_) {
        std::string neu;
        neu.reserve(texte_.size() - verwaist_ + wert.size());
        for (Eintrag& e : eintraege_) {
            // The entry being written is skipped, since its old text is already counted as
            // orphaned.
            if (&e == &eintrag) continue;
            const std::size_t anfang = neu.size();
            neu.append(texte_, e.anfang, e.laenge);
            e.anfang = static_cast<std::uint32_t>(anfang);
        }
        texte_.swap(neu);
        verwaist_ = 0;
    }
    if (wert.size() > std::numeric_limits<std::uint32_t>::max() - texte_.size()) {
        throw std::runtime_error("Die Werte eines Nutzdatenblocks sind zu gross");
    }
    eintrag.anfang = static_cast<std::uint32_t>(texte_.size());
    eintrag.laenge = static_cast<std::uint32_t>(wert.size());
    texte_.append(wert);
}

// Compares texts, not offsets, because those depend on the order of writes.
bool QIMWerte::operator==(const QIMWerte& other) const {
    return std::equal(eintraege_.begin(), eintraege_.end(), other.eintraege_.begin(), other.eintraege_.end(),
                      [this, &other](const Eintrag& a, const Eintrag& b) {
                          return *a.identifier == *b.identifier &&
                                 std::string_view(texte_).substr(a.anfang, a.laenge) ==
                                     std::string_view(other.texte_).substr(b.anfang, b.laenge);
                      });
}

}  // namespace quba::qim2
