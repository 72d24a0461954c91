// FormatDefinitionString: the format of text fields in three kinds: "String" (lengths, an
// optional pattern with its own message, line breaks allowed or not), "Enumeration" (a closed
// list of values with optional display values and categories) and
// "NichtAbgeschlosseneEnumeration" (an open list with a maximum length).
//
// Created once from a generated descriptor; read-only afterwards and safe from several threads.
#pragma once

#include "rules_checks/FormatEigenschaften.h"
#include "rules_checks/IFormatDefinition.h"

#include <map>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

struct FormatVorgabeEnumeration;
struct FormatVorgabeOffeneEnumeration;
struct FormatVorgabeString;

class FormatDefinitionString : public IFormatDefinition {
public:
    using Kategorien = std::map<std::string, std::string>;  // category key to category value

    static const std::string ART_STRING;
    static const std::string ART_ENUMERATION;
    static const std::string ART_OFFENE_ENUMERATION;

    explicit FormatDefinitionString(const FormatVorgabeString& vorgabe);
    explicit FormatDefinitionString(const FormatVorgabeEnumeration& vorgabe);
    explicit FormatDefinitionString(const FormatVorgabeOffeneEnumeration& vorgabe);
    ~FormatDefinitionString() override = default;

    int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string getDefaultWert(const IMetaDataValidierung& meta,
                               const DarstellungsInformation& darstellung) const override;
    int32_t getTyp() const override { return FORMAT_STRING; }
    std::string konvertiere(const std::string& text, const KonvertierungsInformation& konv, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

    // The categories of one enumeration value; empty when it has none.
    const Kategorien& getKategorieWerte(const std::string& wert) const;
    bool isNoValueValidation() const { return noValueValidation_; }
    // The field's lengths as the field description reports them.
    int32_t getMinLaenge() const { return minLaenge_; }
    int32_t getMaxLaenge() const { return maxLaenge_; }
    const std::string& getArt() const { return art_; }

private:
    FormatDefinitionString(std::string art, int32_t minLaengePruefung, int32_t maxLaengePruefung, int32_t minLaenge,
                           int32_t maxLaenge);
    void setzeWerte(const char* const* werte, const char* const* oberflaechenwerte);
    bool istGeschlosseneEnumeration() const { return hatWerte_ && art_ != ART_OFFENE_ENUMERATION; }
    bool konvertiertEnumeration(const KonvertierungsInformation& konv) const;

    std::string art_;
    int32_t minLaengePruefung_;
    int32_t maxLaengePruefung_;
    int32_t minLaenge_;
    int32_t maxLaenge_;
    std::string muster_;
    std::string fehlertext_;
    bool zeilenumbruch_ = false;
    bool noValueValidation_ = false;
    bool hatWerte_ = false;
    std::vector<std::string> werte_;
    std::vector<std::string> oberflaechenwerte_;
    std::map<std::string, std::string> wertZuOberflaeche_;
    std::map<std::string, std::string> oberflaecheZuWert_;
    std::map<std::string, Kategorien> kategorien_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace tarvelrules_33_0
