// MetaRegel: the description of one plausibility rule, built from a rule record: its texts, the
// fields it references (as field descriptions and as identifiers) and its error field.
//
// Owned by the meta data application. Owns its referenced identifiers, which
// "ReferenzierteFeldIdentifierIntern" hands out as plain pointers valid while the rule lives.
// Read-only after construction; concurrent reads are safe.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules_base/IdentifierZeigerMenge.h"
#include "rules_meta/IMetaRegel.h"
#include "rules_meta/MetaEntity.h"

namespace tarvelrules_33_0 {

class IMetaFeld;
class IMetaAppSicht;
struct MetaRegelDefinition;
struct MetaRegelRefFeldDefinition;

class MetaRegel : public IMetaRegel {
public:
    static const std::string KEY_Container;
    static const std::string KEY_Name;
    static const std::string KEY_PfadName;
    static const std::string KEY_Fehlercode;
    static const std::string KEY_Fehlertext;
    static const std::string KEY_Regelart;
    static const std::string KEY_RefVordrucke;
    static const std::string KEY_RefFelder;  // std::map<std::string, std::vector<const IMetaFeld*>>
    static const std::string KEY_RefIdentifier;
    static const std::string KEY_ReferenzierteFeldIdentifierIntern;  // RtInternalIdentifierZeigerMenge
    static const std::string KEY_Fehlerfeld;                         // const IMetaFeld*, null when no field

    MetaRegel(const IMetaAppSicht& app, const MetaRegelDefinition& definition);
    MetaRegel(const MetaRegel&) = delete;
    MetaRegel& operator=(const MetaRegel&) = delete;
    ~MetaRegel() override = default;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getTypName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override;

private:
    // The identifier of a referenced-field entry, or null when its field number names no field.
    std::unique_ptr<RtInternalIdentifier> baueIdentifier(const IMetaAppSicht& app,
                                                         const MetaRegelRefFeldDefinition& eintrag) const;

    MetaEntity eigenschaften_;
    std::string name_;
    std::vector<std::unique_ptr<RtInternalIdentifier>> identifierBesitz_;
    RtInternalIdentifierZeigerMenge referenzierteIdentifier_;
};

}  // namespace tarvelrules_33_0
