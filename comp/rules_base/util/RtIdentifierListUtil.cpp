/*
 * Parses textual field lists into identifiers, converts between the internal and external
 * identifier forms and checks index vectors. Both list parsers run through forEachListItem() and
 * differ only in the object that their callback builds. The parsing and converting functions add
 * to the caller's container without clearing it, and entries added before an exception stay there.
 */
#include "rules_base/RtIdentifierListUtil.h"

#include "rules_base/IndexKonstante.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtStringUtil.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <stdexcept>

namespace tarvelrules_33_0 {

namespace {

// Calls add(name, indices) for every item "name[i,j,...]" of a ';'-separated list.
template <class Add>
void forEachListItem(const std::string& text, Add add) {
    // split() would turn empty text into one empty item, which is rejected below, so the empty
    // list has to be handled first.
    if (text.empty()) {
        return;
    }
    std::vector<std::string> items;
    split(text, ';', items);
    for (const std::string& item : items) {
        std::vector<std::string> teile;
        split(item, '[', teile);
        // Rejects "A" (no bracket), "A[" (nothing after it) and the empty item that a trailing ';'
        // produces.
        if (teile.size() < 2 || teile[1].empty()) {
            throw std::invalid_argument("Ungueltiger Eintrag in Feldliste: " + item);
        }
        std::vector<std::string> zahlen;
        // Cuts off the closing bracket: "A[1,2]" leaves "1,2]" in teile[1], and "1,2" is split.
        // "A[]" yields a single empty number, for which lexical_cast throws.
        split(teile[1].substr(0, teile[1].size() - 1), ',', zahlen);
        std::vector<int32_t> indices;
        indices.reserve(zahlen.size());
        for (const std::string& zahl : zahlen) {
            indices.push_back(boost::lexical_cast<int32_t>(zahl));
        }
        add(teile[0], std::move(indices));
    }
}

}  // namespace

void parseInternalIdentifierList(const std::string& text, std::vector<RtInternalIdentifier>& out) {
    forEachListItem(text, [&out](const std::string& name, std::vector<int32_t> indices) {
        out.emplace_back(name, std::move(indices), IndexKonstante::KEINE);
    });
}

void parseExternalIdentifierList(const std::string& text, std::vector<std::unique_ptr<IIdentifier>>& out) {
    forEachListItem(text, [&out](const std::string& name, std::vector<int32_t> indices) {
        out.push_back(std::make_unique<RtExternalIdentifier>(name, std::move(indices), IndexKonstante::KEINE));
    });
}

void toExternalIdentifiers(const std::vector<RtInternalIdentifier>& identifiers, int32_t value, std::size_t position,
                           std::vector<std::unique_ptr<IIdentifier>>& out) {
    for (const RtInternalIdentifier& id : identifiers) {
        std::vector<int32_t> indices = id.getIndices();
        // The position counts from 0. at() throws std::out_of_range if an identifier has too few
        // indices.
        indices.at(position) = value;
        out.push_back(std::make_unique<RtExternalIdentifier>(id.getName(), std::move(indices), id.getUsb()));
    }
}

void toInternalValueMap(const std::map<const IIdentifier*, std::string>& in,
                        std::map<RtInternalIdentifier, std::string>& out) {
    for (const auto& [key, wert] : in) {
        // emplace keeps an existing entry. If two pointers in the input give equal keys, the one
        // that comes first in pointer order wins.
        out.emplace(RtInternalIdentifier(key->getName(), key->getIndices(), key->getUsb()), wert);
    }
}

bool setContainsIdentifier(const IdentifierPtrSet& set, const IIdentifier& identifier) {
    // Compares content rather than addresses, so a separately built identifier is found too. The
    // price is a linear scan of the set.
    return std::any_of(set.begin(), set.end(), [&identifier](const IIdentifier* element) {
        return element->getUsb() == identifier.getUsb() && element->getName() == identifier.getName() &&
               element->getIndices() == identifier.getIndices();
    });
}

void checkIndexCount(const IIdentifier& identifier, bool feldnamenEindeutig) {
    // With unique field names exactly two indices are expected, whatever the name looks like.
    // Otherwise there is one per slash, so "/A/B" needs 2.
    const std::size_t erwartet = feldnamenEindeutig ? 2 : countSlashes(identifier.getName());
    if (identifier.getIndices().size() != erwartet) {
        throw std::runtime_error("Anzahl der Indizes fuer Feld " + identifier.getName() + " muss " +
                                 std::to_string(erwartet) + " sein.");
    }
}

namespace {
int32_t maxIndexOf(const std::vector<int32_t>& indices) {
    // The empty case is tested first because max_element would return end(), which must not be
    // dereferenced. Results below 1 are raised to 1, so {0, -6} gives 1.
    return std::max(1, indices.empty() ? 1 : *std::max_element(indices.begin(), indices.end()));
}
}  // namespace

int32_t maxIndex(const IIdentifier& identifier) { return maxIndexOf(identifier.getIndices()); }

int32_t maxIndex(const RtInternalIdentifier& identifier) { return maxIndexOf(identifier.getIndices()); }

}  // namespace tarvelrules_33_0
