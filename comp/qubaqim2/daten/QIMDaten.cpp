/*
 * Holds the values of one block by identifier, together with the block's path and header fields.
 * Reading, writing and membership tests first demand at least two indices and then work on werte_;
 * getPfad leaves that check out. The iterators point into werte_ instead of copying it, so the
 * block must outlive them.
 */
#include "qubaqim2/QIMDaten.h"

#include <utility>

#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

QIMDaten::QIMDaten(std::string path, std::shared_ptr<QIMIdentifierPool> pool)
    : path_(std::move(path)), werte_(std::move(pool)) {}

std::string QIMDaten::getWert(const tarvelrules_33_0::IIdentifier& identifier) const {
    QIMIdentifier::pruefeIndizes(identifier.getIndices());
    const auto it = werte_.find(identifier);
    // A missing value and a stored empty one both come back as an empty string; containsIdentifier
    // tells them apart.
    return it == werte_.end() ? std::string() : std::string(werte_.wertAt(it.position()));
}

std::string QIMDaten::getPfad(const tarvelrules_33_0::IIdentifier& identifier) const {
    // A name without "/" adds nothing here, because toXPath returns an empty text for it.
    return path_ + toXPath(identifier.getName(), identifier.getIndices());
}

std::unique_ptr<tarvelrules_33_0::IDatenIterator> QIMDaten::iterator() const {
    return std::make_unique<QIMDatenIterator>(werte_, werte_.begin());
}

std::unique_ptr<plugin2::iface::IPrintDatenIterator> QIMDaten::printIterator() const {
    return std::make_unique<QIMDatenIterator>(werte_, werte_.begin());
}

void QIMDaten::setWert(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert) {
    QIMIdentifier::pruefeIndizes(identifier.getIndices());
    // The last argument decides about an existing entry: true replaces its value, false (in
    // insertWert) keeps it.
    werte_.setze(identifier, wert, true);
}

bool QIMDaten::insertWert(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert) {
    QIMIdentifier::pruefeIndizes(identifier.getIndices());
    return werte_.setze(identifier, wert, false);
}

bool QIMDaten::operator==(const QIMDaten& other) const {
    // The values come last, so they are compared only when path and header fields already agree.
    return path_ == other.path_ && nutzdatenTicket_ == other.nutzdatenTicket_ &&
           headerVersion_ == other.headerVersion_ && nutzdatenVersion_ == other.nutzdatenVersion_ &&
           art_ == other.art_ && empfaengerId_ == other.empfaengerId_ && empfaenger_ == other.empfaenger_ &&
           produktName_ == other.produktName_ && produktVersion_ == other.produktVersion_ &&
           datenLieferant_ == other.datenLieferant_ && werte_ == other.werte_;
}

bool QIMDaten::containsIdentifier(const tarvelrules_33_0::IIdentifier& identifier) const {
    QIMIdentifier::pruefeIndizes(identifier.getIndices());
    return werte_.find(identifier) != werte_.end();
}

void QIMDaten::dump() const { dumpWerte(); }

void QIMDaten::dumpWerte() const {
    logge(1, logText("QIMDaten  Nutzdaten mit ", werte_.size(), " Feldern."));
    for (const auto& [identifier, wert] : werte_) {
        std::string indices;
        for (const std::int32_t index : identifier.getIndices()) {
            // The separator goes in front of every index but the first: {1, 3} becomes "1, 3".
            if (!indices.empty()) indices += ", ";
            indices += std::to_string(index);
        }
        // Only the identifier is logged, not the value stored under it.
        logge(1, logText("QIMDaten  ", identifier.getName(), " (", indices, "), Usb: ", identifier.getUsb(),
                         ", Index Lieferung: ", identifier.getSachbereich()));
    }
}

}  // namespace quba::qim2
