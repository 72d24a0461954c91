/*
 * Tests how identifier templates, whose positions may be open or ranges, turn into concrete
 * identifiers under an enclosing IterationState. A TemplateIteration binds the template to the
 * state on construction and its cursor walks the resulting ranges; singleInstance is checked as a
 * shortcut against that cursor. Further tests cut ranges down to a run's maxima, ask what a
 * partial run can evaluate, and drive CombinedIteration, which walks member templates anew for
 * each key instance. FakeValidationState supplies limits, relevant fields and exclusions and is
 * changed between checks, so their order within a test matters.
 */
#include "rules_base/TemplateIteration.h"
#include "rules_base/CombinedIteration.h"
#include "rules_base/Evaluability.h"
#include "rules_base/IndexMask.h"
#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/TemplateCursor.h"
#include "test_support/FakeValidationState.h"
#include "testing/IterationTestHilfen.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

// The single instance, refilled into an identifier that still holds another one with a text
// and a reference, as the filling predicates reuse theirs.
std::optional<RtInternalIdentifier> einzelInstanz(const RtIdentifierTemplate& tmpl, const IterationState& state) {
    // The old indices, text and reference differ from what the templates below produce, so a part
    // that singleInstance leaves unwritten shows up in the comparison with the cursor.
    RtInternalIdentifier ziel("EinAndererLangerFeldname", {7, 7, 7, 7, 7, 7}, 9, "alt",
                              RtIndexReference(std::string("Gruppe")));
    // ziel is dropped on a refusal, so what it holds by then is not checked.
    if (!singleInstance(tmpl, state, ziel)) return std::nullopt;
    return ziel;
}

using testhilfe::combined;
using testhilfe::field;
using testhilfe::Ids;
using testhilfe::walk;

// Position 0 is the usb value and the indices follow: a -1 at a template's first index reads 3
// here, one at its second index reads 7, and one at a third index finds nothing to read.
const IterationState kOuter({-2, 3, 7}, "");

// The -1 pair takes 3 from position 1 of the state while 1..2 stays open, which makes two
// instances. A range whose lower bound lies above the upper one can still be constructed; its
// cursor is empty and firstInstance throws, so code that may meet such a range has to ask hasNext
// first.
TEST(TemplateIteration, InstancesOfATemplateUnderTheEnclosingState) {
    const TemplateIteration iteration(field("F", {-2, -2}, {{-1, -1}, {1, 2}}), kOuter);
    EXPECT_TRUE(iteration.isField());
    EXPECT_EQ(iteration.count(), 2);
    EXPECT_EQ(walk(iteration), (Ids{{-2, 3, 1}, {-2, 3, 2}}));
    const RtInternalIdentifier first = iteration.firstInstance();
    EXPECT_EQ(first.getName(), "F");
    EXPECT_TRUE(first.getReference().isNone());

    const TemplateIteration none(field("F", {-2, -2}, {{2, 1}}), kOuter);
    EXPECT_FALSE(none.cursor().hasNext());
    EXPECT_THROW(none.firstInstance(), std::runtime_error);
}

// The group iteration index -6 does not come out as it stands: it becomes -4, and the state's
// group key travels along as a text reference, since -4 alone does not tell which group is meant.
TEST(TemplateIteration, GroupKeyOfTheStateBecomesAReference) {
    const RtIdentifierTemplate t = RtIdentifierTemplateBuilder().name("/A/B").usb(-2).index(-6).index(2).build();
    const TemplateIteration iteration(t, IterationState({}, "K"));
    EXPECT_FALSE(iteration.isField());
    const RtInternalIdentifier id = iteration.firstInstance();
    EXPECT_EQ(id.getIndices(), (std::vector<int32_t>{-4, 2}));
    ASSERT_TRUE(id.getReference().isText());
    EXPECT_EQ(id.getReference().getText(), "K");
}

// The semantic template is bound to the same state as the template that carries it: Key's -1
// becomes 3 just as F's own does, so the reference is the identifier Key {3, 1}.
TEST(TemplateIteration, SemanticIndexIsResolvedAtTheEnclosingState) {
    const RtIdentifierTemplate key = field("Key", {-2, -2}, {{-1, -1}, {1, 1}});
    const RtIdentifierTemplate t =
        RtIdentifierTemplateBuilder().name("F").isField(1).usb(-2).index(-1).index(4).semanticTemplate(key).build();
    const TemplateIteration iteration(t, kOuter);
    TemplateCursor cursor = iteration.cursor();
    const RtInternalIdentifier id = cursor.next();
    ASSERT_TRUE(id.getReference().isIdentifier());
    EXPECT_EQ(*id.getReference().getIdentifier(), RtInternalIdentifier("Key", {3, 1}, -2));
    EXPECT_EQ(iteration.firstInstance().getReference().getIdentifier()->getName(), "Key");

    // A semantic text needs nothing from the state and comes back unchanged; a default-made
    // SemanticIndexTemplate resolves to no reference.
    const RtIdentifierTemplate byText = RtIdentifierTemplateBuilder().name("F").semanticText("G").build();
    EXPECT_EQ(SemanticIndexTemplate(byText.getSemantic()->getReference()).resolve(kOuter).getText(), "G");
    EXPECT_TRUE(SemanticIndexTemplate().resolve(kOuter).isNone());
}

// singleInstance must give exactly the one instance the template's cursor gives, and nothing
// whenever the template may cover another number of instances or another reference.
TEST(TemplateIteration, SingleInstanceAgreesWithTheCursor) {
    const RtIdentifierTemplate key = field("Key", {-2, -2}, {{-1, -1}, {1, 1}});
    struct Fall {
        const char* name;
        RtIdentifierTemplate tmpl;
        IterationState state;
        bool einzeln;
    };
    // What counts is the range after binding, not its spelling: {3, -1} becomes 3..3 under kOuter
    // and is single, {1, -1} becomes 1..3 and is not. Binding happens once, so a -1 that comes
    // from the state stays -1, while a -6 taken from the state still means a group iteration and
    // is refused. The semantic cases are refused although their index is fixed at 4, because they
    // would add a reference.
    const Fall faelle[] = {
        {"fixed field", field("F", {-2, -2}, {{2, 2}, {1, 1}}), kOuter, true},
        {"bound to the state", field("F", {-1, -1}, {{-1, -1}, {4, 4}}), kOuter, true},
        {"one bound from the state, same value", field("F", {-2, -2}, {{3, -1}}), kOuter, true},
        {"reference index kept", RtIdentifierTemplateBuilder().name("/A").usb(-2).index(-4).index(1).text("T").build(),
         kOuter, true},
        {"state's own -1 is kept", field("F", {-2, -2}, {{-1, -1}}), IterationState({-2, -1}, ""), true},
        {"range", field("F", {-2, -2}, {{1, 2}}), kOuter, false},
        {"empty range", field("F", {-2, -2}, {{2, 1}}), kOuter, false},
        {"bound from the state makes a range", field("F", {-2, -2}, {{1, -1}}), kOuter, false},
        {"group iteration", RtIdentifierTemplateBuilder().name("/A/B").usb(-2).index(-6).index(2).build(),
         IterationState({}, "K"), false},
        {"group iteration from the state", field("F", {-2, -2}, {{-1, -1}}), IterationState({-2, -6}, "K"), false},
        {"semantic index",
         RtIdentifierTemplateBuilder().name("F").isField(1).usb(-2).index(4).semanticTemplate(key).build(), kOuter,
         false},
        {"semantic text", RtIdentifierTemplateBuilder().name("F").isField(1).usb(-2).index(4).semanticText("G").build(),
         kOuter, false},
    };
    for (const Fall& fall : faelle) {
        const std::optional<RtInternalIdentifier> einzeln = einzelInstanz(fall.tmpl, fall.state);
        ASSERT_EQ(fall.einzeln, einzeln.has_value()) << fall.name;
        if (!einzeln) continue;
        const TemplateIteration iteration(fall.tmpl, fall.state);
        TemplateCursor cursor = iteration.cursor();
        ASSERT_TRUE(cursor.hasNext()) << fall.name;
        const RtInternalIdentifier allgemein = cursor.next();
        EXPECT_FALSE(cursor.hasNext()) << fall.name;
        EXPECT_EQ(allgemein, *einzeln) << fall.name;
        // Text and reference are compared on their own, since leftovers of the earlier content,
        // "alt" and "Gruppe", would show up here.
        EXPECT_EQ(allgemein.getText(), einzeln->getText()) << fall.name;
        EXPECT_EQ(allgemein.getReference().isNone(), einzeln->getReference().isNone()) << fall.name;
    }
    // A bound the state cannot bind gives nothing, so the caller's TemplateIteration reports it.
    const RtIdentifierTemplate tief = field("F", {-2, -2}, {{1, 1}, {-1, -1}});
    EXPECT_FALSE(einzelInstanz(tief, IterationState({-2}, "")).has_value());
    EXPECT_THROW(TemplateIteration(tief, IterationState({-2}, "")), std::out_of_range);
}

// The identifier acts as a template with equal bounds: its -1 becomes 3, while -4 and the text
// stay. The referenced identifier is bound as well, so Key {3, 1} arrives and not the {-1, 1} that
// was put in.
TEST(TemplateIteration, FromAnIdentifierKeepsItsReferenceByContent) {
    const RtInternalIdentifier key("Key", {-1, 1}, -2);
    const RtInternalIdentifier id("/A", {-1, -4}, -2, "T", RtIndexReference(key));
    const TemplateIteration iteration(id, kOuter);
    EXPECT_FALSE(iteration.isField());
    const RtInternalIdentifier first = iteration.firstInstance();
    EXPECT_EQ(combined(first), (std::vector<int32_t>{-2, 3, -4}));
    EXPECT_EQ(first.getText(), "T");
    ASSERT_TRUE(first.getReference().isIdentifier());
    EXPECT_EQ(*first.getReference().getIdentifier(), RtInternalIdentifier("Key", {3, 1}, -2));
}

// Upper bounds are lowered to the run's maximum for their position: usb from 9 to 2, the first
// index to 3, and the last index to maxLine, 4. Clamping alters the iteration in place, so each
// variant starts from a fresh one.
TEST(TemplateIteration, MaskedClampingToTheRunsMaxima) {
    FakeValidationState run;
    run.maxUsb = 2;
    run.maxIndices = {3};
    run.maxLine = 4;
    const RtIdentifierTemplate t = field("F", {1, 9}, {{1, 9}, {1, 9}});

    TemplateIteration all(t, kOuter);
    EXPECT_TRUE(all.clampMasked(run, IndexMask(), 0));
    EXPECT_EQ(all.getIteration().getUpper(), (std::vector<int32_t>{2, 3, 4}));

    // A cleared bit leaves its position alone, so usb and the last index keep 9 and the middle one
    // goes down to 3.
    IndexMask mask(3);
    mask.clear(0);
    mask.clear(2);  // the last bit: the line is fixed by the relevant fields
    TemplateIteration masked(t, kOuter);
    EXPECT_TRUE(masked.clampMasked(run, mask, 0));
    EXPECT_EQ(masked.getIteration().getUpper(), (std::vector<int32_t>{9, 3, 9}));

    // The third argument is the first position to clamp: with 1, usb keeps its 9 although the
    // empty mask covers it.
    TemplateIteration fromKey(t, kOuter);
    fromKey.clampMasked(run, IndexMask(), 1);
    EXPECT_EQ(fromKey.getIteration().getUpper(), (std::vector<int32_t>{9, 3, 4}));

    // The bound 1 already lies within maxLine 4, so nothing is lowered and the result is false.
    TemplateIteration narrow(field("F", {-2, -2}, {{1, 1}}), kOuter);
    EXPECT_FALSE(narrow.clampMasked(run, IndexMask(), 0));
}

TEST(TemplateIteration, UndecidableInAPartialValidation) {
    FakeValidationState run;
    run.partial = true;
    const RtIdentifierTemplate spanning = field("F", {-2, -2}, {{1, 1}, {1, 3}});
    const RtIdentifierTemplate single = field("F", {-2, -2}, {{1, 1}, {2, 2}});

    EXPECT_TRUE(TemplateIteration(single, kOuter).isUndecidable(run));  // name not relevant

    run.relevanz["F"] = {RtInternalIdentifier("F", {1, 2}, -2)};
    EXPECT_TRUE(TemplateIteration(spanning, kOuter).isUndecidable(run));  // spans a fixed line
    EXPECT_FALSE(TemplateIteration(single, kOuter).isUndecidable(run));

    run.relevanz["F"] = {RtInternalIdentifier("F", {1, 0}, -2)};
    EXPECT_FALSE(TemplateIteration(spanning, kOuter).isUndecidable(run));
    // Relevance alone is not enough: {1, 1} is where the range 1..3 starts, and its exclusion
    // makes the whole template undecidable.
    run.excluded = {RtInternalIdentifier("F", {1, 1}, -2)};
    EXPECT_TRUE(TemplateIteration(spanning, kOuter).isUndecidable(run));  // first instance excluded
    run.excluded.clear();

    // F itself stays covered by {1, 0} from here on, so the two results below depend on Key alone.
    const RtIdentifierTemplate withKey =
        RtIdentifierTemplateBuilder().fromTemplate(spanning).semanticTemplate(field("Key", {-2, -2}, {{1, 1}})).build();
    EXPECT_TRUE(TemplateIteration(withKey, kOuter).isUndecidable(run));  // its key field is not relevant
    run.relevanz["Key"] = {RtInternalIdentifier("Key", {0}, -2)};
    EXPECT_FALSE(TemplateIteration(withKey, kOuter).isUndecidable(run));
}

// Conditions are mostly added one at a time and taken back before the next, so an expectation has
// one cause. An exclusion counts without partial being set, relevance matters once it is. The
// zeros in the relevant {0, 1} with usb 0 match any value and so cover {1, 1} with usb -2.
TEST(Evaluability, ExclusionRelevanceAndOpenGroups) {
    FakeValidationState run;
    const RtInternalIdentifier plain("F", {1, 1}, -2);
    EXPECT_TRUE(isEvaluable(run, plain));
    run.excluded = {plain};
    EXPECT_FALSE(isEvaluable(run, plain));
    run.excluded.clear();

    run.partial = true;
    EXPECT_FALSE(isEvaluable(run, plain));
    run.relevanz["F"] = {RtInternalIdentifier("F", {0, 1}, 0)};
    EXPECT_TRUE(isEvaluable(run, plain));

    // A reference to a key that was never stored: open group index -5.
    const RtInternalIdentifier grouped("F", {-4, 1}, -2, "", RtIndexReference(std::string("K")));
    run.relevanz["Key"] = {RtInternalIdentifier("Key", {0, 1}, -2)};
    run.relevanz["F"] = {RtInternalIdentifier("F", {0, 0}, 0)};
    // No group is recorded for "K" yet, so there is no number to put in place of -4. The
    // identifier passes while both F and Key are relevant, and a mark on Key at the open index
    // blocks it.
    EXPECT_TRUE(isEvaluable(run, grouped));
    run.marked = {RtInternalIdentifier("Key", {-5, 1}, -2)};
    EXPECT_FALSE(isEvaluable(run, grouped));
    run.marked.clear();
    run.relevanz.erase("Key");
    EXPECT_FALSE(isEvaluable(run, grouped));  // the key field is not relevant

    // A recorded group: the resolved identifier must pass.
    run.relevanz["Key"] = {RtInternalIdentifier("Key", {0, 1}, -2)};
    // "K" now stands for group 2, so {-4, 1} is judged as {2, 1}. Excluding that resolved
    // identifier blocks it, although grouped itself still holds -4.
    run.groupOfKey["K"] = 2;
    EXPECT_TRUE(isEvaluable(run, grouped));
    run.excluded = {RtInternalIdentifier("F", {2, 1}, -2)};
    EXPECT_FALSE(isEvaluable(run, grouped));
}

// A mask without a size restricts nothing. In a sized one, test answers true from the last bit on,
// even after that bit was cleared, so lastIsSet has to be asked to learn the state of bit 39.
TEST(IndexMask, BitsAndTheOpenLastPosition) {
    const IndexMask empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.test(5));
    EXPECT_TRUE(empty.lastIsSet());

    IndexMask mask(40);
    mask.clear(1);
    mask.clear(39);
    EXPECT_TRUE(mask.isNotEmpty());
    EXPECT_TRUE(mask.test(0));
    EXPECT_FALSE(mask.test(1));
    EXPECT_TRUE(mask.test(39));  // at or beyond the last bit
    EXPECT_TRUE(mask.test(100));
    EXPECT_FALSE(mask.lastIsSet());
    // Equality goes by the single bits: the two masks differ until the same two positions are
    // cleared in both.
    IndexMask other(40);
    EXPECT_NE(mask, other);
    other.clear(1);
    other.clear(39);
    EXPECT_EQ(mask, other);
    other.set(1);
    EXPECT_TRUE(other.test(1));
}

// count is that of the key, 2, not of the six identifiers handed out. For each key index the
// members run in order through their own ranges, and the key's index replaces their first one: F's
// {1, 1} reads 1 and later 2, giving F11, F12, G15 and then F21, F22, G25.
TEST(CombinedIteration, MembersFollowEveryKeyStateThenEnd) {
    const RtIdentifierTemplate key = field("/A", {-2, -2}, {{1, 2}});
    const std::vector<RtIdentifierTemplate> members = {field("F", {-2, -2}, {{1, 1}, {1, 2}}),
                                                       field("G", {-2, -2}, {{1, 1}, {5, 5}})};
    CombinedIteration combined(key, members, kOuter);
    EXPECT_EQ(combined.count(), 2);
    std::vector<std::string> seen;
    // An empty name marks the end. The loop uses up the first end mark, and the call after it
    // checks that asking again gives the same.
    for (RtInternalIdentifier id = combined.nextInstance(); !id.getName().empty(); id = combined.nextInstance()) {
        seen.push_back(id.getName() + std::to_string(id.getIndices()[0]) + std::to_string(id.getIndices()[1]));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"F11", "F12", "G15", "F21", "F22", "G25"}));
    const RtInternalIdentifier end = combined.nextInstance();
    EXPECT_EQ(end.getUsb(), -2);
    EXPECT_TRUE(end.getIndices().empty());
    EXPECT_FALSE(combined.nextKey());
}

TEST(CombinedIteration, NextKeySkipsTheRestOfAKeyAndLimitRestarts) {
    FakeValidationState run;
    run.maxIndices = {1, 3};
    run.maxLine = 1;
    const RtIdentifierTemplate key = field("/A", {-2, -2}, {{1, 9}});
    CombinedIteration combined(key, {field("F", {-2, -2}, {{1, 1}, {1, 9}})}, kOuter);
    EXPECT_EQ(combined.nextInstance().getIndices(), (std::vector<int32_t>{1, 1}));
    // This gives up the lines still open under key 1, so the next identifier is {2, 1} and not {1,
    // 2}.
    EXPECT_TRUE(combined.nextKey());
    EXPECT_EQ(combined.nextInstance().getIndices(), (std::vector<int32_t>{2, 1}));

    combined.limit(run, IndexMask());
    EXPECT_EQ(combined.count(), 1);  // key clamped to the run's one row
    EXPECT_EQ(combined.nextInstance().getIndices(), (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(combined.nextInstance().getName().empty());
    EXPECT_TRUE(combined.anyUndecidable(run));  // F is not relevant
    run.relevanz["F"] = {RtInternalIdentifier("F", {0, 0}, 0)};
    EXPECT_FALSE(combined.anyUndecidable(run));
}

// Members are made as the walk needs them, but one that cannot be bound to the state fails at once.
TEST(CombinedIteration, MemberBeyondTheStateFailsAtConstruction) {
    // G's -1 stands at its third index, position 3, while kOuter ends at position 2. F comes first
    // and can be bound, yet the constructor throws, so the error does not wait until the walk
    // reaches G.
    const RtIdentifierTemplate key = field("/A", {-2, -2}, {{1, 1}});
    const std::vector<RtIdentifierTemplate> members = {field("F", {-2, -2}, {{1, 1}}),
                                                       field("G", {-2, -2}, {{1, 1}, {1, 1}, {-1, -1}})};
    EXPECT_THROW(CombinedIteration(key, members, kOuter), std::out_of_range);
}

TEST(CombinedIteration, EmptyKeySpaceYieldsNothing) {
    // The key range 2..1 is empty, so F's one instance is not reached and the first call already
    // returns the end mark.
    CombinedIteration combined(field("/A", {-2, -2}, {{2, 1}}), {field("F", {-2, -2}, {{1, 1}})}, kOuter);
    EXPECT_TRUE(combined.nextInstance().getName().empty());
}

}  // namespace
}  // namespace tarvelrules_33_0
