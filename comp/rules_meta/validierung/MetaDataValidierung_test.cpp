/*
 * Checks the answers a meta data application's validation view gives about fields, containers,
 * formats and settings, and the free helpers that work on paths, identifiers and relevance tables.
 * Several tests read the view of one ready-made test form; others build a small application from
 * tables of their own where the form lacks the case, such as a repeated group with an index field.
 * Lookups are tested in two kinds: strict ones that throw for an unknown name, and lenient ones
 * that return a fixed answer. The combined field lookup is then held against the single questions,
 * down to the addresses of the strings returned.
 */
#include "validierung/MetaDataValidierungIntern.h"

#include <gtest/gtest.h>

#include <functional>

#include "beschreibung/MetaFeld.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_checks/FormatDefinitionString.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_meta/MetaTabellen.h"
#include "test_support/TestFormularTabellen.h"

using namespace tarvelrules_33_0;

namespace {

// Non-const because the allowed characters are set through it. The test of those characters sets
// them with one call and reads them with the next, so repeated calls must reach the same view.
IMetaDataValidierung& sicht() { return testformular::buildTestFormular().getMetaDataValidierung(); }

}  // namespace

TEST(MetaDataValidierungTest, SettingsOfTheDataKind) {
    const IMetaDataValidierung& m = sicht();
    EXPECT_EQ(m.getVZJahr(), 2016);
    EXPECT_EQ(m.getVZ(), "2016");
    EXPECT_EQ(m.getAppVersion(), "");
    EXPECT_EQ(getVersionsText(m), "2016");
    EXPECT_EQ(m.getDatenart(), "Pemox");
    EXPECT_EQ(m.getAnwendung(), "quba");
    EXPECT_EQ(m.getDezimaltrenner(), '.');
    EXPECT_EQ(*m.getVZDatum(), boost::gregorian::date(2016, 1, 1));
    EXPECT_FALSE(m.isEncodingUTF8());
    EXPECT_FALSE(m.istQuelldatenartKennung());
    EXPECT_FALSE(m.hatIndexFelder());
    EXPECT_FALSE(hatFeldnamenListe(m));
    EXPECT_TRUE(m.getSortInfo().empty());

    // A changed copy leaves the shared header as it is for the other tests. With vzBasiert off,
    // the version text comes from appVersion ("7") instead of the VZ ("2016"), and the year
    // becomes the fixed 2000.
    MetaDatenartKopf ohneVZ = testformular::KOPF;
    ohneVZ.vzBasiert = false;
    ohneVZ.appVersion = "7";
    const MetaDatenartVZApp app(ohneVZ, testformular::FELD_TABELLEN, nullptr, testformular::CONTAINER);
    EXPECT_EQ(app.getMetaDataValidierung().getVZJahr(), 2000);
    EXPECT_EQ(getVersionsText(app.getMetaDataValidierung()), "7");
    EXPECT_EQ(app.getTypName(), "quba_Pemox_7_33.0.2");
}

TEST(MetaDataValidierungTest, FieldAndContainerQuestions) {
    const IMetaDataValidierung& m = sicht();
    EXPECT_EQ(m.getEindeutigerName("/Anmeldungssteuern/Erstellungsdatum"), "Erstellungsdatum");
    // A container path has no unique name to map to, so an existing one comes back unchanged;
    // getPfadName does the same below.
    EXPECT_EQ(m.getEindeutigerName("/Anmeldungssteuern"), "/Anmeldungssteuern");
    EXPECT_EQ(m.getPfadName("Kz81"), "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81");
    EXPECT_EQ(m.getPfadName("/Anmeldungssteuern/Steuerfall"), "/Anmeldungssteuern/Steuerfall");
    EXPECT_TRUE(m.existiertMetaFeld("Kz81"));
    EXPECT_TRUE(m.existiertMetaFeld("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81"));
    EXPECT_TRUE(m.existiertEindeutigesFeld("Kz81"));
    EXPECT_FALSE(m.existiertMetaContainer("/Anmeldungssteuern/Fehlt"));
    // One maximum per path level, the field itself included: Anmeldungssteuern, Steuerfall,
    // Pemoxbogen and Kz81 make four.
    EXPECT_EQ(m.getMaxIndices("Kz81"), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(getAnzahlIndices("Kz81", m), 4u);
    EXPECT_EQ(getMaxIndex("Kz81", 3, m), 1);
    // Positions count from zero, so with four entries 3 is the last valid one and 4 throws.
    EXPECT_THROW(getMaxIndex("Kz81", 4, m), std::out_of_range);
    EXPECT_EQ(m.getContainerMaxIndices("/Anmeldungssteuern/Steuerfall"), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(m.getValidierung("Zeitraum"), 6);
    EXPECT_TRUE(m.getIndexFelder("/Anmeldungssteuern").empty());
    EXPECT_FALSE(m.istIndexFeld("Kz81"));
    EXPECT_FALSE(m.istIndexFeld("Fehlt"));
    // Lenient answers for a name that is no field.
    EXPECT_EQ(m.getMaxUSB("Kz81"), -2);
    // An unknown name gets the same -2 as the known field Kz81, so a caller cannot tell the two
    // apart by this value.
    EXPECT_EQ(m.getMaxUSB("Fehlt"), -2);
    // The free function also takes a path, while the view's own getMaxUSB is declared for a unique
    // name.
    EXPECT_EQ(getMaxUSB("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81", m), -2);
    EXPECT_EQ(m.getMaxZeile("Kz81"), 1);
    EXPECT_EQ(m.getMaxZeile("Fehlt"), 0);
    EXPECT_EQ(m.getFormatDefinition("Fehlt"), nullptr);
    ASSERT_NE(m.getFormatDefinition("Kz81"), nullptr);
    EXPECT_TRUE(istZahlFeld("Kz81", m));
    EXPECT_FALSE(istZahlFeld("Name_0", m));
    EXPECT_FALSE(istTransientField(*testformular::buildTestFormular().findeFeld("Kz81")));
    EXPECT_EQ(m.getReferenzierteFelder("Pemox_Kz81").size(), 2u);
    EXPECT_TRUE(m.getReferenzierteFelder("Fehlt").empty());
    // Compares addresses, not contents: unknown rules share one empty set, so the returned
    // reference does not point to a temporary.
    EXPECT_EQ(&m.getReferenzierteFelder("Fehlt"), &m.getReferenzierteFelder("Auch"));
}

TEST(MetaDataValidierungTest, StrictLookupsNameTheMissingEntry) {
    const IMetaDataValidierung& m = sicht();
    // Each pair holds a call and the exact message expected from it. The last two rows show that a
    // name getPfadName cannot resolve is reported as a container, even without a leading slash.
    const std::pair<std::function<void()>, std::string> faelle[] = {
        {[&m] { m.getValidierung("Fehlt"); }, "Feld <Fehlt> in Regelmenge nicht definiert"},
        {[&m] { m.getMaxIndices("Fehlt"); }, "Feld <Fehlt> in Regelmenge nicht definiert"},
        {[&m] { m.getEindeutigerName("/Fehlt"); }, "Feld </Fehlt> in Regelmenge nicht definiert"},
        {[&m] { m.getContainerMaxIndices("/Fehlt"); }, "Container </Fehlt> in Regelmenge nicht definiert"},
        {[&m] { m.getPfadName("Fehlt"); }, "Container <Fehlt> in Regelmenge nicht definiert"},
    };
    for (const auto& [aufruf, text] : faelle) {
        try {
            aufruf();
            // Reached only when the call did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "kein Fehler: " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
}

TEST(MetaDataValidierungTest, IndexFieldsOfARepeatedGroup) {
    // Static, so that the lambda can take its address without a capture and the pointer stored in
    // the field definitions stays valid.
    static const FormatVorgabeString text{-1, 10, 1, 10, "", "", false, false};
    auto feld = [](int32_t nummer, const char* name, const char* pfad) {
        return MetaFeldDefinition{nummer, 0,  nullptr, 0,     nullptr, name,  pfad,  1,  false, 1,  &text,
                                  "",     "", "",      false, "",      false, false, "", "",    "", ""};
    };
    // The empty definition at the end closes the table; the container list and the list of tables
    // likewise end with a null entry.
    MetaFeldDefinition felder[] = {feld(0, "Art", "/Form/Gruppe/Art"), feld(1, "Betrag", "/Form/Gruppe/Betrag"),
                                   feld(2, "Name", "/Form/Name"), MetaFeldDefinition{}};
    felder[3].formatTyp = 9;
    const MetaFeldDefinition* const tabellen[] = {felder, nullptr};
    // The group may occur 5 times and names "Art" as its index field, which is what makes Art, but
    // not its neighbour Betrag, an index field below.
    const MetaContainerDefinition container[] = {{"/Form", 1, "", -1, "", false},
                                                 {"/Form/Gruppe", 5, "Art", -1, "", false},
                                                 {nullptr, 0, nullptr, -1, nullptr, false}};
    const MetaDatenartVZApp app(testformular::KOPF, tabellen, nullptr, container);
    const IMetaDataValidierung& m = app.getMetaDataValidierung();
    EXPECT_TRUE(m.hatIndexFelder());
    EXPECT_TRUE(m.istIndexFeld("Art"));
    EXPECT_FALSE(m.istIndexFeld("Betrag"));
    EXPECT_FALSE(m.istIndexFeld("Name"));
    EXPECT_TRUE(m.getFeldAuskunft("/Form/Gruppe/Art")->indexFeld);
    EXPECT_FALSE(m.getFeldAuskunft("Betrag")->indexFeld);
    ASSERT_EQ(m.getIndexFelder("/Form/Gruppe").size(), 1u);
    EXPECT_EQ(m.getPfadName("Art"), "/Form/Gruppe/Art");
    EXPECT_EQ(m.getEindeutigerName("/Form/Gruppe/Betrag"), "Betrag");
    // Read along the path: /Form 1, /Form/Gruppe 5, and 1 for the field itself.
    EXPECT_EQ(m.getMaxIndices("Betrag"), (std::vector<int32_t>{1, 5, 1}));
}

// The combined lookup of a field gives what the single questions give, for its name and its path,
// and ranks the unique names in the order of internal identifiers.
TEST(MetaDataValidierungTest, CombinedFieldLookupAnswersAsTheSingleQuestions) {
    const IMetaDataValidierung& m = sicht();
    std::vector<const FeldAuskunft*> gesehen;
    // The table has no length; a null unique name marks its end.
    for (const MetaFeldDefinition* feld = testformular::FELDER; feld->uniqueName != nullptr; ++feld) {
        for (const std::string name : {feld->uniqueName, feld->xpath}) {
            SCOPED_TRACE(name);
            const FeldAuskunft* a = m.getFeldAuskunft(name);
            ASSERT_NE(a, nullptr);
            const std::string& eindeutig = m.getEindeutigerName(name);
            // The addresses must match, so the combined entry has to refer to the very strings and
            // vectors the single questions return, not to equal copies.
            EXPECT_EQ(a->eindeutigerName, &eindeutig);
            EXPECT_EQ(a->pfadName, &m.getPfadName(eindeutig));
            EXPECT_EQ(a->maxIndices, &m.getMaxIndices(eindeutig));
            EXPECT_EQ(a->format, m.getFormatDefinition(eindeutig));
            EXPECT_EQ(a->maxUsb, m.getMaxUSB(eindeutig));
            EXPECT_EQ(a->eindeutigesFeld, m.existiertEindeutigesFeld(eindeutig));
            EXPECT_EQ(a->indexFeld, m.istIndexFeld(eindeutig));
            // The cast yields null both for a field without a format and for a format that is not
            // a string format; in either case the flag must be false.
            const auto* text = dynamic_cast<const FormatDefinitionString*>(a->format);
            EXPECT_EQ(a->ohneWertpruefung, text != nullptr && text->isNoValueValidation());
            gesehen.push_back(a);
        }
    }
    // Every pair is compared in both orders. Each field was collected once by name and once by
    // path, so equal ranks are also checked between separate lookups of one field.
    for (const FeldAuskunft* a : gesehen) {
        for (const FeldAuskunft* b : gesehen) {
            // Both identifiers get the same empty index list and the same last argument, so the
            // names alone decide the order.
            const RtInternalIdentifier x(*a->eindeutigerName, {}, 0), y(*b->eindeutigerName, {}, 0);
            EXPECT_EQ(a->rang < b->rang, x < y) << x.getName() << " " << y.getName();
            EXPECT_EQ(a->rang == b->rang, x == y) << x.getName() << " " << y.getName();
        }
    }
    EXPECT_EQ(m.getFeldAuskunft("/Anmeldungssteuern"), nullptr);
    EXPECT_EQ(m.getFeldAuskunft("Fehlt"), nullptr);
}

TEST(MetaDataValidierungTest, AllowedCharactersAreCopied) {
    ErlaubteZeichen zeichen = {0x0A, 0x41};
    sicht().setErlaubteZeichen(zeichen);
    // Changes the caller's set after the call; the view must still hold two characters.
    zeichen.insert(0x42);
    EXPECT_EQ(sicht().getErlaubteZeichen().size(), 2u);
    // Passes the view its own stored set, so the setter must not lose the contents when source and
    // target are the same object.
    sicht().setErlaubteZeichen(sicht().getErlaubteZeichen());
    EXPECT_EQ(sicht().getErlaubteZeichen().count(0x41), 1u);
}

TEST(MetaDataValidierungTest, PathPartsAndIdentifierIndices) {
    EXPECT_EQ(getErsterPfadteil("/Anmeldungssteuern/Steuerfall"), "Anmeldungssteuern");
    EXPECT_EQ(getErsterPfadteil("/Anmeldungssteuern"), "Anmeldungssteuern");
    // Without a leading slash there is no first part, and the result is empty rather than the text
    // before the slash.
    EXPECT_EQ(getErsterPfadteil("Anmeldungssteuern/Steuerfall"), "");
    EXPECT_EQ(getLetzterPfadteil("/a/b"), "b");
    EXPECT_EQ(getLetzterPfadteil("ohne"), "");
    EXPECT_EQ(getElternPfad("/a/b"), "/a");
    EXPECT_EQ(getElternPfad("ohne"), "");
    std::vector<int32_t> indices;
    parseIndexListe("1,-2,30", indices);
    EXPECT_EQ(indices, (std::vector<int32_t>{1, -2, 30}));
    EXPECT_THROW(parseIndexListe("1,x", indices), std::invalid_argument);
    const RtInternalIdentifier id("Kz81", {1, 2, 3}, 4);
    std::vector<int32_t> alle;
    getIdentifierIndices(id, alle);
    // The identifier's third constructor argument comes first, followed by its index list: 4, then
    // 1, 2, 3. The variant without the last index drops the 3.
    EXPECT_EQ(alle, (std::vector<int32_t>{4, 1, 2, 3}));
    std::vector<int32_t> ohneLetzten;
    getIdentifierIndicesOhneLetzten(id, ohneLetzten);
    EXPECT_EQ(ohneLetzten, (std::vector<int32_t>{4, 1, 2}));
    EXPECT_EQ(getLetzterIndex(id), 3);
}

TEST(MetaDataValidierungTest, RelevanceTableMatchesPatterns) {
    RelevanzTabelle tabelle;
    tabelle["Kz81"].insert(RtInternalIdentifier("Kz81", {1, 0}, -2));
    EXPECT_TRUE(istInRelevanteFelder(tabelle, RtInternalIdentifier("Kz81", {1, 0}, -2)));
    // A 0 in the stored entry matches any index at that position: {1, 0} covers {1, 7}, but not
    // {2, 7}, whose first index differs.
    EXPECT_TRUE(istInRelevanteFelder(tabelle, RtInternalIdentifier("Kz81", {1, 7}, -2)));
    EXPECT_FALSE(istInRelevanteFelder(tabelle, RtInternalIdentifier("Kz81", {2, 7}, -2)));
    EXPECT_FALSE(istInRelevanteFelder(tabelle, RtInternalIdentifier("Kz83", {1, 1}, -2)));
    // With no table at all everything counts as relevant; with a table, a field that has no
    // matching entry does not.
    EXPECT_TRUE(istRelevant(RtInternalIdentifier("Kz83", {1, 1}, -2), nullptr));
    EXPECT_FALSE(istRelevant(RtInternalIdentifier("Kz83", {1, 1}, -2), &tabelle));
}
