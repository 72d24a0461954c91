#include "qubaqim2/QIMKErklDaten.h"

#include <utility>

#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

namespace {

const std::string KERKL_PRAEFIX = "/Vorsatz/";

template <std::size_t... I>
std::array<QIMIdentifier, sizeof...(I)> kxmlIdentifier(std::index_sequence<I...>) {
    return {QIMIdentifier(KERKL_PRAEFIX + QIMErklDaten::VORSATZ_NAMEN[I])...};
}

}  // namespace

QIMKErklDaten::QIMKErklDaten() : vorsatz_(kxmlIdentifier(std::make_index_sequence<ANZAHL_VORSATZ>())) {}

std::string QIMKErklDaten::getPfad(const tarvelrules_33_0::IIdentifier& identifier) const {
    return toXPath(identifier.getName(), identifier.getIndices());
}

void QIMKErklDaten::dump() const {
    logge(2, "QIMKErklDaten  Nutzdaten eines kXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    dumpWerte();
}

std::string QIMKErklDaten::vorsatzWert(Vorsatz vorsatz) const { return getWert(vorsatz_[vorsatz]); }

void QIMKErklDaten::setVorsatzWert(Vorsatz vorsatz, const std::string& wert) { setWert(vorsatz_[vorsatz], wert); }

}  // namespace quba::qim2
