// MetaFeld: the description of one form field, built from a field record. Besides its stored
// properties it answers the format properties of its format definition, display-dependent
// lengths, Kennzahl and subject-area texts by index, a single-value formal check, and the
// conversion of a value between internal and display form.
//
// Owned by the meta data application; owns its format definition. Read-only after the
// application has completed it ("MaxIndices"); the values computed on first use are each
// computed once under their own once-flag, so concurrent readers are safe.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules_meta/IMetaFeld.h"
#include "rules_meta/MetaEntity.h"

namespace tarvelrules_33_0 {

class DarstellungsInformation;
class ErgebnisFacade;
class IIdentifier;
class IDefdatenSteuernummer;
class IFormatDefinition;
class KonvertierungsInformation;
class IMetaAppSicht;
struct MetaFeldDefinition;

// Kennzahl and subject-area texts by (first index, second index).
using IndexTextMap = std::map<std::pair<uint32_t, uint32_t>, std::string>;

// Answer of the single-value check when it cannot run (no tax-number data for a tax-number type).
enum ValidType : int32_t {
    VALID_TYPE_NICHT_GEPRUEFT = 0,
};

class MetaFeld : public IMetaFeld {
public:
    static const std::string KEY_Name;
    static const std::string KEY_UniqueName;
    static const std::string KEY_PfadName;
    static const std::string KEY_MaxZeile;             // int32_t
    static const std::string KEY_Pflichtfeld;          // getWert: bool; stored: std::vector<uint32_t>
    static const std::string KEY_VordruckPflichtfeld;  // as KEY_Pflichtfeld
    static const std::string KEY_KZ;                   // IndexTextMap
    static const std::string KEY_SB;                   // IndexTextMap
    static const std::string KEY_Validierung;          // int32_t; with parameters the value check
    static const std::string KEY_FormatKennzeichen;
    static const std::string KEY_EingefuegtKennzeichen;
    static const std::string KEY_Sonderdruck;
    static const std::string KEY_ErsteSeiteFeld;  // bool
    static const std::string KEY_VordruckZeilennummer;
    static const std::string KEY_DruckText;
    static const std::string KEY_OberflaechenText;
    static const std::string KEY_GlobalesFeld;    // bool
    static const std::string KEY_TransientField;  // bool
    static const std::string KEY_EncodingUTF8;    // bool
    static const std::string KEY_MaxIndices;      // std::vector<int32_t>
    static const std::string KEY_DezimalTrenner;  // char
    static const std::string KEY_MinLaenge;
    static const std::string KEY_MaxLaenge;
    static const std::string KEY_Feldtyp;
    static const std::string KEY_EnumerationWerte;
    static const std::string KEY_EnumerationCategoryValues;
    static const std::string KEY_NoValueValidation;
    static const std::string KEY_WertWahr;
    static const std::string KEY_WertFalsch;
    static const std::string KEY_WertZuordnung;       // parameter key: std::map<std::string, std::string>
    static const std::string KEY_WertTransformation;  // parameter key

    // Throws what the format factory throws for a faulty descriptor.
    MetaFeld(const IMetaAppSicht& app, const MetaFeldDefinition& definition);
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;
    ~MetaFeld() override;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getTypName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getKennzahl(uint32_t index1, uint32_t index2) const override;
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override;
    const std::string& getSB(uint32_t index1, uint32_t index2) const override;

    std::string convert(const std::string& wert, const DarstellungsInformation& darstellung, bool zurDarstellung,
                        IDefdatenSteuernummer* defdaten) const override;
    // The value carried into the target field under the conversion kind (its text), with the
    // constant text and the flag of the conversion. Throws std::runtime_error when the value
    // cannot be transformed or the target field rejects the result (or it is empty).
    std::string transformiereWert(const std::string& wert, const IMetaFeld& ziel, const std::string& artText,
                                  const std::string& parameterText, bool nullStattNegativ) const;
    // The first formal error message for the value, or "".
    std::string pruefeWert(const std::string& wert, const KonvertierungsInformation& konv,
                           IDefdatenSteuernummer* defdaten) const;

    // Stores "MaxIndices": the "MaxIndex" of every enclosing container that has one, then "MaxZeile".
    void berechneMaxIndices(const IMetaAppSicht& app);

    // The format definition, owned by the field; null for a format code without one.
    const IFormatDefinition* getFormatDefinition() const { return format_.get(); }
    const std::string& getFeldtyp() const;
    // The value in the field's own store, bypassing the computed keys (the raw "Pflichtfeld" and
    // "VordruckPflichtfeld" lists).
    const boost::any& getRohWert(const std::string& schluessel) const { return eigenschaften_.getWert(schluessel); }
    bool istSteuernummernTyp() const;

private:
    const std::string& getIndexText(const std::string& schluessel, uint32_t index1, uint32_t index2) const;
    const boost::any& getLaenge(const std::string& schluessel) const;
    boost::any getAnzeigeLaenge(const std::string& schluessel, const DarstellungsInformation& darstellung) const;
    boost::any pruefeEinzelwert(const std::vector<boost::any>& parameter) const;
    // 0 valid, otherwise what the format check answers; the facade collects the errors.
    int32_t pruefeMit(const std::string& wert, const IIdentifier& identifier, const KonvertierungsInformation& konv,
                      IDefdatenSteuernummer* defdaten, ErgebnisFacade& ergebnis) const;
    int32_t getJahr() const;
    std::size_t textLaenge(const std::string& text) const;

    const IMetaAppSicht* app_;
    std::unique_ptr<IFormatDefinition> format_;
    MetaEntity eigenschaften_;
    std::string name_;
    boost::any nameWert_;

    mutable std::once_flag enumerationLaengenFlag_;
    mutable boost::any enumerationMinLaenge_;
    mutable boost::any enumerationMaxLaenge_;
    mutable std::once_flag stringMinLaengeFlag_;
    mutable boost::any stringMinLaenge_;
    mutable std::once_flag stringMaxLaengeFlag_;
    mutable boost::any stringMaxLaenge_;
    mutable std::once_flag pflichtfeldFlag_;
    mutable boost::any pflichtfeld_;
    mutable std::once_flag vordruckPflichtfeldFlag_;
    mutable boost::any vordruckPflichtfeld_;
    mutable std::once_flag kategorieFlag_;
    mutable boost::any kategorieWerte_;
};

// Parses "i,j,text;..." into a map; entries of other than three parts are skipped, a later
// entry with the same key wins.
IndexTextMap parseIndexTextListe(const std::string& text);

}  // namespace tarvelrules_33_0
