/*
 * Answers the print engine's questions about one payload block from two sources: the block itself
 * for values, paths and iterators, and the form's meta data for field properties. Lookups by
 * identifier first go through a conversion to the block's own identifier type. Lookups by bare
 * field name go through the identifier of the first instance, whose index count depends on whether
 * field names are unique in the form. A field unknown to the meta data is logged and answered with
 * a neutral value, while a required property that is absent or of another type throws. Block and
 * validator may be null.
 */
#include "PrintDaten.h"

#include <optional>
#include <vector>

#include <boost/any.hpp>

#include "qubaqim2/FeldPfadName.h"
#include "qubaqim2/HostLog.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/RtMetaFeldUtil.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;
using tarvelrules_33_0::IMetaFeld;

namespace {

// The block's own identifiers are QIMIdentifiers and serve as they are; any other is copied
// into `kopie` when it can name a value of a block (two indices at least), else there is none.
const QIMIdentifier* alsQim(const iface::IPrintIdentifier* identifier, std::optional<QIMIdentifier>& kopie) {
    // The returned pointer may point into the caller's `kopie`, so that optional must live as long
    // as the pointer is used.
    if (identifier == nullptr) return nullptr;
    if (const auto* eigen = dynamic_cast<const QIMIdentifier*>(identifier)) return eigen;
    // An identifier with indices {1} yields null and so an empty value, while {1, 1} is copied and
    // looked up.
    if (identifier->getIndices().size() < 2) return nullptr;
    return &kopie.emplace(identifier->getName(), identifier->getIndices(), identifier->getUsb());
}

// The cast needs the exact stored type: a property stored as a string but read as int throws
// instead of being converted.
template <typename T>
T eigenschaft(const IMetaFeld& feld, const std::string& schluessel) {
    return boost::any_cast<T>(feld.getWert(schluessel));
}

}  // namespace

PrintDaten::PrintDaten(QIMDaten* block, int blockIndex, int blockCount, const IFormularFront* validator,
                       iface::IControlData* controlData, std::string pdfFileName, iface::IDefdaten* defdaten)
    : block_(block),
      blockIndex_(blockIndex),
      blockCount_(blockCount),
      validator_(validator),
      controlData_(controlData),
      defdaten_(defdaten),
      pdfFileName_(std::move(pdfFileName)) {}

std::string PrintDaten::getFeldname(const iface::IPrintIdentifier* identifier) const {
    return identifier == nullptr ? "" : identifier->getName();
}

std::string PrintDaten::getWert(const iface::IPrintIdentifier* identifier) const {
    std::optional<QIMIdentifier> kopie;
    const QIMIdentifier* id = alsQim(identifier, kopie);
    return id && block_ ? block_->getWert(*id) : "";
}

// The caller receives ownership of the iterator, since the unique pointer is released here.
// Without a block there is none.
iface::IPrintDatenIterator* PrintDaten::getIterator() const {
    return block_ ? block_->printIterator().release() : nullptr;
}

std::string PrintDaten::getPfad(const iface::IPrintIdentifier* identifier) const {
    std::optional<QIMIdentifier> kopie;
    const QIMIdentifier* id = alsQim(identifier, kopie);
    return id && block_ ? block_->getPfad(*id) : "";
}

// Looks up silently; the callers decide whether a field that is not found is worth a log entry.
const IMetaFeld* PrintDaten::metaFeld(const std::string& name) const {
    const tarvelrules_33_0::IMetaDatenartVZApp* meta = validator_ ? validator_->getMeta() : nullptr;
    if (meta == nullptr) return nullptr;
    return tarvelrules_33_0::getMetaFeld(name, *meta);
}

const IMetaFeld* PrintDaten::metaFeldOderMeldung(const iface::IPrintIdentifier* identifier) const {
    const std::string name = getFeldname(identifier);
    const IMetaFeld* feld = metaFeld(name);
    if (feld == nullptr) logge(3, logText("Meta-Informationen zum Feld ", name, " nicht gefunden"));
    return feld;
}

std::string PrintDaten::getKennzahl(const iface::IPrintIdentifier* identifier) const {
    // Checked before the lookup, so that with meta texts off an unknown field is not logged
    // either.
    if (metaTexteAus_ != 0) return "";
    const IMetaFeld* feld = metaFeldOderMeldung(identifier);
    if (feld == nullptr) return "";
    const auto& i = identifier->getIndices();
    // The meta data take just the first and the last index: for {1, 4, 2} they are asked with 1
    // and 2. The emptiness test must come first, because front() and back() are undefined on an
    // empty vector.
    return i.empty() ? "" : feld->getKennzahl(i.front(), i.back());
}

std::string PrintDaten::getSachbereich(const iface::IPrintIdentifier* identifier) const {
    if (metaTexteAus_ != 0) return "";
    const IMetaFeld* feld = metaFeldOderMeldung(identifier);
    if (feld == nullptr) return "";
    const auto& i = identifier->getIndices();
    return i.empty() ? "" : feld->getSB(i.front(), i.back());
}

std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier* identifier) const {
    const IMetaFeld* feld = metaFeldOderMeldung(identifier);
    return feld ? eigenschaft<std::string>(*feld, "Feldtyp") : "";
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier* identifier) const {
    const IMetaFeld* feld = metaFeldOderMeldung(identifier);
    return feld ? eigenschaft<std::string>(*feld, "Sonderdruck") : "";
}

std::string PrintDaten::getFormat(const iface::IPrintIdentifier* identifier) const {
    const IMetaFeld* feld = metaFeldOderMeldung(identifier);
    // Format is optional, so an empty property is caught before the cast, which would throw on it.
    // A filled property of another type still throws.
    if (feld == nullptr || feld->getWert("Format").empty()) return "";
    return eigenschaft<std::string>(*feld, "Format");
}

int PrintDaten::getNachkommastellen(const iface::IPrintIdentifier* identifier) const {
    const IMetaFeld* feld = metaFeldOderMeldung(identifier);
    if (feld == nullptr) return 0;
    // Tested before the cast for the same reason as the format; -1 lets the caller tell an unset
    // property from a field with zero decimals.
    if (feld->getWert("Nachkommastellen").empty()) return -1;
    return eigenschaft<int>(*feld, "Nachkommastellen");
}

bool PrintDaten::isErsteSeiteFeld(const iface::IPrintIdentifier* identifier) const {
    const IMetaFeld* feld = metaFeldOderMeldung(identifier);
    return feld ? eigenschaft<bool>(*feld, "ErsteSeiteFeld") : false;
}

bool PrintDaten::isFeldnamenEindeutig() const {
    const tarvelrules_33_0::IMetaDatenartVZApp* meta = validator_ ? validator_->getMeta() : nullptr;
    // Without meta data the question has no answer, so this throws the same exception as an absent
    // property. The lookups by field name that ask here first pass it on.
    if (meta == nullptr) throw boost::bad_any_cast();
    return boost::any_cast<bool>(meta->getWert("Feldnamen_Eindeutig"));
}

std::string PrintDaten::getOberflaechenwert(const std::string& feldname, const std::string& wert) const {
    const IMetaFeld* feld = metaFeld(feldname);
    if (feld == nullptr) {
        logge(3, logText("Meta-Informationen zum Feld ", feldname, " nicht gefunden"));
        return wert;
    }
    // The two lists are parallel: the text for a value stands at the same position. With values
    // {"1", "2"} and texts {"Ja", "Nein"}, "2" gives "Nein".
    const boost::any& w = feld->getWert("EnumerationWerte");
    const boost::any& t = feld->getWert("EnumerationOberflaechenwerte");
    // The pointer form of any_cast answers null for an absent property or another type, so a field
    // without enumeration lists leads to the log entry below and not to an exception.
    const auto* werte = boost::any_cast<std::vector<std::string>>(&w);
    const auto* texte = boost::any_cast<std::vector<std::string>>(&t);
    if (werte == nullptr || texte == nullptr) {
        logge(4, logText("Oberflaechenwerte konnte nicht bestimmt werden, Feldname: ", feldname));
        return "";
    }
    // Lists of different length cannot be paired reliably, and indexing the shorter one could run
    // past its end, so the raw value is returned.
    if (werte->size() != texte->size()) {
        logge(3, logText("Oberflaechenwerte sind inkonsistent f\374r Feld ", feldname));
        return wert;
    }
    // On duplicate values the first position wins; a value not in the list falls through and is
    // returned unchanged.
    for (std::size_t i = 0; i < werte->size(); ++i) {
        if ((*werte)[i] == wert) return (*texte)[i];
    }
    return wert;
}

bool PrintDaten::erstesVorkommen(const std::string& feldname, QIMIdentifier& out) const {
    // Unique names get two indices. Otherwise the name is a path and its slashes give the count:
    // "/A/B/C" has three and yields {1, 1, 1}, while "/A" has one and is rejected below.
    std::size_t n = 2;
    if (!isFeldnamenEindeutig()) {
        n = 0;
        for (const char c : feldname) n += c == '/' ? 1 : 0;
    }
    // No stored identifier has fewer than two indices, so such a name has no first instance.
    if (n < 2 || block_ == nullptr) return false;
    out = QIMIdentifier(feldname, std::vector<std::int32_t>(n, 1));
    return true;
}

bool PrintDaten::hasWert(const std::string& feldname) const {
    QIMIdentifier id(feldname);
    // The block is dereferenced without a check of its own because erstesVorkommen answers false
    // when it is null; the order of the operands matters.
    return erstesVorkommen(feldname, id) && block_->containsIdentifier(id);
}

bool PrintDaten::getIteratorAt(const std::string& feldname, std::shared_ptr<iface::IPrintDatenIterator>& out) const {
    QIMIdentifier id(feldname);
    if (!erstesVorkommen(feldname, id)) return false;
    const QIMWerte& werte = block_->getWerte();
    const auto it = werte.find(id);
    if (it == werte.end()) return false;
    // The iterator starts at the entry found, not at the beginning, and refers to the block's own
    // values, so it must not be used after the block is gone.
    out = std::make_shared<QIMDatenIterator>(werte, it);
    return true;
}

bool PrintDaten::getPfadName(const std::string& feldname, std::string& out) const {
    if (!isFeldnamenEindeutig()) return false;
    const tarvelrules_33_0::IMetaDatenartVZApp* meta = validator_ ? validator_->getMeta() : nullptr;
    if (meta == nullptr) return false;
    try {
        // Assigned only after the path has been determined, so `out` keeps its content when the
        // lookup throws. Exceptions not derived from std::runtime_error pass through.
        out = getFeldPfadName(*meta, feldname);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace quba::qim2
