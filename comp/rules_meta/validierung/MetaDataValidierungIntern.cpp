#include "MetaDataValidierungIntern.h"

#include <algorithm>
#include <stdexcept>

#include "IFormatDefinition.h"
#include "MetaContainer.h"
#include "MetaDataValidierungUtil.h"
#include "MetaDatenartVZApp.h"
#include "MetaFeld.h"
#include "MetaRegel.h"

namespace tarvelrules_33_0 {

namespace {

const std::string& feldText(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<const std::string&>(entity.getWert(schluessel));
}

std::invalid_argument feldNichtDefiniert(const std::string& name) {
    return std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

} // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp& app, char dezimaltrenner,
                                                     const std::vector<std::string>* feldnamenListe, int32_t vzNummer,
                                                     const boost::gregorian::date* vzDatum, bool quelldatenartKennung,
                                                     const std::map<std::string, int32_t>* maxUSB,
                                                     const std::map<std::string, int32_t>* maxZeile)
    : app_(&app), dezimaltrenner_(dezimaltrenner), feldnamenListe_(feldnamenListe), vzNummer_(vzNummer),
      vzDatum_(vzDatum), quelldatenartKennung_(quelldatenartKennung), maxUSB_(maxUSB), maxZeile_(maxZeile) {}

void MetaDataValidierungIntern::setErlaubteZeichen(const ErlaubteZeichen& zeichen) {
    if (&zeichen != &erlaubteZeichen_) {
        erlaubteZeichen_ = zeichen;
    }
}

const std::string& MetaDataValidierungIntern::textWert(const std::string& schluessel) const {
    static const std::string leer;
    const boost::any& wert = app_->getWert(schluessel);
    return wert.empty() ? leer : boost::any_cast<const std::string&>(wert);
}

bool MetaDataValidierungIntern::flagWert(const std::string& schluessel) const {
    return boost::any_cast<bool>(app_->getWert(schluessel));
}

const std::string& MetaDataValidierungIntern::getAnwendung() const { return textWert(MetaDatenartVZApp::KEY_Anwendung); }
const std::string& MetaDataValidierungIntern::getDatenart() const { return textWert(MetaDatenartVZApp::KEY_Datenart); }
bool MetaDataValidierungIntern::isVZbasiert() const { return flagWert(MetaDatenartVZApp::KEY_VZbasiert); }
bool MetaDataValidierungIntern::isEncodingUTF8() const { return flagWert(MetaDatenartVZApp::KEY_EncodingUTF8); }
const std::string& MetaDataValidierungIntern::getVZ() const { return textWert(MetaDatenartVZApp::KEY_VZ); }
const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return textWert(MetaDatenartVZApp::KEY_AppVersion);
}
const std::string& MetaDataValidierungIntern::getVersion() const { return textWert(MetaDatenartVZApp::KEY_Version); }
bool MetaDataValidierungIntern::isFeldnamenEindeutig() const {
    return flagWert(MetaDatenartVZApp::KEY_Feldnamen_Eindeutig);
}
bool MetaDataValidierungIntern::hatIndexFelder() const { return flagWert(MetaDatenartVZApp::KEY_IndexFields); }

const SortInfoMap& MetaDataValidierungIntern::getSortInfo() const {
    return boost::any_cast<const SortInfoMap&>(app_->getWert(MetaDatenartVZApp::KEY_SortInfo));
}

int32_t MetaDataValidierungIntern::getVZJahr() const { return isVZbasiert() ? vzNummer_ : 2000; }

const MetaFeld& MetaDataValidierungIntern::feldStreng(const std::string& uniqueName) const {
    const MetaFeld* feld = app_->findeFeldEindeutig(uniqueName);
    if (feld == nullptr) {
        throw feldNichtDefiniert(uniqueName);
    }
    return *feld;
}

const MetaContainer& MetaDataValidierungIntern::containerStreng(const std::string& pfad) const {
    const MetaContainer* container = app_->findeContainer(pfad);
    if (container == nullptr) {
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    }
    return *container;
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    if (const MetaFeld* feld = app_->findeFeldEindeutig(name)) {
        return feldText(*feld, MetaFeld::KEY_PfadName);
    }
    return feldText(containerStreng(name), MetaContainer::KEY_PfadName);
}

const std::string& MetaDataValidierungIntern::getEindeutigerName(const std::string& name) const {
    if (const MetaFeld* feld = app_->findeFeld(name)) {
        return feldText(*feld, MetaFeld::KEY_UniqueName);
    }
    if (existiertMetaContainer(name)) {
        return name;
    }
    throw feldNichtDefiniert(name);
}

bool MetaDataValidierungIntern::existiertMetaFeld(const std::string& name) const {
    return app_->findeFeld(name) != nullptr;
}

bool MetaDataValidierungIntern::existiertMetaContainer(const std::string& pfad) const {
    return app_->findeContainer(pfad) != nullptr;
}

bool MetaDataValidierungIntern::existiertEindeutigesFeld(const std::string& uniqueName) const {
    return app_->findeFeldEindeutig(uniqueName) != nullptr;
}

const std::vector<int32_t>& MetaDataValidierungIntern::getMaxIndices(const std::string& feldName) const {
    return boost::any_cast<const std::vector<int32_t>&>(feldStreng(feldName).getWert(MetaFeld::KEY_MaxIndices));
}

const std::vector<int32_t>& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& pfad) const {
    return boost::any_cast<const std::vector<int32_t>&>(containerStreng(pfad).getWert(MetaContainer::KEY_MaxIndices));
}

int32_t MetaDataValidierungIntern::getValidierung(const std::string& feldName) const {
    return boost::any_cast<int32_t>(feldStreng(feldName).getWert(MetaFeld::KEY_Validierung));
}

const std::vector<const IMetaFeld*>& MetaDataValidierungIntern::getIndexFelder(const std::string& pfad) const {
    return containerStreng(pfad).getIndexFelder();
}

bool MetaDataValidierungIntern::istIndexFeld(const std::string& feldName) const {
    const MetaFeld* feld = app_->findeFeldEindeutig(feldName);
    if (feld == nullptr) {
        return false;
    }
    const std::vector<const IMetaFeld*>& indexFelder = getIndexFelder(getElternPfad(getPfadName(feldName)));
    return std::find(indexFelder.begin(), indexFelder.end(), feld) != indexFelder.end();
}

const RtInternalIdentifierZeigerMenge& MetaDataValidierungIntern::getReferenzierteFelder(const std::string& regel) const {
    const MetaRegel* gefunden = app_->findeRegel(regel);
    if (gefunden == nullptr) {
        return leereIdentifierMenge_;
    }
    return boost::any_cast<const RtInternalIdentifierZeigerMenge&>(
        gefunden->getWert(MetaRegel::KEY_ReferenzierteFeldIdentifierIntern));
}

int32_t MetaDataValidierungIntern::getMaxUSB(const std::string& uniqueName) const {
    const auto it = maxUSB_->find(uniqueName);
    return it == maxUSB_->end() ? -2 : it->second;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    return app_->findeFormatDefinition(uniqueName);
}

int32_t MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    const auto it = maxZeile_->find(uniqueName);
    return it == maxZeile_->end() ? 0 : it->second;
}

bool istZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    return format != nullptr && format->getTyp() == FORMAT_ZAHL;
}

bool istTransientField(const IMetaFeld& feld) {
    return boost::any_cast<bool>(feld.getWert(MetaFeld::KEY_TransientField));
}

} // namespace tarvelrules_33_0
