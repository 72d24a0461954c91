/*
 * Completes the embedded application in steps: the form's tables come first, then writer and
 * reader are bound to it, then the four lists built for it are handed over together, and the
 * allowed characters go into its validation view last. getInstance shares one such object, whereas
 * getProperty reads the constants of datenartKopf and does not trigger that construction.
 */
#include "Meta_quba_pemox_2016.h"

#include <memory>
#include <stdexcept>

#include "DatenartKopf.h"
#include "FormularTabellen.h"
#include "LokalePflichtListen.h"
#include "SXMLReader_quba_pemox_2016.h"
#include "SXMLWriter_quba_pemox_2016.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/RtStringUtil.h"

namespace quba_pemox_2016 {

const tarvelrules_33_0::IMetaDatenartVZApp& Meta_quba_pemox_2016::getInstance() {
    static const Meta_quba_pemox_2016 instanz;
    return instanz;
}

// Writer and reader are bound to app_, not to the object around it, so a copied object would be
// left with a pair that still refers to the source's application.
Meta_quba_pemox_2016::Meta_quba_pemox_2016() : app_(datenartKopf, feldTabellen, regelTabellen, containerDefinitionen) {
    app_.setXMLWriter(std::make_unique<SXMLWriter_quba_pemox_2016>(app_));
    app_.setXMLReader(std::make_unique<SXMLReader_quba_pemox_2016>(app_));
    const PflichtListe& vordruckPflichtmenge = vordruckPflichtmengeListe(app_);
    const PflichtListe& vordruckPflichtfeld = initVordruckPflichtfeldListe(app_);
    const PflichtListe& additivPflichtmenge = additivPflichtmengeListe(app_);
    const PflichtListe& additivPflichtfeld = additivPflichtfeldListe(app_);
    // The four arguments have the same type, so a swap would compile and file a list under the
    // wrong kind. The order here is field before quantity and additive before form sheet, the
    // reverse of the order in which the lists are built above.
    app_.setLokalePflichtInfos(additivPflichtfeld, additivPflichtmenge, vordruckPflichtfeld, vordruckPflichtmenge);
    app_.getMetaDataValidierung().setErlaubteZeichen(erlaubteZeichen());
}

boost::any Meta_quba_pemox_2016::getProperty(const std::string& schluessel) {
    const tarvelrules_33_0::MetaDatenartKopf& k = datenartKopf;
    if (schluessel == "Datenart") return std::string(k.datenart);
    if (schluessel == "LangName") return std::string(k.langName);
    // An empty constant becomes an empty any here, while the other text properties return an empty
    // std::string.
    if (schluessel == "AppVersion") return *k.appVersion == '\0' ? boost::any() : boost::any(std::string(k.appVersion));
    if (schluessel == "Version") return std::string(k.version);
    if (schluessel == "Anwendung") return std::string(k.anwendung);
    if (schluessel == "BranchUrsprung") return std::string(k.branchUrsprung);
    if (schluessel == "QZVersion") return std::string(k.qzVersion);
    if (schluessel == "Dezimaltrenner") return k.dezimaltrenner;
    if (schluessel == "VZbasiert") return k.vzBasiert;
    // -1 means no value and gives an empty any.
    if (schluessel == "MaxAnzahlUSB") return k.maxAnzahlUSB == -1 ? boost::any() : boost::any(k.maxAnzahlUSB);
    if (schluessel == "QZServletname") return std::string(k.qzServletname);
    if (schluessel == "QZHostname") return std::string(k.qzHostname);
    if (schluessel == "Feldnamen_Eindeutig") return k.feldnamenEindeutig;
    if (schluessel == "MitOberflaeche") return k.mitOberflaeche;
    if (schluessel == "Teilgenerierung") return k.teilgenerierung;
    if (schluessel == "Jahressteuer") return k.jahressteuer;
    if (schluessel == "VZ") return tarvelrules_33_0::toString(k.vz);
    // \374 is the single Latin-1 byte for the umlaut, so callers comparing the text need the same
    // byte, not UTF-8.
    throw std::runtime_error("Der Schl\374ssel wird nicht unterst\374tzt!");
}

}  // namespace quba_pemox_2016
