/*
 * Calls the transfers through the meta data application of a test form, not directly. The first
 * test mixes one acceptable value with three that must be refused and reads back both results; the
 * second breaks the parameter lists in turn and compares the error texts. Instructions and refused
 * keys arrive as plain pointers, so the first test has to delete them.
 */
#include "zuordnung/MetaWertUebernahme.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "rules_base/DatenImpl.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_checks/IDefdatenSteuernummer.h"
#include "rules_meta/MetaZuordnung.h"
#include "test_support/TestFormularTabellen.h"

using namespace tarvelrules_33_0;
using testformular::fehlerText;

namespace {

using WertMap = std::map<const IIdentifier*, std::string>;
using Anweisungen = std::vector<std::vector<IMetaZuordnung*>>;

const MetaDatenartVZApp& app() { return testformular::buildTestFormular(); }

}  // namespace

TEST(MetaWertUebernahmeTest, AcceptedValuesBecomeInstructions) {
    DatenImpl daten;
    daten.setWert(RtExternalIdentifier("Kz81", {1, 1, 1, 1}, -2), "100");
    daten.setWert(RtExternalIdentifier("Hausnummer_0", {1, 1, 1, 1}, -2), "12a");  // formally invalid
    daten.setWert(RtExternalIdentifier("Kz10_1", {1, 1, 2, 1}, -2), "1");          // index beyond its maximum
    daten.setWert(RtExternalIdentifier("Fehlt", {1, 1}, -2), "x");                 // no such field
    WertMap abgelehnt;
    // The casts give each parameter exactly the pointer type that is looked for; &daten alone
    // would be stored as DatenImpl* and refused as a wrong type.
    const boost::any ergebnis =
        app().getWertParams("DatenuebernahmeInnerhalbVonVZ",
                            {boost::any(static_cast<IDaten*>(&daten)),
                             boost::any(static_cast<IDefdatenSteuernummer*>(nullptr)), boost::any(&abgelehnt)});
    // Refers into ergebnis, which therefore has to stay alive while the lists are read.
    const auto& anweisungen = boost::any_cast<const Anweisungen&>(ergebnis);
    ASSERT_EQ(anweisungen.size(), 1u);
    // Takes over the instruction, so it is deleted even if a later assertion ends the test.
    std::unique_ptr<IMetaZuordnung> z(anweisungen[0].at(0));
    const auto& quellen = boost::any_cast<const std::vector<const IIdentifier*>&>(z->getWert("Quelleinheit"));
    ASSERT_EQ(quellen.size(), 1u);
    EXPECT_EQ(quellen[0]->getName(), "Kz81");
    const auto& ziele = boost::any_cast<const std::vector<MetaZuordnung::Zieleintrag>&>(z->getWert("Zieleinheit"));
    ASSERT_EQ(ziele.size(), 1u);
    EXPECT_EQ(ziele[0].second, "100");
    // Compares addresses: source and target must be separate objects although they name the same
    // field.
    EXPECT_NE(ziele[0].first.at(0), quellen[0]);
    EXPECT_FALSE(boost::any_cast<bool>(z->getWert("BenutzerEntscheidet")));
    EXPECT_EQ(boost::any_cast<int32_t>(z->getWert("GruppenIDFuerNaechsteFreie")), 1);

    // The keys are pointers, and their order depends on where the clones lie in memory. Collecting
    // the values by name gives a fixed order to compare. Each key is deleted on the way, which the
    // map tolerates because it is not searched again.
    std::map<std::string, std::string> abgelehntNachName;
    for (const auto& [id, wert] : abgelehnt) {
        abgelehntNachName[id->getName()] = wert;
        delete id;
    }
    EXPECT_EQ(abgelehntNachName,
              (std::map<std::string, std::string>{{"Fehlt", "x"}, {"Hausnummer_0", "12a"}, {"Kz10_1", "1"}}));
}

TEST(MetaWertUebernahmeTest, ParameterErrors) {
    DatenImpl daten;
    WertMap map;
    IDaten* d = &daten;
    // A null pointer of the right type is not an empty parameter: it passes the checks, unlike the
    // boost::any() used below.
    IDefdatenSteuernummer* keine = nullptr;
    const std::string mitte = " zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ ";
    // Each case has one defect, in the order of the checks: the count, an empty parameter, then
    // the type at each position.
    const std::pair<std::vector<boost::any>, std::string> vorjahr[] = {
        {{d, &map, keine}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein"},
        {{d, &map, keine, boost::any()}, "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein."},
        {{1, &map, keine, &map}, "Der erste" + mitte + "IDaten* sein."},
        {{d, 1, keine, &map}, "Der zweite" + mitte + "std::map<PIIdentifier, std::string>* sein."},
        {{d, &map, 1, &map}, "Der dritte" + mitte + "IDefdatenSteuernummer* sein."},
        {{d, &map, keine, 1}, "Der vierte" + mitte + "std::map<PIIdentifier, std::string>* sein."},
    };
    for (const auto& [parameter, text] : vorjahr) {
        // The parameter is captured by an initializer because a C++17 lambda cannot capture a
        // structured binding by its name.
        EXPECT_EQ(fehlerText([&parameter = parameter] { app().getWertParams("EinfuelldatenAusVorjahr", parameter); }),
                  text);
    }
    // The last case stores a null IDaten*: its type is right, so it fails only at the null check,
    // with the same text as an empty parameter.
    const std::pair<std::vector<boost::any>, std::string> innerhalb[] = {
        {{d, keine}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein."},
        {{d, 1, &map}, "Der zweite" + mitte + "IDefdatenSteuernummer sein."},
        {{d, keine, 1}, "Der dritte" + mitte + "std::map<PIIdentifier, std::string>* sein."},
        {{static_cast<IDaten*>(nullptr), keine, &map},
         "Die zum Schluessel uebergebenen Parameter duerfen nicht null sein."},
    };
    for (const auto& [parameter, text] : innerhalb) {
        EXPECT_EQ(
            fehlerText([&parameter = parameter] { app().getWertParams("DatenuebernahmeInnerhalbVonVZ", parameter); }),
            text);
    }
}
