// ValidationState: the memory of one validation run. The formal phase fills it with the
// converted values of the payload, the identifiers it excluded and the instance structure it
// found; the rule context then asks it for values, for the existence of instances, for the
// extent of every index dimension and for the group that a key value names. It holds the run's
// index-group holder, the key values of repeated groups (FeldStatusSpeicher) and the register
// of existing index prefixes (InstanzIndex).
//
// Identifier forms: internal identifiers carry unique field names (or container paths) and
// internal group numbers as sub-area numbers; external identifiers carry path names and the
// payload's sub-area numbers.
//
// Ownership: the meta data view, the mode, the conversion settings, the data, the application
// conditions and the relevant identifiers belong to the caller and must outlive the run state.
// Lives for one run on the caller's thread; not thread-safe. Iterations that use it as group
// source or prefix register must not outlive it. The questions that index iterations and the
// evaluability test ask are those of IValidationStateView, so that tests can answer them with a
// fake.
#pragma once

#include "rules_base/IValidationStateView.h"
#include "rules_base/IdentifierZeigerMenge.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_runtime/FeldStatusSpeicher.h"
#include "rules_runtime/IndexGruppenVerwaltung.h"
#include "rules_runtime/InstanzIndex.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

class IApplikationsBed;
class IDaten;
class IIdentifier;
class IMetaDataValidierung;
struct FeldAuskunft;
class IndexMask;
class KonvertierungsInformation;
class ValidierungsModus;

class ValidationState : public IValidationStateView {
public:
    struct Wertepaar {
        std::string wert;         // as the payload gives it
        std::string konvertiert;  // after the format definition's conversion
    };
    using Werte = std::map<RtInternalIdentifier, Wertepaar>;
    using Applikationsbedingungen = std::map<std::string, IApplikationsBed*>;
    // USB to the first indices stored on one sheet.
    using VordruckeJeUsb = std::map<int32_t, std::set<int32_t>>;

    ValidationState(const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                    const KonvertierungsInformation& konvInfo);
    ValidationState(const ValidationState&) = delete;
    ValidationState& operator=(const ValidationState&) = delete;
    ~ValidationState() override = default;

    // ---- Filling (formal phase and partial run) ----
    void setDaten(const IDaten& daten) { daten_ = &daten; }
    void setApplikationsbedingungen(const Applikationsbedingungen& bedingungen) {
        applikationsbedingungen_ = bedingungen;
    }
    void setRelevanteFelder(const IdentifierPtrSet& felder) { relevanteFelder_ = felder; }
    void setRelevanteIdentifikatoren(const std::set<RtInternalIdentifier>& ids) { relevanteIdentifikatoren_ = ids; }
    void setTeilpruefung(bool teilpruefung) { teilpruefung_ = teilpruefung; }
    void setUsbUnvollstaendig(bool unvollstaendig) { usbUnvollstaendig_ = unvollstaendig; }
    void markRelevantInEveryUsb(const std::string& eindeutigerName) { relevantInJederUsb_.insert(eindeutigerName); }

    // Registers the instance and stores the pair; a pair already stored for the identifier stays.
    void storeValue(const RtInternalIdentifier& identifier, const std::string& wert, const std::string& konvertiert);
    // The same, taking over the identifier and both texts instead of copying them. The field's
    // FeldAuskunft (null: none) answers the questions about the identifier's name.
    void storeValue(RtInternalIdentifier&& identifier, std::string&& wert, std::string&& konvertiert,
                    const FeldAuskunft* auskunft = nullptr);
    // Excludes a payload identifier (external form as given).
    void excludeValue(const IIdentifier& identifier);
    // Excludes an internal identifier and its external form; marks excluded index fields.
    void exclude(const RtInternalIdentifier& identifier);
    // Records a payload identifier whose name the form lacks; the first one per name stays.
    void recordMissingField(const IIdentifier& identifier);
    // Turns every excluded external identifier into its internal form (unique name, group number).
    void finishExclusions();
    // A group that occurs once and whose enumeration key field has no value gets the field's
    // first enumeration value (full run) or is excluded (partial run). Throws std::out_of_range
    // for an enumeration without values.
    void completeGroupIndexFields();
    void registerRelevant(const RtInternalIdentifier& identifier);
    // Registers the ancestor containers of the identifier's path, with all indices or with one
    // index per level.
    void registerAncestors(const RtInternalIdentifier& identifier, bool alleIndizes);

    // ---- Questions of the rule context ----
    // Throws std::logic_error when no data were set.
    const IDaten& getDaten() const;
    const Applikationsbedingungen& getApplikationsbedingungen() const { return applikationsbedingungen_; }
    const IdentifierPtrSet& getRelevanteFelder() const { return relevanteFelder_; }
    const std::set<RtInternalIdentifier>& getRelevanteIdentifikatoren() const { return relevanteIdentifikatoren_; }
    const std::set<RtInternalIdentifier>& getAusgeschlossen() const { return ausgeschlossen_; }
    const std::set<RtExternalIdentifier>& getAusgeschlossenExtern() const { return ausgeschlossenExtern_; }
    const std::map<std::string, RtExternalIdentifier>& getUnbekannteFelder() const { return unbekannteFelder_; }
    const Werte& getWerte() const { return werte_; }
    IndexGruppenVerwaltung& getIndexGruppen() { return indexGruppen_; }
    const IndexGruppenVerwaltung& getIndexGruppen() const { return indexGruppen_; }
    const IMetaDataValidierung& getMeta() const { return meta_; }
    const ValidierungsModus& getModus() const { return modus_; }
    const KonvertierungsInformation& getKonvInfo() const { return konvInfo_; }

    bool isExcluded(const RtInternalIdentifier& identifier) const override;
    bool isGroupMarked(const RtInternalIdentifier& identifier) const override;
    bool isPartialValidation() const override { return teilpruefung_; }
    bool isUsbUnvollstaendig() const { return usbUnvollstaendig_; }
    // True for an empty mask, else whether the name is relevant in every sub-area.
    bool isRelevantInEveryUsb(const std::string& name, const IndexMask& mask) const;
    // Relevant identifiers and their ancestor containers by name, used as patterns.
    const Relevanztabelle& getRelevanzTabelle() const override { return relevanzTabelle_; }

    // The payload's value after resolving the reference, "" when none is stored.
    const std::string& value(const RtInternalIdentifier& identifier) const;
    // The converted value after resolving the reference; for an identifier with a text, the
    // entry of that text in the attribute table of the field's format; "" when there is none.
    std::string convertedValue(const RtInternalIdentifier& identifier) const;
    bool hasValue(const RtInternalIdentifier& identifier) const;

    // The identifier with its -4 index replaced by the group index its reference names (-5 when
    // no group was recorded for the key); a copy when it has no reference.
    RtInternalIdentifier resolveReference(const RtInternalIdentifier& identifier) const override;
    RtInternalIdentifier resolveGroupIndex(const RtInternalIdentifier& identifier, const std::string& key) const;
    // The identifier of the group's key field for an identifier with an index -4. Throws
    // std::invalid_argument when it has no index -4 or the container has no index field.
    RtInternalIdentifier groupIdentifier(const RtInternalIdentifier& identifier) const override;
    // Path name, resolved indices and external USB.
    RtExternalIdentifier resolveToExternal(const RtInternalIdentifier& identifier) const;

    // Level 0: the largest sub-area number stored; level k: the largest index stored at index
    // position k - 1, 1 beyond the levels seen.
    int32_t maxIndex(int32_t level) const override;
    // The largest last index of a stored field value (the maximum field index).
    int32_t hoechsteZeile() const override { return hoechsteZeile_; }
    int32_t usbCount() const;
    int32_t sheetCount(const std::string& sheetKey, int32_t usb) const;
    bool hasSheet(const std::string& sheetKey) const;
    // Null when the sheet key has no entry.
    const VordruckeJeUsb* sheetsOf(const std::string& sheetKey) const;

    // Whether an instance with this index prefix (usb first) exists; a wildcard position p at
    // or above 0 makes index position p + 1 match any index (unless it is the last).
    bool existsInstance(const std::vector<int32_t>& prefix, int32_t wildcardPosition) override;
    // The group instance number of the key in the top-level container "/" + name, or -5.
    int32_t groupKeyIndex(const std::string& containerName, const std::string& key) const;
    // The distinct keys recorded for the named containers under the given indices (usb first),
    // in key order. The indices must reach every position but the last of each container's
    // maximum index vector (std::out_of_range otherwise).
    std::vector<std::string> groupKeys(const std::vector<std::string>& containerNames,
                                       const std::vector<int32_t>& indices) const override;

private:
    void registerInstance(const RtInternalIdentifier& identifier, const FeldAuskunft* auskunft);
    void markIfIndexField(const RtInternalIdentifier& identifier);
    Werte::const_iterator findeWert(const RtInternalIdentifier& identifier) const;

    std::set<std::string> relevantInJederUsb_;
    Werte werte_;
    std::set<RtInternalIdentifier> ausgeschlossen_;
    std::set<RtExternalIdentifier> ausgeschlossenExtern_;
    std::map<std::string, RtExternalIdentifier> unbekannteFelder_;
    int32_t hoechsteZeile_ = 0;
    std::map<std::string, VordruckeJeUsb, std::less<>> vordruckeJeUsb_;  // found by a view of the path
    // The sheet entry made last (its key lives in vordruckeJeUsb_, which only grows).
    struct LetzterVordruck {
        const std::string* blatt;
        int32_t usb;
        int32_t ersterIndex;
    };
    std::optional<LetzterVordruck> letzterVordruck_;
    const IDaten* daten_ = nullptr;
    Applikationsbedingungen applikationsbedingungen_;
    IdentifierPtrSet relevanteFelder_;
    const IMetaDataValidierung& meta_;
    const ValidierungsModus& modus_;
    const KonvertierungsInformation& konvInfo_;
    std::set<RtInternalIdentifier> relevanteIdentifikatoren_;
    IndexGruppenVerwaltung indexGruppen_;
    int32_t hoechsteUsb_ = 0;
    bool hatUsbFelder_ = false;
    FeldStatusSpeicher feldStatus_;
    bool teilpruefung_ = false;
    bool usbUnvollstaendig_ = false;
    Relevanztabelle relevanzTabelle_;
    std::vector<int32_t> hoechsterIndexJeEbene_{1};
    InstanzIndex instanzIndex_;
};

}  // namespace tarvelrules_33_0
