/*
 * Builds a mapping instruction whose properties are read by key. The constructor splits every
 * incoming identifier in two: a plain pointer for the property lists and the ownership, which goes
 * to besitz_. The pointers handed out are therefore valid only as long as the instruction lives.
 */
#include "rules_meta/MetaZuordnung.h"

namespace tarvelrules_33_0 {

// Has to name the same keys as the constants below, under which the constructor stores its values.
const std::set<std::string> KEYS_MetaZuordnung = {"Quelleinheit", "Zieleinheit", "BenutzerEntscheidet",
                                                  "GruppenIDFuerNaechsteFreie"};

const std::string MetaZuordnung::KEY_Quelleinheit = "Quelleinheit";
const std::string MetaZuordnung::KEY_Zieleinheit = "Zieleinheit";
const std::string MetaZuordnung::KEY_BenutzerEntscheidet = "BenutzerEntscheidet";
const std::string MetaZuordnung::KEY_GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie";

MetaZuordnung::MetaZuordnung(EigeneIdentifier quellen, std::vector<std::pair<EigeneIdentifier, std::string>> ziele,
                             bool benutzerEntscheidet, int32_t gruppenId)
    : eigenschaften_(KEYS_MetaZuordnung) {
    std::vector<const IIdentifier*> quellZeiger;
    for (std::unique_ptr<IIdentifier>& id : quellen) {
        // The pointer is taken before the move, which leaves id null; the identifier itself stays
        // where it is.
        quellZeiger.push_back(id.get());
        besitz_.push_back(std::move(id));
    }
    std::vector<Zieleintrag> zielEintraege;
    for (auto& [identifier, text] : ziele) {
        Zieleintrag eintrag{{}, text};
        for (std::unique_ptr<IIdentifier>& id : identifier) {
            eintrag.first.push_back(id.get());
            besitz_.push_back(std::move(id));
        }
        zielEintraege.push_back(std::move(eintrag));
    }
    // Readers must cast to the exact types stored here, such as int32_t for the group number.
    eigenschaften_.setWert(KEY_Quelleinheit, quellZeiger);
    eigenschaften_.setWert(KEY_Zieleinheit, zielEintraege);
    eigenschaften_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    eigenschaften_.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppenId);
}

}  // namespace tarvelrules_33_0
