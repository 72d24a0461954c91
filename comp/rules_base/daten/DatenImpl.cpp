/*
 * Stores field values under name, usb and indices, and writes an identifier as a path text.
 * getWert and the iterator read the map that setWert fills; a missing field gives "", just like a
 * stored empty value.
 */
#include "rules_base/DatenImpl.h"

#include "daten/DatenIteratorImpl.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/RtStringUtil.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

std::string DatenImpl::getWert(const IIdentifier& identifier) const {
    const auto it = eintraege_.find(Suche{identifier.getName(), identifier.getUsb(), identifier.getIndices()});
    return it == eintraege_.end() ? std::string() : it->second;
}

std::string DatenImpl::getPfad(const IIdentifier& identifier) const {
    const std::vector<int32_t>& indices = identifier.getIndices();
    if (indices.empty()) {
        throw std::invalid_argument("Pfad fuer Feld " + identifier.getName() + " ohne Indizes nicht bestimmbar");
    }
    std::vector<std::string> teile;
    split(identifier.getName(), '/', teile);

    std::string pfad = "/[";
    if (identifier.getUsb() != IndexKonstante::KEINE) {
        pfad += toString(identifier.getUsb());
    }
    pfad += "]/" + teile.front() + "[" + toString(indices.front()) + "]";
    if (teile.size() >= 2) {
        pfad += "/";
        // Middle parts get an index only if there is one per part: A/B/C with {1, 3} gives
        // A[1]/B[]/C[3].
        const bool jeTeilEinIndex = teile.size() == indices.size();
        for (std::size_t i = 1; i + 1 < teile.size(); ++i) {
            pfad += teile[i] + "[";
            if (jeTeilEinIndex) {
                pfad += toString(indices[i]);
            }
            pfad += "]/";
        }
        pfad += teile.back() + "[" + toString(indices.back()) + "]";
    }
    return pfad;
}

std::unique_ptr<IDatenIterator> DatenImpl::iterator() const { return std::make_unique<DatenIteratorImpl>(*this); }

void DatenImpl::setWert(const IIdentifier& identifier, const std::string& wert) {
    // emplace leaves an existing entry alone, so a second value for the same key is dropped
    // without notice.
    eintraege_.emplace(RtExternalIdentifier(identifier), wert);
}

}  // namespace tarvelrules_33_0
