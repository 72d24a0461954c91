// MetaZuordnung: the stored form of a mapping instruction. It owns every identifier it names;
// the store hands them out as plain pointers valid while the instruction lives.
//
// Keys and value types:
//   "Quelleinheit"               std::vector<const IIdentifier*>
//   "Zieleinheit"                std::vector<MetaZuordnung::Zieleintrag> (identifiers, text)
//   "BenutzerEntscheidet"        bool
//   "GruppenIDFuerNaechsteFreie" int32_t
// Read-only after construction; concurrent reads are safe.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules_base/IIdentifier.h"
#include "rules_meta/IMetaZuordnung.h"
#include "rules_meta/MetaEntity.h"

namespace tarvelrules_33_0 {

extern const std::set<std::string> KEYS_MetaZuordnung;

class MetaZuordnung : public IMetaZuordnung {
public:
    static const std::string KEY_Quelleinheit;
    static const std::string KEY_Zieleinheit;
    static const std::string KEY_BenutzerEntscheidet;
    static const std::string KEY_GruppenIDFuerNaechsteFreie;

    using Zieleintrag = std::pair<std::vector<const IIdentifier*>, std::string>;
    using EigeneIdentifier = std::vector<std::unique_ptr<IIdentifier>>;

    // Takes over every identifier of the sources and of the target entries.
    MetaZuordnung(EigeneIdentifier quellen, std::vector<std::pair<EigeneIdentifier, std::string>> ziele,
                  bool benutzerEntscheidet, int32_t gruppenId);
    MetaZuordnung(const MetaZuordnung&) = delete;
    MetaZuordnung& operator=(const MetaZuordnung&) = delete;
    ~MetaZuordnung() override = default;

    const std::set<std::string>& getSchluessel() const override { return eigenschaften_.getSchluessel(); }
    const std::string& getTypName() const override { return eigenschaften_.getTypName(); }
    const boost::any& getWert(const std::string& schluessel) const override {
        return eigenschaften_.getWert(schluessel);
    }

private:
    EigeneIdentifier besitz_;
    MetaEntity eigenschaften_;
};

}  // namespace tarvelrules_33_0
