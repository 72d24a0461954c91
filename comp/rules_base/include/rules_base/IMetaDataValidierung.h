// IMetaDataValidierung: the view of the form's meta data that the validation run, the rule
// context, the format definitions and the payload readers use: one question per operation
// (field existence, unique names, maximum indices, index fields, format definitions, settings of
// the data kind), and one combined field lookup that answers the per-field questions of a run at
// once. A field name is a unique field name or, where stated, a path.
//
// Strict lookups throw std::invalid_argument "Feld <name> in Regelmenge nicht definiert" (for
// containers "Container <path> in Regelmenge nicht definiert"); the lenient ones answer false,
// null, -2 or 0.
//
// Ownership: the meta data application owns the implementation; pointers and references returned
// stay valid while it lives. Read-only after construction (the allowed characters are set once
// before any run), so reads from several threads are safe.
#pragma once

#include "rules_base/IdentifierZeigerMenge.h"
#include "rules_base/SortOrderDef.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace tarvelrules_33_0 {

class IFormatDefinition;
class IMetaFeld;

using ErlaubteZeichen = std::unordered_set<uint16_t>;

// What the formal phase and the run state ask about one field, answered by one lookup of its
// name or path. Each member holds what the operation named beside it answers for the field's
// unique name (the first for the name or path itself).
struct FeldAuskunft {
    const std::string* eindeutigerName;      // getEindeutigerName
    const std::string* pfadName;             // getPfadName
    const std::vector<int32_t>* maxIndices;  // getMaxIndices
    const IFormatDefinition* format;         // getFormatDefinition
    int32_t maxUsb;                          // getMaxUSB
    bool eindeutigesFeld;                    // existiertEindeutigesFeld
    bool indexFeld;                          // istIndexFeld
    // The format is a string format whose values are not checked ("NoValueValidation").
    bool ohneWertpruefung;
    // The unique name's place among the unique names of all fields in the name order of
    // RtInternalIdentifier: equal places mean equal names. -1 when not known.
    int32_t rang;
};

class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    // Stores a copy of the characters (ISO-8859-15 code points) that field values may contain.
    virtual void setErlaubteZeichen(const ErlaubteZeichen&) = 0;
    virtual const ErlaubteZeichen& getErlaubteZeichen() const = 0;
    // The names of the sub-area index fields of the top-level containers.
    virtual const std::vector<std::string>* getFeldnamenListe() const = 0;
    // 1 January of the assessment year.
    virtual const boost::gregorian::date* getVZDatum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    virtual bool isEncodingUTF8() const = 0;
    // "VZ"; empty when the data kind has no assessment year.
    virtual const std::string& getVZ() const = 0;
    // "AppVersion"; empty when there is none.
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    // The assessment year, 2000 when the data kind is not organised by assessment period.
    virtual int32_t getVZJahr() const = 0;
    // "PfadName" of the field, or of the container when no field has that unique name (strict).
    virtual const std::string& getPfadName(const std::string&) const = 0;
    // The field's "UniqueName" (name or path); a container path itself (strict).
    virtual const std::string& getEindeutigerName(const std::string&) const = 0;
    virtual bool existiertMetaFeld(const std::string&) const = 0;
    virtual bool existiertMetaContainer(const std::string&) const = 0;
    // The field's maximum index per dimension ("MaxIndices") (strict).
    virtual const std::vector<int32_t>& getMaxIndices(const std::string& feldName) const = 0;
    virtual const std::vector<int32_t>& getContainerMaxIndices(const std::string&) const = 0;
    // The field's internal field number (strict).
    virtual int32_t getValidierung(const std::string&) const = 0;
    virtual bool istQuelldatenartKennung() const = 0;
    virtual bool existiertEindeutigesFeld(const std::string&) const = 0;
    virtual bool isFeldnamenEindeutig() const = 0;
    // The container's index fields (strict).
    virtual const std::vector<const IMetaFeld*>& getIndexFelder(const std::string&) const = 0;
    virtual bool istIndexFeld(const std::string&) const = 0;
    virtual bool hatIndexFelder() const = 0;
    // The rule's referenced field identifiers; one shared empty set when there is no such rule.
    virtual const RtInternalIdentifierZeigerMenge& getReferenzierteFelder(const std::string&) const = 0;
    // Maximum sub-area number of the field's top-level container; -2 for none or no field.
    virtual int32_t getMaxUSB(const std::string&) const = 0;
    // The field's format definition, owned by the field; null when there is none.
    virtual const IFormatDefinition* getFormatDefinition(const std::string&) const = 0;
    // The field's "MaxZeile"; 0 when the name is no field.
    virtual int32_t getMaxZeile(const std::string&) const = 0;
    virtual const SortInfoMap& getSortInfo() const = 0;
    // Everything above that a run asks about the field of this name or path, at once. Null when
    // existiertMetaFeld is false, and also when the view does not offer it for the field; the
    // caller then asks the single operations.
    virtual const FeldAuskunft* getFeldAuskunft(const std::string& nameOderPfad) const = 0;
};

}  // namespace tarvelrules_33_0
