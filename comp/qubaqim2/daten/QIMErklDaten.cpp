/*
 * Implements the declaration block, which adds head fields, private numbers and further values to
 * the ordinary ones. Private numbers and further values live in containers of their own under a
 * QIMIdentifier copy of the key. Head field identifiers are composed of a prefix and a fixed name,
 * so another block can reuse the names under its own prefix.
 */
#include "qubaqim2/QIMErklDaten.h"

#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

// Indexed by Vorsatz, so the order must follow its values. An entry too few would leave a null
// pointer that vorsatzIdentifiers appends to the prefix.
const char* const QIMErklDaten::VORSATZ_NAMEN[ANZAHL_VORSATZ] = {
    "unterfallart", "ordNrArt",    "vorgang", "StNr",   "ID",     "IDEhefrau", "Zeitraum",
    "Erstelldatum", "Erstellzeit", "AbsName", "AbsStr", "AbsPlz", "AbsOrt"};

std::string QIMErklDaten::getPfad(const tarvelrules_33_0::IIdentifier& identifier) const {
    // For "/Vorsatzdat/Vorsatzdaten/StNr" with {1, 1} and no Usb this gives "StNr/1.1"; the
    // block's path is not used.
    return toText(identifier.getName(), identifier.getIndices(), identifier.getUsb());
}

std::array<QIMIdentifier, QIMErklDaten::ANZAHL_VORSATZ> QIMErklDaten::vorsatzIdentifiers(const std::string& praefix) {
    std::array<QIMIdentifier, ANZAHL_VORSATZ> identifier;
    for (std::size_t i = 0; i < identifier.size(); ++i) identifier[i] = QIMIdentifier(praefix + VORSATZ_NAMEN[i]);
    return identifier;
}

const QIMIdentifier& QIMErklDaten::vorsatzIdentifier(Vorsatz vorsatz) const {
    // Built on the first call and shared by all blocks, so the returned reference outlives any
    // single block.
    static const std::array<QIMIdentifier, ANZAHL_VORSATZ> identifier = vorsatzIdentifiers("/Vorsatzdat/Vorsatzdaten/");
    return identifier[vorsatz];
}

std::string QIMErklDaten::getPrivateKennnummer(const tarvelrules_33_0::IIdentifier& identifier) const {
    QIMIdentifier::pruefeIndizes(identifier.getIndices());
    const auto it = privateKennnummern_.find(identifier);
    return it == privateKennnummern_.end() ? std::string() : it->second;
}

void QIMErklDaten::addPrivateKennnummer(const tarvelrules_33_0::IIdentifier& identifier,
                                        const std::string& kennnummer) {
    // The copy checks the indices, so too few of them throw before the map is touched.
    QIMIdentifier schluessel(identifier);
    // try_emplace leaves an existing entry alone and reports false, so the first number survives
    // the error.
    if (!privateKennnummern_.try_emplace(std::move(schluessel), kennnummer).second) {
        throw PrivateKennnummerFehler("Unter " + identifier.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

void QIMErklDaten::addZusatzwert(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert) {
    // A multimap inserts after the entries of an equal key.
    zusatzwerte_.emplace(QIMIdentifier(identifier), wert);
}

void QIMErklDaten::dump() const {
    logge(2, "QIMErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    dumpWerte();
}

}  // namespace quba::qim2
