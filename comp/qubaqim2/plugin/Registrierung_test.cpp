/*
 * Checks the property map that the registrations share, first with a stub front whose form
 * properties each case sets, then with the front of the real library. The first test derives its
 * cases from one basis map by overriding single keys and compares whole maps, so a surplus entry
 * fails just as a missing one does. The second test pins the values of the 2016 form and ties the
 * front's meta data to those of its validator.
 */
#include "Registrierung.h"

#include <gtest/gtest.h>

#include "PluginIdentitaet.h"
#include "qubaqim2/FeldPfadName.h"
#include "test_support/TestFront.h"

namespace quba::qim2 {
namespace {

TEST(Registrierung, EigenschaftenAusDenFormulareigenschaften) {
    struct Fall {
        const char* name;
        std::map<std::string, boost::any> eigenschaften;
        Registrierungseigenschaften erwartet;
    };
    // The texts are wrapped in std::string because a boost::any keeps the exact type it is given:
    // a bare literal would be held as const char* and a cast to std::string would fail.
    // "VZbasiert" is left out here and added by the cases that need it.
    const std::map<std::string, boost::any> basis = {{"Version", std::string("3.1")},
                                                     {"BranchUrsprung", std::string("")},
                                                     {"Datenart", std::string("Pemox")},
                                                     {"VZ", std::string("2016")},
                                                     {"AppVersion", std::string("7")}};
    // Works on a copy of the basis, so no case sees the change of another.
    auto mit = [&](const char* schluessel, boost::any wert) {
        auto e = basis;
        e[schluessel] = std::move(wert);
        return e;
    };
    // "VZbasiert" decides between two entries: true gives the year from "VZ", false gives
    // "Version" from "AppVersion". The text "true" is no bool and gives neither, and so does a
    // missing key, as in the fourth case.
    const Fall faelle[] = {
        {"VZbasiert",
         mit("VZbasiert", true),
         {{"Label-Information", "3.1"},
          {"Datenart", "Pemox"},
          {"Veranlagungszeitraum", "2016"},
          {"QIM Runtime-Version", "33_0"}}},
        {"nicht VZbasiert",
         mit("VZbasiert", false),
         {{"Label-Information", "3.1"}, {"Datenart", "Pemox"}, {"Version", "7"}, {"QIM Runtime-Version", "33_0"}}},
        {"VZbasiert kein bool",
         mit("VZbasiert", std::string("true")),
         {{"Label-Information", "3.1"}, {"Datenart", "Pemox"}, {"QIM Runtime-Version", "33_0"}}},
        {"Branch gesetzt, Datenart kein Text",
         [&] {
             auto e = mit("BranchUrsprung", std::string("main"));
             // A number is dropped, not converted to "5", so "Datenart" is missing from the
             // expected map.
             e["Datenart"] = 5;
             return e;
         }(),
         {{"Label-Information", "3.1"}, {"Branch-Information", "main"}, {"QIM Runtime-Version", "33_0"}}},
        {"keine Eigenschaften", {}, {{"QIM Runtime-Version", "33_0"}}},
    };
    for (const Fall& f : faelle) {
        test::TestFront front;
        front.eigenschaften = f.eigenschaften;
        EXPECT_EQ(registrierungseigenschaften(front), f.erwartet) << f.name;
    }
    EXPECT_EQ(getDruckvorlageInformation(eingebauteDruckvorlage()), "2016_Pemox.xml*3.1");
}

// The library's front answers the 2016 form's own properties, and its meta data serve the path
// names and the select lists (the form has no open enumeration).
TEST(Registrierung, DasFormularDerBibliothek) {
    const IFormularFront& front = getValidator();
    // The year without a "Version" entry is the outcome of the "VZbasiert" case above.
    EXPECT_EQ(registrierungseigenschaften(front), (Registrierungseigenschaften{{"Label-Information", "3.1"},
                                                                               {"Datenart", "Pemox"},
                                                                               {"Veranlagungszeitraum", "2016"},
                                                                               {"QIM Runtime-Version", "33_0"}}));
    ASSERT_NE(front.getMeta(), nullptr);
    // Compares addresses, not values: both ways must lead to the very same boost::any, not to an
    // equal copy.
    EXPECT_EQ(&front.getMeta()->getWert("ContainerListe"), &front.getQZValidator().getMeta().getWert("ContainerListe"));
    EXPECT_EQ(getFeldPfadName(*front.getMeta(), "Kz81"), "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81");
    EXPECT_THROW(getFeldPfadName(*front.getMeta(), "Kz999"), std::runtime_error);
}

}  // namespace
}  // namespace quba::qim2
