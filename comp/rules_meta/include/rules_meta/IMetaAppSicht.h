// IMetaAppSicht: the meta data application as its own parts see it. The fields, containers and
// rules it builds, the local mandatory-field rules, the validation view and the value takeover
// look up fields and containers, read the form's properties and the mandatory-field lists
// through it; MetaDatenartVZApp implements it. It also holds the application's key constants.
//
// Every pointer and reference it hands out belongs to the application and stays valid as long
// as the application lives. Read-only once the application is built; reads from several threads
// are safe.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules_meta/IMetaDatenartVZApp.h"

namespace tarvelrules_33_0 {

class IFormatDefinition;
class IMetaDataValidierung;
class IMetaFeld;
class MetaContainer;
class MetaFeld;
class MetaLokalePflichtInfo;
class MetaRegel;

class IMetaAppSicht : public IMetaDatenartVZApp {
public:
    static const std::string KEY_Datenart;
    static const std::string KEY_LangName;
    static const std::string KEY_VZ;
    static const std::string KEY_AppVersion;
    static const std::string KEY_VZFuerDatumsErgaenzung;  // boost::gregorian::date
    static const std::string KEY_Anwendung;
    static const std::string KEY_Version;
    static const std::string KEY_QZVersion;
    static const std::string KEY_BranchUrsprung;
    static const std::string KEY_Dezimaltrenner;           // char
    static const std::string KEY_VZbasiert;                // bool
    static const std::string KEY_MetaContainer;            // parameter key: const IMetaContainer*
    static const std::string KEY_ContainerListe;           // std::vector<const IMetaContainer*>
    static const std::string KEY_ApplikationsBedingungen;  // std::set<std::string>
    static const std::string KEY_MetaFeld;                 // parameter key: const IMetaFeld*
    static const std::string KEY_MetaFeldUnique;           // "MetaFeldEindeutig", parameter key
    static const std::string KEY_MetaRegel;                // parameter key: const IMetaRegel*
    static const std::string KEY_MaxAnzahlUSB;             // int32_t, no value for -1
    static const std::string KEY_QZServletname;
    static const std::string KEY_QZHostname;
    static const std::string KEY_Feldnamen_Eindeutig;  // bool
    static const std::string KEY_MitOberflaeche;       // bool
    static const std::string KEY_Teilgenerierung;      // bool
    static const std::string KEY_AdditivPflichtfeld;   // std::vector<MetaLokalePflichtInfo>
    static const std::string KEY_AdditivPflichtmenge;
    static const std::string KEY_VordruckPflichtfeld;
    static const std::string KEY_VordruckPflichtmenge;
    static const std::string KEY_PflichtFelder;          // parameter key: IdentifierPtrSet
    static const std::string KEY_PflichtmengenPruefung;  // parameter key: bool
    static const std::string KEY_Jahressteuer;           // bool
    static const std::string KEY_ZuordnungReferenzierteQuellfelder;
    static const std::string KEY_QuellDatenarten;
    static const std::string KEY_ZielDatenart;
    static const std::string KEY_ZuordnungEinfuelldaten;
    static const std::string KEY_ZuordnungBenoetigteZielFelder;
    static const std::string KEY_EinfuelldatenAusVorjahr;        // parameter key
    static const std::string KEY_DatenuebernahmeInnerhalbVonVZ;  // parameter key
    static const std::string KEY_XMLReader;                      // IXMLReader*
    static const std::string KEY_XMLWriter;                      // IXMLWriter*
    static const std::string KEY_SortedData;                     // parameter key: IDaten*
    static const std::string KEY_SortInfo;                       // SortInfoMap
    static const std::string KEY_IndexFields;                    // bool
    static const std::string KEY_EncodingUTF8;                   // bool

    ~IMetaAppSicht() override = default;

    // The owned view of the validation run.
    virtual IMetaDataValidierung& getMetaDataValidierung() const = 0;

    // Null when nothing is found. A name beginning with '/' is a path, any other a unique name.
    virtual const MetaFeld* findeFeld(const std::string& nameOderPfad) const = 0;
    // Through the paths by unique name when the names are unique.
    virtual const MetaFeld* findeFeldEindeutig(const std::string& uniqueName) const = 0;
    virtual const MetaFeld* findeFeldNachNummer(int32_t interneFeldnummer) const = 0;
    virtual const MetaContainer* findeContainer(const std::string& pfad) const = 0;
    // By path, then by name.
    virtual const MetaRegel* findeRegel(const std::string& pfadOderName) const = 0;
    virtual const std::map<std::string, std::map<std::string, std::string>>& getWertZuordnungen() const = 0;

    // Read by the local mandatory-field rules.
    virtual const std::vector<const IMetaFeld*>& getPflichtfelder() const = 0;
    // The fields of the top-level container with a non-empty "VordruckPflichtfeld" list.
    virtual const std::vector<const IMetaFeld*>& getVordruckPflichtfelder(const std::string& containerName) const = 0;
    virtual const std::vector<MetaLokalePflichtInfo>& getLokalePflichtInfos(const std::string& schluessel) const = 0;

    // Read once by the validation view to build its lookups: every key of the field maps (by
    // path, by unique name, the paths by unique name, in this order), the containers by path and
    // the format definitions by unique name.
    virtual std::vector<std::string> getFeldSchluessel() const = 0;
    virtual std::vector<std::pair<std::string, const MetaContainer*>> getContainerNachPfad() const = 0;
    virtual const std::map<std::string, const IFormatDefinition*>& getFormatDefinitionen() const = 0;
};

}  // namespace tarvelrules_33_0
