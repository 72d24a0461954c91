/*
 * Answers questions about an application's fields, containers, formats and limits from lookup
 * tables that are filled once during construction. The constructor reads the flags, baueTabellen
 * indexes containers, fields, formats and limits, and baueAuskunft finally condenses the single
 * answers into one record per field name or path. The getters then use the tables and go back to
 * the metadata where a value was not cached. The tables point into the metadata instead of copying
 * it, so the application view must outlive this object and keep its entries in place.
 */
#include "validierung/MetaDataValidierungIntern.h"

#include <algorithm>
#include <stdexcept>

#include "beschreibung/MetaContainer.h"
#include "beschreibung/MetaFeld.h"
#include "beschreibung/MetaRegel.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_checks/FormatDefinitionString.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_meta/IMetaAppSicht.h"

namespace tarvelrules_33_0 {

namespace {

// The reference points into the entity's own value and lives only as long as that does. A value of
// another type throws boost::bad_any_cast.
const std::string& feldText(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<const std::string&>(entity.getWert(schluessel));
}

// Returns the exception instead of throwing it, so the throw stays visible at the caller as the
// end of that path.
std::invalid_argument feldNichtDefiniert(const std::string& name) {
    return std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

}  // namespace

// The application is held by address, not copied. The entries of maxUSB and maxZeile go into
// tables of this object, and either pointer may be null.
MetaDataValidierungIntern::MetaDataValidierungIntern(const IMetaAppSicht& app, char dezimaltrenner,
                                                     const std::vector<std::string>* feldnamenListe, int32_t vzNummer,
                                                     const boost::gregorian::date* vzDatum, bool quelldatenartKennung,
                                                     const std::map<std::string, int32_t>* maxUSB,
                                                     const std::map<std::string, int32_t>* maxZeile)
    : app_(&app),
      dezimaltrenner_(dezimaltrenner),
      feldnamenListe_(feldnamenListe),
      vzNummer_(vzNummer),
      vzDatum_(vzDatum),
      quelldatenartKennung_(quelldatenartKennung),
      maxUSB_(maxUSB),
      maxZeile_(maxZeile) {
    // These three flags are answered from the copies later on, while isVZbasiert asks the
    // application on each call.
    feldnamenEindeutig_ = flagWert(IMetaAppSicht::KEY_Feldnamen_Eindeutig);
    hatIndexFelder_ = flagWert(IMetaAppSicht::KEY_IndexFields);
    encodingUTF8_ = flagWert(IMetaAppSicht::KEY_EncodingUTF8);
    // Has to come last, since it works with app_, maxUSB_ and maxZeile_.
    baueTabellen();
}

// Gives one shared record per field object, however many keys lead to it; datenJeFeld_ remembers
// the ones already built. A null field gives null, which the caller takes as "no entry".
const MetaDataValidierungIntern::FeldDaten* MetaDataValidierungIntern::feldDaten(const MetaFeld* feld) {
    if (feld == nullptr) {
        return nullptr;
    }
    const auto vorhanden = datenJeFeld_.find(feld);
    if (vorhanden != datenJeFeld_.end()) {
        return vorhanden->second;
    }
    // The pointer form of any_cast gives null for a value of another type instead of throwing.
    // Building the tables therefore survives such a field, and the error appears only when a
    // getter is asked for the value and falls back to the metadata.
    const std::string* uniqueName = boost::any_cast<std::string>(&feld->getWert(MetaFeld::KEY_UniqueName));
    const std::string* pfadName = boost::any_cast<std::string>(&feld->getWert(MetaFeld::KEY_PfadName));
    const auto* maxIndices = boost::any_cast<std::vector<int32_t>>(&feld->getWert(MetaFeld::KEY_MaxIndices));
    // Three states: 1 is an index field, 0 is not, and -1 is undecided.
    int32_t indexFeld = -1;
    if (pfadName != nullptr) {
        try {
            // Looks up the parent container in container_, so the containers must be in their
            // table before the first field arrives here.
            indexFeld = istIndexFeldBerechnet(*feld, *pfadName) ? 1 : 0;
        } catch (const std::exception&) {
            indexFeld = -1;  // asked again each time, so that the question fails as before
        }
    }
    // Pointers to this element go into datenJeFeld_ and both field tables, so feldDaten_ must be a
    // container whose push_back leaves earlier elements where they are; a std::vector would not
    // do.
    feldDaten_.push_back(FeldDaten{feld, uniqueName, pfadName, maxIndices, indexFeld});
    const FeldDaten* daten = &feldDaten_.back();
    datenJeFeld_.emplace(feld, daten);
    return daten;
}

void MetaDataValidierungIntern::baueTabellen() {
    const IMetaAppSicht& app = *app_;
    // Containers come before the fields because feldDaten needs them to decide about index fields.
    for (const auto& [pfad, container] : app.getContainerNachPfad()) {
        container_.emplace(
            pfad,
            ContainerDaten{container, boost::any_cast<std::string>(&container->getWert(MetaContainer::KEY_PfadName))});
    }
    // Every key of the application's field maps, with what its lookups answer for it; any
    // other name finds nothing there either.
    auto eintragen = [&](const std::string& schluessel) {
        // The same key can have different answers in the two lookups, so each has its own table. A
        // key without a field gets no entry, and a missing entry later means that the field does
        // not exist.
        if (const FeldDaten* daten = feldDaten(app.findeFeld(schluessel))) {
            felder_.emplace(schluessel, daten);
        }
        if (const FeldDaten* daten = feldDaten(app.findeFeldEindeutig(schluessel))) {
            felderEindeutig_.emplace(schluessel, daten);
        }
    };
    for (const std::string& schluessel : app.getFeldSchluessel()) eintragen(schluessel);
    const std::map<std::string, const IFormatDefinition*>& formate = app.getFormatDefinitionen();
    // Only the pointers are copied; the format objects stay with their owner.
    formate_.insert(formate.begin(), formate.end());
    // With a null map the table stays empty, and getMaxUSB answers -2 for every name, just as
    // getMaxZeile answers 0.
    if (maxUSB_ != nullptr) maxUSBHash_.insert(maxUSB_->begin(), maxUSB_->end());
    if (maxZeile_ != nullptr) maxZeileHash_.insert(maxZeile_->begin(), maxZeile_->end());
    // Must follow all the fills above, since it collects its records through the getters that read
    // those tables.
    baueAuskunft();
}

// Works in two passes: the first gathers the answers for each key and the unique names, the second
// sets the ranks, which can be known only once all names are sorted.
void MetaDataValidierungIntern::baueAuskunft() {
    std::vector<RtInternalIdentifier> namen;  // the unique names, to rank them
    for (const auto& eintrag : felder_) {
        const std::string& name = eintrag.first;
        try {
            // The record keeps the address of this text. It belongs to the field's metadata, not
            // to a local copy, and so stays valid after the loop.
            const std::string& eindeutig = getEindeutigerName(name);
            const IFormatDefinition* format = getFormatDefinition(eindeutig);
            // A null format passes through dynamic_cast as null, so fields without a format, or
            // with one that is no text format, end up with false in the record.
            const auto* text = dynamic_cast<const FormatDefinitionString*>(format);
            auskunft_.emplace(
                name, FeldAuskunft{&eindeutig, &getPfadName(eindeutig), &getMaxIndices(eindeutig), format,
                                   getMaxUSB(eindeutig), existiertEindeutigesFeld(eindeutig), istIndexFeld(eindeutig),
                                   text != nullptr && text->isNoValueValidation(), -1});
            // Placed after the calls that can throw, so a name without a record does not take part
            // in the ranking.
            namen.emplace_back(eindeutig, std::vector<int32_t>(), 0);
        } catch (const std::exception&) {
            // no entry: the run asks the single questions
        }
    }
    std::sort(namen.begin(), namen.end());
    for (auto& [name, auskunft] : auskunft_) {
        const RtInternalIdentifier gesucht(*auskunft.eindeutigerName, std::vector<int32_t>(), 0);
        // A name and a path of the same field put its unique name into the list twice. lower_bound
        // finds the first of equal names, so both keys get the same rank: for A, A, B the ranks
        // are 0, 0 and 2. Ranks therefore give an order and may have gaps. The search relies on
        // the list being sorted by the same comparison.
        const auto erster = std::lower_bound(namen.begin(), namen.end(), gesucht);
        auskunft.rang = static_cast<int32_t>(erster - namen.begin());
    }
}

// Null means that there is no record, either because the name is unknown or because one of its
// answers threw; the caller then has to ask the single getters.
const FeldAuskunft* MetaDataValidierungIntern::getFeldAuskunft(const std::string& nameOderPfad) const {
    const auto it = auskunft_.find(nameOderPfad);
    return it == auskunft_.end() ? nullptr : &it->second;
}

// Accepts a name or a path, unlike findeFeldEindeutig, which searches the table of the unique
// lookup.
const MetaDataValidierungIntern::FeldDaten* MetaDataValidierungIntern::findeFeld(
    const std::string& nameOderPfad) const {
    const auto it = felder_.find(nameOderPfad);
    return it == felder_.end() ? nullptr : it->second;
}

const MetaDataValidierungIntern::FeldDaten* MetaDataValidierungIntern::findeFeldEindeutig(
    const std::string& uniqueName) const {
    const auto it = felderEindeutig_.find(uniqueName);
    return it == felderEindeutig_.end() ? nullptr : it->second;
}

const MetaDataValidierungIntern::ContainerDaten* MetaDataValidierungIntern::findeContainer(
    const std::string& pfad) const {
    const auto it = container_.find(pfad);
    return it == container_.end() ? nullptr : &it->second;
}

void MetaDataValidierungIntern::setErlaubteZeichen(const ErlaubteZeichen& zeichen) {
    // The characters are copied; passing the object's own set is recognised and skipped.
    if (&zeichen != &erlaubteZeichen_) {
        erlaubteZeichen_ = zeichen;
    }
}

// An empty value counts as empty text. The static string gives the returned reference something
// lasting to point to.
const std::string& MetaDataValidierungIntern::textWert(const std::string& schluessel) const {
    static const std::string leer;
    const boost::any& wert = app_->getWert(schluessel);
    return wert.empty() ? leer : boost::any_cast<const std::string&>(wert);
}

// Stricter than textWert: an empty value throws boost::bad_any_cast, and for the three flags read
// in the constructor that ends the construction.
bool MetaDataValidierungIntern::flagWert(const std::string& schluessel) const {
    return boost::any_cast<bool>(app_->getWert(schluessel));
}

const std::string& MetaDataValidierungIntern::getAnwendung() const { return textWert(IMetaAppSicht::KEY_Anwendung); }
const std::string& MetaDataValidierungIntern::getDatenart() const { return textWert(IMetaAppSicht::KEY_Datenart); }
bool MetaDataValidierungIntern::isVZbasiert() const { return flagWert(IMetaAppSicht::KEY_VZbasiert); }
bool MetaDataValidierungIntern::isEncodingUTF8() const { return encodingUTF8_; }
const std::string& MetaDataValidierungIntern::getVZ() const { return textWert(IMetaAppSicht::KEY_VZ); }
const std::string& MetaDataValidierungIntern::getAppVersion() const { return textWert(IMetaAppSicht::KEY_AppVersion); }
const std::string& MetaDataValidierungIntern::getVersion() const { return textWert(IMetaAppSicht::KEY_Version); }
bool MetaDataValidierungIntern::isFeldnamenEindeutig() const { return feldnamenEindeutig_; }
bool MetaDataValidierungIntern::hatIndexFelder() const { return hatIndexFelder_; }

const SortInfoMap& MetaDataValidierungIntern::getSortInfo() const {
    return boost::any_cast<const SortInfoMap&>(app_->getWert(IMetaAppSicht::KEY_SortInfo));
}

// Applications that are not VZ-based get the fixed year 2000, whatever number was passed in.
int32_t MetaDataValidierungIntern::getVZJahr() const { return isVZbasiert() ? vzNummer_ : 2000; }

// The strict counterpart of findeFeldEindeutig for getters that return references and have no way
// to say "not found".
const MetaDataValidierungIntern::FeldDaten& MetaDataValidierungIntern::feldStreng(const std::string& uniqueName) const {
    const FeldDaten* feld = findeFeldEindeutig(uniqueName);
    if (feld == nullptr) {
        throw feldNichtDefiniert(uniqueName);
    }
    return *feld;
}

const MetaContainer& MetaDataValidierungIntern::containerStreng(const std::string& pfad) const {
    const ContainerDaten* container = findeContainer(pfad);
    if (container == nullptr) {
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    }
    return *container->container;
}

// Fields are searched before containers, so a field wins if both have the same name. A name that
// is neither fails in containerStreng, so the message speaks of a container.
const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    if (const FeldDaten* feld = findeFeldEindeutig(name)) {
        return feld->pfadName != nullptr ? *feld->pfadName : feldText(*feld->feld, MetaFeld::KEY_PfadName);
    }
    const ContainerDaten* container = findeContainer(name);
    if (container != nullptr && container->pfadName != nullptr) {
        return *container->pfadName;
    }
    return feldText(containerStreng(name), MetaContainer::KEY_PfadName);
}

const std::string& MetaDataValidierungIntern::getEindeutigerName(const std::string& name) const {
    if (const FeldDaten* feld = findeFeld(name)) {
        return feld->uniqueName != nullptr ? *feld->uniqueName : feldText(*feld->feld, MetaFeld::KEY_UniqueName);
    }
    // A container path is its own unique name. The result is then the argument itself, so the
    // caller's string must live as long as the returned reference is used.
    if (existiertMetaContainer(name)) {
        return name;
    }
    throw feldNichtDefiniert(name);
}

bool MetaDataValidierungIntern::existiertMetaFeld(const std::string& name) const { return findeFeld(name) != nullptr; }

bool MetaDataValidierungIntern::existiertMetaContainer(const std::string& pfad) const {
    return findeContainer(pfad) != nullptr;
}

// Knows unique names only; existiertMetaFeld also finds a field by its path.
bool MetaDataValidierungIntern::existiertEindeutigesFeld(const std::string& uniqueName) const {
    return findeFeldEindeutig(uniqueName) != nullptr;
}

const std::vector<int32_t>& MetaDataValidierungIntern::getMaxIndices(const std::string& feldName) const {
    const FeldDaten& feld = feldStreng(feldName);
    if (feld.maxIndices != nullptr) {
        return *feld.maxIndices;
    }
    // Reached when the cached value had another type, so the cast reports that as
    // boost::bad_any_cast.
    return boost::any_cast<const std::vector<int32_t>&>(feld.feld->getWert(MetaFeld::KEY_MaxIndices));
}

// Not cached, unlike the indices of fields: each call reads the container's metadata.
const std::vector<int32_t>& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& pfad) const {
    return boost::any_cast<const std::vector<int32_t>&>(containerStreng(pfad).getWert(MetaContainer::KEY_MaxIndices));
}

int32_t MetaDataValidierungIntern::getValidierung(const std::string& feldName) const {
    return boost::any_cast<int32_t>(feldStreng(feldName).feld->getWert(MetaFeld::KEY_Validierung));
}

const std::vector<const IMetaFeld*>& MetaDataValidierungIntern::getIndexFelder(const std::string& pfad) const {
    return containerStreng(pfad).getIndexFelder();
}

// Compares addresses, so only the very same field object counts and not one of equal name. An
// undefined parent container throws std::invalid_argument.
bool MetaDataValidierungIntern::istIndexFeldBerechnet(const MetaFeld& feld, const std::string& pfadName) const {
    const std::vector<const IMetaFeld*>& indexFelder = getIndexFelder(getElternPfad(pfadName));
    return std::find(indexFelder.begin(), indexFelder.end(), &feld) != indexFelder.end();
}

bool MetaDataValidierungIntern::istIndexFeld(const std::string& feldName) const {
    const FeldDaten* feld = findeFeldEindeutig(feldName);
    // An unknown name is simply no index field, whereas getMaxIndices throws for it.
    if (feld == nullptr) {
        return false;
    }
    if (feld->istIndexFeld >= 0) {
        return feld->istIndexFeld == 1;
    }
    // Only undecided fields come here; the question is computed afresh and throws again if the
    // parent container is missing.
    return istIndexFeldBerechnet(*feld->feld, getPfadName(feldName));
}

const RtInternalIdentifierZeigerMenge& MetaDataValidierungIntern::getReferenzierteFelder(
    const std::string& regel) const {
    const MetaRegel* gefunden = app_->findeRegel(regel);
    // An unknown rule refers to no fields. The empty set is a member, so the returned reference
    // stays valid.
    if (gefunden == nullptr) {
        return leereIdentifierMenge_;
    }
    return boost::any_cast<const RtInternalIdentifierZeigerMenge&>(
        gefunden->getWert(MetaRegel::KEY_ReferenzierteFeldIdentifierIntern));
}

// -2 reports that no limit was given for the name, while getMaxZeile uses 0 for that.
int32_t MetaDataValidierungIntern::getMaxUSB(const std::string& uniqueName) const {
    const auto it = maxUSBHash_.find(uniqueName);
    return it == maxUSBHash_.end() ? -2 : it->second;
}

// Null is a regular answer for a field without a format, and callers must check for it as
// istZahlFeld does.
const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    const auto it = formate_.find(uniqueName);
    return it == formate_.end() ? nullptr : it->second;
}

int32_t MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    const auto it = maxZeileHash_.find(uniqueName);
    return it == maxZeileHash_.end() ? 0 : it->second;
}

bool istZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    return format != nullptr && format->getTyp() == FORMAT_ZAHL;
}

// The property must be present as a bool; another type or an empty value throws
// boost::bad_any_cast.
bool istTransientField(const IMetaFeld& feld) {
    return boost::any_cast<bool>(feld.getWert(MetaFeld::KEY_TransientField));
}

}  // namespace tarvelrules_33_0
