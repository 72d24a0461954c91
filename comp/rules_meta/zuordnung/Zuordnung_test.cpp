/*
 * Tests the way from a mapping description to finished instructions, and the comparison conditions
 * on their own. A mapping test builds tables of source fields and target groups, makes a
 * description from them, chooses the participating indices in quelle and supplies the values.
 * Rules are then created and executed, mostly through lauf, and beschreibe writes the instructions
 * as one line, so that a single string comparison covers group numbers, sources, targets and
 * texts.
 */
#include "rules_meta/Zuordnungsregel.h"

#include <gtest/gtest.h>

#include "test_support/TestFormularTabellen.h"

#include <stdexcept>

#include "rules_meta/IMetaZuordnung.h"
#include "rules_meta/IfCondition.h"
#include "rules_meta/MetaZuordnung.h"
#include "rules_meta/RtZuordnungUtil.h"
#include "rules_meta/Zuordnungsbeschreibung.h"
#include "test_support/ZuordnungTestDaten.h"

using namespace tarvelrules_33_0;
using namespace tarvelrules_33_0::zuordnungtest;
using testformular::fehlerText;

namespace {

using Anweisungen = std::vector<std::unique_ptr<IMetaZuordnung>>;

ZuordnungsWerte werte(std::initializer_list<std::pair<RtInternalIdentifier, std::string>> eintraege) {
    ZuordnungsWerte w;
    for (const auto& [id, text] : eintraege) {
        w.emplace(id, text);
    }
    return w;
}

RtInternalIdentifier id(const std::string& name, std::vector<int32_t> indices) {
    return RtInternalIdentifier(name, std::move(indices), -2);
}

// "g<id>: sources -> target=text, ..." per instruction, joined by " | ".
std::string beschreibe(const Anweisungen& anweisungen) {
    std::string t;
    for (const auto& z : anweisungen) {
        // An empty t marks the first instruction; every instruction writes at least its group
        // number, so later ones get the separator.
        t += t.empty() ? "" : " | ";
        t += "g" + std::to_string(boost::any_cast<int32_t>(z->getWert(MetaZuordnung::KEY_GruppenIDFuerNaechsteFreie))) +
             ":";
        for (const IIdentifier* q : getQuelleinheit(*z)) {
            t += " " + text(*q);
        }
        t += " ->";
        for (const auto& [ids, wert] : getZieleinheit(*z)) {
            for (const IIdentifier* ziel : ids) {
                t += " " + text(*ziel);
            }
            t += "=" + wert;
        }
    }
    return t;
}

// Missing rules and rules that yield nothing both give an empty list. A test that must tell them
// apart has to call erzeugeRegeln itself.
Anweisungen lauf(const Zuordnungsbeschreibung& beschreibung, const TestQuelle& quelle,
                 const ZuordnungsWerte& quellWerte, const ZuordnungsWerte& zielWerte = {}) {
    Anweisungen ergebnis;
    const auto regeln = beschreibung.erzeugeRegeln(quellWerte, zielWerte, quelle);
    if (regeln == nullptr) {
        return ergebnis;
    }
    std::vector<IMetaZuordnung*> out;
    ausfuehren(*regeln, quellWerte, zielWerte, out);
    // The instructions come back as plain pointers; wrapping them here deletes them at the end of
    // the test.
    for (IMetaZuordnung* z : out) {
        ergebnis.emplace_back(z);
    }
    return ergebnis;
}

// The semicolon puts both fields into one source group, whose texts end up joined in one target.
const char* const NAMEN_QUELLE[] = {"Vorname[1,1];Nachname[1,1]", nullptr};
const char* const BETRAG_QUELLE[] = {"Betrag[1,1]", nullptr};

// The -1 stands for the target index that the test passes to nimm, so with 1 the target is
// ZName[1,1]. The default entry at the end is the mark at which Zielgruppe stops copying.
const Zieleintrag NAME_ZIEL[] = {Zieleintrag("ZName[-1,1]", Konvertierung(), false, false, IfCondition(), false),
                                 Zieleintrag()};
const Zielgruppe NAME_GRUPPE[] = {Zielgruppe(NAME_ZIEL, true)};
const Zielgruppe* const NAME_LISTEN[] = {NAME_GRUPPE};

}  // namespace

TEST(IfConditionTest, ComparesAsDecimalNumbers) {
    struct Fall {
        int32_t op;
        std::string referenz;
        std::string text;
        bool erwartet;
    };
    // Operator 6 accepts any text, even against an empty reference, and so does 9, which has no
    // comparison of its own. Comma and point both separate decimals: "100,00" equals 100, and
    // "100.01" does not. Equal values tell the strict operators from the others: 0 fails at 100
    // against 100, while 1 and 3 hold.
    const Fall faelle[] = {
        {6, "", "abc", true},       {6, "100", "1", true},       {1, "100", "100", true},  {1, "100", "99,99", false},
        {4, "100", "100,00", true}, {4, "100", "100.01", false}, {9, "100", "x", true},    {0, "100", "100", false},
        {2, "100", "99.5", true},   {3, "100", "100", true},     {5, "100", "100", false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IfCondition(f.op, f.referenz).istErfuellt(f.text), f.erwartet) << f.op << " " << f.text;
    }
    EXPECT_EQ(IfCondition().getOperator(), 6);
}

TEST(ZuordnungTest, RepetitionKinds) {
    struct Fall {
        int32_t art;
        bool wertInJedeWiederholung;
        std::string erwartet;
    };
    // Index 3 is offered but has no value, so JEDER_INDEX gives two instructions and not three.
    // With VERTEILT and the flag set, the second group repeats the source Text[1,1] with its text
    // a; the b of index 2 is not used.
    const Fall faelle[] = {
        {ANFANGSINDEX, false, "g1: Text[1,1] -> ZText[4,1]=a"},
        {JEDER_INDEX, false, "g1: Text[1,1] -> ZText[4,1]=a | g2: Text[2,1] -> ZText[4,1]=b"},
        // The further index gets an empty value, and its group is dropped.
        {VERTEILT, false, "g1: Text[1,1] -> ZText[4,1]=a"},
        {VERTEILT, true, "g1: Text[1,1] -> ZText[4,1]=a | g2: Text[1,1] -> ZText[4,1]=a"},
        {EINMALIG, false, "g1: Text[1,1] -> ZText[4,1]=a"},
    };
    for (const Fall& f : faelle) {
        TestQuelle quelle;
        const int32_t arten[] = {f.art};
        const int32_t positionen[] = {0};
        Zuordnungsbeschreibung b(1, TEXT_QUELLE, TEXT_LISTEN, "", "", 1, 1, &zielApp(), f.wertInJedeWiederholung, arten,
                                 positionen);
        // Target index 4 appears in each expected target; the indices 1 to 3 are the candidates of
        // group 0.
        quelle.nimm(b, 4, {{0, {1, 2, 3}}});
        EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Text", {1, 1}), "a"}, {id("Text", {2, 1}), "b"}}))),
                  f.erwartet)
            << f.art;
    }
}

TEST(ZuordnungTest, GroupsOfSeveralFieldsJoinTheirTextsAndCutThemToTheTarget) {
    struct Fall {
        std::string vorname;
        std::string nachname;
        std::string erwartet;
    };
    // Texts are joined with one blank and cut to three characters: "AB" and "CD" make "AB CD", of
    // which "AB " stays, with the blank at its end. An empty text or the word "null" adds neither
    // text nor blank, yet its field remains listed as a source. If nothing is left, there is no
    // instruction.
    const Fall faelle[] = {
        {"A", "", "g1: Vorname[1,1] Nachname[1,1] -> ZName[1,1]=A"},
        {"A", "B", "g1: Vorname[1,1] Nachname[1,1] -> ZName[1,1]=A B"},
        {"AB", "CD", "g1: Vorname[1,1] Nachname[1,1] -> ZName[1,1]=AB "},
        {"null", "B", "g1: Vorname[1,1] Nachname[1,1] -> ZName[1,1]=B"},
        {"null", "", ""},
    };
    for (const Fall& f : faelle) {
        TestQuelle quelle;
        const int32_t arten[] = {ANFANGSINDEX};
        const int32_t positionen[] = {0};
        Zuordnungsbeschreibung b(1, NAMEN_QUELLE, NAME_LISTEN, "", "", 1, 1, &zielApp(), false, arten, positionen);
        quelle.nimm(b, 1, {{0, {1}}});
        const Anweisungen a =
            lauf(b, quelle, werte({{id("Vorname", {1, 1}), f.vorname}, {id("Nachname", {1, 1}), f.nachname}}));
        EXPECT_EQ(beschreibe(a), f.erwartet) << f.vorname << " " << f.nachname;
        // The last case gives no instruction, so front may not be called for it.
        if (!a.empty()) {
            EXPECT_TRUE(boost::any_cast<bool>(a.front()->getWert(MetaZuordnung::KEY_BenutzerEntscheidet)));
        }
    }
}

TEST(ZuordnungTest, TargetIndexConditionAndUnchangedTargets) {
    // One source feeds three targets: one with placeholders, one under the condition "greater than
    // 100", and one that is written only when its text changes.
    const Zieleintrag ziel[] = {Zieleintrag("ZText[-1,-1]", Konvertierung(), false, false, IfCondition(), false),
                                Zieleintrag("ZText[5,1]", Konvertierung(), false, false, IfCondition(0, "100"), false),
                                Zieleintrag("ZName[-1,1]", Konvertierung(), false, false, IfCondition(), true),
                                Zieleintrag()};
    const Zielgruppe gruppe[] = {Zielgruppe(ziel, false)};
    const Zielgruppe* const listen[] = {gruppe};
    const int32_t arten[] = {ANFANGSINDEX};
    const int32_t positionen[] = {0};
    TestQuelle quelle;
    Zuordnungsbeschreibung b(1, TEXT_QUELLE, listen, "", "", 1, 1, &zielApp(), false, arten, positionen);
    quelle.nimm(b, 3, {{0, {1}}});
    // The first -1 takes the target index; the condition fails; ZName already holds the text.
    EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Text", {1, 1}), "ab"}}), werte({{id("ZName", {3, 1}), "ab"}}))),
              "g1: Text[1,1] -> ZText[3,-1]=ab ZText[5,1]=");
    // Now ZName[3,1] holds "x", which differs from "ab", so the third target is written as well.
    // The failed condition still leaves its target in the list, with an empty text.
    EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Text", {1, 1}), "ab"}}), werte({{id("ZName", {3, 1}), "x"}}))),
              "g1: Text[1,1] -> ZText[3,-1]=ab ZText[5,1]= ZName[3,1]=ab");
}

TEST(ZuordnungTest, AnInstructionWithoutEntriesStaysWhileItsGroupCarriesAText) {
    const Zieleintrag unveraendert[] = {Zieleintrag("ZText[-1,1]", Konvertierung(), false, false, IfCondition(), true),
                                        Zieleintrag()};
    const Zielgruppe gruppen[] = {Zielgruppe(unveraendert, false), Zielgruppe(NAME_ZIEL, false)};
    const Zielgruppe* const listen[] = {gruppen};
    const char* const quellen[] = {"Text[1,1]", "Vorname[1,1]", nullptr};
    const int32_t arten[] = {ANFANGSINDEX, ANFANGSINDEX};
    const int32_t positionen[] = {0, 0};
    TestQuelle quelle;
    Zuordnungsbeschreibung b(1, quellen, listen, "", "", 1, 2, &zielApp(), false, arten, positionen);
    quelle.nimm(b, 1, {{0, {1}}});
    // ZText[1,1] already holds the "t" that would be written, so the first instruction loses its
    // only target. It stays in the result because the second instruction of group 1 carries "Al".
    const ZuordnungsWerte ziel = werte({{id("ZText", {1, 1}), "t"}});
    EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Text", {1, 1}), "t"}, {id("Vorname", {1, 1}), "Al"}}), ziel)),
              "g1: Text[1,1] -> | g1: Vorname[1,1] -> ZName[1,1]=Al");
    // Alone, the instruction without entries leaves its group without a text.
    EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Text", {1, 1}), "t"}}), ziel)), "");
}

TEST(ZuordnungTest, SumsOfOneFieldInSeveralGroupsAreMerged) {
    const Zieleintrag ziel[] = {Zieleintrag("ZBetrag[-1,1]", Konvertierung(), false, false, IfCondition(), false),
                                Zieleintrag()};
    const Zielgruppe gruppe[] = {Zielgruppe(ziel, true)};
    // The same target group is listed twice, once for each of the two groups that nimm selects
    // below.
    const Zielgruppe* const listen[] = {gruppe, gruppe};
    const int32_t arten[] = {SUMME};
    const int32_t positionen[] = {0};
    TestQuelle quelle;
    Zuordnungsbeschreibung b(1, BETRAG_QUELLE, listen, "", "", 2, 1, &zielApp(), false, arten, positionen);
    // Group 0 takes index 1 and group 1 takes index 3. On their own they would write 10 and 5.5 to
    // the same target ZBetrag[1,1]; merged, one instruction names both sources and writes 15,5,
    // with a decimal comma.
    quelle.nimm(b, 1, {{0, {1}}, {1, {3}}});
    const ZuordnungsWerte quellWerte = werte({{id("Betrag", {1, 1}), "10"}, {id("Betrag", {3, 1}), "5.5"}});
    const Anweisungen a = lauf(b, quelle, quellWerte);
    EXPECT_EQ(beschreibe(a), "g1: Betrag[1,1] Betrag[3,1] -> ZBetrag[1,1]=15,5");
    // The target group asks for a decision by the user, but the merged instruction does not carry
    // that flag over.
    EXPECT_FALSE(boost::any_cast<bool>(a.front()->getWert(MetaZuordnung::KEY_BenutzerEntscheidet)));
    // One rule over both indices sums them itself.
    quelle.auswahl.kandidaten = {{0, {1, 3}}};
    EXPECT_EQ(beschreibe(lauf(b, quelle, quellWerte)), "g1: Betrag[1,1] Betrag[3,1] -> ZBetrag[1,1]=15,5");
}

TEST(ZuordnungTest, SumsOfOneFieldIntoTwoTargetsAreMergedEachOnItsOwn) {
    const Zieleintrag betrag[] = {Zieleintrag("ZBetrag[-1,1]", Konvertierung(), false, false, IfCondition(), false),
                                  Zieleintrag()};
    const Zieleintrag text[] = {Zieleintrag("ZText[-1,1]", Konvertierung(), false, false, IfCondition(), false),
                                Zieleintrag()};
    const Zielgruppe gruppen[] = {Zielgruppe(betrag, false), Zielgruppe(text, false)};
    const Zielgruppe* const listen[] = {gruppen, gruppen};
    // Both sources read the same field, so the source alone cannot tell which sums belong
    // together; the target has to count too. The values 10 and 5.5 must reach ZBetrag and ZText as
    // 15,5 each, in two separate instructions.
    const char* const quellen[] = {"Betrag[1,1]", "Betrag[1,1]", nullptr};
    const int32_t arten[] = {SUMME, SUMME};
    const int32_t positionen[] = {0, 0};
    TestQuelle quelle;
    Zuordnungsbeschreibung b(1, quellen, listen, "", "", 2, 2, &zielApp(), false, arten, positionen);
    quelle.nimm(b, 1, {{0, {1}}, {1, {3}}});
    // The second merge replaces its own instruction, not the one the first merge made.
    EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Betrag", {1, 1}), "10"}, {id("Betrag", {3, 1}), "5.5"}}))),
              "g1: Betrag[1,1] Betrag[3,1] -> ZBetrag[1,1]=15,5 | g1: Betrag[1,1] Betrag[3,1] -> ZText[1,1]=15,5");
}

TEST(ZuordnungTest, ConversionErrorsGiveAnEmptyTextOnlyWhenTheEntrySaysSo) {
    const int32_t arten[] = {ANFANGSINDEX};
    const int32_t positionen[] = {0};
    // Only the fourth argument of the first entry changes between the two runs.
    for (const bool leer : {true, false}) {
        const Zieleintrag ziel[] = {Zieleintrag("ZName[-1,1]", Konvertierung(), false, leer, IfCondition(), false),
                                    Zieleintrag("ZText[-1,1]", Konvertierung(), false, false, IfCondition(), false),
                                    Zieleintrag()};
        const Zielgruppe gruppe[] = {Zielgruppe(ziel, false)};
        const Zielgruppe* const listen[] = {gruppe};
        TestQuelle quelle;
        Zuordnungsbeschreibung b(1, TEXT_QUELLE, listen, "", "", 1, 1, &zielApp(), false, arten, positionen);
        quelle.nimm(b, 1, {{0, {1}}});
        // "ABCDEF" is not valid for ZName but fits ZText. A text from a single field is not cut to
        // the target as joined texts are, so it causes an error. With leer set, ZName gets an
        // empty text and ZText is still filled; without it, the error ends the run and neither is
        // written.
        const ZuordnungsWerte quellWerte = werte({{id("Text", {1, 1}), "ABCDEF"}});
        if (leer) {
            EXPECT_EQ(beschreibe(lauf(b, quelle, quellWerte)), "g1: Text[1,1] -> ZName[1,1]= ZText[1,1]=ABCDEF");
        } else {
            EXPECT_EQ(fehlerText([&] { lauf(b, quelle, quellWerte); }),
                      "Der Wert 'ABCDEF' ist fuer das Zielfeld '/Ziel/Name' nicht gueltig.");
        }
    }
}

TEST(ZuordnungTest, UnknownKindsEndTheRunAndDeleteWhatWasCollected) {
    const int32_t positionen[] = {0, 0};
    const char* const quellen[] = {"Text[1,1]", "Vorname[1,1]", nullptr};
    // The conversion kind 42 does not exist. The entry asks for an empty text on errors, yet an
    // unknown kind must still be reported and not be swallowed by that setting.
    const Zieleintrag unbekannt[] = {Zieleintrag("ZText[-1,1]", Konvertierung(42), false, true, IfCondition(), false),
                                     Zieleintrag()};
    const Zielgruppe mitUnbekannterArt[] = {Zielgruppe(TEXT_ZIEL, false), Zielgruppe(unbekannt, false)};
    const Zielgruppe* const listenKonvertierung[] = {mitUnbekannterArt};
    const Zielgruppe zweiGruppen[] = {Zielgruppe(TEXT_ZIEL, false), Zielgruppe(NAME_ZIEL, false)};
    const Zielgruppe* const listen[] = {zweiGruppen};
    struct Fall {
        int32_t zweiteArt;
        const Zielgruppe* const* listen;
        std::string text;
    };
    // The first case breaks the repetition kind of the second source, the other its conversion
    // kind; the first source is valid in both, so an instruction may already exist when the error
    // comes.
    const Fall faelle[] = {
        {5, listen, "Unbekannte Wiederholungsart 5"},
        {JEDER_INDEX, listenKonvertierung, "Unbekannte KovnertierungsArt."},
    };
    for (const Fall& f : faelle) {
        const int32_t arten[] = {JEDER_INDEX, f.zweiteArt};
        TestQuelle quelle;
        Zuordnungsbeschreibung b(1, quellen, f.listen, "", "", 1, 2, &zielApp(), false, arten, positionen);
        quelle.nimm(b, 1, {{0, {1}}});
        const ZuordnungsWerte quellWerte = werte({{id("Text", {1, 1}), "a"}, {id("Vorname", {1, 1}), "b"}});
        // Creating the rules succeeds even with an unknown kind; the error appears only when they
        // are executed.
        auto regeln = b.erzeugeRegeln(quellWerte, {}, quelle);
        ASSERT_NE(regeln, nullptr);
        // lauf is not used here, since out has to be looked at after the exception.
        std::vector<IMetaZuordnung*> out;
        EXPECT_EQ(fehlerText([&] { ausfuehren(*regeln, quellWerte, {}, out); }), f.text);
        // A pointer left in out would be one that nobody deletes, or one to an instruction already
        // deleted.
        EXPECT_TRUE(out.empty());
    }
}

TEST(ZuordnungTest, NothingToMap) {
    const int32_t arten[] = {JEDER_INDEX};
    // Position 1 is the second index of an identifier: for Text[1,2] the 2 decides which candidate
    // it belongs to, not the 1.
    const int32_t positionen[] = {1};
    TestQuelle quelle;
    Zuordnungsbeschreibung b(1, TEXT_QUELLE, TEXT_LISTEN, "", "", 1, 1, &zielApp(), false, arten, positionen);
    // Without index lists the selection has no candidates, and the null result is checked directly
    // because lauf would hide it.
    quelle.nimm(b);
    // An empty selection gives no rules.
    EXPECT_EQ(b.erzeugeRegeln(werte({{id("Text", {1, 1}), "a"}}), {}, quelle), nullptr);
    // Sets the candidates without choosing a target index, which is why the last expectation shows
    // a 0 in ZText[0,1].
    quelle.auswahl.kandidaten[0] = {1, 2};
    // No value of the source field, or values without an index at the group's position.
    EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Vorname", {1, 1}), "a"}}))), "");
    // {1} ends before position 1 and {} has no index at all, so neither value can match a
    // candidate.
    EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Text", {1}), "a"}, {id("Text", {}), "b"}}))), "");
    // A value without indices is passed over and does not disturb its neighbour. {1, 2} has 2 at
    // position 1, which is the second candidate, so its instruction belongs to group 2.
    EXPECT_EQ(beschreibe(lauf(b, quelle, werte({{id("Text", {}), "b"}, {id("Text", {1, 2}), "c"}}))),
              "g2: Text[1,2] -> ZText[0,1]=c");
}
