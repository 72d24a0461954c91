// IndexGruppenVerwaltung: the index-group holder of one validation run. It translates the
// sub-area numbers (USB) found in the payload into dense internal group numbers, handed out from
// 1 upward in order of first use, and back. The group key of an identifier is the first
// component of its field's path; when the form has sub-area index fields (the meta data's
// field-name list is not empty) "$" and the identifier's first index are appended, and groups
// are then bound to the values of those index fields.
//
// Lives inside the run state for one run; the meta data view is not owned and must outlive it.
// Group numbers are never reused within a run. Not thread-safe.
#pragma once

#include "rules_base/RtInternalIdentifier.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace tarvelrules_33_0 {

class IMetaDataValidierung;

class IndexGruppenVerwaltung {
public:
    using Zuordnung = std::map<int32_t, int32_t>;

    explicit IndexGruppenVerwaltung(const IMetaDataValidierung& meta);
    IndexGruppenVerwaltung(const IndexGruppenVerwaltung&) = delete;
    IndexGruppenVerwaltung& operator=(const IndexGruppenVerwaltung&) = delete;
    virtual ~IndexGruppenVerwaltung() = default;

    // The internal group number for the identifier's USB. 0, -2 and the numbers of fields without
    // a maximum USB come back unchanged. An unknown USB gets a new group (with sub-area index
    // fields this also sets the sub-area error flag). The meta data view's strict lookups throw
    // for a name the form does not know.
    int32_t groupOf(const RtInternalIdentifier& identifier);
    // The external USB for the identifier's internal group number; 0 and -2 unchanged, 1 when
    // the group has no entry.
    int32_t externalUsb(const RtInternalIdentifier& identifier) const;
    // Records a newly stored value of a field on a sheet with USB. With sub-area index fields,
    // only those fields count; their value must be a decimal integer, and a value that is not
    // one, or one recorded a second time for the same key, sets the sub-area error flag and
    // changes nothing.
    void recordUsbValue(const RtInternalIdentifier& identifier, const std::string& wert);
    // Copies every identifier of `in` into `out` with its USB replaced by groupOf.
    void translateRelevant(const std::set<RtInternalIdentifier>& in, std::set<RtInternalIdentifier>& out);
    // The decimal text of the number the group was created for; "0" when there is none.
    std::string usbText(int32_t gruppe) const;

    // The group key: first path component, with "$" and the first index (0 counts as 1) when
    // the form has sub-area index fields.
    std::string groupKey(const RtInternalIdentifier& identifier) const;

    bool isSchluesselMitIndex() const { return schluesselMitIndex_; }
    // Set when a sub-area index value arrived twice for one key, was not an integer, or an
    // identifier's USB had no group under its key; stays set for the run.
    bool isUsbIndexFehler() const { return usbIndexFehler_; }
    // Internal group number to the number it was created for (USB or index field value).
    const Zuordnung& getGruppeZuWert() const { return gruppeZuWert_; }
    const Zuordnung& getWertZuGruppe() const { return wertZuGruppe_; }
    int32_t getLetzteGruppe() const { return letzteGruppe_; }

private:
    // The group created for the number, or a new one entered in both global maps.
    int32_t gruppeFuerWert(int32_t wert);
    void bindeAnSchluessel(const std::string& schluessel, int32_t gruppe, int32_t usb);

    std::map<std::string, Zuordnung> usbJeGruppe_;
    std::map<std::string, Zuordnung> gruppeJeUsb_;
    Zuordnung gruppeZuWert_;
    Zuordnung wertZuGruppe_;
    int32_t letzteGruppe_ = 0;
    bool schluesselMitIndex_;
    bool usbIndexFehler_ = false;
    const IMetaDataValidierung& meta_;
};

}  // namespace tarvelrules_33_0
