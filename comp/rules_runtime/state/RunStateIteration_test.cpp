// Index and template iterations over a run state filled from a small payload: group keys,
// prefix filter, clamping to the data, undecidable templates and evaluable instances.
#include "rules_base/CombinedIteration.h"
#include "rules_base/Evaluability.h"
#include "rules_base/IndexIteration.h"
#include "rules_base/IndexIterator.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/IndexMask.h"
#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/TemplateCursor.h"
#include "rules_base/TemplateIteration.h"
#include "rules_runtime/ValidationState.h"
#include "testing/IterationTestHilfen.h"
#include "test_support/TestFormular.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0 {
namespace {

using Tupel = std::vector<int32_t>;
constexpr int32_t KEINE = IndexKonstante::KEINE;
constexpr int32_t ITER = IndexKonstante::ITERATION;
constexpr int32_t GRUPPEN = IndexKonstante::GRUPPEN_ITERATION;

using testhilfe::combined;
using testhilfe::field;
using testhilfe::walk;

RtInternalIdentifier id(const std::string& name, Tupel indices, int32_t usb = KEINE) {
    return RtInternalIdentifier(name, std::move(indices), usb);
}

RtInternalIdentifier mitText(const std::string& name, Tupel indices, const std::string& key) {
    return RtInternalIdentifier(name, std::move(indices), KEINE, std::string(), RtIndexReference(key));
}

const IterationState kOuter({KEINE, 1, 1}, "");

// Lines 1 and 3 of F; groups 2 ("y") and 4 ("x") of /A/G; U on sheets 1 and 2 of sub-areas 1 and 2.
class RunStateIterationTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.storeValue(id("F", {1, 1}), "a", "a");
        state.storeValue(id("F", {1, 3}), "c", "c");
        state.storeValue(id("Key", {1, 2, 1}), "y", "y");
        state.storeValue(id("Key", {1, 4, 1}), "x", "x");
        state.storeValue(id("Betrag", {1, 2, 1}), "20", "20");
        state.storeValue(id("Betrag", {1, 4, 1}), "40", "40");
        state.storeValue(id("U", {1, 1}, 1), "1", "1");
        state.storeValue(id("U", {2, 1}, 2), "2", "2");
    }

    testformular::Lauf lauf;
    ValidationState state{lauf.meta, lauf.modus, lauf.konv};
};

TEST_F(RunStateIterationTest, GroupDimensionRunsOverTheRecordedKeys) {
    const IndexIteration gruppen({KEINE, 1, GRUPPEN}, {KEINE, 1, GRUPPEN}, {"/A/G"}, &state);
    const RtIdentifierTemplate betrag = field("Betrag", {KEINE, KEINE}, {{ITER, ITER}, {ITER, ITER}, {1, 1}});
    std::vector<std::string> keys;
    std::vector<std::string> werte;
    for (IndexIterator it = gruppen.iterator(); it.hasNext();) {
        const IterationState s = it.next();
        EXPECT_EQ(s.getIndices(), (Tupel{KEINE, 1, GRUPPEN}));
        keys.push_back(s.getName());
        const RtInternalIdentifier instanz = TemplateIteration(betrag, s).firstInstance();
        EXPECT_EQ(instanz.getIndices(), (Tupel{1, IndexKonstante::REFERENZ, 1}));
        werte.push_back(state.value(instanz));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(werte, (std::vector<std::string>{"40", "20"}));

    // /A occurs once, so the keys are those of its only instance whatever the index there.
    EXPECT_EQ(state.groupKeys({"/A/G"}, {KEINE, 2, GRUPPEN}), keys);
}

TEST_F(RunStateIterationTest, LargeSpacesWalkOnlyExistingPrefixes) {
    // The register holds index prefixes of every field: lines 1 and 3 come from F, 2 and 4 from
    // the groups of /A/G; 5 to 200 are skipped.
    TemplateIteration gross(field("F", {KEINE, KEINE}, {{1, 1}, {1, 200}}), kOuter);
    gross.installPrefixFilter(state);
    EXPECT_TRUE(gross.getIteration().hasPrefixFilter());
    EXPECT_EQ(walk(gross), (std::vector<Tupel>{{KEINE, 1, 1}, {KEINE, 1, 2}, {KEINE, 1, 3}, {KEINE, 1, 4}}));

    // A dimension entered afresh is not filtered: group 1 and line 1 of group 3 do not exist.
    TemplateIteration gruppen(field("Betrag", {KEINE, KEINE}, {{1, 1}, {1, 200}, {1, 1}}), kOuter);
    gruppen.installPrefixFilter(state);
    EXPECT_EQ(walk(gruppen),
              (std::vector<Tupel>{{KEINE, 1, 1, 1}, {KEINE, 1, 2, 1}, {KEINE, 1, 3, 1}, {KEINE, 1, 4, 1}}));

    TemplateIteration klein(field("F", {KEINE, KEINE}, {{1, 1}, {1, 50}}), kOuter);
    klein.installPrefixFilter(state);
    EXPECT_FALSE(klein.getIteration().hasPrefixFilter());
    EXPECT_EQ(walk(klein).size(), 50u);
}

TEST_F(RunStateIterationTest, ClampingToTheExtentOfTheData) {
    const RtIdentifierTemplate u = field("U", {1, 9}, {{1, 9}, {1, 9}});
    TemplateIteration alle(u, kOuter);
    EXPECT_TRUE(alle.clampMasked(state, IndexMask(), 0));
    EXPECT_EQ(alle.getIteration().getUpper(), (Tupel{2, 2, 3}));  // sub-areas, sheets, largest line

    TemplateIteration erste(u, kOuter);
    EXPECT_TRUE(erste.clampFirst(state));
    EXPECT_TRUE(erste.clampLast(state));
    EXPECT_EQ(erste.getIteration().getUpper(), (Tupel{2, 9, 3}));

    IndexMask maske(3);
    maske.clear(1);
    TemplateIteration maskiert(u, kOuter);
    EXPECT_TRUE(maskiert.clampMasked(state, maske, 0));
    EXPECT_EQ(maskiert.getIteration().getUpper(), (Tupel{2, 9, 3}));
}

TEST_F(RunStateIterationTest, CombinedIterationLimitedToTheData) {
    const RtIdentifierTemplate key = field("/S", {1, 9}, {{1, 9}});
    CombinedIteration kombiniert(key, {field("U", {ITER, ITER}, {{ITER, ITER}, {1, 1}})}, kOuter);
    EXPECT_EQ(kombiniert.count(), 81);
    kombiniert.limit(state, IndexMask());
    EXPECT_EQ(kombiniert.count(), 4);
    std::vector<Tupel> gesehen;
    for (RtInternalIdentifier i = kombiniert.nextInstance(); !i.getName().empty(); i = kombiniert.nextInstance()) {
        gesehen.push_back(combined(i));
    }
    EXPECT_EQ(gesehen, (std::vector<Tupel>{{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}}));
}

TEST_F(RunStateIterationTest, UndecidableTemplatesInAPartialRun) {
    state.setTeilpruefung(true);
    const RtIdentifierTemplate f = field("F", {KEINE, KEINE}, {{1, 1}, {1, 3}});
    EXPECT_TRUE(TemplateIteration(f, kOuter).isUndecidable(state));  // F is not relevant

    state.registerRelevant(id("F", {1, 2}));
    EXPECT_TRUE(TemplateIteration(f, kOuter).isUndecidable(state));  // spans the line the run fixes

    ValidationState andererLauf(lauf.meta, lauf.modus, lauf.konv);
    andererLauf.setTeilpruefung(true);
    andererLauf.registerRelevant(id("F", {1, 0}));
    EXPECT_FALSE(TemplateIteration(f, kOuter).isUndecidable(andererLauf));
    andererLauf.exclude(id("F", {1, 1}));
    EXPECT_TRUE(TemplateIteration(f, kOuter).isUndecidable(andererLauf));  // its first instance is excluded
}

TEST_F(RunStateIterationTest, EvaluabilityOfGroupBoundInstances) {
    state.setTeilpruefung(true);
    state.registerRelevant(id("Betrag", {1, 0, 1}));
    EXPECT_FALSE(isEvaluable(state, mitText("Betrag", {1, IndexKonstante::REFERENZ, 1}, "x")));  // key not relevant

    state.registerRelevant(id("Key", {1, 0, 1}));
    EXPECT_TRUE(isEvaluable(state, mitText("Betrag", {1, IndexKonstante::REFERENZ, 1}, "x")));
    // A key without a group leaves the instance open; it counts as empty while its key field may be read.
    EXPECT_TRUE(isEvaluable(state, mitText("Betrag", {1, IndexKonstante::REFERENZ, 1}, "z")));

    state.exclude(id("Key", {1, 4, 1}));
    EXPECT_FALSE(isEvaluable(state, mitText("Betrag", {1, IndexKonstante::REFERENZ, 1}, "x")));
    EXPECT_FALSE(isEvaluable(state, mitText("Betrag", {1, IndexKonstante::REFERENZ, 1}, "z")));  // group marked
    EXPECT_TRUE(isEvaluable(state, mitText("Betrag", {1, IndexKonstante::REFERENZ, 1}, "y")));
}

}  // namespace
}  // namespace tarvelrules_33_0
