/*
 * Exercises the meta data of a source data kind through getWert and getWertParams, the way callers
 * reach the mapping keys. The first tests use a bare TestQuelle for its settings and for the value
 * conversion that mapping runs rely on. The later ones use the Zuordnung fixture, whose two
 * descriptions let a test show which of them applies. Error cases compare the full message, so any
 * change of wording in the implementation has to be repeated here.
 */
#include "zuordnung/ZuordnungsSchluessel.h"

#include <gtest/gtest.h>

#include "test_support/TestFormularTabellen.h"

#include <map>
#include <stdexcept>

#include "rules_base/DatenImpl.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/LoggerImpl.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/IMetaZuordnung.h"
#include "rules_meta/RtZuordnungUtil.h"
#include "test_support/ZuordnungTestDaten.h"

using namespace tarvelrules_33_0;
using namespace tarvelrules_33_0::zuordnungtest;
using testformular::fehlerText;

namespace {

using WertMap = std::map<const IIdentifier*, std::string>;
using Ergebnis = std::vector<std::vector<IMetaZuordnung*>>;

// The list ends with a null pointer instead of carrying a length.
const char* const NAME_QUELLE[] = {"Vorname[1,1]", nullptr};
// One repetition kind and one index position, as both descriptions have a single source group.
const int32_t ANFANG[] = {ANFANGSINDEX};
const int32_t POSITION[] = {0};

// A source kind with two descriptions: Text into ZText, and Vorname into ZText as well.
struct Zuordnung {
    Zuordnung()
        : text(1, TEXT_QUELLE, TEXT_LISTEN, "ZText[1,1]", "ZName[1,1];ZText[1,1]", 1, 1, &zielApp(), false, ANFANG,
               POSITION),
          name(2, NAME_QUELLE, TEXT_LISTEN, "ZName[2,1]", "", 1, 1, &zielApp(), false, ANFANG, POSITION) {
        // The body runs after all members are built, so the source kind receives finished
        // descriptions. Their order here is the order of registration.
        quelle.nimm(text);
        quelle.nimm(name, 1, {{0, {1}}});
    }

    TestQuelle quelle;
    Zuordnungsbeschreibung text;
    Zuordnungsbeschreibung name;
};

}  // namespace

// Uses a source kind without registered descriptions, so the expected values come from the meta
// data alone.
TEST(QuellMetaDatenTest, SecondConstructorBuildsTheSourceKindsMetaData) {
    TestQuelle quelle;
    const MetaDatenartVZApp& app = quelle.app;
    EXPECT_EQ(app.getTypName(), "_Quelle_2016_");
    // Pins the number of keys: adding or removing one changes this value.
    EXPECT_EQ(app.getSchluessel().size(), 42u);
    EXPECT_EQ(boost::any_cast<const IMetaDatenartVZApp*>(app.getWert("ZielDatenart")), &zielApp());
    EXPECT_EQ(boost::any_cast<std::string>(app.getWert("VZ")), "2016");
    EXPECT_EQ(boost::any_cast<std::string>(app.getWert("Anwendung")), "");
    // The cast needs the exact stored type; a std::string holding "." would throw here.
    EXPECT_EQ(boost::any_cast<char>(app.getWert("Dezimaltrenner")), '.');
    EXPECT_FALSE(boost::any_cast<bool>(app.getWert("Jahressteuer")));
    // Expects an any without content, which is different from one holding an empty list.
    EXPECT_TRUE(app.getWert("ContainerListe").empty());
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((boost::any_cast<std::map<std::string, std::string>>(app.getWert("ZuordnungReferenzierteQuellfelder"))),
              (std::map<std::string, std::string>{{"Text", ""}, {"Vorname", "ZName"}}));
    EXPECT_FALSE(app.istQuelldatenart());
    // The name is wrapped in std::string because an any made from the bare literal would hold a
    // character pointer.
    const IMetaFeld* feld = boost::any_cast<const IMetaFeld*>(app.getWertParams("MetaFeld", {std::string("Betrag")}));
    ASSERT_NE(feld, nullptr);
    // The same limit is expected from the field and, on the next line, from the validation
    // interface, so the two must agree.
    EXPECT_EQ(boost::any_cast<std::vector<int32_t>>(feld->getWert("MaxIndices")), std::vector<int32_t>{9});
    EXPECT_EQ(app.getMetaDataValidierung().getMaxIndices("Betrag"), std::vector<int32_t>{9});
    EXPECT_EQ(app.getMetaDataValidierung().getVZJahr(), 2016);
}

TEST(QuellMetaDatenTest, ValueTransferIntoAFieldOfTheTargetKind) {
    TestQuelle quelle;
    const IMetaFeld* betrag =
        boost::any_cast<const IMetaFeld*>(quelle.app.getWertParams("MetaFeld", {std::string("Betrag")}));
    const IMetaFeld* zielBetrag =
        boost::any_cast<const IMetaFeld*>(zielApp().getWertParams("MetaFeld", {std::string("ZBetrag")}));
    const IMetaFeld* zielName =
        boost::any_cast<const IMetaFeld*>(zielApp().getWertParams("MetaFeld", {std::string("ZName")}));
    // Passes the five parameters in the order that eintragsWert uses in a mapping run; the empty
    // string is the conversion's additional value and the flag asks for zero instead of a negative
    // result.
    auto transformiere = [&](const IMetaFeld* ziel, const std::string& wert, const std::string& art, bool flag) {
        return boost::any_cast<std::string>(betrag->getWertParams(
            "WertTransformation",
            {boost::any(wert), boost::any(ziel), boost::any(art), boost::any(std::string()), boost::any(flag)}));
    };
    // Without a conversion the decimal point of the source becomes the comma of the target.
    EXPECT_EQ(transformiere(zielBetrag, "12.25", "NONE", false), "12,25");
    EXPECT_EQ(transformiere(zielBetrag, "12.5", "runden", false), "13");
    // Changing the sign of 12.5 gives a negative number, which the flag turns into 0.
    EXPECT_EQ(transformiere(zielBetrag, "12.5", "VORZEICHEN_WECHSEL", true), "0");
    EXPECT_EQ(
        fehlerText([&] { transformiere(zielBetrag, "1", "FOLGEJAHR", false); }),
        "Der Wert '1' kann nicht vom Quellfeld '/Quelle/Betrag' ins Zielfeld '/Ziel/Betrag' transformiert werden.");
    // The message shows the value with a comma: it was converted first and then checked against
    // the target field.
    EXPECT_EQ(fehlerText([&] { transformiere(zielName, "1234.5", "NONE", false); }),
              "Der Wert '1234,5' ist fuer das Zielfeld '/Ziel/Name' nicht gueltig.");
    // With the value alone and the other four parameters missing, the key reports the expected
    // parameters.
    EXPECT_EQ(fehlerText([&] { betrag->getWertParams("WertTransformation", {boost::any(std::string("1"))}); }),
              "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
              "KonvertierungsInformation] beinhalten.");
}

// Follows one value from the caller's map to the finished instruction and checks that a
// description without matching source fields leaves no trace in the answer.
TEST(ZuordnungsSchluesselTest, FillInDataRunEveryDescriptionThatApplies) {
    Zuordnung z;
    // The map holds only addresses, so the identifiers must live as long as the call.
    const RtExternalIdentifier textId("Text", {1, 1}, -2);
    // A value that neither description uses; it must not disturb the run or create an instruction.
    const RtExternalIdentifier andere("Betrag", {1, 1}, -2);
    const WertMap quell = {{&textId, "hallo"}, {&andere, "1"}};
    // The target values are an empty map inside a filled any, which is allowed; an any without
    // content would be refused.
    const boost::any antwort =
        z.quelle.app.getWertParams("ZuordnungEinfuelldaten", {boost::any(quell), boost::any(WertMap())});
    const auto& ergebnis = boost::any_cast<const Ergebnis&>(antwort);
    // The second description names no field of the values.
    ASSERT_EQ(ergebnis.size(), 1u);
    ASSERT_EQ(ergebnis[0].size(), 1u);
    EXPECT_EQ(text(*getZieleinheit(*ergebnis[0][0]).front().first.front()), "ZText[1,1]");
    EXPECT_EQ(getZieleinheit(*ergebnis[0][0]).front().second, "hallo");
    for (const auto& anweisungen : ergebnis) {
        for (IMetaZuordnung* anweisung : anweisungen) {
            // The answer holds raw pointers that belong to the caller, so the test has to delete
            // them.
            delete anweisung;
        }
    }
}

TEST(ZuordnungsSchluesselTest, FillInDataParameterErrors) {
    Zuordnung z;
    const MetaDatenartVZApp& app = z.quelle.app;
    const std::string anfang = "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss ";
    struct Fall {
        std::vector<boost::any> parameter;
        std::string text;
    };
    // Ordered like the checks in the implementation: count, missing first map, missing second map,
    // wrong type. An int in the any stands for the wrong type, and that message names no position.
    const Fall faelle[] = {
        {{boost::any(WertMap())}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein"},
        {{boost::any(), boost::any(WertMap())}, anfang + "die Quellfelder enthalten und darf nicht empty sein."},
        {{boost::any(WertMap()), boost::any()},
         "Der zweite zusaetzlich zum Schluessel uebergebene Parameter muss die Zielfelder enthalten und darf nicht "
         "empty sein."},
        {{boost::any(1), boost::any(WertMap())},
         "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ std::map<PIIdentifier, std::string> "
         "sein."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(fehlerText([&] { app.getWertParams("ZuordnungEinfuelldaten", f.parameter); }), f.text);
    }
}

TEST(ZuordnungsSchluesselTest, NeededTargetFieldsAfterTheSourceKindsValidation) {
    Zuordnung z;
    const MetaDatenartVZApp& app = z.quelle.app;
    DatenImpl daten;
    daten.setWert(RtExternalIdentifier("Text", {1, 1}, -2), "a");
    ErgebnisFacade ergebnis;
    // The casts to the interface types are required, since the key looks for exactly IDaten* and
    // IErgebnis* in the any.
    const boost::any antwort =
        app.getWertParams("ZuordnungBenoetigteZielFelder",
                          {boost::any(static_cast<IDaten*>(&daten)), boost::any(static_cast<IErgebnis*>(&ergebnis))});
    std::vector<std::string> felder;
    for (const IIdentifier* id : boost::any_cast<const IdentifierPtrSet&>(antwort)) {
        felder.push_back(text(*id));
    }
    // Both fields listed by the first description, in the set's order; the second description
    // names Vorname, which the data lack, and adds nothing.
    EXPECT_EQ(felder, (std::vector<std::string>{"ZName[1,1]", "ZText[1,1]"}));
    EXPECT_EQ(z.quelle.validator.aufrufe, 1);

    // No description applies to the data.
    DatenImpl fremd;
    fremd.setWert(RtExternalIdentifier("Betrag", {1, 1}, -2), "1");
    // Betrag occurs in no description, so the any itself is empty, although the validation passed.
    EXPECT_TRUE(app.getWertParams("ZuordnungBenoetigteZielFelder", {boost::any(static_cast<IDaten*>(&fremd)),
                                                                    boost::any(static_cast<IErgebnis*>(&ergebnis))})
                    .empty());

    // An error of the validation: an empty set, reported to the sink.
    z.quelle.validator.fehler = true;
    // Passed as const ILogger*, so this call also covers the const variant of the third parameter.
    LoggerImpl logger;
    const boost::any mitFehler =
        app.getWertParams("ZuordnungBenoetigteZielFelder",
                          {boost::any(static_cast<IDaten*>(&daten)), boost::any(static_cast<IErgebnis*>(&ergebnis)),
                           boost::any(static_cast<const ILogger*>(&logger))});
    // The cast would throw on an any without content, so this line also proves that a set is
    // present, unlike in the case before.
    EXPECT_TRUE(boost::any_cast<const IdentifierPtrSet&>(mitFehler).empty());
    // The sink is shared by all three calls, so a count of 1 also shows that the first two
    // reported no error.
    EXPECT_EQ(ergebnis.getAnzahl(IErgebnis::WERT_FEHLER), 1);
}

TEST(ZuordnungsSchluesselTest, NeededTargetFieldsParameterErrors) {
    Zuordnung z;
    const MetaDatenartVZApp& app = z.quelle.app;
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    // Valid first and second parameters, reused below so that each case is wrong in only one
    // place.
    const boost::any d(static_cast<IDaten*>(&daten));
    const boost::any e(static_cast<IErgebnis*>(&ergebnis));
    const std::string p = " zusaetzlich zum Schluessel uebergebene Parameter muss ";
    struct Fall {
        std::vector<boost::any> parameter;
        std::string text;
    };
    // Besides count, absence and type, one case passes a null pointer of the right type: it must
    // give the same message as an any without content.
    const Fall faelle[] = {
        {{d}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein."},
        {{boost::any(), e}, "Der erste" + p + "die Quellfelder enthalten und darf nicht empty sein."},
        {{d, boost::any()}, "Der zweite" + p + "eine Instanz von IErgebnis enthalten und darf nicht null sein."},
        {{boost::any(1), e}, "Der erste" + p + "vom Typ IDaten* sein."},
        {{d, boost::any(1)}, "Der zweite" + p + "vom Typ IErgebnis* sein."},
        {{d, boost::any(static_cast<IErgebnis*>(nullptr))},
         "Der zweite" + p + "eine Instanz von IErgebnis enthalten und darf nicht null sein."},
        {{d, e, boost::any(1)}, "Der dritte" + p + "vom Typ const ILogger* sein."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(fehlerText([&] { app.getWertParams("ZuordnungBenoetigteZielFelder", f.parameter); }), f.text);
    }
    // No case may reach the validator, which confirms that all parameter checks come before the
    // validation.
    EXPECT_EQ(z.quelle.validator.aufrufe, 0);
}

// The target kind's meta data know the keys but refuse them. The empty parameter list would be an
// error of its own, so getting this message shows that the kind is checked before the number of
// parameters.
TEST(ZuordnungsSchluesselTest, FormTablesAreNoMappingSource) {
    const std::string satz =
        "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.";
    EXPECT_EQ(fehlerText([] { zielApp().getWertParams("ZuordnungEinfuelldaten", {}); }),
              "Der Schluessel 'ZuordnungEinfuelldaten" + satz);
    EXPECT_EQ(fehlerText([] { zielApp().getWertParams("ZuordnungBenoetigteZielFelder", {}); }),
              "Der Schluessel 'ZuordnungBenoetigteZielFelder" + satz);
}
