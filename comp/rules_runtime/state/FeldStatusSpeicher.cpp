/*
 * Remembers, while values are registered, which key belongs to which group instance and which
 * instances have occurred for each index field. registerValue() fills both stores; groupIndexFor()
 * and keysFor() look keys up, and groupIndexFieldsWithoutValue() evaluates the instances once
 * registration is done. Marks on index fields are kept separately. All stores are addressed by the
 * indices of the enclosing groups, so equal keys under different parents do not mix.
 */
#include "rules_runtime/FeldStatusSpeicher.h"

#include "rules_base/FeldFragen.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IMetaFeld.h"
#include "state/RtFormatZugriff.h"

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

namespace {

// anzahl must not exceed the number of indices; the callers check this first.
FeldStatusSpeicher::Prefix ersteIndizes(const std::vector<int32_t>& indices, std::size_t anzahl) {
    return FeldStatusSpeicher::Prefix(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(anzahl));
}

}  // namespace

FeldStatusSpeicher::FeldStatusSpeicher(const IMetaDataValidierung& meta) : meta_(meta) {}

// Drops the instance and the line: [1,4,1] becomes [1]. With fewer than two indices the prefix is
// empty.
FeldStatusSpeicher::Prefix FeldStatusSpeicher::parentPrefix(const RtInternalIdentifier& identifier) {
    const auto& indices = identifier.getIndices();
    return indices.size() < 2 ? Prefix() : ersteIndizes(indices, indices.size() - 2);
}

void FeldStatusSpeicher::registerValue(const RtInternalIdentifier& identifier, const std::string& konvertiert,
                                       const FeldAuskunft* auskunft) {
    const std::string& name = identifier.getName();
    const FeldFragen feld(meta_, name, auskunft);
    const auto& indices = identifier.getIndices();
    // Containers are registered under their path, fields under a name without a leading slash.
    const bool istContainer = !name.empty() && name[0] == '/';
    if (!istContainer && indices.size() >= 2 && feld.indexFeld()) {
        const std::string eltern = getElternPfad(feld.pfadName());
        // The second-last index is the instance holding the key. If a key occurs again under the
        // same parent, the later instance replaces the earlier one.
        schluesselJeInstanz_[eltern][parentPrefix(identifier)][konvertiert] = indices[indices.size() - 2];
    }
    if (!meta_.hatIndexFelder()) return;
    const std::string containerPfad = istContainer ? name : getElternPfad(feld.pfadName());
    // Any value inside a group proves that its instance exists, so index fields of the container
    // and of its ancestors are all considered.
    for (const std::string& indexfeld : indexfelderFuer(containerPfad)) {
        const std::size_t tiefe = countSlashes(indexfeld);
        // An index field /F/Pos/Name has three slashes, so one index forms the prefix and the next
        // is the instance: [1,4,1] records 4 under [1]. The first test keeps the unsigned
        // subtraction from wrapping, the second skips entries that lie above the group.
        if (tiefe < 2 || indices.size() <= tiefe - 2) continue;
        instanzenJeIndexfeld_[indexfeld][ersteIndizes(indices, tiefe - 2)].insert(indices[tiefe - 2]);
    }
}

// Collects the index fields of the path and its ancestors recursively and caches the set per path.
// The returned reference ends when groupIndexFieldsWithoutValue() clears the cache.
const std::set<std::string>& FeldStatusSpeicher::indexfelderFuer(const std::string& pfad) {
    const auto gefunden = indexfelderJePfad_.find(pfad);
    if (gefunden != indexfelderJePfad_.end()) return gefunden->second;
    std::set<std::string> felder;
    const std::string eltern = getElternPfad(pfad);
    if (!eltern.empty()) felder = indexfelderFuer(eltern);
    if (meta_.existiertMetaContainer(pfad)) {
        for (const IMetaFeld* feld : meta_.getIndexFelder(pfad)) {
            felder.insert(boost::any_cast<std::string>(feld->getWert("PfadName")));
        }
    }
    return indexfelderJePfad_.emplace(pfad, std::move(felder)).first->second;
}

// The instance is not part of the mark: marking [1,4,1] also makes isMarked() true for [1,7,1] of
// the same field.
void FeldStatusSpeicher::markIndexField(const RtInternalIdentifier& identifier) {
    markierteIndexfelder_[identifier.getName()].insert(parentPrefix(identifier));
}

bool FeldStatusSpeicher::isMarked(const RtInternalIdentifier& identifier) const {
    const auto gefunden = markierteIndexfelder_.find(identifier.getName());
    return gefunden != markierteIndexfelder_.end() && gefunden->second.count(parentPrefix(identifier)) != 0;
}

// Null means that no key was registered for this container and prefix; otherwise the pointer leads
// to the stored map, not to a copy.
const std::map<std::string, int32_t>* FeldStatusSpeicher::keysFor(const std::string& containerPfad,
                                                                  const Prefix& prefix) const {
    const auto container = schluesselJeInstanz_.find(containerPfad);
    if (container == schluesselJeInstanz_.end()) return nullptr;
    const auto eintrag = container->second.find(prefix);
    return eintrag == container->second.end() ? nullptr : &eintrag->second;
}

// An unknown key and a group without keys both give OFFEN. The key must have the converted form
// used at registration.
int32_t FeldStatusSpeicher::groupIndexFor(const std::string& containerPfad, const Prefix& prefix,
                                          const std::string& key) const {
    const auto* keys = keysFor(containerPfad, prefix);
    if (keys == nullptr) return IndexKonstante::OFFEN;
    const auto gefunden = keys->find(key);
    return gefunden == keys->end() ? IndexKonstante::OFFEN : gefunden->second;
}

// Finds enumeration index fields whose group has exactly one instance and no key under the same
// parent. The call uses up the recorded instances, so a second one returns nothing until more
// values are registered; keys and marks remain.
std::vector<RtInternalIdentifier> FeldStatusSpeicher::groupIndexFieldsWithoutValue() {
    std::vector<RtInternalIdentifier> ergebnis;
    for (const auto& [indexfeld, jePrefix] : instanzenJeIndexfeld_) {
        for (const auto& [prefix, instanzen] : jePrefix) {
            if (instanzen.size() != 1) continue;
            const auto* keys = keysFor(getElternPfad(indexfeld), prefix);
            if (keys != nullptr && !keys->empty()) continue;
            const std::string& name = meta_.getEindeutigerName(indexfeld);
            if (feldtypVon(meta_.getFormatDefinition(name)) != "Enumeration") continue;
            Prefix indices = prefix;
            // Prefix [1] with the single instance 4 gives [1,4,1], the first line of the field in
            // that instance.
            indices.push_back(*instanzen.begin());
            indices.push_back(1);
            ergebnis.emplace_back(name, indices, IndexKonstante::KEINE);
        }
    }
    instanzenJeIndexfeld_.clear();
    indexfelderJePfad_.clear();
    return ergebnis;
}

}  // namespace tarvelrules_33_0
