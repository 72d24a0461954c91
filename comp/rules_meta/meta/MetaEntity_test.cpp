/*
 * Checks the key rules of MetaEntity against the real key sets: unset, overwritten and refused
 * keys, then the size of the sets.
 */
#include "rules_meta/MetaEntity.h"

#include <gtest/gtest.h>

#include "meta/MetaSchluesselMengen.h"
#include "rules_meta/SchluesselNichtDefiniertException.h"

namespace tarvelrules_33_0 {
namespace {

TEST(MetaEntity, UnsetKeyYieldsTheSharedEmptyValue) {
    MetaEntity feld(KEYS_MetaFeld);
    const boost::any& a = feld.getWert("Name");
    EXPECT_TRUE(a.empty());
    // Comparing addresses shows that one empty object serves different keys and, further down,
    // different entities.
    EXPECT_EQ(&a, &feld.getWert("PfadName"));
    MetaEntity regel(KEYS_MetaRegel);
    EXPECT_EQ(&a, &regel.getWert("Fehlercode"));
}

TEST(MetaEntity, SetTwiceKeepsTheSecondValueAsACopy) {
    MetaEntity feld(KEYS_MetaFeld);
    boost::any wert = std::string("Kz81");
    feld.setWert("Name", wert);
    feld.setWert("Name", std::string("Kz83"));
    // Changes the caller's variable after storing; the entity must not notice, since setWert
    // copies the value.
    wert = 7;
    EXPECT_EQ(boost::any_cast<std::string>(feld.getWert("Name")), "Kz83");
    EXPECT_THROW(boost::any_cast<int>(feld.getWert("Name")), boost::bad_any_cast);
}

TEST(MetaEntity, KeysOutsideTheSetAreRefused) {
    struct Case {
        const std::set<std::string>* menge;
        std::string schluessel;
    };
    // Each pair must fail for reading and for writing. Several of these texts are valid in another
    // set, so the check has to depend on the set the entity was built with.
    const Case faelle[] = {
        {&KEYS_MetaFeld, "FelderListe"},      // a container key on a field
        {&KEYS_MetaFeld, "name"},             // keys are case-sensitive
        {&KEYS_MetaContainer, "Fehlercode"},  // a rule key on a container
        {&KEYS_MetaRegel, "MaxIndices"},
        {&KEYS_MetaDatenartVZApp, "MetaFeldEindeutig"},
        {&KEYS_MetaDatenartVZApp, ""},
    };
    for (const Case& c : faelle) {
        MetaEntity e(*c.menge);
        try {
            e.getWert(c.schluessel);
            ADD_FAILURE() << "getWert accepted " << c.schluessel;
        } catch (const SchluesselNichtDefiniertException& ex) {
            EXPECT_EQ(std::string(ex.what()),
                      "Unbekannter Schluessel '" + c.schluessel + "' beim Zugriff auf die Metadatenschnittstelle.");
            // The exception carries the key and the address of the refusing entity, which is still
            // alive here because e is declared outside the try block.
            EXPECT_EQ(ex.getSchluessel(), c.schluessel);
            EXPECT_EQ(ex.getEntity(), &e);
        }
        EXPECT_THROW(e.setWert(c.schluessel, 1), SchluesselNichtDefiniertException);
    }
}

TEST(MetaEntity, KeySetsAndTypeName) {
    // The sizes equal the number of entries in the literal lists. A key entered twice collapses in
    // the set, so a count that includes it would not match.
    EXPECT_EQ(KEYS_MetaDatenartVZApp.size(), 42u);
    EXPECT_EQ(KEYS_MetaContainer.size(), 10u);
    EXPECT_EQ(KEYS_MetaFeld.size(), 44u);
    EXPECT_EQ(KEYS_MetaRegel.size(), 11u);
    EXPECT_EQ(KEYS_MetaDatenartVZApp.count("EncodingUTF8"), 1u);
    EXPECT_EQ(KEYS_MetaFeld.count("TransientField"), 1u);
    EXPECT_EQ(KEYS_MetaRegel.count("Fehlerfeld"), 1u);
    MetaEntity e(KEYS_MetaContainer);
    EXPECT_EQ(&e.getSchluessel(), &KEYS_MetaContainer);
    EXPECT_EQ(e.getTypName(), "MetaEntity");
}

}  // namespace
}  // namespace tarvelrules_33_0
