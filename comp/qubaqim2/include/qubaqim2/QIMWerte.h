// QIMWerte: the field values of one payload block in identifier order (QIMIdentifierOrdnung:
// name byte-wise, then usb, then the indices), one value per identifier. QIMIdentifierPool: the
// identifiers that the value maps of the blocks of one read share.
//
// A value map keeps its entries in one sorted array, each a pointer to the identifier in the
// pool and the place of the value's bytes in one text of the map: the blocks of a transfer
// document name the same fields, so each name and index vector is stored once for all of them
// instead of once per value, and a value costs its bytes and two words. The pool is shared
// (reference-counted) by the maps that use it and lives as long as the last of them; it is safe
// to use from several threads. A value map belongs to one thread. Adding a value moves the
// entries after it: positions change, which iterators notice through insertions().
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qubaqim2/QIMIdentifier.h"
#include "rules_base/IIdentifier.h"

namespace quba::qim2 {

class QIMIdentifierPool {
public:
    QIMIdentifierPool() = default;
    QIMIdentifierPool(const QIMIdentifierPool&) = delete;
    QIMIdentifierPool& operator=(const QIMIdentifierPool&) = delete;

    // The pooled identifier equal to `identifier`, added first when there is none; valid as
    // long as the pool. Throws std::invalid_argument for fewer than two indices.
    const QIMIdentifier& intern(const tarvelrules_33_0::IIdentifier& identifier);
    std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::set<QIMIdentifier, QIMIdentifierOrdnung> identifiers_;  // a node set: entries never move
};

class QIMWerte {
public:
    // An entry as iteration shows it; the value is valid until the map is changed.
    using value_type = std::pair<const QIMIdentifier&, std::string_view>;

    class const_iterator {
    public:
        const_iterator() = default;
        value_type operator*() const { return {werte_->identifierAt(position_), werte_->wertAt(position_)}; }
        const_iterator& operator++() {
            ++position_;
            return *this;
        }
        bool operator==(const const_iterator& other) const = default;
        std::size_t position() const { return position_; }

    private:
        friend class QIMWerte;
        const_iterator(const QIMWerte* werte, std::size_t position) : werte_(werte), position_(position) {}
        const QIMWerte* werte_ = nullptr;
        std::size_t position_ = 0;
    };

    // `pool` null: a pool of its own.
    explicit QIMWerte(std::shared_ptr<QIMIdentifierPool> pool = nullptr);

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, eintraege_.size()}; }
    std::size_t size() const { return eintraege_.size(); }
    bool empty() const { return eintraege_.empty(); }
    // The entry of an equal identifier, or end().
    const_iterator find(const tarvelrules_33_0::IIdentifier& identifier) const;
    // The position of the first entry not ordered before `identifier` (size() when none).
    std::size_t lowerBound(const tarvelrules_33_0::IIdentifier& identifier) const;
    const QIMIdentifier& identifierAt(std::size_t position) const { return *eintraege_[position].identifier; }
    // Valid until the map is changed.
    std::string_view wertAt(std::size_t position) const {
        return std::string_view(texte_).substr(eintraege_[position].anfang, eintraege_[position].laenge);
    }

    // Stores the value under the identifier; an earlier value is replaced when `ersetzen`, else it
    // stays. True when the identifier was new. Throws std::invalid_argument for fewer than two
    // indices of a new identifier, std::runtime_error when the values of the map would exceed
    // 4 GiB.
    bool setze(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert, bool ersetzen);
    // How many identifiers were added so far: positions before a change of this count may have
    // moved.
    std::size_t insertions() const { return einfuegungen_; }
    // Room for `werte` entries with `bytes` bytes of values in all.
    void reserve(std::size_t werte, std::size_t bytes) {
        eintraege_.reserve(werte);
        texte_.reserve(bytes);
    }
    // Gives back the room kept for further entries and values.
    void shrinkToFit() {
        eintraege_.shrink_to_fit();
        texte_.shrink_to_fit();
    }
    // The bytes of the values in use and left behind by replaced ones.
    std::size_t bytes() const { return texte_.size(); }
    // The entries there is room for.
    std::size_t capacity() const { return eintraege_.capacity(); }

    // Equal identifiers (by content) with equal values, in order.
    bool operator==(const QIMWerte& other) const;

private:
    struct Eintrag {
        const QIMIdentifier* identifier;
        std::uint32_t anfang;  // of the value's bytes in texte_
        std::uint32_t laenge;
    };

    // Appends the value's bytes to texte_ and points the entry at them; a replaced value's bytes
    // stay behind until they are as many as those in use, then the text is rebuilt.
    void schreibe(Eintrag& eintrag, const std::string& wert);

    std::shared_ptr<QIMIdentifierPool> pool_;
    std::vector<Eintrag> eintraege_;
    std::string texte_;         // the values' bytes
    std::size_t verwaist_ = 0;  // bytes of texte_ no entry points at
    std::size_t einfuegungen_ = 0;
};

}  // namespace quba::qim2
