// IMetaDataValidierung: the view of the form's meta data that the validation run, the rule
// context, the format definitions and the payload readers use: one question per operation
// (field existence, unique names, maximum indices, index fields, format definitions, settings of
// the data kind). A field name is a unique field name or, where stated, a path.
//
// Strict lookups throw std::invalid_argument "Feld <name> in Regelmenge nicht definiert" (for
// containers "Container <path> in Regelmenge nicht definiert"); the lenient ones answer false,
// null, -2 or 0.
//
// Ownership: the meta data application owns the implementation; pointers and references returned
// stay valid while it lives. Read-only after construction (the allowed characters are set once
// before any run), so reads from several threads are safe.
#ifndef TARVELRULES_IMETADATAVALIDIERUNG_H
#define TARVELRULES_IMETADATAVALIDIERUNG_H

#include "IdentifierZeigerMenge.h"
#include "SortOrderDef.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace tarvelrules_33_0 {

class IFormatDefinition;
class IMetaFeld;

using ErlaubteZeichen = std::unordered_set<uint16_t>;

class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    // Every operation but getMaxIndices has a body that throws std::logic_error, so that small
    // stand-ins (tests, partial views) need to answer only the questions they are asked. The
    // meta data application's view answers all of them.

    // Stores a copy of the characters (ISO-8859-15 code points) that field values may contain.
    virtual void setErlaubteZeichen(const ErlaubteZeichen&) { throw nichtAngeboten("setErlaubteZeichen"); }
    virtual const ErlaubteZeichen& getErlaubteZeichen() const { throw nichtAngeboten("getErlaubteZeichen"); }
    // The names of the sub-area index fields of the top-level containers.
    virtual const std::vector<std::string>* getFeldnamenListe() const { throw nichtAngeboten("getFeldnamenListe"); }
    // 1 January of the assessment year.
    virtual const boost::gregorian::date* getVZDatum() const { throw nichtAngeboten("getVZDatum"); }
    virtual const std::string& getAnwendung() const { throw nichtAngeboten("getAnwendung"); }
    virtual const std::string& getDatenart() const { throw nichtAngeboten("getDatenart"); }
    virtual bool isVZbasiert() const { throw nichtAngeboten("isVZbasiert"); }
    virtual bool isEncodingUTF8() const { throw nichtAngeboten("isEncodingUTF8"); }
    // "VZ"; empty when the data kind has no assessment year.
    virtual const std::string& getVZ() const { throw nichtAngeboten("getVZ"); }
    // "AppVersion"; empty when there is none.
    virtual const std::string& getAppVersion() const { throw nichtAngeboten("getAppVersion"); }
    virtual const std::string& getVersion() const { throw nichtAngeboten("getVersion"); }
    virtual char getDezimaltrenner() const { throw nichtAngeboten("getDezimaltrenner"); }
    // The assessment year, 2000 when the data kind is not organised by assessment period.
    virtual int32_t getVZJahr() const { throw nichtAngeboten("getVZJahr"); }
    // "PfadName" of the field, or of the container when no field has that unique name (strict).
    virtual const std::string& getPfadName(const std::string&) const { throw nichtAngeboten("getPfadName"); }
    // The field's "UniqueName" (name or path); a container path itself (strict).
    virtual const std::string& getEindeutigerName(const std::string&) const { throw nichtAngeboten("getEindeutigerName"); }
    virtual bool existiertMetaFeld(const std::string&) const { throw nichtAngeboten("existiertMetaFeld"); }
    virtual bool existiertMetaContainer(const std::string&) const { throw nichtAngeboten("existiertMetaContainer"); }
    // The field's maximum index per dimension ("MaxIndices") (strict).
    virtual const std::vector<int32_t>& getMaxIndices(const std::string& feldName) const = 0;
    virtual const std::vector<int32_t>& getContainerMaxIndices(const std::string&) const { throw nichtAngeboten("getContainerMaxIndices"); }
    // The field's internal field number (strict).
    virtual int32_t getValidierung(const std::string&) const { throw nichtAngeboten("getValidierung"); }
    virtual bool istQuelldatenartKennung() const { throw nichtAngeboten("istQuelldatenartKennung"); }
    virtual bool existiertEindeutigesFeld(const std::string&) const { throw nichtAngeboten("existiertEindeutigesFeld"); }
    virtual bool isFeldnamenEindeutig() const { throw nichtAngeboten("isFeldnamenEindeutig"); }
    // The container's index fields (strict).
    virtual const std::vector<const IMetaFeld*>& getIndexFelder(const std::string&) const { throw nichtAngeboten("getIndexFelder"); }
    virtual bool istIndexFeld(const std::string&) const { throw nichtAngeboten("istIndexFeld"); }
    virtual bool hatIndexFelder() const { throw nichtAngeboten("hatIndexFelder"); }
    // The rule's referenced field identifiers; one shared empty set when there is no such rule.
    virtual const RtInternalIdentifierZeigerMenge& getReferenzierteFelder(const std::string&) const { throw nichtAngeboten("getReferenzierteFelder"); }
    // Maximum sub-area number of the field's top-level container; -2 for none or no field.
    virtual int32_t getMaxUSB(const std::string&) const { throw nichtAngeboten("getMaxUSB"); }
    // The field's format definition, owned by the field; null when there is none.
    virtual const IFormatDefinition* getFormatDefinition(const std::string&) const { throw nichtAngeboten("getFormatDefinition"); }
    // The field's "MaxZeile"; 0 when the name is no field.
    virtual int32_t getMaxZeile(const std::string&) const { throw nichtAngeboten("getMaxZeile"); }
    virtual const SortInfoMap& getSortInfo() const { throw nichtAngeboten("getSortInfo"); }

protected:
    static std::logic_error nichtAngeboten(const char* operation) {
        return std::logic_error(std::string("Die Metadatensicht beantwortet ") + operation + " nicht");
    }
};

} // namespace tarvelrules_33_0

#endif
