// A rule that names one field through two group keys keeps both references.
#include <gtest/gtest.h>

#include "rules_base/IMetaDataValidierung.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_meta/IMetaRegel.h"
#include "rules_meta/MetaDatenartVZApp.h"
#include "rules_meta/MetaTabellen.h"

using namespace tarvelrules_33_0;

namespace {

const FormatVorgabeString S5 = {-1, 5, 1, 5, "", "", false, false};
const MetaDatenartKopf KOPF = {"33.0.2", '.',  false, false,  nullptr, nullptr, "Test", "Test",
                               2016,     2016, "",    "quba", "1.0",   "",      true,   -1,
                               "",       "",   false, false,  false,   false,   false};
// One field, two containers deep, followed by a closing row without names.
const MetaFeldDefinition FELDER[] = {
    {0,  0,  nullptr, 0,     nullptr, "Betrag", "/F/G/Betrag", 1,  false, 1,  &S5,
     "", "", "",      false, "0",     false,    false,         "", "",    "", ""},
    {0,       0,       nullptr, 0,     nullptr, nullptr, nullptr, 0,       false,   9,       nullptr,
     nullptr, nullptr, nullptr, false, nullptr, false,   false,   nullptr, nullptr, nullptr, nullptr},
};
const MetaFeldDefinition* const FELD_TABELLEN[] = {FELDER, nullptr};
// There is no closing row here, so the rule record has to state the number of entries. The third
// entry equals the first.
const MetaRegelRefFeldDefinition REFERENZEN[] = {
    {0, "1,-4,1", -2, "GruppeA", nullptr},
    {0, "1,-4,1", -2, "GruppeB", nullptr},
    {0, "1,-4,1", -2, "GruppeA", nullptr},  // the same entry again
};
// The 3 must match the length of REFERENZEN, since nothing else marks its end.
const MetaRegelDefinition REGELN[] = {
    {"Regel", "/F/G/Regel", "1", "Text", "0", 3, REFERENZEN, "Betrag"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
const MetaRegelDefinition* const REGEL_TABELLEN[] = {REGELN, nullptr};
// Parents stand before their children, and a row with a null path closes the table.
const MetaContainerDefinition CONTAINER[] = {
    {"/F", 1, "", -1, "", false},
    {"/F/G", 9, "", -1, "", false},
    {nullptr, -1, nullptr, -1, nullptr, false},
};

}  // namespace

TEST(RegelReferenzenTest, OneFieldThroughTwoGroupKeysStaysTwice) {
    const MetaDatenartVZApp app(KOPF, FELD_TABELLEN, REGEL_TABELLEN, CONTAINER);
    const RtInternalIdentifierZeigerMenge& ids = app.getMetaDataValidierung().getReferenzierteFelder("Regel");
    // Three entries shrink to two: the repeated GruppeA is dropped, while GruppeB stays although
    // name and indices are the same. The group key therefore takes part in the comparison.
    ASSERT_EQ(ids.size(), 2u);
    // The order is fixed as well: with equal names and indices, GruppeA sorts before GruppeB.
    EXPECT_EQ((*ids.begin())->getReference().getText(), "GruppeA");
    EXPECT_EQ((*std::next(ids.begin()))->getReference().getText(), "GruppeB");
    for (const RtInternalIdentifier* id : ids) {
        EXPECT_EQ(id->getName(), "Betrag");
        // The text "1,-4,1" arrives as three numbers, the negative one unchanged.
        EXPECT_EQ(id->getIndices(), (std::vector<int32_t>{1, -4, 1}));
    }
}
