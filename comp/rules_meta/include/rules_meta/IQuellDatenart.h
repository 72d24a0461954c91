// IQuellDatenart: the source data kind of a field mapping as the meta data's mapping keys see
// it: its mapping descriptions, the selection of the target group lists for a pair of source and
// target values, its meta data (whose "ZielDatenart" holds the target kind's meta data), the
// validator of its rule set and the full validation of a source data set through it.
//
// Implemented by the generated code of a source data kind, which owns the descriptions, the
// meta data and the validator; they must outlive every meta data application that points to the
// object. Read-only; safe to use from several threads where the validator is.
#pragma once

#include <cstdint>
#include <vector>

#include "rules_meta/Zuordnungsregel.h"

namespace tarvelrules_33_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
class IQZValidator;
class Zuordnungsbeschreibung;

class IQuellDatenart {
public:
    virtual ~IQuellDatenart() = default;

    virtual const std::vector<const Zuordnungsbeschreibung*>& getZuordnungsbeschreibungen() const = 0;
    // For the description's number: the target index and, per applicable target group list, the
    // candidate repetition indices; an empty map when none applies.
    virtual Zuordnungsauswahl waehleZielgruppen(int32_t nummer, const ZuordnungsWerte& quellWerte,
                                                const ZuordnungsWerte& zielWerte) const = 0;
    virtual const IMetaDatenartVZApp& getMeta() const = 0;
    virtual IQZValidator& getValidator() const = 0;
    // Validates the data in full through the validator (check kind 2 "gesamtPruefung", rule kind
    // 2 "ALLE", no application conditions), reporting to the sink; the validation mode is the
    // object's own, made once. Throws what the validation throws.
    virtual void validiere(const IDaten& daten, IErgebnis& ergebnis, ILogger& logger) const = 0;
};

}  // namespace tarvelrules_33_0
