/*
 * Checks the mandatory-field rules against the application that buildTestFormular supplies. The
 * first three tests parse references such as "Kz81[-1][2,-1]", build rules from them directly and
 * compare index lists and derived identifiers. The last three ask the application through
 * getWertParams, so they also cover name resolution and the error behaviour of both keys. Input
 * pointers stay owned by Identifiers for the length of a test, while the pointers in a
 * "PflichtFelder" result belong to the caller and are freed by uebernehme.
 */
#include "rules_meta/MetaLokalePflichtInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "pflicht/PflichtAuswertung.h"
#include "rules_base/IdentifierZeigerMenge.h"
#include "rules_base/RtExternalIdentifier.h"
#include "test_support/TestFormularTabellen.h"

using namespace tarvelrules_33_0;

namespace {

const MetaDatenartVZApp& app() { return testformular::buildTestFormular(); }

// Identifiers of a test, owned here; the set hands them out by content order.
struct Identifiers {
    // The heap objects keep their addresses when this vector grows, so the pointers in menge stay
    // valid. Being declared first, it is also destroyed after the set that points into it.
    std::vector<std::unique_ptr<RtExternalIdentifier>> besitz;
    IdentifierPtrSet menge;

    // Returns itself so that calls can be chained. The default -2 stands for no sub-area number,
    // which the evaluation skips when it compares numbers.
    Identifiers& add(const std::string& name, std::vector<int32_t> indices, int32_t usb = -2) {
        besitz.push_back(std::make_unique<RtExternalIdentifier>(name, std::move(indices), usb));
        menge.insert(besitz.back().get());
        return *this;
    }
};

// Takes over the identifiers of a "PflichtFelder" result and answers their names and indices.
std::vector<std::string> uebernehme(const boost::any& ergebnis) {
    // Each text has the form name, indices, "@", sub-area number: a field "/A/Ort" with indices
    // {1,0,0} and number -2 becomes "/A/Ort,1,0,0@-2".
    std::vector<std::string> texte;
    for (const IIdentifier* id : boost::any_cast<const IdentifierPtrSet&>(ergebnis)) {
        // The identifier is deleted at the end of its pass, so the pointers in ergebnis must not
        // be used after this function, and a second call on the same result would free them twice.
        std::unique_ptr<const IIdentifier> eigen(id);
        std::string text = id->getName();
        for (int32_t i : id->getIndices()) {
            text += "," + std::to_string(i);
        }
        texte.push_back(text + "@" + std::to_string(id->getUsb()));
    }
    return texte;
}

}  // namespace

TEST(MetaLokalePflichtInfoTest, ParsesReferencesAndRanges) {
    const Feldreferenz einfach = parseFeldReferenz("Name_0[1,1,1]");
    EXPECT_EQ(einfach.name, "Name_0");
    EXPECT_EQ(einfach.indices, (std::vector<int32_t>{1, 1, 1}));
    // With a single bracket the number defaults to 1; with two brackets the first holds the number
    // and the second the indices, as the next reference shows.
    EXPECT_EQ(einfach.usb, 1);
    const Feldreferenz mitUsb = parseFeldReferenz("Kz81[-1][2,-1]");
    EXPECT_EQ(mitUsb.indices, (std::vector<int32_t>{2, -1}));
    EXPECT_EQ(mitUsb.usb, -1);
    EXPECT_THROW(parseFeldReferenz("Kz81"), std::invalid_argument);
    EXPECT_EQ(parseBereich("0-0"), IndexBereich(0, 0));
    EXPECT_EQ(parseBereich(""), IndexBereich(0, 0));
    EXPECT_EQ(parseBereich("2-5"), IndexBereich(2, 5));
    const MetaLokalePflichtInfo regel(app(), {}, {mitUsb}, "", "");
    // Positions count from 0, so the -1 in {2,-1} gives position 1; the -1 in the first bracket is
    // the sub-area number and adds no position.
    EXPECT_EQ(regel.getWildcardPositionen(), (std::set<uint32_t>{1}));
}

TEST(MetaLokalePflichtInfoTest, IndexSpace) {
    const MetaLokalePflichtInfo ohne(app(), {parseFeldReferenz("Kz81[1,1,1,1]")}, {}, "", "");
    // The two identifiers differ only at position 2, with the values 2 and 5, which become the
    // bounds in the second case below.
    const IdentifierWertMenge s = {RtInternalIdentifier("Kz81", {1, 1, 2, 1}, -2),
                                   RtInternalIdentifier("Kz81", {1, 1, 5, 1}, -2)};
    // A reference without -1 spans no range and leaves exactly one index list to evaluate.
    EXPECT_EQ(ohne.indexRaum(s), (std::vector<std::vector<int32_t>>{{1}}));
    // Position 2 is neither first nor last, so every identifier that has it sets its bounds.
    const MetaLokalePflichtInfo mit(app(), {parseFeldReferenz("Kz81[1,1,-1,1]")}, {}, "", "");
    // The bounds 2 and 5 give four lists. Each ends at the wildcard position, and the positions
    // before it hold 1.
    EXPECT_EQ(mit.indexRaum(s), (std::vector<std::vector<int32_t>>{{1, 1, 2}, {1, 1, 3}, {1, 1, 4}, {1, 1, 5}}));
    // The first position qualifies only inside the first range; outside it keeps the unset marker.
    const MetaLokalePflichtInfo erste(app(), {parseFeldReferenz("Kz81[-1,1,1,1]")}, {}, "", "");
    EXPECT_EQ(erste.indexRaum(s), (std::vector<std::vector<int32_t>>{{-9}}));
}

TEST(MetaLokalePflichtInfoTest, ConditionalRuleAddsRequiredFields) {
    // Kz81 is the triggering field and Kz10_1 the field it makes mandatory; the checks below use
    // the rule in both directions.
    const MetaLokalePflichtInfo regel(app(), {parseFeldReferenz("Kz81[1,1,1,1]")},
                                      {parseFeldReferenz("Kz10_1[1,1,1,1]")}, "", "");
    IdentifierWertMenge out;
    regel.ergaenzeBedingtePflicht({RtInternalIdentifier("Kz81", {1, 1, 1, 1}, -2)}, -2, out);
    EXPECT_EQ(out, (IdentifierWertMenge{RtInternalIdentifier("Kz10_1", {1, 1, 1, 1}, -2)}));
    IdentifierWertMenge keine;
    // Kz09_2 does not trigger the rule, so the output set must stay untouched.
    regel.ergaenzeBedingtePflicht({RtInternalIdentifier("Kz09_2", {1, 1, 1, 1}, -2)}, -2, keine);
    EXPECT_TRUE(keine.empty());
    IdentifierWertMenge ausloesend;
    // The reverse direction: from the filled mandatory field the rule derives the field that would
    // have triggered it.
    regel.ergaenzeAusloesendePflicht({RtInternalIdentifier("Kz10_1", {1, 1, 1, 1}, -2)}, -2, ausloesend);
    EXPECT_EQ(ausloesend, (IdentifierWertMenge{RtInternalIdentifier("Kz81", {1, 1, 1, 1}, -2)}));
    EXPECT_TRUE(regel.mengeVollstaendig({RtInternalIdentifier("Kz10_1", {1, 1, 1, 1}, -2)}, -2));
    EXPECT_FALSE(regel.istUnbedingt());
}

TEST(MetaLokalePflichtInfoTest, PflichtFelderOfOneContainerAreItsPrintedFormFields) {
    Identifiers gefuellt;
    // A full path and a short name are mixed on purpose, since both must resolve to the same kind
    // of internal name.
    gefuellt.add("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81", {1, 1, 1, 1}).add("Kz10_1", {1, 1, 1, 1});
    // The filled fields share first index 1, so each expected field starts with 1 and has 0 at its
    // other positions. The list follows the order of the pointer set, so it is not alphabetical.
    EXPECT_EQ(uebernehme(app().getWertParams("PflichtFelder", {gefuellt.menge})),
              (std::vector<std::string>{
                  "/Anmeldungssteuern/Erstellungsdatum,1,0@-2", "/Anmeldungssteuern/DatenLieferant/Ort,1,0,0@-2",
                  "/Anmeldungssteuern/DatenLieferant/PLZ,1,0,0@-2", "/Anmeldungssteuern/DatenLieferant/Name,1,0,0@-2",
                  "/Anmeldungssteuern/DatenLieferant/Strasse,1,0,0@-2"}));
}

TEST(MetaLokalePflichtInfoTest, PflichtFelderIsEmptyForMixedSubAreasAndUnknownFields) {
    Identifiers gemischt;
    // The numbers 1 and 2 contradict each other, which ends the evaluation before a rule is read.
    gemischt.add("Kz81", {1, 1, 1, 1}, 1).add("Kz10_1", {1, 1, 1, 1}, 2);
    EXPECT_TRUE(app().getWertParams("PflichtFelder", {gemischt.menge}).empty());
    Identifiers unbekannt;
    // The unknown name raises an exception inside the evaluation, which this key turns into an
    // empty result.
    unbekannt.add("Fehlt", {1, 1});
    EXPECT_TRUE(app().getWertParams("PflichtFelder", {unbekannt.menge}).empty());
    EXPECT_TRUE(app().getWertParams("PflichtFelder", {}).empty());
    EXPECT_TRUE(app().getWertParams("PflichtFelder", {IdentifierPtrSet()}).empty());
}

TEST(MetaLokalePflichtInfoTest, PflichtmengenPruefung) {
    Identifiers a;
    a.add("Kz81", {1, 1, 1, 1});
    // Identical sets cover each other in both directions, which already answers true.
    EXPECT_TRUE(boost::any_cast<bool>(app().getWertParams("PflichtmengenPruefung", {a.menge, a.menge})));
    Identifiers b;
    b.add("Kz10_1", {1, 1, 1, 1});
    // A does not cover B: no answer.
    EXPECT_TRUE(app().getWertParams("PflichtmengenPruefung", {a.menge, b.menge}).empty());
    EXPECT_TRUE(app().getWertParams("PflichtmengenPruefung", {a.menge, IdentifierPtrSet()}).empty());
    try {
        app().getWertParams("PflichtmengenPruefung", {a.menge});
        // Reached only when the call did not throw; without it a missing exception would let the
        // test pass.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    }
    Identifiers unbekannt;
    unbekannt.add("Fehlt", {1, 1});
    // Unlike "PflichtFelder", this key lets the exception for an unknown name reach the caller.
    EXPECT_THROW(app().getWertParams("PflichtmengenPruefung", {unbekannt.menge, a.menge}), std::invalid_argument);
}
