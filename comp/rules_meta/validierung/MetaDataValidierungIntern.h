// MetaDataValidierungIntern: the meta data view of a validation run over one meta data
// application. Every question is answered from the application's lookups; the maps and vectors
// it points to belong to the application. The questions a run asks per field go through hashed
// copies of those lookups with the field's data read once, when the application creates the
// view at the end of its construction (the fields are complete by then and do not change). The
// combined field lookup is built from those answers, once per field name or path.
//
// Created and owned by the application, which must outlive every use. The allowed characters are
// set once before any run; everything else is read-only, so reads from several threads are safe.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "rules_base/IMetaDataValidierung.h"

namespace tarvelrules_33_0 {

class MetaContainer;
class IMetaAppSicht;
class MetaFeld;

class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    MetaDataValidierungIntern(const IMetaAppSicht& app, char dezimaltrenner,
                              const std::vector<std::string>* feldnamenListe, int32_t vzNummer,
                              const boost::gregorian::date* vzDatum, bool quelldatenartKennung,
                              const std::map<std::string, int32_t>* maxUSB,
                              const std::map<std::string, int32_t>* maxZeile);
    MetaDataValidierungIntern(const MetaDataValidierungIntern&) = delete;
    MetaDataValidierungIntern& operator=(const MetaDataValidierungIntern&) = delete;
    ~MetaDataValidierungIntern() override = default;

    void setErlaubteZeichen(const ErlaubteZeichen& zeichen) override;
    const ErlaubteZeichen& getErlaubteZeichen() const override { return erlaubteZeichen_; }
    const std::vector<std::string>* getFeldnamenListe() const override { return feldnamenListe_; }
    const boost::gregorian::date* getVZDatum() const override { return vzDatum_; }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override;
    bool isEncodingUTF8() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int32_t getVZJahr() const override;
    const std::string& getPfadName(const std::string& name) const override;
    const std::string& getEindeutigerName(const std::string& name) const override;
    bool existiertMetaFeld(const std::string& name) const override;
    bool existiertMetaContainer(const std::string& pfad) const override;
    const std::vector<int32_t>& getMaxIndices(const std::string& feldName) const override;
    const std::vector<int32_t>& getContainerMaxIndices(const std::string& pfad) const override;
    int32_t getValidierung(const std::string& feldName) const override;
    bool istQuelldatenartKennung() const override { return quelldatenartKennung_; }
    bool existiertEindeutigesFeld(const std::string& uniqueName) const override;
    bool isFeldnamenEindeutig() const override;
    const std::vector<const IMetaFeld*>& getIndexFelder(const std::string& pfad) const override;
    bool istIndexFeld(const std::string& feldName) const override;
    bool hatIndexFelder() const override;
    const RtInternalIdentifierZeigerMenge& getReferenzierteFelder(const std::string& regel) const override;
    int32_t getMaxUSB(const std::string& uniqueName) const override;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    int32_t getMaxZeile(const std::string& uniqueName) const override;
    const SortInfoMap& getSortInfo() const override;
    const FeldAuskunft* getFeldAuskunft(const std::string& nameOderPfad) const override;

private:
    // What the run asks of one field, read once.
    struct FeldDaten {
        const MetaFeld* feld;
        const std::string* uniqueName;
        const std::string* pfadName;
        const std::vector<int32_t>* maxIndices;  // null when the field has none
        int32_t istIndexFeld;                    // 1 or 0; -1 when it must be asked each time
    };
    struct ContainerDaten {
        const MetaContainer* container;
        const std::string* pfadName;
    };

    void baueTabellen();
    // Asks the single questions for every field name or path; a field for which one of them
    // throws gets no entry, so that the question is asked, and fails, when a run needs it.
    void baueAuskunft();
    const FeldDaten* feldDaten(const MetaFeld* feld);
    // As the application's findeFeld and findeFeldEindeutig; null when nothing is found.
    const FeldDaten* findeFeld(const std::string& nameOderPfad) const;
    const FeldDaten* findeFeldEindeutig(const std::string& uniqueName) const;
    const ContainerDaten* findeContainer(const std::string& pfad) const;
    const FeldDaten& feldStreng(const std::string& uniqueName) const;
    bool istIndexFeldBerechnet(const MetaFeld& feld, const std::string& pfadName) const;
    const MetaContainer& containerStreng(const std::string& pfad) const;
    // A text or flag property of the application; an empty text when the key holds nothing.
    const std::string& textWert(const std::string& schluessel) const;
    bool flagWert(const std::string& schluessel) const;

    const IMetaAppSicht* app_;
    char dezimaltrenner_;
    ErlaubteZeichen erlaubteZeichen_;
    const std::vector<std::string>* feldnamenListe_;
    int32_t vzNummer_;
    const boost::gregorian::date* vzDatum_;
    bool quelldatenartKennung_;
    const std::map<std::string, int32_t>* maxUSB_;
    const std::map<std::string, int32_t>* maxZeile_;
    const RtInternalIdentifierZeigerMenge leereIdentifierMenge_;
    bool feldnamenEindeutig_ = false;
    bool hatIndexFelder_ = false;
    bool encodingUTF8_ = false;
    std::deque<FeldDaten> feldDaten_;
    std::unordered_map<const MetaFeld*, const FeldDaten*> datenJeFeld_;
    std::unordered_map<std::string, const FeldDaten*> felder_;           // by name or path
    std::unordered_map<std::string, const FeldDaten*> felderEindeutig_;  // by unique name
    std::unordered_map<std::string, ContainerDaten> container_;
    std::unordered_map<std::string, const IFormatDefinition*> formate_;
    std::unordered_map<std::string, int32_t> maxUSBHash_;
    std::unordered_map<std::string, int32_t> maxZeileHash_;
    std::unordered_map<std::string, FeldAuskunft> auskunft_;  // by name or path
};

// True when the field has a format definition and it is a number format.
bool istZahlFeld(const std::string& uniqueName, const IMetaDataValidierung& meta);
// The field's "TransientField".
bool istTransientField(const IMetaFeld& feld);

}  // namespace tarvelrules_33_0
