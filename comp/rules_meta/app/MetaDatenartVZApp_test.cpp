/*
 * Checks the meta data application from the outside, through string keys whose answers come back
 * as boost::any. Most tests read one shared form and compare header values, lookups by path or
 * name, the lists of containers and the references of a rule. The last two build small
 * applications of their own from altered tables, to cover a missing field and repeated paths.
 * Since any_cast does not convert, each cast also pins the exact type stored under its key.
 */
#include "rules_meta/MetaDatenartVZApp.h"

#include <gtest/gtest.h>

#include <functional>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "beschreibung/MetaRegel.h"
#include "rules_base/IDaten.h"
#include "rules_meta/IMetaContainer.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/IMetaRegel.h"
#include "rules_meta/IXMLReader.h"
#include "rules_meta/SchluesselNichtDefiniertException.h"
#include "test_support/TestFormularTabellen.h"
#include "validierung/MetaDataValidierungIntern.h"

using namespace tarvelrules_33_0;
using testformular::fehlerText;

namespace {

// The tests compare pointers taken from separate calls, so this has to hand out the same
// application each time; a freshly built one would own other field and rule objects.
const MetaDatenartVZApp& app() { return testformular::buildTestFormular(); }

// Returns the answer by value and throws bad_any_cast when the stored type is not exactly T.
// Arguments are wrapped as std::string on purpose: a bare literal would be stored as a character
// pointer, and the lookups accept only std::string.
template <typename T>
T params(const std::string& schluessel, std::vector<boost::any> parameter) {
    return boost::any_cast<T>(app().getWertParams(schluessel, parameter));
}

}  // namespace

TEST(MetaDatenartVZAppTest, HeaderProperties) {
    // The expected type name strings together "quba", the Datenart "Pemox", the VZ 2016 and the
    // version 33.0.2 with underscores.
    EXPECT_EQ(app().getTypName(), "quba_Pemox_2016_33.0.2");
    EXPECT_EQ(boost::any_cast<std::string>(app().getWert("VZ")), "2016");
    // The year 2016 becomes a full date, its first of January.
    EXPECT_EQ(boost::any_cast<boost::gregorian::date>(app().getWert("VZFuerDatumsErgaenzung")),
              boost::gregorian::date(2016, 1, 1));
    // A known key without a value answers with an empty any. That differs from an unknown key,
    // which throws.
    EXPECT_TRUE(app().getWert("MaxAnzahlUSB").empty());
    EXPECT_TRUE(app().getWert("AppVersion").empty());
    EXPECT_EQ(boost::any_cast<char>(app().getWert("Dezimaltrenner")), '.');
    EXPECT_TRUE(boost::any_cast<bool>(app().getWert("VZbasiert")));
    EXPECT_FALSE(boost::any_cast<bool>(app().getWert("IndexFields")));
    // The value is a null pointer of the right type, not an empty any; on an empty one the cast
    // would throw.
    EXPECT_EQ(boost::any_cast<IXMLReader*>(app().getWert("XMLReader")), nullptr);
    EXPECT_TRUE(app().getWert("PflichtFelder").empty());
    // The exact size makes this test fail whenever a key is added to or dropped from the set, so
    // it must be adjusted together with the key set. The next two keys are defined as constants
    // but are not offered by this application.
    EXPECT_EQ(app().getSchluessel().size(), 37u);
    EXPECT_EQ(app().getSchluessel().count("ZielDatenart"), 0u);
    EXPECT_EQ(app().getSchluessel().count("ZuordnungBenoetigteZielFelder"), 0u);
    // Casting to a const reference avoids a copy; the reference points into the any held by the
    // application.
    const auto& top = boost::any_cast<const std::vector<const IMetaContainer*>&>(app().getWert("ContainerListe"));
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]->getName(), "Anmeldungssteuern");
    EXPECT_EQ(boost::any_cast<const std::vector<MetaLokalePflichtInfo>&>(app().getWert("VordruckPflichtfeld")).size(),
              1u);
}

// Each case pairs one wrong call with the complete message it must produce, so a change of wording
// breaks this test as well.
TEST(MetaDatenartVZAppTest, MisuseGivesTheErrorTexts) {
    const std::string satz = "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().";
    struct Fall {
        std::function<void()> aufruf;
        std::string text;
    };
    // The lambdas need no capture because app() is a free function.
    const Fall faelle[] = {
        {[] { app().getWert("MetaFeld"); }, "Fuer den Schluessel 'KEY_MetaFeld" + satz},
        {[] { app().getWert("MetaContainer"); }, "Fuer den Schluessel 'KEY_MetaContainer" + satz},
        {[] { app().getWert("MetaRegel"); }, "Fuer den Schluessel 'KEY_MetaRegel" + satz},
        {[] { app().getWert("MetaFeldEindeutig"); }, "Fuer den Schluessel 'KEY_MetaFeldUnique" + satz},
        {[] { app().getWert("SortedData"); }, "Fuer den Schluessel 'KEY_SortedData" + satz},
        {[] { app().getWertParams("MetaFeld", {}); }, "Anzahl der Parameter muss 1 sein"},
        {[] { app().getWertParams("MetaFeld", {boost::any(1)}); },
         "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        {[] { app().getWertParams("MetaRegel", {boost::any(1)}); },
         "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad)."},
        {[] { app().getWertParams("MetaContainer", {boost::any(1)}); },
         "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
        {[] {
             // Both the count and the types are wrong here, and the count message is expected, so
             // the count has to be checked before the type.
             app().getWertParams("MetaFeldEindeutig", {boost::any(1), boost::any(2)});
         },
         "Anzahl der Parameter muss 1 sein"},
        {[] { app().getWertParams("MetaFeldEindeutig", {boost::any(1)}); },
         "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."},
        {[] { app().getWertParams("ZuordnungEinfuelldaten", {}); },
         "Der Schluessel 'ZuordnungEinfuelldaten' darf nur fuer Quelldatenarten und nur auf den "
         "Quelldatenartmetadaten aufgerufen werden."},
        {[] { app().getWert("ZuordnungReferenzierteQuellfelder"); },
         "Der Schluessel 'ZuordnungReferenzierteQuellfelder' darf nur fuer Quelldatenarten und nur auf den "
         "Quelldatenartmetadaten aufgerufen werden."},
        {[] { app().getWertParams("SortedData", {boost::any(static_cast<IDaten*>(nullptr))}); },
         "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an optional "
         "Logger can be specified."},
        {[] {
             // Two arguments satisfy the minimum count, so this case gets past that check and
             // reaches the type check of the first argument.
             app().getWertParams("SortedData", {boost::any(1), boost::any(2)});
         },
         "The first parameter for sorting must be the data to sort (IDaten*)."},
        {[] { app().getWert("Unbekannt"); },
         "Unbekannter Schluessel 'Unbekannt' beim Zugriff auf die Metadatenschnittstelle."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(fehlerText(f.aufruf), f.text);
    }
    // The table compares only texts; this line pins the exception type too.
    EXPECT_THROW(app().getWert("Unbekannt"), SchluesselNichtDefiniertException);
}

TEST(MetaDatenartVZAppTest, LookupsByPathAndName) {
    const auto* perPfad = params<const IMetaFeld*>("MetaFeld", {std::string("/Anmeldungssteuern/Erstellungsdatum")});
    const auto* perName = params<const IMetaFeld*>("MetaFeld", {std::string("Erstellungsdatum")});
    ASSERT_NE(perPfad, nullptr);
    // Identity, not equality of content: the path and the bare name must lead to the same field
    // object, and so must the lookup by unique name.
    EXPECT_EQ(perPfad, perName);
    EXPECT_EQ(params<const IMetaFeld*>("MetaFeldEindeutig", {std::string("Erstellungsdatum")}), perPfad);
    // An unknown name is no error. The answer is a typed null pointer, so callers must test it
    // before use.
    EXPECT_EQ(params<const IMetaFeld*>("MetaFeld", {std::string("Fehlt")}), nullptr);

    const auto* container =
        params<const IMetaContainer*>("MetaContainer", {std::string("/Anmeldungssteuern/Steuerfall")});
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getName(), "Steuerfall");
    EXPECT_EQ(params<const IMetaContainer*>("MetaContainer", {std::string("/Anmeldungssteuern/Fehlt")}), nullptr);

    const auto* regel = params<const IMetaRegel*>("MetaRegel", {std::string("Pemox_Kz81")});
    ASSERT_NE(regel, nullptr);
    // Rules, like fields, are found by bare name and by full path.
    EXPECT_EQ(
        params<const IMetaRegel*>("MetaRegel", {std::string("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Pemox_Kz81")}),
        regel);
    EXPECT_EQ(boost::any_cast<std::string>(regel->getWert("Fehlercode")), "110085000");
    // The rule holds a pointer to the application's own field object, hence the comparison with a
    // fresh lookup.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(regel->getWert("Fehlerfeld")),
              params<const IMetaFeld*>("MetaFeld", {std::string("Kz81")}));
    // Plain keys through getWertParams answer like getWert.
    EXPECT_EQ(boost::any_cast<std::string>(app().getWertParams("Datenart", {})), "Pemox");
}

TEST(MetaDatenartVZAppTest, ContainersPublishTheirLists) {
    const auto* bogen =
        params<const IMetaContainer*>("MetaContainer", {std::string("/Anmeldungssteuern/Steuerfall/Pemoxbogen")});
    ASSERT_NE(bogen, nullptr);
    // One entry per container on the path, from Anmeldungssteuern down to Pemoxbogen, each with a
    // maximum of 1. "MaxIndex" below holds only the last container's own value.
    EXPECT_EQ(boost::any_cast<std::vector<int32_t>>(bogen->getWert("MaxIndices")), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(boost::any_cast<int32_t>(bogen->getWert("MaxIndex")), 1);
    // A record value of -1 is not stored, which leaves the key empty.
    EXPECT_TRUE(bogen->getWert("MaxUSB").empty());
    const auto& felder = boost::any_cast<const std::vector<const IMetaFeld*>&>(bogen->getWert("FelderListe"));
    // ASSERT stops the test here, because the next line would read past the end of an empty list.
    ASSERT_EQ(felder.size(), 6u);
    EXPECT_EQ(felder[0]->getName(), "Zeitraum");
    EXPECT_EQ(boost::any_cast<const std::vector<const IMetaRegel*>&>(bogen->getWert("RegelListe")).size(), 1u);
    const auto* top = params<const IMetaContainer*>("MetaContainer", {std::string("/Anmeldungssteuern")});
    EXPECT_EQ(boost::any_cast<const std::vector<const IMetaContainer*>&>(top->getWert("ContainerListe")).size(), 2u);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(top->getWert("USBIndexFeld")), nullptr);
    // One character too many makes the key unknown; there is no nearest match and no empty answer.
    EXPECT_THROW(top->getWert("FelderListe_"), SchluesselNichtDefiniertException);
}

TEST(MetaDatenartVZAppTest, RuleReferencesSkipUnknownFields) {
    const auto* regel = params<const IMetaRegel*>("MetaRegel", {std::string("Pemox_Kz81")});
    const auto& ids =
        boost::any_cast<const RtInternalIdentifierZeigerMenge&>(regel->getWert("ReferenzierteFeldIdentifierIntern"));
    // Only references to fields that the form knows are left in the set.
    ASSERT_EQ(ids.size(), 2u);
    // Ordered by content: the shorter name first.
    const RtInternalIdentifier& kz81 = **ids.begin();
    // The set holds pointers, so the iterator has to be dereferenced twice.
    const RtInternalIdentifier& kz10 = **std::next(ids.begin());
    EXPECT_EQ(kz81.getName(), "Kz81");
    EXPECT_EQ(kz81.getIndices(), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_TRUE(kz81.getReference().isNone());
    EXPECT_EQ(kz10.getName(), "Kz10_1");
    ASSERT_TRUE(kz10.getReference().isIdentifier());
    // A part that is no number is skipped.
    EXPECT_EQ(kz10.getReference().getIdentifier()->getIndices(), (std::vector<int32_t>{1, 1, 1, 1}));
    const auto& refFelder =
        boost::any_cast<const std::map<std::string, std::vector<const IMetaFeld*>>&>(regel->getWert("RefFelder"));
    // The map is const, so at() is used; a missing group would throw instead of being added.
    EXPECT_EQ(refFelder.at("").size(), 2u);
}

TEST(MetaDatenartVZAppTest, EmptyTablesGiveEmptyMetaData) {
    // The list of tables ends with a null pointer. Its single table starts at element 12 of
    // FELDER, and the lookups below expect no Kz81 from there.
    const MetaFeldDefinition* const keineFelder[] = {&testformular::FELDER[12], nullptr};
    const MetaDatenartVZApp leer(testformular::KOPF, keineFelder, nullptr, testformular::CONTAINER);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(leer.getWertParams("MetaFeld", {std::string("Kz81")})), nullptr);
    EXPECT_FALSE(leer.getMetaDataValidierung().existiertMetaFeld("Kz81"));
}

TEST(MetaDatenartVZAppTest, RepeatedContainerOrRulePathIsRejected) {
    // Two rows with the same path, then the closing row, recognisable by its null path.
    const MetaContainerDefinition doppelt[] = {
        {"/Anmeldungssteuern", 1, "", -1, "", false},
        {"/Anmeldungssteuern", 1, "", -1, "", false},
        {nullptr, -1, nullptr, -1, nullptr, false},
    };
    // The constructor runs inside the lambda so that fehlerText can catch what it throws.
    EXPECT_EQ(fehlerText([&] { MetaDatenartVZApp(testformular::KOPF, nullptr, nullptr, doppelt); }),
              "Container </Anmeldungssteuern> mehrfach definiert");
    // Listing one table twice repeats each of its rules; the message names the path of the
    // repeated rule. Fields and containers are the regular ones, so nothing else is duplicated.
    const MetaRegelDefinition* const zweimal[] = {testformular::REGELN, testformular::REGELN, nullptr};
    EXPECT_EQ(fehlerText([&] {
                  MetaDatenartVZApp(testformular::KOPF, testformular::FELD_TABELLEN, zweimal, testformular::CONTAINER);
              }),
              "Regel </Anmeldungssteuern/Steuerfall/Pemoxbogen/Pemox_Kz81> mehrfach definiert");
}
