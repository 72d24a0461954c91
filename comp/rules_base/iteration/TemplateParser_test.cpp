/*
 * Tests the text notation for identifier templates and how the resulting templates behave as
 * values. The parser tests take texts apart into name, usb, index ranges, key text and semantic
 * index, and check which tokens are refused. The builder tests make templates by chained calls and
 * send them through copies, moves and assignments, with name lengths and range counts on both
 * sides of the inline storage. The rest checks the order of templates, their use as map keys, and
 * when the collection builders copy or move their items.
 */
#include "rules_base/TemplateParser.h"
#include "rules_base/MapBuilder.h"
#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/VectorBuilder.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {
namespace {

// The first number is the usb value, the other four are indices. Without a # part the semantic
// index is still an object, of kind KEINE, so the pointer is not null after parsing. The notation
// has no mark for fields, which leaves the kind at CONTAINER.
TEST(TemplateParser, PlaceholderWithFourFixedIndices) {
    const RtIdentifierTemplate t = parseTemplate("Kz09_0@-2@1@1@1@1");
    EXPECT_EQ(t.getName(), "Kz09_0");
    EXPECT_EQ(t.getUsb(), IndexRange(-2, -2));
    EXPECT_EQ(t.getIndexRanges(), IndexRanges(4, IndexRange(1, 1)));
    EXPECT_EQ(t.getKind(), RtIdentifierTemplate::CONTAINER);
    ASSERT_NE(t.getSemantic(), nullptr);
    EXPECT_EQ(t.getSemantic()->getKind(), SemanticIndexTemplate::KEINE);
    EXPECT_EQ(t.getText(), "");
}

// Read from the right: the quoted group is cut off at #, then the key text at the arrow, and the
// rest is trimmed before it is split at @. So the blank before the arrow does not reach the last
// token, which gives 1..3, and e gives -1.
TEST(TemplateParser, IterationTokenRangeKeyTextAndQuotedGroup) {
    const RtIdentifierTemplate t = parseTemplate("  Feld@-2@e@1-3 ->Schluessel#\"Gruppe\"");
    EXPECT_EQ(t.getName(), "Feld");
    EXPECT_EQ(t.getUsb(), IndexRange(-2, -2));
    EXPECT_EQ(t.getIndexRanges(), (IndexRanges{{-1, -1}, {1, 3}}));
    EXPECT_EQ(t.getText(), "Schluessel");
    ASSERT_NE(t.getSemantic(), nullptr);
    EXPECT_EQ(t.getSemantic()->getKind(), SemanticIndexTemplate::REFERENZ);
    EXPECT_TRUE(t.getSemantic()->getReference().isText());
    EXPECT_EQ(t.getSemantic()->getReference().getText(), "Gruppe");
}

// -4 and -6 are matched as whole tokens, so their minus is not taken for the separator of a range.
// The part after # has no quote and is parsed as a template with its own usb and ranges.
TEST(TemplateParser, SpecialTokensAndSemanticTemplate) {
    const RtIdentifierTemplate t = parseTemplate("/A/B@-4@-6@7#Key@-2@e@1");
    EXPECT_EQ(t.getUsb(), IndexRange(-4, -4));
    EXPECT_EQ(t.getIndexRanges(), (IndexRanges{{-6, -6}, {7, 7}}));
    ASSERT_EQ(t.getSemantic()->getKind(), SemanticIndexTemplate::TEMPLATE);
    const RtIdentifierTemplate& key = t.getSemantic()->getTemplate();
    EXPECT_EQ(key.getName(), "Key");
    EXPECT_EQ(key.getIndexRanges(), (IndexRanges{{-1, -1}, {1, 1}}));
}

TEST(TemplateParser, SemanticIndexTexts) {
    struct Case {
        const char* text;
        int32_t kind;
        const char* reference;
    };
    // A lone quote ends up like no text at all, as a reference with empty text. The last row is a
    // template, and its reference reads as empty.
    const Case cases[] = {{"", SemanticIndexTemplate::REFERENZ, ""},
                          {"\"", SemanticIndexTemplate::REFERENZ, ""},
                          {"\"K\"", SemanticIndexTemplate::REFERENZ, "K"},
                          {"F@-2@1", SemanticIndexTemplate::TEMPLATE, ""}};
    for (const Case& c : cases) {
        const SemanticIndexTemplate s = parseSemanticIndex(c.text);
        EXPECT_EQ(s.getKind(), c.kind) << c.text;
        EXPECT_EQ(s.getReference().getText(), c.reference) << c.text;
    }
}

// These texts leave a piece that is no number: x itself, the empty piece behind 1-, the empty
// piece before the minus of -3, which is no special token, and the empty token after the last @.
TEST(TemplateParser, TokensThatAreNotNumbersFail) {
    for (const char* text : {"F@x", "F@-2@1-", "F@-3", "F@1@"}) {
        EXPECT_THROW(parseTemplate(text), boost::bad_lexical_cast) << text;
    }
}

// Leaving the flag unset gives CONTAINER. A default-made template has a null semantic pointer,
// unlike a built one, so code that can meet both kinds has to check the pointer before using it.
TEST(TemplateBuilder, KindFollowsTheFieldFlag) {
    const RtIdentifierTemplate field = RtIdentifierTemplateBuilder().name("F").isField(1).usb(-2).index(1).build();
    const RtIdentifierTemplate container = RtIdentifierTemplateBuilder().name("/A").usb(-2).build();
    EXPECT_EQ(field.getKind(), RtIdentifierTemplate::FELD);
    EXPECT_TRUE(field.isField());
    EXPECT_EQ(container.getKind(), RtIdentifierTemplate::CONTAINER);
    EXPECT_TRUE(RtIdentifierTemplate().isEmpty());
    EXPECT_EQ(RtIdentifierTemplate().getSemantic(), nullptr);
}

// The -1 index is replaced by 5..5, while the usb range 1..3, the range 2..4 and the semantic text
// come through unchanged. The usb range is not an index range, so the numbering of the indices
// starts behind it.
TEST(TemplateBuilder, FromTemplateAndResolvedIterationIndex) {
    const RtIdentifierTemplate source = RtIdentifierTemplateBuilder()
                                            .name("F")
                                            .isField(1)
                                            .usbRange(1, 3)
                                            .index(-1)
                                            .indexRange(2, 4)
                                            .semanticText("G")
                                            .text("T")
                                            .build();
    const RtIdentifierTemplate copy = RtIdentifierTemplateBuilder().fromTemplate(source).build();
    EXPECT_EQ(copy, source);
    const RtIdentifierTemplate resolved =
        RtIdentifierTemplateBuilder().fromTemplate(source).resolveIterationIndex(5).build();
    EXPECT_EQ(resolved.getUsb(), IndexRange(1, 3));
    EXPECT_EQ(resolved.getIndexRanges(), (IndexRanges{{5, 5}, {2, 4}}));
    EXPECT_EQ(resolved.getSemantic()->getReference().getText(), "G");
}

// The pointers differ while the templates are equal, so equality looks at the content behind them.
// Overwriting a gives up its semantic index; b would be left without a valid one if the copy had
// merely taken over the pointer.
TEST(TemplateBuilder, CopiesOwnTheirSemanticIndex) {
    RtIdentifierTemplate a = RtIdentifierTemplateBuilder()
                                 .name("F")
                                 .semanticTemplate(RtIdentifierTemplateBuilder().name("K").index(1).build())
                                 .build();
    RtIdentifierTemplate b = a;
    EXPECT_NE(a.getSemantic(), b.getSemantic());
    EXPECT_EQ(a, b);
    a = RtIdentifierTemplate();
    EXPECT_EQ(b.getSemantic()->getTemplate().getName(), "K");
}

TEST(TemplateBuilder, ManyDimensionsAndPlainSemanticSurviveCopyAndMove) {
    RtIdentifierTemplateBuilder builder;
    builder.name("F").isField(1);
    IndexRanges expected;
    // The nine ranges all differ, from 1..2 to 9..10, so a lost, doubled or shifted one breaks the
    // comparison with expected.
    for (int32_t i = 1; i <= 9; ++i) {
        builder.indexRange(i, i + 1);
        expected.emplace_back(i, i + 1);
    }
    const RtIdentifierTemplate source = builder.build();
    ASSERT_EQ(source.getIndexRanges().size(), 9u);
    EXPECT_EQ(source.getIndexRanges(), expected);
    EXPECT_EQ(source.getIndexRanges()[8], IndexRange(9, 10));

    RtIdentifierTemplate copy = source;
    const RtIdentifierTemplate moved = std::move(copy);
    // source is checked again after its copy was moved away, because taking over the copy's
    // storage must not touch the object it was copied from. copy itself is not read after the
    // move.
    for (const RtIdentifierTemplate* t : {&source, &moved}) {
        EXPECT_EQ(t->getIndexRanges(), expected);
        ASSERT_NE(t->getSemantic(), nullptr);
        EXPECT_EQ(t->getSemantic()->getKind(), SemanticIndexTemplate::KEINE);
    }
    EXPECT_EQ(moved, source);
    // A prefix orders first, also across the switch to the heap.
    RtIdentifierTemplateBuilder shorter;
    shorter.name("F").isField(1);
    for (int32_t i = 1; i <= 8; ++i) shorter.indexRange(i, i + 1);
    EXPECT_LT(shorter.build(), source);
    EXPECT_NE(shorter.build(), source);
}

TEST(TemplateBuilder, BuildFromATemporaryEqualsBuildFromANamedBuilderAndTextSurvivesCopies) {
    RtIdentifierTemplateBuilder named;
    named.name("/Anmeldungssteuern/Steuerfall/Pemoxbogen").isField(0).usb(-2).index(1).semanticText("G").text("T");
    const RtIdentifierTemplate fromNamed = named.build();
    EXPECT_EQ(named.build(), fromNamed);  // building from a named builder leaves it as it was
    // Building from an rvalue may take the builder's content instead of copying it, so named is
    // not used after this.
    const RtIdentifierTemplate moved = std::move(named).build();
    const RtIdentifierTemplate chained = RtIdentifierTemplateBuilder()
                                             .name("/Anmeldungssteuern/Steuerfall/Pemoxbogen")
                                             .isField(0)
                                             .usb(-2)
                                             .index(1)
                                             .semanticText("G")
                                             .text("T")
                                             .build();
    for (const RtIdentifierTemplate* t : {&moved, &chained}) {
        EXPECT_EQ(*t, fromNamed);
        EXPECT_EQ(t->getText(), "T");
        EXPECT_EQ(t->getKind(), RtIdentifierTemplate::CONTAINER);
    }
    // One object goes from no text to T, back to none and to T again, so an assignment has to
    // clear an old text as well as set a new one. copy is made before target is overwritten and
    // must therefore hold T by itself.
    RtIdentifierTemplate target = RtIdentifierTemplateBuilder().name("X").build();
    EXPECT_EQ(target.getText(), "");
    target = fromNamed;
    EXPECT_EQ(target.getText(), "T");
    RtIdentifierTemplate copy = target;
    target = RtIdentifierTemplateBuilder().name("X").build();
    EXPECT_EQ(target.getText(), "");
    target = std::move(copy);
    EXPECT_EQ(target, fromNamed);
    // With equal names, a template without text comes before one with text.
    EXPECT_LT(RtIdentifierTemplateBuilder().name("F").build(),
              RtIdentifierTemplateBuilder().name("F").text("a").build());
}

TEST(TemplateBuilder, NamesInsideAndBeyondTheInlineSpaceSurviveCopiesAndOrderByteWise) {
    // Listed in ascending order, so a name must be less than its successor. Of two names with the
    // same beginning the shorter comes first, and "b" follows the much longer ones because its
    // first byte is greater.
    const std::string namen[] = {"", std::string(20, 'a'), std::string(21, 'a'), std::string(21, 'a') + "\xe4", "b"};
    for (std::size_t i = 0; i < std::size(namen); ++i) {
        RtIdentifierTemplate t = RtIdentifierTemplateBuilder().name(namen[i]).build();
        RtIdentifierTemplate copy = t;
        RtIdentifierTemplate moved = std::move(t);
        // Assigns over a template with the same content, so the target's own storage is replaced
        // or reused while the values stay equal.
        copy = moved;
        EXPECT_EQ(copy.getName(), namen[i]);
        EXPECT_EQ(moved.getName(), namen[i]);
        if (i + 1 < std::size(namen)) {
            EXPECT_LT(moved, RtIdentifierTemplateBuilder().name(namen[i + 1]).build()) << i;
        }
    }
}

// Name length and range count move together: length 20 comes with 4 ranges, 23 with 7, and 24
// starts again at 0. This brings short and long names together with short and long range lists.
TEST(TemplateBuilder, EveryNameLengthAndRangeCountSurvivesRenamingCopiesMovesAndAssignment) {
    for (std::size_t laenge = 0; laenge <= 25; ++laenge) {
        std::string name;
        // The letters run from A to at most Y without repeating, so a name that was cut or shifted
        // cannot pass as equal.
        for (std::size_t k = 0; k < laenge; ++k) name += static_cast<char>('A' + k);
        const std::size_t bereiche = laenge % 8;  // 0 to 7: inline, full, and past the inline space
        RtIdentifierTemplateBuilder builder;
        // A longer name first, so that the final one replaces a heap name or a longer inline one.
        builder.name(std::string(30, 'x')).name(std::string(laenge + 1, 'y')).name(name).isField(1);
        IndexRanges erwartet;
        for (std::size_t k = 0; k < bereiche; ++k) {
            builder.indexRange(int32_t(k), int32_t(k + 10));
            erwartet.emplace_back(int32_t(k), int32_t(k + 10));
        }
        RtIdentifierTemplate t = std::move(builder).build();
        RtIdentifierTemplate kopie = t;
        RtIdentifierTemplate verschoben = std::move(t);
        // This target starts with a long name and one range, the next one with a short name and
        // none, so the two assignments meet different storage that they have to replace.
        RtIdentifierTemplate zugewiesen = RtIdentifierTemplateBuilder().name(std::string(24, 'z')).index(5).build();
        zugewiesen = kopie;
        RtIdentifierTemplate verschobenZugewiesen = RtIdentifierTemplateBuilder().name("q").build();
        verschobenZugewiesen = std::move(zugewiesen);
        // t and zugewiesen were moved from and are left out. kopie served as the source of an
        // assignment and must still hold its values.
        for (const RtIdentifierTemplate* x : {&kopie, &verschoben, &verschobenZugewiesen}) {
            EXPECT_EQ(x->getName(), name) << laenge;
            EXPECT_EQ(x->getIndexRanges(), erwartet) << laenge;
        }
    }
}

TEST(TemplateOrder, AbsentSemanticFirstThenTextThenKind) {
    const RtIdentifierTemplate withSemantic = RtIdentifierTemplateBuilder().name("F").build();
    // A built template carries a semantic object even when none was set, so the constructor is
    // needed to get the null pointer.
    const RtIdentifierTemplate plain("F", IndexRange(), {}, nullptr, "", RtIdentifierTemplate::CONTAINER);
    EXPECT_LT(plain, withSemantic);
    // The reverse is checked too, because an ordered container needs an order in which a < b rules
    // out b < a.
    EXPECT_FALSE(withSemantic < plain);
    EXPECT_LT(RtIdentifierTemplateBuilder().name("F").text("a").build(),
              RtIdentifierTemplateBuilder().name("F").text("b").build());
    // The shorter range list comes first: {1} before {1, 0}, although the extra 0 is below 1.
    EXPECT_LT(RtIdentifierTemplateBuilder().name("F").index(1).build(),
              RtIdentifierTemplateBuilder().name("F").index(1).index(0).build());
}

// If the text took no part in comparing keys, both K templates would meet in one entry and the
// size would be 1. The vector, in contrast, keeps the same member twice.
TEST(TemplateCollections, MapKeysDifferingOnlyInTextAreDistinct) {
    MapBuilder<RtIdentifierTemplate, RtIdentifierTemplate> map;
    const RtIdentifierTemplate member = RtIdentifierTemplateBuilder().name("M").build();
    map.put(RtIdentifierTemplateBuilder().name("K").text("a").build(), {member});
    map.put(RtIdentifierTemplateBuilder().name("K").text("b").build(), {member, member});
    EXPECT_EQ(map.get().size(), 2u);

    VectorBuilder<RtIdentifierTemplate> vector(2);
    vector.add(member).add(member);
    EXPECT_EQ(vector.get().size(), 2u);
}

// On a named builder get copies, so a second call returns the same items. On an rvalue it hands
// the items over and leaves the builder empty, as the last two checks show.
TEST(TemplateCollections, NamedVectorBuilderCopiesAndTemporaryMoves) {
    const RtIdentifierTemplate a = RtIdentifierTemplateBuilder().name("A").build();
    const RtIdentifierTemplate b = RtIdentifierTemplateBuilder().name("B").index(1).build();
    VectorBuilder<RtIdentifierTemplate> named(2);
    named.add(a).add(RtIdentifierTemplateBuilder().name("B").index(1).build());
    const std::vector<RtIdentifierTemplate> first = named.get();
    const std::vector<RtIdentifierTemplate> second = named.get();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[0], a);
    EXPECT_EQ(first[1], b);

    // The chain on a temporary stays an rvalue, so get moves the items out in order.
    static_assert(
        std::is_same_v<decltype(VectorBuilder<RtIdentifierTemplate>(1).add(a)), VectorBuilder<RtIdentifierTemplate>&&>);
    // On a named builder add returns an lvalue reference, so a get at the end of such a chain
    // copies and the builder stays filled.
    static_assert(std::is_same_v<decltype(named.add(a)), VectorBuilder<RtIdentifierTemplate>&>);
    EXPECT_EQ(VectorBuilder<RtIdentifierTemplate>(2).add(a).add(b).get(), first);
    VectorBuilder<RtIdentifierTemplate> moved(1);
    moved.add(a);
    EXPECT_EQ(std::move(moved).get().size(), 1u);
    EXPECT_TRUE(moved.get().empty());
}

}  // namespace
}  // namespace tarvelrules_33_0
