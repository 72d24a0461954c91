// MetaDatenartVZApp: the meta data of one data kind in one assessment period, built once from
// the generated form tables: the form's properties, containers, fields and rules, the local
// mandatory-field rules, the payload reader and writer, and the key-based lookups that every
// other part of the system runs against them. The rules runtime uses the narrower view
// getMetaDataValidierung(), which the application creates at the end of its construction.
//
// Ownership: owns every container, field and rule it hands out as a pointer, the stored reader
// and writer and the validation view; all stay valid as long as the application lives.
// Threading: built once (under the caller's one-time initialisation), completed by the form's
// meta object (reader, writer, local mandatory-field rules, allowed characters) and read-only
// from then on; reads from several threads are safe.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules_base/SortOrderDef.h"
#include "rules_meta/IMetaAppSicht.h"
#include "rules_meta/MetaEntity.h"

namespace tarvelrules_33_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaDataValidierung;
class IMetaFeld;
class IMetaRegel;
class IQuellDatenart;
class ISorterFabrik;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;
class MetaLokalePflichtInfo;
class MetaRegel;
struct MetaApplikationsDefinition;
struct MetaContainerDefinition;
struct MetaDatenartKopf;
struct MetaFeldDefinition;
struct MetaRegelDefinition;

class MetaDatenartVZApp : public IMetaAppSicht {
public:
    // Builds the meta data from the header, the null-terminated lists of field tables and of
    // rule tables (either may be null) and the container table. Throws for a header date year
    // outside 1400..9999 and what the format factory throws for a faulty descriptor.
    MetaDatenartVZApp(const MetaDatenartKopf& kopf, const MetaFeldDefinition* const* feldTabellen,
                      const MetaRegelDefinition* const* regelTabellen, const MetaContainerDefinition* container);
    // Builds the meta data of a source data kind of the field mapping from its application record
    // and its field tables (no containers, rules or local mandatory-field rules). The target
    // meta data and the source data kind object are not owned and must outlive the application.
    // Throws what the format factory throws for a faulty descriptor.
    MetaDatenartVZApp(const MetaApplikationsDefinition& definition, const IMetaDatenartVZApp* zielMeta,
                      const IQuellDatenart* quelle, const MetaFeldDefinition* const* feldTabellen);
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;
    ~MetaDatenartVZApp() override;

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return identitaet_; }
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override;

    // Stores the four lists under "AdditivPflichtfeld", "AdditivPflichtmenge",
    // "VordruckPflichtfeld" and "VordruckPflichtmenge".
    void setLokalePflichtInfos(const std::vector<MetaLokalePflichtInfo>& additivPflichtfeld,
                               const std::vector<MetaLokalePflichtInfo>& additivPflichtmenge,
                               const std::vector<MetaLokalePflichtInfo>& vordruckPflichtfeld,
                               const std::vector<MetaLokalePflichtInfo>& vordruckPflichtmenge);
    // The application takes ownership of the reader and the writer.
    void setXMLReader(std::unique_ptr<IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<IXMLWriter> writer);
    void setWertZuordnungen(const std::map<std::string, std::map<std::string, std::string>>& tabelle);
    // The maker of the sorter behind "SortedData" (not owned; it must outlive the application).
    // Without one, data of a form with sort information cannot be sorted.
    void setSorterFabrik(const ISorterFabrik* fabrik) { sorterFabrik_ = fabrik; }

    // The owned view of the validation run.
    IMetaDataValidierung& getMetaDataValidierung() const override;

    // Typed lookups behind the parameter keys; null when nothing is found.
    // A name beginning with '/' is a path, any other a unique name ("MetaFeld").
    const MetaFeld* findeFeld(const std::string& nameOderPfad) const override;
    // "MetaFeldEindeutig": through the paths by unique name when the names are unique.
    const MetaFeld* findeFeldEindeutig(const std::string& uniqueName) const override;
    const MetaFeld* findeFeldNachNummer(int32_t interneFeldnummer) const override;
    const MetaContainer* findeContainer(const std::string& pfad) const override;
    // By path, then by name.
    const MetaRegel* findeRegel(const std::string& pfadOderName) const override;
    const IFormatDefinition* findeFormatDefinition(const std::string& uniqueName) const;
    const std::map<std::string, std::map<std::string, std::string>>& getWertZuordnungen() const override {
        return wertZuordnungen_;
    }

    // Read by the local mandatory-field rules.
    const std::vector<const IMetaFeld*>& getPflichtfelder() const override { return pflichtfelder_; }
    // The fields of the top-level container with a non-empty "VordruckPflichtfeld" list.
    const std::vector<const IMetaFeld*>& getVordruckPflichtfelder(const std::string& containerName) const override;
    const std::vector<MetaLokalePflichtInfo>& getLokalePflichtInfos(const std::string& schluessel) const override;
    std::vector<std::string> getFeldSchluessel() const override;
    std::vector<std::pair<std::string, const MetaContainer*>> getContainerNachPfad() const override;
    const std::map<std::string, const IFormatDefinition*>& getFormatDefinitionen() const override {
        return formatDefinitionen_;
    }

private:
    void baueContainer(const MetaContainerDefinition* container);
    void baueFelder(const MetaFeldDefinition* const* feldTabellen);
    void baueRegeln(const MetaRegelDefinition* const* regelTabellen);
    void speichereKopf(const MetaDatenartKopf& kopf);
    void berechneSchluessel();
    void pruefeQuelldatenart(const std::string& schluessel) const;
    boost::any nachschlagen(const std::string& schluessel, const std::vector<boost::any>& parameter,
                            const std::string& typText) const;
    boost::any sortiereDaten(const std::vector<boost::any>& parameter) const;

    std::string identitaet_;
    MetaEntity eigenschaften_;
    const IQuellDatenart* quellMeta_ = nullptr;  // source data kind of a field mapping; none for form tables
    std::map<std::string, const IFormatDefinition*> formatDefinitionen_;
    std::map<std::string, std::unique_ptr<MetaContainer>> containerNachPfad_;
    std::vector<const IMetaContainer*> topContainer_;
    std::map<std::string, MetaContainer*> topContainerNachName_;
    std::map<std::string, std::vector<const IMetaFeld*>> felderNachTopContainer_;
    std::set<std::string> applikationsBedingungen_;
    bool hatIndexFelder_ = false;
    std::vector<std::string> usbIndexFeldNamen_;
    std::map<int32_t, const MetaFeld*> felderNachNummer_;
    std::map<std::string, std::unique_ptr<MetaFeld>> felderNachPfad_;
    std::map<std::string, const MetaFeld*> felderNachUniqueName_;
    std::map<std::string, std::unique_ptr<MetaRegel>> regelnNachPfad_;
    std::map<std::string, const MetaRegel*> regelnNachName_;
    std::map<std::string, std::string> pfadNachUniqueName_;
    std::map<std::string, std::vector<const IMetaFeld*>> vordruckPflichtfelder_;
    std::vector<const IMetaFeld*> pflichtfelder_;
    bool quelldatenart_;
    bool zuordnungsSchluessel_;
    bool feldnamenEindeutig_;
    std::map<std::string, std::map<std::string, std::string>> wertZuordnungen_;
    std::unique_ptr<MetaDataValidierungIntern> validierung_;
    boost::gregorian::date vzDatum_;
    std::map<std::string, int32_t> maxUSBNachName_;
    std::map<std::string, int32_t> maxZeileNachName_;
    std::set<std::string> schluessel_;
    SortInfoMap sortInfo_;
    std::unique_ptr<IXMLReader> reader_;
    std::unique_ptr<IXMLWriter> writer_;
    const ISorterFabrik* sorterFabrik_ = nullptr;
};

}  // namespace tarvelrules_33_0
