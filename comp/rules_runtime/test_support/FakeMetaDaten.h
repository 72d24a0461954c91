// Meta data view for tests of the rule context: fields and containers are entered in public
// tables; every other question has a plain default answer. The combined field lookup answers
// null, so callers ask the single questions.
#pragma once

#include "rules_base/IMetaDataValidierung.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

// Getters that return references or pointers lead straight into the public members, so a test can
// change a table between two questions and the next answer follows it.
class FakeMetaDaten : public IMetaDataValidierung {
public:
    // Stands in for one field. The format is a plain pointer that is not owned, so the test has to
    // keep the object alive.
    struct Feld {
        std::string pfad;
        std::vector<int32_t> maxIndices;
        // The same number that getMaxUSB() gives for a field that was never entered.
        int32_t maxUsb = -2;
        const IFormatDefinition* format = nullptr;
        int32_t maxZeile = 1;
    };

    std::map<std::string, Feld> felder;
    std::map<std::string, std::vector<int32_t>> container;
    std::vector<std::string> feldnamen;
    std::map<std::string, RtInternalIdentifierZeigerMenge> referenzen;
    bool utf8 = false;
    int32_t vzJahr = 2016;
    boost::gregorian::date vzDatum{2016, 1, 1};
    std::string anwendung = "Test", datenart = "Pemox", vz = "2016", leer;
    ErlaubteZeichen zeichen;
    SortInfoMap sortInfo;

    // Enters a field or replaces the one of the same name. The highest line is set to 1; a test
    // that needs another changes the entry in felder afterwards.
    void feld(const std::string& name, const std::string& pfad, std::vector<int32_t> maxIndices, int32_t maxUsb = -2,
              const IFormatDefinition* format = nullptr) {
        felder[name] = Feld{pfad, std::move(maxIndices), maxUsb, format, 1};
    }

    // Strict lookup for questions that have no sensible default: an unknown name throws
    // std::invalid_argument.
    const Feld& lies(const std::string& name) const {
        const auto it = felder.find(name);
        if (it == felder.end()) throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        return it->second;
    }

    void setErlaubteZeichen(const ErlaubteZeichen& z) override { zeichen = z; }
    const ErlaubteZeichen& getErlaubteZeichen() const override { return zeichen; }
    // The pointer is never null, even while the list is empty, so callers have to look at the
    // contents.
    const std::vector<std::string>* getFeldnamenListe() const override { return &feldnamen; }
    const boost::gregorian::date* getVZDatum() const override { return &vzDatum; }
    const std::string& getAnwendung() const override { return anwendung; }
    const std::string& getDatenart() const override { return datenart; }
    bool isVZbasiert() const override { return true; }
    bool isEncodingUTF8() const override { return utf8; }
    const std::string& getVZ() const override { return vz; }
    const std::string& getAppVersion() const override { return leer; }
    const std::string& getVersion() const override { return leer; }
    char getDezimaltrenner() const override { return ','; }
    int32_t getVZJahr() const override { return vzJahr; }
    // Fields are searched before containers. A container answers with its own key, because its
    // name already is its path; the reference stays valid while the entry exists.
    const std::string& getPfadName(const std::string& name) const override {
        const auto it = felder.find(name);
        if (it != felder.end()) return it->second.pfad;
        const auto c = container.find(name);
        if (c != container.end()) return c->first;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    // Accepts the name or the path of a field and returns the name, so "/A/F" gives "F" if F was
    // entered with that path. It walks through all fields, as the table is sorted by name only.
    const std::string& getEindeutigerName(const std::string& name) const override {
        for (const auto& [n, f] : felder) {
            if (n == name || f.pfad == name) return n;
        }
        // No field matched by name, so this can succeed only for a container; anything else
        // throws.
        return getPfadName(name);
    }
    bool existiertMetaFeld(const std::string& name) const override { return felder.count(name) != 0; }
    bool existiertMetaContainer(const std::string& pfad) const override { return container.count(pfad) != 0; }
    const std::vector<int32_t>& getMaxIndices(const std::string& name) const override { return lies(name).maxIndices; }
    // Strict like getMaxIndices(): an unknown path throws and is not answered with an empty list.
    const std::vector<int32_t>& getContainerMaxIndices(const std::string& pfad) const override {
        const auto c = container.find(pfad);
        if (c == container.end()) throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
        return c->second;
    }
    int32_t getValidierung(const std::string&) const override { return 0; }
    bool istQuelldatenartKennung() const override { return false; }
    bool existiertEindeutigesFeld(const std::string& name) const override { return felder.count(name) != 0; }
    bool isFeldnamenEindeutig() const override { return true; }
    // Ignores the container, so every path gets the same list of index fields.
    const std::vector<const IMetaFeld*>& getIndexFelder(const std::string&) const override { return indexFelder; }
    // Stays false for every name, as does hatIndexFelder(), even if a test fills indexFelder.
    bool istIndexFeld(const std::string&) const override { return false; }
    bool hatIndexFelder() const override { return false; }
    const RtInternalIdentifierZeigerMenge& getReferenzierteFelder(const std::string& regel) const override {
        // Static because a reference is returned; a rule without an entry gets this empty set.
        static const RtInternalIdentifierZeigerMenge keine;
        const auto it = referenzen.find(regel);
        return it != referenzen.end() ? it->second : keine;
    }
    // Lenient, unlike getMaxIndices(): an unknown field gives -2 and no exception.
    int32_t getMaxUSB(const std::string& name) const override {
        const auto it = felder.find(name);
        return it != felder.end() ? it->second.maxUsb : -2;
    }
    // Null stands both for an unknown field and for one entered without a format.
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const auto it = felder.find(name);
        return it != felder.end() ? it->second.format : nullptr;
    }
    // An unknown field gives 0, while one entered through feld() gives 1, so the two can be told
    // apart.
    int32_t getMaxZeile(const std::string& name) const override {
        const auto it = felder.find(name);
        return it != felder.end() ? it->second.maxZeile : 0;
    }
    const SortInfoMap& getSortInfo() const override { return sortInfo; }
    const FeldAuskunft* getFeldAuskunft(const std::string&) const override { return nullptr; }

    // Plain pointers that are not owned; the objects must live as long as the questions are asked.
    std::vector<const IMetaFeld*> indexFelder;
};

}  // namespace tarvelrules_33_0
