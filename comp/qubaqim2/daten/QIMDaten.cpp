#include "qubaqim2/QIMDaten.h"

#include <utility>

#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

QIMDaten::QIMDaten(std::string path) : path_(std::move(path)) {}

std::string QIMDaten::getWert(const tarvelrules_33_0::IIdentifier& identifier) const {
    QIMIdentifier::pruefeIndizes(identifier.getIndices());
    const auto it = werte_.find(identifier);
    return it == werte_.end() ? std::string() : it->second;
}

std::string QIMDaten::getPfad(const tarvelrules_33_0::IIdentifier& identifier) const {
    return path_ + toXPath(identifier.getName(), identifier.getIndices());
}

std::unique_ptr<tarvelrules_33_0::IDatenIterator> QIMDaten::iterator() const {
    return std::make_unique<QIMDatenIterator>(werte_.begin(), werte_.end());
}

std::unique_ptr<plugin2::iface::IPrintDatenIterator> QIMDaten::printIterator() const {
    return std::make_unique<QIMDatenIterator>(werte_.begin(), werte_.end());
}

void QIMDaten::setWert(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert) {
    QIMIdentifier::pruefeIndizes(identifier.getIndices());
    // One descent of the tree: the position found serves as the hint for a new entry.
    const auto it = werte_.lower_bound(identifier);
    if (it != werte_.end() && !werte_.key_comp()(identifier, it->first)) {
        it->second = wert;
    } else {
        werte_.emplace_hint(it, QIMIdentifier(identifier), wert);
    }
}

bool QIMDaten::insertWert(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert) {
    QIMIdentifier schluessel(identifier);
    return werte_.try_emplace(std::move(schluessel), wert).second;
}

bool QIMDaten::operator==(const QIMDaten& other) const {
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
            if (!indices.empty()) indices += ", ";
            indices += std::to_string(index);
        }
        logge(1, logText("QIMDaten  ", identifier.getName(), " (", indices, "), Usb: ", identifier.getUsb(),
                         ", Index Lieferung: ", identifier.getSachbereich()));
    }
}

}  // namespace quba::qim2
