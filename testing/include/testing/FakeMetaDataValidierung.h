// Test support (used by *_test.cpp files and test helper headers only): a meta data view whose
// every operation throws std::logic_error naming the operation. Test fakes derive from it and
// override just the questions their code under test asks, so an unexpected question fails loudly.
// The combined field lookup answers null, so callers ask the single questions.
#pragma once

#include "rules_base/IMetaDataValidierung.h"

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

// Routes each refused question through one shared static helper, passing the operation's own name
// as a literal, so the failure text tells which override a test still lacks. The class holds no
// state and needs no setup or order of calls; a derived fake brings whatever data its own answers
// need. Since the refusal is thrown at run time, an operation missing from a fake shows up only
// when a test reaches it, not when the fake is compiled.
class FakeMetaDataValidierung : public IMetaDataValidierung {
public:
    // The setter refuses as well, so a fake handed to code that stores permitted characters
    // through the view must override this and usually the getter below.
    void setErlaubteZeichen(const ErlaubteZeichen&) override { nichtAngeboten("setErlaubteZeichen"); }
    const ErlaubteZeichen& getErlaubteZeichen() const override { nichtAngeboten("getErlaubteZeichen"); }
    const std::vector<std::string>* getFeldnamenListe() const override { nichtAngeboten("getFeldnamenListe"); }
    // Throws instead of returning null, because a caller could take a null pointer for a real
    // answer and carry on.
    const boost::gregorian::date* getVZDatum() const override { nichtAngeboten("getVZDatum"); }
    const std::string& getAnwendung() const override { nichtAngeboten("getAnwendung"); }
    const std::string& getDatenart() const override { nichtAngeboten("getDatenart"); }
    // A default of false would silently steer the code under test into one branch; throwing makes
    // the test state its choice.
    bool isVZbasiert() const override { nichtAngeboten("isVZbasiert"); }
    bool isEncodingUTF8() const override { nichtAngeboten("isEncodingUTF8"); }
    const std::string& getVZ() const override { nichtAngeboten("getVZ"); }
    const std::string& getAppVersion() const override { nichtAngeboten("getAppVersion"); }
    const std::string& getVersion() const override { nichtAngeboten("getVersion"); }
    char getDezimaltrenner() const override { nichtAngeboten("getDezimaltrenner"); }
    int32_t getVZJahr() const override { nichtAngeboten("getVZJahr"); }
    const std::string& getPfadName(const std::string&) const override { nichtAngeboten("getPfadName"); }
    const std::string& getEindeutigerName(const std::string&) const override { nichtAngeboten("getEindeutigerName"); }
    bool existiertMetaFeld(const std::string&) const override { nichtAngeboten("existiertMetaFeld"); }
    bool existiertMetaContainer(const std::string&) const override { nichtAngeboten("existiertMetaContainer"); }
    // Returns a reference, yet needs no dummy vector to refer to, since the helper never comes
    // back.
    const std::vector<int32_t>& getMaxIndices(const std::string&) const override { nichtAngeboten("getMaxIndices"); }
    const std::vector<int32_t>& getContainerMaxIndices(const std::string&) const override {
        nichtAngeboten("getContainerMaxIndices");
    }
    int32_t getValidierung(const std::string&) const override { nichtAngeboten("getValidierung"); }
    bool istQuelldatenartKennung() const override { nichtAngeboten("istQuelldatenartKennung"); }
    bool existiertEindeutigesFeld(const std::string&) const override { nichtAngeboten("existiertEindeutigesFeld"); }
    bool isFeldnamenEindeutig() const override { nichtAngeboten("isFeldnamenEindeutig"); }
    const std::vector<const IMetaFeld*>& getIndexFelder(const std::string&) const override {
        nichtAngeboten("getIndexFelder");
    }
    bool istIndexFeld(const std::string&) const override { nichtAngeboten("istIndexFeld"); }
    bool hatIndexFelder() const override { nichtAngeboten("hatIndexFelder"); }
    const RtInternalIdentifierZeigerMenge& getReferenzierteFelder(const std::string&) const override {
        nichtAngeboten("getReferenzierteFelder");
    }
    int32_t getMaxUSB(const std::string&) const override { nichtAngeboten("getMaxUSB"); }
    const IFormatDefinition* getFormatDefinition(const std::string&) const override {
        nichtAngeboten("getFormatDefinition");
    }
    int32_t getMaxZeile(const std::string&) const override { nichtAngeboten("getMaxZeile"); }
    const SortInfoMap& getSortInfo() const override { nichtAngeboten("getSortInfo"); }
    // This answer stays null even when a fake overrides single questions such as getValidierung.
    const FeldAuskunft* getFeldAuskunft(const std::string&) const override { return nullptr; }

protected:
    // [[noreturn]] lets the non-void overrides end without a return statement; a version that
    // could return would leave them with undefined behaviour. For "getVZJahr" the text reads "Die
    // Test-Metadatensicht beantwortet getVZJahr nicht". Code under test that catches
    // std::exception also catches this one.
    [[noreturn]] static void nichtAngeboten(const char* operation) {
        throw std::logic_error(std::string("Die Test-Metadatensicht beantwortet ") + operation + " nicht");
    }
};

}  // namespace tarvelrules_33_0
