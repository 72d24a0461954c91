// Questions of the rule context to the run state: values, references, groups and extents.
#include "rules_runtime/ValidationState.h"

#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/IndexMask.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IMetaFeld.h"
#include "state/RtFormatZugriff.h"

#include <algorithm>
#include <boost/any.hpp>
#include <stdexcept>

namespace tarvelrules_33_0 {

namespace {

// value() hands out a reference to this text when nothing is stored, so it has to outlive the
// call; a local string would leave the caller with a dangling reference.
const std::string LEERER_TEXT;

// Gives the position of the first REFERENZ marker, or the size of the index list if there is none.
// Callers compare with that size before they use the position.
std::size_t positionDerReferenz(const RtInternalIdentifier& identifier) {
    const auto& indices = identifier.getIndices();
    return static_cast<std::size_t>(std::find(indices.begin(), indices.end(), IndexKonstante::REFERENZ) -
                                    indices.begin());
}

}  // namespace

bool ValidationState::isExcluded(const RtInternalIdentifier& identifier) const {
    return ausgeschlossen_.count(identifier) != 0;
}

bool ValidationState::isGroupMarked(const RtInternalIdentifier& identifier) const {
    return feldStatus_.isMarked(identifier);
}

// An empty mask is answered with true for every name; the set of names decides only for a
// non-empty mask.
bool ValidationState::isRelevantInEveryUsb(const std::string& name, const IndexMask& mask) const {
    return mask.isEmpty() || relevantInJederUsb_.count(name) != 0;
}

// The single lookup behind value(), convertedValue() and hasValue(), so all three treat references
// alike. A miss is werte_.end(), which has to be tested before the iterator is read.
ValidationState::Werte::const_iterator ValidationState::findeWert(const RtInternalIdentifier& identifier) const {
    // Rules ask for values many times; an identifier without reference is looked up as it is.
    if (identifier.getReference().isNone()) return werte_.find(identifier);
    // Resolving may itself call convertedValue() and so come back here for the referenced field. A
    // chain of references ends at an identifier that carries none.
    return werte_.find(resolveReference(identifier));
}

// A missing value and a stored empty text look the same here; hasValue() tells them apart.
const std::string& ValidationState::value(const RtInternalIdentifier& identifier) const {
    const auto gefunden = findeWert(identifier);
    return gefunden == werte_.end() ? LEERER_TEXT : gefunden->second.wert;
}

std::string ValidationState::convertedValue(const RtInternalIdentifier& identifier) const {
    const auto gefunden = findeWert(identifier);
    if (gefunden == werte_.end()) return LEERER_TEXT;
    // Without a text the whole converted value is meant. A text names one attribute, which is cut
    // out of the converted value with the field's format definition.
    if (identifier.getText().empty()) return gefunden->second.konvertiert;
    return attributWert(meta_.getFormatDefinition(gefunden->first.getName()), gefunden->second.konvertiert,
                        identifier.getText());
}

bool ValidationState::hasValue(const RtInternalIdentifier& identifier) const {
    return findeWert(identifier) != werte_.end();
}

// Replaces the group marker by the number of the group whose key the reference gives. The key is
// either the converted value of another field or the text of the reference itself.
RtInternalIdentifier ValidationState::resolveReference(const RtInternalIdentifier& identifier) const {
    const RtIndexReference& referenz = identifier.getReference();
    if (referenz.isNone()) return identifier;
    if (referenz.isIdentifier() && referenz.getIdentifier() != nullptr) {
        // If the referenced field has no value, the key is the empty string and the search goes on
        // with that.
        return resolveGroupIndex(identifier, convertedValue(*referenz.getIdentifier()));
    }
    // Also reached when the reference is of the identifier kind but holds a null pointer.
    return resolveGroupIndex(identifier, referenz.getText());
}

// For Betrag with {1, REFERENZ, 1} and key "x", p is 1 and the parent prefix is (1). If "x" was
// recorded for group 4 there, the result has the indices {1, 4, 1}.
RtInternalIdentifier ValidationState::resolveGroupIndex(const RtInternalIdentifier& identifier,
                                                        const std::string& key) const {
    const std::size_t p = positionDerReferenz(identifier);
    // Without a marker there is nothing to replace, so the identifier comes back unchanged, even
    // if it carries a reference.
    if (p == identifier.getIndices().size()) return identifier;
    std::vector<int32_t> indices = identifier.getIndices();
    const std::string container = prefixUpTo(meta_.getPfadName(identifier.getName()), p);
    // The same key may stand for different group numbers under different parents, so the indices
    // before the marker go into the search. The indices behind it stay as they are.
    indices[p] = feldStatus_.groupIndexFor(
        container, std::vector<int32_t>(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(p)), key);
    // Starting from a copy keeps name, sub-area, text and reference; only the indices are
    // exchanged.
    RtInternalIdentifier ergebnis(identifier);
    ergebnis.setIndices(indices);
    return ergebnis;
}

// Builds the identifier of the key field for the group a reference points to, with the marker
// still unresolved: Betrag {1, REFERENZ, 1} becomes Key {1, REFERENZ, 1}. It throws
// std::invalid_argument if there is no marker or the container has no index field.
RtInternalIdentifier ValidationState::groupIdentifier(const RtInternalIdentifier& identifier) const {
    const std::size_t p = positionDerReferenz(identifier);
    const auto& indices = identifier.getIndices();
    if (p == indices.size()) {
        throw std::invalid_argument("Identifier <" + identifier.getName() + "> hat keinen Gruppenindex.");
    }
    const std::string container = prefixUpTo(meta_.getPfadName(identifier.getName()), p);
    const auto& indexfelder = meta_.getIndexFelder(container);
    if (indexfelder.empty()) {
        throw std::invalid_argument("Container <" + container + "> hat kein Indexfeld.");
    }
    // Keeps the indices up to the one directly behind the marker and drops deeper ones. The
    // minimum stops the range at the end of a shorter list.
    std::vector<int32_t> schluesselIndizes(
        indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(std::min(p + 2, indices.size())));
    // p is below the size here, so the list has at least one element and back() is valid.
    schluesselIndizes.back() = 1;
    // The first index field supplies the name; any_cast throws if its UniqueName is not a
    // std::string. The reference is passed on so that resolveReference() can find the group for
    // the result too.
    return RtInternalIdentifier(boost::any_cast<std::string>(indexfelder.front()->getWert("UniqueName")),
                                schluesselIndizes, IndexKonstante::KEINE, std::string(), identifier.getReference());
}

RtExternalIdentifier ValidationState::resolveToExternal(const RtInternalIdentifier& identifier) const {
    const RtInternalIdentifier aufgeloest = resolveReference(identifier);
    // The sub-area is looked up with the resolved identifier, because the original may still hold
    // the marker instead of a group number.
    return RtExternalIdentifier(meta_.getPfadName(identifier.getName()), aufgeloest.getIndices(),
                                indexGruppen_.externalUsb(aufgeloest));
}

// Level 0 and below ask for the highest sub-area, level 1 reads the first entry of the table. A
// level beyond the recorded ones counts as 1.
int32_t ValidationState::maxIndex(int32_t level) const {
    if (level <= 0) return hoechsteUsb_;
    const auto k = static_cast<std::size_t>(level - 1);
    return k < hoechsterIndexJeEbene_.size() ? hoechsterIndexJeEbene_[k] : 1;
}

// With a list of field names the distinct index values met are counted, not the highest sub-area
// number. The two can differ, as values stored for sub-area 2 need not have an index value.
int32_t ValidationState::usbCount() const {
    if (!hatUsbFelder_) return 0;
    if (hatFeldnamenListe(meta_)) return static_cast<int32_t>(indexGruppen_.getWertZuGruppe().size());
    return hoechsteUsb_;
}

// An unknown sheet and a sub-area without that sheet both give 0.
int32_t ValidationState::sheetCount(const std::string& sheetKey, int32_t usb) const {
    const VordruckeJeUsb* jeUsb = sheetsOf(sheetKey);
    if (jeUsb == nullptr) return 0;
    const auto gefunden = jeUsb->find(usb);
    return gefunden == jeUsb->end() ? 0 : static_cast<int32_t>(gefunden->second.size());
}

bool ValidationState::hasSheet(const std::string& sheetKey) const {
    const VordruckeJeUsb* jeUsb = sheetsOf(sheetKey);
    return jeUsb != nullptr && !jeUsb->empty();
}

// The result points into the state's own table and is null for an unknown key, so callers must
// test it and must not free it.
const ValidationState::VordruckeJeUsb* ValidationState::sheetsOf(const std::string& sheetKey) const {
    const auto gefunden = vordruckeJeUsb_.find(sheetKey);
    return gefunden == vordruckeJeUsb_.end() ? nullptr : &gefunden->second;
}

bool ValidationState::existsInstance(const std::vector<int32_t>& prefix, int32_t wildcardPosition) {
    return instanzIndex_.existsInstance(prefix, wildcardPosition);
}

// The name comes without its leading slash, which is added here. The empty prefix limits the
// search to groups without a parent index.
int32_t ValidationState::groupKeyIndex(const std::string& containerName, const std::string& key) const {
    return feldStatus_.groupIndexFor("/" + containerName, FeldStatusSpeicher::Prefix(), key);
}

// Collects the keys of several containers; the set removes duplicates and sorts them, so the order
// of storing does not show.
std::vector<std::string> ValidationState::groupKeys(const std::vector<std::string>& containerNames,
                                                    const std::vector<int32_t>& indices) const {
    std::set<std::string> keys;
    for (const std::string& container : containerNames) {
        const std::vector<int32_t>& maxima = meta_.getContainerMaxIndices(container);
        // The container's own index is the group number; the positions before it select the parent.
        FeldStatusSpeicher::Prefix prefix;
        // Written as i + 1 < size because size - 1 would wrap around for an empty list.
        for (std::size_t i = 0; i + 1 < maxima.size(); ++i) {
            // Slot 0 of indices is the sub-area, so path position i is read from i + 1. A level
            // that can occur only once is fixed to 1 whatever the caller passed; for the others
            // at() throws if the list is too short.
            prefix.push_back(maxima[i] == 1 ? 1 : indices.at(i + 1));
        }
        if (const auto* recorded = feldStatus_.keysFor(container, prefix)) {
            for (const auto& eintrag : *recorded) keys.insert(eintrag.first);
        }
    }
    return std::vector<std::string>(keys.begin(), keys.end());
}

}  // namespace tarvelrules_33_0
