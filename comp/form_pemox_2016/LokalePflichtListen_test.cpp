/*
 * Tests the adders for local mandatory-field rules, both on the process-wide lists and on a meta
 * object that copies them. The fixture first makes sure the shared meta object exists and then
 * empties the three lists the tests write to, so each test counts only its own entries. Rules are
 * added with references parsed from text and compared by range, text, required references and the
 * condition references they emit. The last test builds a second meta object to see which entries
 * reach it.
 */
#include "LokalePflichtListen.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "FeldReferenzListe.h"
#include "Meta_quba_pemox_2016.h"
#include "rules_base/RtInternalIdentifier.h"

namespace quba_pemox_2016 {
namespace {

using namespace tarvelrules_33_0;

// The downcast is unchecked and relies on getInstance returning this form's class. Rules added
// with this application are bound to the shared meta object, not to the one the last test builds.
const MetaDatenartVZApp& app() {
    return static_cast<const Meta_quba_pemox_2016&>(Meta_quba_pemox_2016::getInstance()).getMetaDatenartVZApp();
}

using Referenzen = std::vector<std::tuple<std::string, std::vector<int32_t>, int32_t>>;

// Turns references into tuples of name, indices and usb, which compare member by member.
// "Strasse[1,1,1]" becomes {"Strasse", {1, 1, 1}, 1}: without a bracket of its own, usb is 1.
Referenzen referenzen(const std::vector<Feldreferenz>& refs) {
    Referenzen out;
    for (const Feldreferenz& r : refs) {
        out.emplace_back(r.name, r.indices, r.usb);
    }
    return out;
}

// The condition references of a rule, as the rule adds them for a set that touches its required
// fields.
std::vector<std::string> bedingungFuer(const MetaLokalePflichtInfo& info, const std::string& feld) {
    IdentifierWertMenge out;
    info.ergaenzeAusloesendePflicht({RtInternalIdentifier(feld, {1, 1, 1}, -2)}, -2, out);
    // The names follow the iteration order of the set, not the order in which the conditions were
    // written: "Name_0[1,1,1];Ort_0[1,1,1]" comes back as Ort_0, Name_0.
    std::vector<std::string> namen;
    for (const RtInternalIdentifier& id : out) {
        namen.push_back(id.getName());
    }
    return namen;
}

// The adders change process-wide lists that the meta objects copy when they are built: each test
// starts and leaves them empty.
class LokalePflichtListen : public ::testing::Test {
protected:
    void SetUp() override {
        app();  // the shared meta object takes its copies before the lists change
        leere();
    }
    void TearDown() override { leere(); }
    // Leaves out the list "VordruckPflichtfeld": no test here appends to it, and its init function
    // clears it before refilling.
    static void leere() {
        additivPflichtfeldListe(app()).clear();
        additivPflichtmengeListe(app()).clear();
        vordruckPflichtmengeListe(app()).clear();
    }
};

// Both adders get the same arguments, so a difference between the two records can come only from
// the adder.
TEST_F(LokalePflichtListen, AdditiveAddersDifferOnlyInTheSetFlagAndTheList) {
    struct Fall {
        const char* bedingung;
        bool mengeUnbedingt;  // the set rule counts as unconditional: flag set, no conditions
        std::vector<std::string> ausgeloest;
    };
    // The empty text parses to no references, which is the one case where the set rule becomes
    // unconditional.
    const Fall faelle[] = {
        {"", true, {}},
        {"Name_0[1,1,1];Ort_0[1,1,1]", false, {"Ort_0", "Name_0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bedingung);
        // Drops the previous case's entries; the size checks below expect exactly one per list.
        leere();
        const std::string bereich1 = "0-0";
        const std::string bereich2 = "1-3";
        addAdditivPflichtfeld(app(), bereich1, bereich2, parseFeldReferenzListe(f.bedingung),
                              parseFeldReferenzListe("Strasse[1,1,1];PLZ_0[1,1,1]"));
        addAdditivPflichtmenge(app(), bereich1, bereich2, parseFeldReferenzListe(f.bedingung),
                               parseFeldReferenzListe("Strasse[1,1,1];PLZ_0[1,1,1]"));
        ASSERT_EQ(additivPflichtfeldListe(app()).size(), 1u);
        ASSERT_EQ(additivPflichtmengeListe(app()).size(), 1u);
        EXPECT_TRUE(vordruckPflichtmengeListe(app()).empty());
        const MetaLokalePflichtInfo& feld = additivPflichtfeldListe(app())[0];
        const MetaLokalePflichtInfo& menge = additivPflichtmengeListe(app())[0];
        // Holds for the empty condition list too: without the set flag, a rule with no conditions
        // does not count as unconditional.
        EXPECT_FALSE(feld.istUnbedingt());
        EXPECT_EQ(menge.istUnbedingt(), f.mengeUnbedingt);
        for (const MetaLokalePflichtInfo* info : {&feld, &menge}) {
            EXPECT_EQ(info->getBereich1(), IndexBereich(0, 0));
            EXPECT_EQ(info->getBereich2(), IndexBereich(1, 3));
            EXPECT_EQ(info->getText(), "");
            EXPECT_EQ(referenzen(info->getPflicht()), (Referenzen{{"Strasse", {1, 1, 1}, 1}, {"PLZ_0", {1, 1, 1}, 1}}));
            // Strasse is among the required fields, so the rule fires and emits its conditions; in
            // the first case there are none to emit.
            EXPECT_EQ(bedingungFuer(*info, "Strasse"), f.ausgeloest);
        }
    }
}

TEST_F(LokalePflichtListen, VordruckPflichtmengeIsATextRuleWithoutConditions) {
    addVordruckPflichtmenge(app(), "0-0", "Anmeldungssteuern", parseFeldReferenzListe("Name_0[1,1,1];Ort_0[1,1,1]"));
    ASSERT_EQ(vordruckPflichtmengeListe(app()).size(), 1u);
    EXPECT_TRUE(additivPflichtfeldListe(app()).empty());
    EXPECT_TRUE(additivPflichtmengeListe(app()).empty());
    const MetaLokalePflichtInfo& info = vordruckPflichtmengeListe(app())[0];
    EXPECT_EQ(info.getText(), "Anmeldungssteuern");
    EXPECT_EQ(info.getBereich1(), IndexBereich(0, 0));
    EXPECT_EQ(info.getBereich2(), IndexBereich(0, 0));
    // Having no conditions is not enough here either, since this adder does not pass the Unbedingt
    // tag.
    EXPECT_FALSE(info.istUnbedingt());
    EXPECT_TRUE(bedingungFuer(info, "Name_0").empty());
    EXPECT_EQ(referenzen(info.getPflicht()), (Referenzen{{"Name_0", {1, 1, 1}, 1}, {"Ort_0", {1, 1, 1}, 1}}));
    // One of the two required fields is enough to trigger the rule, given the container text the
    // rule was added with.
    EXPECT_TRUE(info.vordruckFeldAusgeloest({RtInternalIdentifier("Ort_0", {1, 1, 1}, -2)}, "Anmeldungssteuern", -2));
}

TEST_F(LokalePflichtListen, EqualCallsAppendEqualEntriesAndAFailedCallKeepsTheList) {
    for (int i = 0; i < 2; ++i) {
        addVordruckPflichtmenge(app(), "0-0", "Anmeldungssteuern", parseFeldReferenzListe("Strasse[1,1,1]"));
        // An empty second range is accepted, unlike the "x" further down, which makes the
        // constructor throw.
        addAdditivPflichtfeld(app(), "0-0", "", parseFeldReferenzListe("Name_0[1,1,1]"),
                              parseFeldReferenzListe("Strasse[1,1,1]"));
    }
    for (const PflichtListe* liste : {&vordruckPflichtmengeListe(app()), &additivPflichtfeldListe(app())}) {
        // Two entries after two equal calls show that the adders do not merge duplicates.
        ASSERT_EQ(liste->size(), 2u);
        const MetaLokalePflichtInfo& a = (*liste)[0];
        const MetaLokalePflichtInfo& b = (*liste)[1];
        EXPECT_EQ(a.getText(), b.getText());
        EXPECT_EQ(a.getBereich1(), b.getBereich1());
        EXPECT_EQ(a.getBereich2(), b.getBereich2());
        EXPECT_EQ(referenzen(a.getPflicht()), referenzen(b.getPflicht()));
        EXPECT_EQ(bedingungFuer(a, "Strasse"), bedingungFuer(b, "Strasse"));
    }
    // An index range that is no range fails while the record is built; nothing is appended.
    EXPECT_THROW(addAdditivPflichtmenge(app(), "0-0", "x", {}, parseFeldReferenzListe("Strasse[1,1,1]")),
                 std::invalid_argument);
    // Here the first range is the bad one, in the call above it was the second. Both throw before
    // push_back runs, so the set list stays empty and this one keeps its two entries from the
    // loop.
    EXPECT_THROW(addVordruckPflichtmenge(app(), "eins", "Anmeldungssteuern", {}), std::invalid_argument);
    EXPECT_TRUE(additivPflichtmengeListe(app()).empty());
    EXPECT_EQ(vordruckPflichtmengeListe(app()).size(), 2u);
}

TEST_F(LokalePflichtListen, EntriesAddedBeforeTheMetaObjectIsBuiltAreStoredUnderTheirKeys) {
    addAdditivPflichtfeld(app(), "0-0", "", parseFeldReferenzListe("Name_0[1,1,1]"),
                          parseFeldReferenzListe("Strasse[1,1,1]"));
    addAdditivPflichtmenge(app(), "0-0", "", {}, parseFeldReferenzListe("Strasse[1,1,1];Ort_0[1,1,1]"));
    addVordruckPflichtmenge(app(), "0-0", "Anmeldungssteuern", parseFeldReferenzListe("PLZ_0[1,1,1]"));
    // Constructed directly, beside the shared instance, so it copies the lists as they are filled
    // at this point; the entries must therefore be added before this line.
    auto meta = std::make_unique<Meta_quba_pemox_2016>();
    const MetaDatenartVZApp& neu = meta->getMetaDatenartVZApp();
    const std::vector<MetaLokalePflichtInfo>& feld = neu.getLokalePflichtInfos("AdditivPflichtfeld");
    const std::vector<MetaLokalePflichtInfo>& menge = neu.getLokalePflichtInfos("AdditivPflichtmenge");
    const std::vector<MetaLokalePflichtInfo>& vordruck = neu.getLokalePflichtInfos("VordruckPflichtmenge");
    ASSERT_EQ(feld.size(), 1u);
    ASSERT_EQ(menge.size(), 1u);
    ASSERT_EQ(vordruck.size(), 1u);
    EXPECT_EQ(referenzen(feld[0].getPflicht()), (Referenzen{{"Strasse", {1, 1, 1}, 1}}));
    // Added with {} as conditions, so the set flag and the empty condition list together make the
    // rule unconditional.
    EXPECT_TRUE(menge[0].istUnbedingt());
    EXPECT_EQ(vordruck[0].getText(), "Anmeldungssteuern");
    // No test added this entry; building the meta object did. It is one entry even though the
    // shared object was built earlier, because the init function clears the list first.
    EXPECT_EQ(neu.getLokalePflichtInfos("VordruckPflichtfeld").size(), 1u);
    // Appends after the build do not reach the meta object.
    addVordruckPflichtmenge(app(), "0-0", "Anmeldungssteuern", parseFeldReferenzListe("PLZ_0[1,1,1]"));
    EXPECT_EQ(neu.getLokalePflichtInfos("VordruckPflichtmenge").size(), 1u);
    // The shared object took its copy no later than SetUp, when this list was still empty, so
    // neither append shows up there.
    EXPECT_TRUE(app().getLokalePflichtInfos("VordruckPflichtmenge").empty());
}

}  // namespace
}  // namespace quba_pemox_2016
