/*
 * Turns one container record into keyed properties and collects the fields, rules and child
 * containers that are added afterwards. The constructor stores what the record alone decides; the
 * indices need the parent, so containers have to be linked from the top down. The collected lists
 * appear under their keys only after veroeffentlicheListen, whereas the index fields are visible
 * at once through a pointer to the member.
 */
#include "beschreibung/MetaContainer.h"

#include "beschreibung/MetaText.h"
#include "meta/MetaSchluesselMengen.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/MetaTabellen.h"

namespace tarvelrules_33_0 {

const std::string MetaContainer::KEY_Name = "Name";
const std::string MetaContainer::KEY_PfadName = "PfadName";
const std::string MetaContainer::KEY_ContainerListe = "ContainerListe";
const std::string MetaContainer::KEY_RegelListe = "RegelListe";
const std::string MetaContainer::KEY_FelderListe = "FelderListe";
const std::string MetaContainer::KEY_MaxIndices = "MaxIndices";
const std::string MetaContainer::KEY_MaxIndex = "MaxIndex";
const std::string MetaContainer::KEY_MaxUSB = "MaxUSB";
const std::string MetaContainer::KEY_USBIndexFeld = "USBIndexFeld";
const std::string MetaContainer::KEY_IndexFields = "IndexFields";

MetaContainer::MetaContainer(const MetaContainerDefinition& definition)
    : eigenschaften_(KEYS_MetaContainer), flag_(definition.flag) {
    const std::string pfad = text(definition.pfad);
    const std::size_t slash = pfad.rfind('/');
    // "/F/G" gives "G". A path without a slash gives an empty name, unlike MetaFeld, which then
    // takes the whole text.
    name_ = slash == std::string::npos ? std::string() : pfad.substr(slash + 1);
    eigenschaften_.setWert(KEY_Name, name_);
    eigenschaften_.setWert(KEY_PfadName, pfad);
    // With 0 the key stays empty, and MetaFeld::berechneMaxIndices leaves this container out of a
    // field's indices.
    if (definition.maxIndex != 0) {
        eigenschaften_.setWert(KEY_MaxIndex, definition.maxIndex);
    }
    if (definition.maxUSB != -1) {
        eigenschaften_.setWert(KEY_MaxUSB, definition.maxUSB);
    }
    // A typed null, so that a cast to const IMetaFeld* works even when no such field is ever set.
    eigenschaften_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // Points to the member itself, so fields added later show up without publishing again. This
    // relies on the object not being copied or moved.
    eigenschaften_.setWert(KEY_IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder_));
    std::vector<std::string> namen;
    split(text(definition.indexFelder), ',', namen);
    for (const std::string& n : namen) {
        if (!n.empty()) {
            indexFeldNamen_.insert(n);
        }
    }
}

const std::set<std::string>& MetaContainer::getSchluessel() const { return eigenschaften_.getSchluessel(); }

const boost::any& MetaContainer::getWert(const std::string& schluessel) const {
    return eigenschaften_.getWert(schluessel);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
    const std::string& name = boost::any_cast<const std::string&>(feld->getWert("Name"));
    if (indexFeldNamen_.count(name) != 0 ||
        indexFeldNamen_.count(boost::any_cast<const std::string&>(feld->getWert("PfadName"))) != 0) {
        indexFelder_.push_back(feld);
    }
    felder_.push_back(feld);
}

void MetaContainer::addContainer(const IMetaContainer* kind) { container_.push_back(kind); }

void MetaContainer::addRegel(const IMetaRegel* regel) { regeln_.push_back(regel); }

void MetaContainer::setVaterContainer(const IMetaContainer* vater, int32_t maxIndex) {
    std::vector<int32_t> maxIndices;
    if (vater != nullptr) {
        // The parent must have received its own indices first. With {1} there and a maxIndex of 9,
        // this container gets {1, 9}.
        maxIndices = boost::any_cast<const std::vector<int32_t>&>(vater->getWert(KEY_MaxIndices));
    }
    maxIndices.push_back(maxIndex);
    eigenschaften_.setWert(KEY_MaxIndices, maxIndices);
}

void MetaContainer::setUSBIndexFeld(const IMetaFeld* feld) { eigenschaften_.setWert(KEY_USBIndexFeld, feld); }

// To be called after the last add: later additions reach the vectors but not the published copies.
void MetaContainer::veroeffentlicheListen() {
    eigenschaften_.setWert(KEY_ContainerListe, container_);
    eigenschaften_.setWert(KEY_RegelListe, regeln_);
    eigenschaften_.setWert(KEY_FelderListe, felder_);
}

}  // namespace tarvelrules_33_0
