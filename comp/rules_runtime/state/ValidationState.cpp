// Filling the run state: values, exclusions, unknown fields, relevance and group key fields.
#include "rules_runtime/ValidationState.h"

#include "rules_base/FeldFragen.h"
#include "rules_base/IIdentifier.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_runtime/ValidierungsModus.h"
#include "state/RtFormatZugriff.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tarvelrules_33_0 {

ValidationState::ValidationState(const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                                 const KonvertierungsInformation& konvInfo)
    : meta_(meta), modus_(modus), konvInfo_(konvInfo), indexGruppen_(meta), feldStatus_(meta) {}

void ValidationState::storeValue(const RtInternalIdentifier& identifier, const std::string& wert,
                                 const std::string& konvertiert) {
    feldStatus_.registerValue(identifier, konvertiert);
    registerInstance(identifier, nullptr);
    // Values mostly come in key order: the hint at the end spares the search then.
    werte_.emplace_hint(werte_.end(), identifier, Wertepaar{wert, konvertiert});
}

void ValidationState::storeValue(RtInternalIdentifier&& identifier, std::string&& wert, std::string&& konvertiert,
                                 const FeldAuskunft* auskunft) {
    feldStatus_.registerValue(identifier, konvertiert, auskunft);
    registerInstance(identifier, auskunft);
    // This has to come last: identifier and konvertiert are moved from here, and both
    // registrations above still read them.
    werte_.emplace_hint(werte_.end(), std::move(identifier), Wertepaar{std::move(wert), std::move(konvertiert)});
}

// Widens the recorded extent of the data (highest line, index per level, usb) and notes which
// sheets occur. The maxima only grow, so the order in which instances arrive does not matter to
// them.
void ValidationState::registerInstance(const RtInternalIdentifier& identifier, const FeldAuskunft* auskunft) {
    const FeldFragen feld(meta_, identifier.getName(), auskunft);
    const auto& indices = identifier.getIndices();
    std::size_t benutzt = indices.size();
    // The last index of such a field counts as a line, not as a level: {1, 3} raises
    // hoechsteZeile_ to 3 and only the first level sees its 1.
    if (feld.eindeutigesFeld() && !indices.empty()) {
        hoechsteZeile_ = std::max(hoechsteZeile_, indices.back());
        benutzt = indices.size() - 1;
    }
    // New levels start at 1, so a level never reports less than 1 even if its indices are 0.
    if (hoechsterIndexJeEbene_.size() < benutzt) hoechsterIndexJeEbene_.resize(benutzt, 1);
    for (std::size_t i = 0; i < benutzt; ++i) {
        hoechsterIndexJeEbene_[i] = std::max(hoechsterIndexJeEbene_[i], indices[i]);
    }
    hoechsteUsb_ = std::max(hoechsteUsb_, identifier.getUsb());
    if (feld.maxUsb() != IndexKonstante::KEINE) hatUsbFelder_ = true;
    if (!indices.empty()) {
        // The first part of the path as getErsterPfadteil gives it, as a view into the path.
        const std::string& pfad = feld.pfadName();
        std::string_view teil;
        if (!pfad.empty() && pfad[0] == '/') {
            // In "/Anlage/Nr" the second slash is at 7, so the length is 6 and the view is
            // "Anlage". Without a second slash the length becomes huge and substr cuts it at the
            // end of the path.
            teil = std::string_view(pfad).substr(1, pfad.find('/', 1) - 1);
        }
        // Fields of one sheet mostly come in a row: the entry made last needs no second search.
        const int32_t usb = identifier.getUsb();
        if (!letzterVordruck_ || letzterVordruck_->usb != usb || letzterVordruck_->ersterIndex != indices.front() ||
            *letzterVordruck_->blatt != teil) {
            // The search works on the view; a string is built only when the sheet is new.
            auto vordrucke = vordruckeJeUsb_.find(teil);
            if (vordrucke == vordruckeJeUsb_.end()) {
                vordrucke = vordruckeJeUsb_.emplace(std::string(teil), VordruckeJeUsb()).first;
            }
            vordrucke->second[usb].insert(indices.front());
            // Points to the key held in the map rather than to teil, which is only a view into the
            // path of the current field.
            letzterVordruck_ = LetzterVordruck{&vordrucke->first, usb, indices.front()};
        }
    }
    instanzIndex_.add(identifier.getUsb(), indices);
}

// Fills only the external set; finishExclusions later carries the entry over to the internal one.
void ValidationState::excludeValue(const IIdentifier& identifier) {
    ausgeschlossenExtern_.insert(RtExternalIdentifier(identifier));
}

void ValidationState::exclude(const RtInternalIdentifier& identifier) {
    ausgeschlossen_.insert(identifier);
    ausgeschlossenExtern_.insert(resolveToExternal(identifier));
    markIfIndexField(identifier);
}

void ValidationState::markIfIndexField(const RtInternalIdentifier& identifier) {
    if (meta_.istIndexFeld(identifier.getName())) feldStatus_.markIndexField(identifier);
}

void ValidationState::recordMissingField(const IIdentifier& identifier) {
    unbekannteFelder_.emplace(identifier.getName(), RtExternalIdentifier(identifier));
}

// Converted identifiers still carry the external usb, so groupOf replaces it before they are
// stored. With sub-area index fields their values must have been recorded by then, or groupOf sets
// its error flag.
void ValidationState::finishExclusions() {
    for (const RtExternalIdentifier& extern_ : ausgeschlossenExtern_) {
        RtInternalIdentifier intern = toInternerIdentifier(extern_, meta_);
        intern.setUsb(indexGruppen_.groupOf(intern));
        ausgeschlossen_.insert(intern);
        markIfIndexField(intern);
    }
}

// Key fields without a value are excluded if relevanteFelder_ has entries; otherwise they get the
// first enumeration value as default.
void ValidationState::completeGroupIndexFields() {
    for (const RtInternalIdentifier& schluesselfeld : feldStatus_.groupIndexFieldsWithoutValue()) {
        if (!relevanteFelder_.empty()) {
            exclude(schluesselfeld);
            continue;
        }
        const IFormatDefinition* format = meta_.getFormatDefinition(schluesselfeld.getName());
        // A missing format gives an empty list, so at(0) throws std::out_of_range before format is
        // dereferenced below.
        const std::string ersterWert = enumerationWerteVon(format).at(0);
        // The display form goes in as wert and the enumeration value itself as konvertiert.
        storeValue(schluesselfeld, zurDarstellung(*format, ersterWert, konvInfo_, modus_.getSteuernummerDaten()),
                   ersterWert);
    }
}

// Fills only the table by name; relevanteFelder_, which completeGroupIndexFields tests, is not
// changed here.
void ValidationState::registerRelevant(const RtInternalIdentifier& identifier) {
    relevanzTabelle_[identifier.getName()].insert(identifier);
}

void ValidationState::registerAncestors(const RtInternalIdentifier& identifier, bool alleIndizes) {
    const std::string& pfad = meta_.getPfadName(identifier.getName());
    const std::size_t schraegstriche = countSlashes(pfad);
    const auto& indices = identifier.getIndices();
    // Written as an addition because schraegstriche - 2 would wrap around for paths with fewer
    // than two slashes. "/Anlage/Zeile/Betrag" has three, so levels 0 and 1 are registered and the
    // field itself is not.
    for (std::size_t ebene = 0; ebene + 2 <= schraegstriche; ++ebene) {
        // Without alleIndizes, level 0 keeps one index and level 1 two; the minimum stops the copy
        // from running past the indices the field has.
        const std::size_t anzahl = alleIndizes ? indices.size() : std::min(ebene + 1, indices.size());
        registerRelevant(RtInternalIdentifier(
            prefixUpTo(pfad, ebene),
            std::vector<int32_t>(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(anzahl)),
            identifier.getUsb()));
    }
}

const IDaten& ValidationState::getDaten() const {
    // Asking before data was set is a caller error and throws, so a null pointer is never
    // dereferenced.
    if (daten_ == nullptr) throw std::logic_error("Dem Pruefstatus wurden keine Daten uebergeben.");
    return *daten_;
}

}  // namespace tarvelrules_33_0
