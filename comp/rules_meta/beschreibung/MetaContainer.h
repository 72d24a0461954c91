// MetaContainer: the description of one container (data area) of the form, built from a
// container record. It lists its child containers, fields, rules and index fields and publishes
// them under "ContainerListe", "RegelListe" and "FelderListe" once the application has added
// everything.
//
// Owned by the meta data application, which also owns the fields, rules and children listed
// here (plain pointers). Filled on one thread during the application's construction, then only
// read; concurrent reads are safe.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "rules_meta/IMetaContainer.h"
#include "rules_meta/MetaEntity.h"

namespace tarvelrules_33_0 {

class IMetaFeld;
class IMetaRegel;
struct MetaContainerDefinition;

class MetaContainer : public IMetaContainer {
public:
    static const std::string KEY_Name;
    static const std::string KEY_PfadName;
    static const std::string KEY_ContainerListe;  // std::vector<const IMetaContainer*>
    static const std::string KEY_RegelListe;      // std::vector<const IMetaRegel*>
    static const std::string KEY_FelderListe;     // std::vector<const IMetaFeld*>
    static const std::string KEY_MaxIndices;      // std::vector<int32_t>
    static const std::string KEY_MaxIndex;        // int32_t, no value for 0
    static const std::string KEY_MaxUSB;          // int32_t, no value for -1
    static const std::string KEY_USBIndexFeld;    // const IMetaFeld*, may be null
    static const std::string KEY_IndexFields;     // const std::vector<const IMetaFeld*>*

    explicit MetaContainer(const MetaContainerDefinition& definition);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;
    ~MetaContainer() override = default;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getTypName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override;

    // Appends the field; it also becomes an index field when its "Name", or else its
    // "PfadName", is among the record's index-field names.
    void addFeld(const IMetaFeld* feld);
    void addContainer(const IMetaContainer* kind);
    void addRegel(const IMetaRegel* regel);
    // "MaxIndices" = the parent's "MaxIndices" (none for a top-level container) followed by
    // maxIndex.
    void setVaterContainer(const IMetaContainer* vater, int32_t maxIndex);
    void setUSBIndexFeldPfad(const std::string& pfad) { usbIndexFeldPfad_ = pfad; }
    const std::string& getUSBIndexFeldPfad() const { return usbIndexFeldPfad_; }
    void setUSBIndexFeld(const IMetaFeld* feld);
    // Stores the three list keys as copies of the vectors.
    void veroeffentlicheListen();
    bool isFlagGesetzt() const { return flag_; }
    const std::vector<const IMetaFeld*>& getIndexFelder() const { return indexFelder_; }

private:
    MetaEntity eigenschaften_;
    std::string name_;
    std::vector<const IMetaContainer*> container_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaRegel*> regeln_;
    std::vector<const IMetaFeld*> indexFelder_;
    std::set<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
    bool flag_;
};

}  // namespace tarvelrules_33_0
