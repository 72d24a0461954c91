/*
 * Builds the in-memory meta data of one data kind from static, null-terminated definition tables
 * and answers lookups on it. Containers are built first, then fields, then rules, because each
 * field and rule is attached to the container that its parent path names. The maps keyed by path
 * own the objects; the other maps and lists hold plain pointers into them, so no entry may leave a
 * path map while the object lives. Header values go into eigenschaften_ under their keys once the
 * lists they refer to are complete. The XML reader, XML writer, local mandatory infos and value
 * mappings are supplied later through setters.
 */
#include "rules_meta/MetaDatenartVZApp.h"

#include <stdexcept>

#include "beschreibung/MetaContainer.h"
#include "beschreibung/MetaFeld.h"
#include "beschreibung/MetaRegel.h"
#include "beschreibung/MetaText.h"
#include "meta/MetaSchluesselMengen.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IXMLReader.h"
#include "rules_meta/IXMLWriter.h"
#include "rules_meta/MetaLokalePflichtInfo.h"
#include "rules_meta/MetaTabellen.h"
#include "validierung/MetaDataValidierungIntern.h"

namespace tarvelrules_33_0 {

// The order of the steps matters: later ones look up what earlier ones stored. A duplicate path,
// or a parent container that is not defined, ends construction with std::invalid_argument.
MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartKopf& kopf, const MetaFeldDefinition* const* feldTabellen,
                                     const MetaRegelDefinition* const* regelTabellen,
                                     const MetaContainerDefinition* container)
    : eigenschaften_(KEYS_MetaDatenartVZApp),
      quelldatenart_(kopf.quelldatenart),
      zuordnungsSchluessel_(kopf.zuordnungsSchluessel),
      feldnamenEindeutig_(kopf.feldnamenEindeutig),
      vzDatum_(kopf.vzFuerDatumsErgaenzung, 1, 1) {
    // With anwendung "A", datenart "B", vzBasiert set, vz 2024 and qzVersion "3" the identity is
    // "A_B_2024_3"; without vzBasiert the appVersion takes the place of the year.
    identitaet_ = text(kopf.anwendung) + "_" + text(kopf.datenart) + "_" +
                  (kopf.vzBasiert ? toString(kopf.vz) : text(kopf.appVersion)) + "_" + text(kopf.qzVersion);
    baueContainer(container);
    // Set ahead of the other header values, so it is already there when baueFelder constructs
    // fields with a reference to this object.
    eigenschaften_.setWert(KEY_EncodingUTF8, kopf.encodingUTF8);
    baueFelder(feldTabellen);
    // Index fields can be resolved only now, since the containers were built before any field
    // existed. A path that matches no field gives a null index field, yet its last part still
    // enters usbIndexFeldNamen_.
    for (const IMetaContainer* top : topContainer_) {
        MetaContainer* c = topContainerNachName_.at(top->getName());
        const MetaFeld* feld = nullptr;
        if (!c->getUSBIndexFeldPfad().empty()) {
            const auto it = felderNachPfad_.find(c->getUSBIndexFeldPfad());
            feld = it == felderNachPfad_.end() ? nullptr : it->second.get();
            usbIndexFeldNamen_.push_back(getLetzterPfadteil(c->getUSBIndexFeldPfad()));
        }
        c->setUSBIndexFeld(feld);
    }
    baueRegeln(regelTabellen);
    // Both a null table and a null first entry mean an empty list; the sort tables below follow
    // the same pattern with a null name or null field as the end mark.
    for (const char* const* b = kopf.applikationsBedingungen; b != nullptr && *b != nullptr; ++b) {
        applikationsBedingungen_.insert(*b);
    }
    for (const MetaSortInfoDefinition* s = kopf.sortInfo; s != nullptr && s->name != nullptr; ++s) {
        // The entry is created even when no keys follow, so a name without sort keys is still
        // known. A name that occurs twice collects the keys of both records in table order.
        std::vector<std::pair<std::string, SortOrder_def>>& schluessel = sortInfo_[s->name];
        for (const MetaSortSchluesselDefinition* k = s->schluessel; k != nullptr && k->feld != nullptr; ++k) {
            schluessel.emplace_back(k->feld, static_cast<SortOrder_def>(k->ordnung));
        }
    }
    // Has to wait until fields and rules are attached, because the lists being published would
    // otherwise lack them.
    for (auto& [pfad, c] : containerNachPfad_) {
        c->veroeffentlicheListen();
    }
    // Mandatory fields have two sources: the flag in the record, handled in baueFelder, and the
    // number lists stored in the field, evaluated here. Each top name gets a
    // vordruckPflichtfelder_ entry, even if no field qualifies.
    for (const auto& [name, felder] : felderNachTopContainer_) {
        std::vector<const IMetaFeld*>& vordruck = vordruckPflichtfelder_[name];
        for (const IMetaFeld* feld : felder) {
            const MetaFeld& f = static_cast<const MetaFeld&>(*feld);
            if (!boost::any_cast<const std::vector<uint32_t>&>(f.getRohWert(MetaFeld::KEY_Pflichtfeld)).empty()) {
                pflichtfelder_.push_back(feld);
            }
            if (!boost::any_cast<const std::vector<uint32_t>&>(f.getRohWert(MetaFeld::KEY_VordruckPflichtfeld))
                     .empty()) {
                vordruck.push_back(feld);
            }
        }
    }
    // Hands over topContainer_, sortInfo_, applikationsBedingungen_ and hatIndexFelder_, so it
    // must follow the steps that fill them.
    speichereKopf(kopf);
    // The validation receives the addresses of members of this object. They have to stay in place
    // for as long as validierung_ is used.
    validierung_ =
        std::make_unique<MetaDataValidierungIntern>(*this, kopf.dezimaltrenner, &usbIndexFeldNamen_, kopf.vz, &vzDatum_,
                                                    quelldatenart_, &maxUSBNachName_, &maxZeileNachName_);
    berechneSchluessel();
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// Parents must precede their children in the table, since a parent is looked up among the
// containers read so far. The table ends at the first record with a null path.
void MetaDatenartVZApp::baueContainer(const MetaContainerDefinition* container) {
    for (const MetaContainerDefinition* d = container; d != nullptr && d->pfad != nullptr; ++d) {
        auto neu = std::make_unique<MetaContainer>(*d);
        // Taken before the move: the map becomes the owner, but the object keeps its address, so
        // this pointer stays usable.
        MetaContainer* c = neu.get();
        const std::string pfad = d->pfad;
        // A second record of a path would free a container that parents and lists still name.
        if (!containerNachPfad_.emplace(pfad, std::move(neu)).second) {
            throw std::invalid_argument("Container <" + pfad + "> mehrfach definiert");
        }
        const std::string eltern = getElternPfad(pfad);
        if (!eltern.empty()) {
            // The count test comes first because operator[] alone would insert an empty entry for
            // an unknown parent.
            MetaContainer* vater = containerNachPfad_.count(eltern) != 0 ? containerNachPfad_[eltern].get() : nullptr;
            if (vater == nullptr) {
                throw std::invalid_argument("Container <" + eltern + "> in Regelmenge nicht definiert");
            }
            vater->addContainer(c);
            c->setVaterContainer(vater, d->maxIndex);
        } else {
            topContainer_.push_back(c);
            // Top containers are filed under the last part of their path, and baueFelder looks
            // them up by the first part of a field's path. Both helpers must give the same
            // spelling or the field finds no top container.
            topContainerNachName_[getLetzterPfadteil(pfad)] = c;
            c->setUSBIndexFeldPfad(text(d->usbIndexFeldPfad));
            c->setVaterContainer(nullptr, d->maxIndex);
        }
        // One container with index fields is enough to set the flag for the whole data kind; it is
        // never reset here.
        if (!text(d->indexFelder).empty()) {
            hatIndexFelder_ = true;
        }
    }
}

// Fields may be spread over several tables. The outer list ends at a null table pointer, each
// table at a record with a null xpath.
void MetaDatenartVZApp::baueFelder(const MetaFeldDefinition* const* feldTabellen) {
    for (const MetaFeldDefinition* const* t = feldTabellen; t != nullptr && *t != nullptr; ++t) {
        for (const MetaFeldDefinition* d = *t; d->xpath != nullptr; ++d) {
            const std::string xpath = d->xpath;
            const std::string topName = getErsterPfadteil(xpath);
            const auto top = topContainerNachName_.find(topName);
            auto neu = std::make_unique<MetaFeld>(*this, *d);
            MetaFeld* feld = neu.get();
            // This refers to the string held inside the field. If emplace then fails, the field
            // may already be destroyed, which is why the error text uses xpath and not this name.
            const std::string& uniqueName =
                boost::any_cast<const std::string&>(feld->getWert(MetaFeld::KEY_UniqueName));
            if (!felderNachPfad_.emplace(xpath, std::move(neu)).second) {
                throw std::invalid_argument("Feld <" + xpath + "> mehrfach definiert");
            }
            // Only the path must be unique. When an internal number or a unique name occurs again,
            // the later record replaces the earlier one in these indexes.
            felderNachNummer_[d->interneFeldnummer] = feld;
            felderNachUniqueName_[uniqueName] = feld;
            formatDefinitionen_[uniqueName] = feld->getFormatDefinition();
            if (feldnamenEindeutig_) {
                pfadNachUniqueName_[uniqueName] = xpath;
            }
            felderNachTopContainer_[topName].push_back(feld);
            // The cast only lifts the const that the lookup adds; the container is owned by this
            // object as non-const. Unlike a rule, a field without an owning container is an error.
            MetaContainer* besitzer = const_cast<MetaContainer*>(findeContainer(getElternPfad(xpath)));
            if (besitzer == nullptr) {
                throw std::invalid_argument("Container <" + getElternPfad(xpath) + "> in Regelmenge nicht definiert");
            }
            besitzer->addFeld(feld);
            if (d->pflichtfeld) {
                pflichtfelder_.push_back(feld);
            }
            // The maximum indices depend on the containers above the field, so those must already
            // be linked to their parents.
            feld->berechneMaxIndices(*this);
            // The value -2 stands for "no maximum known": either the field has no top container,
            // or that container holds no value under KEY_MaxUSB.
            int32_t maxUSB = -2;
            if (top != topContainerNachName_.end()) {
                const boost::any& wert = top->second->getWert(MetaContainer::KEY_MaxUSB);
                if (!wert.empty()) {
                    maxUSB = boost::any_cast<int32_t>(wert);
                }
            }
            maxUSBNachName_[uniqueName] = maxUSB;
            maxZeileNachName_[uniqueName] = d->maxZeile;
        }
    }
}

// Rules are filed by path and by name. A repeated path throws, while a repeated name leaves the
// last rule in the name index.
void MetaDatenartVZApp::baueRegeln(const MetaRegelDefinition* const* regelTabellen) {
    for (const MetaRegelDefinition* const* t = regelTabellen; t != nullptr && *t != nullptr; ++t) {
        for (const MetaRegelDefinition* d = *t; d->pfadName != nullptr; ++d) {
            auto neu = std::make_unique<MetaRegel>(*this, *d);
            MetaRegel* regel = neu.get();
            const std::string pfad = d->pfadName;
            if (!regelnNachPfad_.emplace(pfad, std::move(neu)).second) {
                throw std::invalid_argument("Regel <" + pfad + "> mehrfach definiert");
            }
            regelnNachName_[regel->getName()] = regel;
            // A rule whose parent path is not a container is kept and can be found through
            // findeRegel, but no container lists it.
            if (MetaContainer* besitzer = const_cast<MetaContainer*>(findeContainer(getElternPfad(pfad)))) {
                besitzer->addRegel(regel);
            }
        }
    }
}

// Values that mean "not given" are not stored: vz 0, an empty appVersion and maxAnzahlUSB -1.
// Readers of these keys have to cope with an unset value.
void MetaDatenartVZApp::speichereKopf(const MetaDatenartKopf& kopf) {
    eigenschaften_.setWert(KEY_Datenart, text(kopf.datenart));
    eigenschaften_.setWert(KEY_LangName, text(kopf.langName));
    if (kopf.vz != 0) {
        eigenschaften_.setWert(KEY_VZ, toString(kopf.vz));
    }
    if (!text(kopf.appVersion).empty()) {
        eigenschaften_.setWert(KEY_AppVersion, text(kopf.appVersion));
    }
    eigenschaften_.setWert(KEY_VZFuerDatumsErgaenzung, vzDatum_);
    eigenschaften_.setWert(KEY_Anwendung, text(kopf.anwendung));
    eigenschaften_.setWert(KEY_Version, text(kopf.version));
    eigenschaften_.setWert(KEY_QZVersion, text(kopf.qzVersion));
    eigenschaften_.setWert(KEY_BranchUrsprung, text(kopf.branchUrsprung));
    eigenschaften_.setWert(KEY_Dezimaltrenner, kopf.dezimaltrenner);
    eigenschaften_.setWert(KEY_VZbasiert, kopf.vzBasiert);
    eigenschaften_.setWert(KEY_ContainerListe, topContainer_);
    eigenschaften_.setWert(KEY_ApplikationsBedingungen, applikationsBedingungen_);
    if (kopf.maxAnzahlUSB != -1) {
        eigenschaften_.setWert(KEY_MaxAnzahlUSB, kopf.maxAnzahlUSB);
    }
    eigenschaften_.setWert(KEY_QZServletname, text(kopf.qzServletname));
    eigenschaften_.setWert(KEY_QZHostname, text(kopf.qzHostname));
    eigenschaften_.setWert(KEY_Feldnamen_Eindeutig, kopf.feldnamenEindeutig);
    eigenschaften_.setWert(KEY_MitOberflaeche, kopf.mitOberflaeche);
    eigenschaften_.setWert(KEY_Teilgenerierung, kopf.teilgenerierung);
    eigenschaften_.setWert(KEY_Jahressteuer, kopf.jahressteuer);
    // The typed null pointer gives the entry its type before setXMLReader has run, so a cast to
    // IXMLReader* yields null instead of failing. The writer is treated the same way.
    eigenschaften_.setWert(KEY_XMLReader, static_cast<IXMLReader*>(nullptr));
    eigenschaften_.setWert(KEY_XMLWriter, static_cast<IXMLWriter*>(nullptr));
    eigenschaften_.setWert(KEY_SortInfo, sortInfo_);
    eigenschaften_.setWert(KEY_IndexFields, hatIndexFelder_);
}

// Starts from the full key set and removes what does not apply. A source data kind keeps
// everything; another kind loses two keys if zuordnungsSchluessel_ is set and all five if it is
// not.
void MetaDatenartVZApp::berechneSchluessel() {
    schluessel_ = KEYS_MetaDatenartVZApp;
    if (!quelldatenart_) {
        schluessel_.erase(KEY_ZuordnungReferenzierteQuellfelder);
        schluessel_.erase(KEY_ZuordnungBenoetigteZielFelder);
        if (!zuordnungsSchluessel_) {
            schluessel_.erase(KEY_QuellDatenarten);
            schluessel_.erase(KEY_ZielDatenart);
            schluessel_.erase(KEY_ZuordnungEinfuelldaten);
        }
    }
}

// Fills the keys that getLokalePflichtInfos reads. A second call replaces all four lists, so an
// empty argument clears its list.
void MetaDatenartVZApp::setLokalePflichtInfos(const std::vector<MetaLokalePflichtInfo>& additivPflichtfeld,
                                              const std::vector<MetaLokalePflichtInfo>& additivPflichtmenge,
                                              const std::vector<MetaLokalePflichtInfo>& vordruckPflichtfeld,
                                              const std::vector<MetaLokalePflichtInfo>& vordruckPflichtmenge) {
    eigenschaften_.setWert(KEY_AdditivPflichtfeld, additivPflichtfeld);
    eigenschaften_.setWert(KEY_AdditivPflichtmenge, additivPflichtmenge);
    eigenschaften_.setWert(KEY_VordruckPflichtfeld, vordruckPflichtfeld);
    eigenschaften_.setWert(KEY_VordruckPflichtmenge, vordruckPflichtmenge);
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<IXMLReader> reader) {
    // get() must run before the move, which leaves reader null. The entry also names the new
    // reader before the assignment frees the old one; pointers fetched earlier become invalid at
    // that point.
    eigenschaften_.setWert(KEY_XMLReader, reader.get());
    reader_ = std::move(reader);
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<IXMLWriter> writer) {
    eigenschaften_.setWert(KEY_XMLWriter, writer.get());
    writer_ = std::move(writer);
}

void MetaDatenartVZApp::setWertZuordnungen(const std::map<std::string, std::map<std::string, std::string>>& tabelle) {
    // Skips the copy if the caller passes in this object's own table.
    if (&tabelle != &wertZuordnungen_) {
        wertZuordnungen_ = tabelle;
    }
}

IMetaDataValidierung& MetaDatenartVZApp::getMetaDataValidierung() const { return *validierung_; }

// A leading slash selects the path index, anything else the unique names: "/A/B" is searched as a
// path, "B" as a name. An empty string goes to the name index, and a miss returns null.
const MetaFeld* MetaDatenartVZApp::findeFeld(const std::string& nameOderPfad) const {
    if (!nameOderPfad.empty() && nameOderPfad[0] == '/') {
        const auto it = felderNachPfad_.find(nameOderPfad);
        return it == felderNachPfad_.end() ? nullptr : it->second.get();
    }
    const auto it = felderNachUniqueName_.find(nameOderPfad);
    return it == felderNachUniqueName_.end() ? nullptr : it->second;
}

// pfadNachUniqueName_ is filled only if feldnamenEindeutig_ is set; without it each query falls
// through to the plain name index. A leading slash has no special meaning here, unlike in
// findeFeld.
const MetaFeld* MetaDatenartVZApp::findeFeldEindeutig(const std::string& uniqueName) const {
    const auto pfad = pfadNachUniqueName_.find(uniqueName);
    if (pfad != pfadNachUniqueName_.end()) {
        const auto it = felderNachPfad_.find(pfad->second);
        return it == felderNachPfad_.end() ? nullptr : it->second.get();
    }
    const auto it = felderNachUniqueName_.find(uniqueName);
    return it == felderNachUniqueName_.end() ? nullptr : it->second;
}

const MetaFeld* MetaDatenartVZApp::findeFeldNachNummer(int32_t interneFeldnummer) const {
    const auto it = felderNachNummer_.find(interneFeldnummer);
    return it == felderNachNummer_.end() ? nullptr : it->second;
}

const MetaContainer* MetaDatenartVZApp::findeContainer(const std::string& pfad) const {
    const auto it = containerNachPfad_.find(pfad);
    return it == containerNachPfad_.end() ? nullptr : it->second.get();
}

// The path is tried first, so a text that is both the path of one rule and the name of another
// finds the rule by path.
const MetaRegel* MetaDatenartVZApp::findeRegel(const std::string& pfadOderName) const {
    const auto pfad = regelnNachPfad_.find(pfadOderName);
    if (pfad != regelnNachPfad_.end()) {
        return pfad->second.get();
    }
    const auto name = regelnNachName_.find(pfadOderName);
    return name == regelnNachName_.end() ? nullptr : name->second;
}

const IFormatDefinition* MetaDatenartVZApp::findeFormatDefinition(const std::string& uniqueName) const {
    const auto it = formatDefinitionen_.find(uniqueName);
    return it == formatDefinitionen_.end() ? nullptr : it->second;
}

const std::vector<const IMetaFeld*>& MetaDatenartVZApp::getVordruckPflichtfelder(
    const std::string& containerName) const {
    // The method returns a reference, so an unknown name needs an empty list that outlives the
    // call.
    static const std::vector<const IMetaFeld*> keine;
    const auto it = vordruckPflichtfelder_.find(containerName);
    return it == vordruckPflichtfelder_.end() ? keine : it->second;
}

// The key has to be one whose value is a list of MetaLokalePflichtInfo; a value of another type
// makes the cast throw. An unset value gives the shared empty list.
const std::vector<MetaLokalePflichtInfo>& MetaDatenartVZApp::getLokalePflichtInfos(
    const std::string& schluessel) const {
    static const std::vector<MetaLokalePflichtInfo> keine;
    const boost::any& wert = eigenschaften_.getWert(schluessel);
    return wert.empty() ? keine : boost::any_cast<const std::vector<MetaLokalePflichtInfo>&>(wert);
}

// Paths come first, then unique names, then the names with a unique path. With feldnamenEindeutig_
// set a name appears in both name groups, so two fields with different names give six entries.
std::vector<std::string> MetaDatenartVZApp::getFeldSchluessel() const {
    std::vector<std::string> schluessel;
    schluessel.reserve(felderNachPfad_.size() + felderNachUniqueName_.size() + pfadNachUniqueName_.size());
    for (const auto& eintrag : felderNachPfad_) schluessel.push_back(eintrag.first);
    for (const auto& eintrag : felderNachUniqueName_) schluessel.push_back(eintrag.first);
    for (const auto& eintrag : pfadNachUniqueName_) schluessel.push_back(eintrag.first);
    return schluessel;
}

// The pairs copy the paths but only point to the containers, which stay owned by this object.
std::vector<std::pair<std::string, const MetaContainer*>> MetaDatenartVZApp::getContainerNachPfad() const {
    std::vector<std::pair<std::string, const MetaContainer*>> container;
    container.reserve(containerNachPfad_.size());
    for (const auto& [pfad, eintrag] : containerNachPfad_) container.emplace_back(pfad, eintrag.get());
    return container;
}

}  // namespace tarvelrules_33_0
