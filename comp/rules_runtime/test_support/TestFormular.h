// Test support (used by *_test.cpp files only): the meta data of a small form for run-state
// tests, answering only the questions the run state, the iterations and the test-case record
// ask.
//
// Form: container /A (one instance) holds the field F (lines 1..3) and the repeated group /A/G
// (up to 5 instances) whose index field Key is a closed enumeration "x", "y" with the attribute
// "Farbe" (x: rot, y: blau), and a field Betrag; container /S lies on a sheet with up to three
// sub-areas and holds U (two sheets, one line).
#pragma once

#include "rules_base/IndexKonstante.h"
#include "rules_checks/DarstellungsInformation.h"
#include "rules_checks/FormatDefinitionString.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_runtime/ValidierungsModus.h"
#include "testing/FakeMetaDataValidierung.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvelrules_33_0::testformular {

// Field meta data with just two attributes, UniqueName and PfadName, held as std::string inside
// boost::any, so a cast must name that type. The code and SB getters answer every call with the
// same empty string, and convert throws because no conversion is modelled.
class Feld : public IMetaFeld {
public:
    Feld(const std::string& eindeutig, const std::string& pfad) {
        werte_["UniqueName"] = eindeutig;
        werte_["PfadName"] = pfad;
        // The type name is the last path segment: "/A/G/Key" gives "Key". For a path without a
        // slash rfind returns npos, npos + 1 wraps to 0 and the whole path is kept.
        name_ = pfad.substr(pfad.rfind('/') + 1);
    }
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return name_; }
    // A key other than the two set in the constructor makes at() throw std::out_of_range. The
    // reference points into werte_ and is valid as long as the field object lives.
    const boost::any& getWert(const std::string& schluessel) const override { return werte_.at(schluessel); }
    const std::string& getKennzahl(uint32_t, uint32_t) const override { return leer_; }
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>&) const override {
        return getWert(schluessel);
    }
    const std::string& getSB(uint32_t, uint32_t) const override { return leer_; }
    std::string convert(const std::string&, const DarstellungsInformation&, bool,
                        IDefdatenSteuernummer*) const override {
        throw std::logic_error("convert");
    }

private:
    std::set<std::string> schluessel_{"UniqueName", "PfadName"};
    std::map<std::string, boost::any> werte_;
    std::string name_;
    std::string leer_;
};

struct FeldInfo {
    std::string pfad;
    // The last entry is the highest line of the field, the entries before it are the instance
    // limits of the enclosing containers. getMaxZeile relies on this order and on the vector not
    // being empty.
    std::vector<int32_t> maxIndices;
    int32_t maxUsb;
};

// Answers from two maps: fields keyed by unique name, containers keyed by path. Callers must mind
// which form a question accepts. getEindeutigerName, existiertMetaFeld and istIndexFeld take the
// unique name or the path, while getMaxIndices, getMaxUSB, getMaxZeile and getFormatDefinition
// know the unique name alone. Most answers are references or pointers to members, so the object
// must outlive their users.
class Meta : public FakeMetaDataValidierung {
public:
    Meta() {
        // Field limits end with the line, container limits do not: /A/G has {1, 5}, and Key inside
        // it has {1, 5, 1}, one line in each of five groups. The two tables must be kept in step
        // by hand.
        felder_ = {{"F", {"/A/F", {1, 3}, -2}},
                   {"Key", {"/A/G/Key", {1, 5, 1}, -2}},
                   {"Betrag", {"/A/G/Betrag", {1, 5, 1}, -2}},
                   {"U", {"/S/U", {2, 1}, 3}}};
        container_ = {{"/A", {1}}, {"/A/G", {1, 5}}, {"/S", {2}}};
        keyFeld_ = std::make_unique<Feld>("Key", "/A/G/Key");
        // The list holds a plain pointer, so keyFeld_ has to be filled first and keeps the
        // ownership.
        indexFelderG_ = {keyFeld_.get()};
        // The arrays are static, so pointers to them stay valid however long the format keeps
        // them. The value and key lists end with nullptr; the category list has no end mark and
        // holds one entry for each value of the single key.
        static const char* const werte[] = {"x", "y", nullptr};
        static const char* const schluessel[] = {"Farbe", nullptr};
        static const char* const kategorien[] = {"rot", "blau"};
        keyFormat_ = std::make_unique<FormatDefinitionString>(
            FormatVorgabeEnumeration{"Falscher Wert", werte, nullptr, schluessel, kategorien});
        // The end mark comes first, which makes this an enumeration without any value.
        static const char* const keineWerte[] = {nullptr};
        leerFormat_ = std::make_unique<FormatDefinitionString>(
            FormatVorgabeEnumeration{"Falscher Wert", keineWerte, nullptr, nullptr, nullptr});
    }

    std::vector<std::string> feldnamenListe;  // sub-area index fields; empty: groups by USB
    // Changes the answer of hatIndexFelder alone; getIndexFelder still lists Key for /A/G when
    // this is false. Like the other switches it is read at each call, so a test can set it after
    // construction.
    bool mitIndexFeldern = true;
    bool keyOhneWerte = false;  // Key's enumeration has no values

    const std::vector<std::string>* getFeldnamenListe() const override { return &feldnamenListe; }
    const std::string& getAnwendung() const override { return anwendung_; }
    const std::string& getDatenart() const override { return datenart_; }
    bool isVZbasiert() const override { return true; }
    const std::string& getVZ() const override { return vz_; }
    const std::string& getAppVersion() const override { return leer_; }
    const std::string& getVersion() const override { return version_; }
    bool isFeldnamenEindeutig() const override { return true; }
    bool hatIndexFelder() const override { return mitIndexFeldern; }

    // Accepts a field's unique name or a container's path. A field's path is refused: "F" gives
    // "/A/F", but "/A/F" throws. The container branch returns the stored map key, since a
    // reference to the argument could dangle once a temporary is gone.
    const std::string& getPfadName(const std::string& name) const override {
        if (const auto it = felder_.find(name); it != felder_.end()) return it->second.pfad;
        if (container_.count(name) != 0) return container_.find(name)->first;
        throw std::invalid_argument("Container <" + name + "> in Regelmenge nicht definiert");
    }
    // Searches the whole table because the path is not a map key. "F" and "/A/F" both give "F",
    // and a container path gives itself.
    const std::string& getEindeutigerName(const std::string& name) const override {
        for (const auto& [eindeutig, info] : felder_) {
            if (eindeutig == name || info.pfad == name) return eindeutig;
        }
        if (container_.count(name) != 0) return container_.find(name)->first;
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool existiertMetaFeld(const std::string& name) const override {
        for (const auto& [eindeutig, info] : felder_) {
            if (eindeutig == name || info.pfad == name) return true;
        }
        return false;
    }
    bool existiertMetaContainer(const std::string& pfad) const override { return container_.count(pfad) != 0; }
    bool existiertEindeutigesFeld(const std::string& name) const override { return felder_.count(name) != 0; }
    const std::vector<int32_t>& getMaxIndices(const std::string& name) const override { return feld(name).maxIndices; }
    // An unknown path throws std::out_of_range here, not the std::invalid_argument of
    // getIndexFelder.
    const std::vector<int32_t>& getContainerMaxIndices(const std::string& pfad) const override {
        return container_.at(pfad);
    }
    const std::vector<const IMetaFeld*>& getIndexFelder(const std::string& pfad) const override {
        if (container_.count(pfad) == 0)
            throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
        // A known container without index fields gets the shared empty list; the check above keeps
        // an unknown path from looking the same.
        return pfad == "/A/G" ? indexFelderG_ : keine_;
    }
    bool istIndexFeld(const std::string& name) const override { return name == "Key" || name == "/A/G/Key"; }
    // Unknown names and container paths give KEINE instead of an exception, unlike getMaxIndices.
    int32_t getMaxUSB(const std::string& name) const override {
        const auto it = felder_.find(name);
        return it == felder_.end() ? IndexKonstante::KEINE : it->second.maxUsb;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        // Key is the sole field with a format; its path "/A/G/Key" also ends here with a null
        // pointer.
        if (name != "Key") return nullptr;
        return keyOhneWerte ? leerFormat_.get() : keyFormat_.get();
    }
    int32_t getMaxZeile(const std::string& name) const override {
        const auto it = felder_.find(name);
        // F gives 3 from {1, 3}, Key gives 1 from {1, 5, 1}, and an unknown name gives 0.
        return it == felder_.end() ? 0 : it->second.maxIndices.back();
    }

private:
    const FeldInfo& feld(const std::string& name) const {
        const auto it = felder_.find(name);
        if (it == felder_.end()) throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        return it->second;
    }

    std::map<std::string, FeldInfo> felder_;
    std::map<std::string, std::vector<int32_t>> container_;
    std::unique_ptr<Feld> keyFeld_;
    std::vector<const IMetaFeld*> indexFelderG_;
    std::vector<const IMetaFeld*> keine_;
    std::unique_ptr<FormatDefinitionString> keyFormat_;
    std::unique_ptr<FormatDefinitionString> leerFormat_;
    std::string anwendung_ = "Quba";
    std::string datenart_ = "Pemox";
    std::string vz_ = "2016";
    std::string version_ = "1";
    std::string leer_;
};

// The run's mode and conversion settings with nothing configured.
struct Lauf {
    Meta meta;
    ValidierungsModus modus;
    KonvertierungsInformation konv{',', DarstellungsInformation(), 2016};
};

}  // namespace tarvelrules_33_0::testformular
