/*
 * Checks the rule context against the in-memory data, metadata and log of the shared fixture. Each
 * test fills fields, creates a context through kontext() and then looks at the recorded sink
 * entries, the log or the returned truth value. Contexts made within one test share the sink and,
 * unless the run is renewed, the validation state, so entries add up and exclusions persist.
 */
#include "rules_runtime/MainValidatorController.h"

#include "rules_runtime/CheckCommand.h"
#include "rules_runtime/IApplikationsBed.h"
#include "rules_runtime/IValidatorIntern.h"
#include "rules_runtime/ValidatorException.h"
#include "test_support/RegelKontextTestbasis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvelrules_33_0 {
namespace {

// CheckCommand needs a rule set to be constructed; the tests call the context directly, so this
// one has nothing to do.
class LeeresRegelwerk : public IValidatorIntern {
public:
    void prepare(MainValidatorController&) override {}
    void checkAll(MainValidatorController&, const ValidierungsModus&) override {}
    void check(MainValidatorController&, const ValidierungsModus&, const RelevanteMuster&) override {}
};

// Keeps the referenced and the open fields of every report as path texts.
class FeldsatzErgebnis : public ErgebnisFacade {
public:
    // One element per addFehler call. Hints are not recorded here, since addHinweis is not
    // overridden.
    std::vector<std::vector<std::string>> referenzen, offene;

    bool addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                   const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                   const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) override {
        // The names are copied at once because the identifiers belong to the reporting method and
        // are gone when it returns.
        referenzen.push_back(namen(refFelder));
        offene.push_back(namen(offeneFelder));
        EXPECT_TRUE(weitereFelder.empty());
        return ErgebnisFacade::addFehler(regel, fehlerId, identifier, meldung, kategorie, refFelder, weitereFelder,
                                         offeneFelder);
    }

private:
    static std::vector<std::string> namen(const IdentifierPtrSet& felder) {
        std::vector<std::string> n;
        for (const IIdentifier* f : felder) n.push_back(f->getName());
        std::sort(n.begin(), n.end());  // the sets are ordered by address
        return n;
    }
};

// A condition whose outcome the test can switch between calls; the registered pointer stays the
// same.
class Bedingung : public IApplikationsBed {
public:
    enum Art { WAHR, FALSCH, WIRFT, WIRFT_ANDERES } art = WAHR;
    // Starts with an empty name, so a later comparison proves that the condition was really asked.
    RtInternalIdentifier gefragt{"", {}, -2};
    bool evaluate(const IDaten&, const RtInternalIdentifier& identifier, const std::set<RtInternalIdentifier>&,
                  const IdentifierPtrSet&, ILogger&) override {
        gefragt = identifier;
        if (art == WIRFT) throw std::runtime_error("kaputt");
        // An int is not a std::exception, so this reaches the catch-all handler of the context.
        if (art == WIRFT_ANDERES) throw 42;
        return art == WAHR;
    }
};

class MainValidatorControllerTest : public RegelKontextTestbasis {
protected:
    // The defaults describe an error rule whose reports take the sub-area from the iteration
    // state. The run object also serves as the receiver of formal errors, so its own state needs
    // the data too.
    std::unique_ptr<MainValidatorController> kontext(int32_t regelart = 0, int32_t flag = 0) {
        lauf.getState().setDaten(*daten);
        auto k = std::make_unique<MainValidatorController>(sink, *state, vlog, modus, meta, lauf);
        k->setCurrentRule("/Bogen/Regel", regelart, flag);
        return k;
    }

    // Must be declared before lauf, which takes it by reference in its initialiser.
    LeeresRegelwerk regelwerk;
    CheckCommand lauf{regelwerk, modus, meta, log};
    FeldsatzErgebnis sink;
};

TEST_F(MainValidatorControllerTest, MessageExpansion) {
    wert("Name", {1, 1}, "Meier");
    // Stored under sub-area 7, which the internal numbering knows as 1; the #Usb rows rely on
    // this.
    wert("Wert", {2, 1}, "4", 7);
    auto k = kontext();
    const std::string pfadName = daten->getPfad(RtExternalIdentifier("/Bogen/Kopf/Name", {1, 1}, -2));
    struct Fall {
        std::string meldung;
        std::vector<int32_t> zustand;
        std::string erwartet;
    };
    // With state {-2, 1, 3}, #2 is the 3 in the last slot: #2+1 gives 4, while #2-5 would be -2
    // and is raised to 0. An overflowing offset and slot 7, which does not exist, both give "?".
    // The label rows depend on slot 1, where 1 and 2 have texts and 3 or a state that is too short
    // has none. A field path keeps its dollar signs around it, but a .Wert placeholder is replaced
    // completely. Kz81 and Ort are not filled here and expand to "0" and to nothing.
    const std::vector<Fall> faelle = {
        {"ohne Platzhalter", {-2, 1, 3}, "ohne Platzhalter"},
        {"a$$b", {-2, 1, 3}, "a$b"},
        {"$ #2+1 $", {-2, 1, 3}, "4"},
        {"$#2-5$", {-2, 1, 3}, "0"},
        {"$#2+99999999999999999999$", {-2, 1, 3}, "?"},
        {"$#0$/$#1$", {-2, 1, 3}, "1/3"},
        {"$#7$", {-2, 1, 3}, "?"},
        {"$#LfdNr.AnlageNBez$", {-2, 1, 3}, "steuerpflichtige Person/Ehemann/Person A"},
        {"$#LfdNr.AnlageNBez$", {-2, 2, 3}, "Ehefrau/Person B"},
        {"$#LfdNr.AnlageNBez$", {-2, 3, 1}, "?"},
        {"$#LfdNr.AnlageNBez$", {-2}, "?"},
        {"$#Usb$", {1, 2, 1}, "7"},
        {"$#Usb$", {3, 2, 1}, "0"},
        {"Feld '$Name@-2@1@1$'", {-2, 1, 1}, "Feld '$" + pfadName + "$'"},
        {"$Name@-2@1@1.Wert$", {-2, 1, 1}, "Meier"},
        {"$Kz81@-2@1@1.Wert$", {-2, 1, 1}, "0"},
        {"$Ort@-2@1@1.Wert$", {-2, 1, 1}, ""},
    };
    for (const Fall& f : faelle) {
        // The message template is appended to a failure, since all rows share this one line.
        EXPECT_EQ(f.erwartet, k->expandMessage(f.meldung, IterationState(f.zustand, ""))) << f.meldung;
    }
}

TEST_F(MainValidatorControllerTest, ErrorAndHintRulesReportToTheirOwnLists) {
    // Rule kind 0 and, further down, 1 are the only difference between the two contexts, so the
    // entry kind must come from it.
    auto fehler = kontext(0);
    fehler->report("Name", IterationState({-2, 1, 1}, ""), "4711", "Bitte '$Name@-2@1@1$' angeben.");
    auto hinweis = kontext(1);
    hinweis->report("Name", IterationState({-2, 1, 1}, ""), "4712", "Nur ein Hinweis.");
    const auto& eintraege = sink.getEintraege();
    ASSERT_EQ(2u, eintraege.size());
    EXPECT_EQ(ErgebnisEintrag::FEHLER, eintraege[0].art);
    EXPECT_EQ("/Bogen/Regel", eintraege[0].regel);
    EXPECT_EQ("4711", eintraege[0].fehlerId);
    // The value of IErgebnis::WERT_FEHLER, which report always passes.
    EXPECT_EQ(1, eintraege[0].kategorie);
    EXPECT_EQ("/Bogen/Kopf/Name", eintraege[0].identifier.getName());
    EXPECT_EQ("Bitte '$" + daten->getPfad(RtExternalIdentifier("/Bogen/Kopf/Name", {1, 1}, -2)) + "$' angeben.",
              eintraege[0].meldung);
    EXPECT_EQ(ErgebnisEintrag::HINWEIS, eintraege[1].art);
    // Two reports but one record, which shows that the hint did not go through addFehler.
    EXPECT_EQ(1u, sink.referenzen.size());
    EXPECT_TRUE(protokollEnthaelt(log, "debug: Fuege Fehler ein"));
    EXPECT_TRUE(protokollEnthaelt(log, "debug: Fuege Hinweis ein"));
}

// The same state is reported twice. With flag 0 the sub-area is taken from slot 0 and is 1; with
// flag 1 the resolved identifier keeps its stored sub-area 7.
TEST_F(MainValidatorControllerTest, ReportedSubAreaFollowsTheStateUnlessKept) {
    wert("Wert", {2, 1}, "4", 7);
    const IterationState s({1, 2, 1}, "");
    kontext(0, 0)->report("Wert", s, "1", "x");
    kontext(0, 1)->report("Wert", s, "1", "x");
    ASSERT_EQ(2u, sink.getEintraege().size());
    EXPECT_EQ(1, sink.getEintraege()[0].identifier.getUsb());
    EXPECT_EQ(7, sink.getEintraege()[1].identifier.getUsb());
}

TEST_F(MainValidatorControllerTest, ReferencedFieldsAndOpenOnes) {
    const RtInternalIdentifier name("Name", {1, 1}, -2);
    // The -5 in the line position is what makes this reference open after it has been resolved.
    const RtInternalIdentifier offen("Betrag", {1, -5}, -2);
    // The metadata keeps plain pointers, so both identifiers must live until the report is done.
    meta.referenzen["/Bogen/Regel"] = {&name, &offen};
    kontext()->report("Name", IterationState({-2, 1, 1}, ""), "1", "x");
    ASSERT_EQ(1u, sink.referenzen.size());
    // Betrag appears here as well as in the open list, because open references remain referenced
    // fields.
    EXPECT_EQ((std::vector<std::string>{"/Bogen/Kopf/Name", "/Bogen/Zeile/Betrag"}), sink.referenzen[0]);
    EXPECT_EQ((std::vector<std::string>{"/Bogen/Zeile/Betrag"}), sink.offene[0]);
}

TEST_F(MainValidatorControllerTest, EvaluationFailuresAreReportedWithTheirText) {
    auto k = kontext();
    k->reportException("Name", IterationState({-2, 1, 1}, ""), "99", std::runtime_error("NoSuchElement"));
    // The encoding is asked for on each report, so switching it affects a context that already
    // exists.
    meta.utf8 = true;
    k->reportException("Name", IterationState({-2, 1, 1}, ""), "99", std::runtime_error("NoSuchElement"));
    ASSERT_EQ(2u, sink.getEintraege().size());
    EXPECT_EQ("Es trat ein Fehler beim Auswerten der Datenpr\374fung auf: NoSuchElement",
              sink.getEintraege()[0].meldung);
    EXPECT_EQ("Es trat ein Fehler beim Auswerten der Datenpr\303\274fung auf: NoSuchElement",
              sink.getEintraege()[1].meldung);
    EXPECT_EQ(1, sink.getEintraege()[0].kategorie);

    // An error text that is already ISO-8859-15 stays as it is behind the literal of an
    // ISO-8859-15 form; the literal never stays UTF-8 there.
    meta.utf8 = false;
    // The byte 0xFC cannot begin a UTF-8 sequence, so the conversion throws and the fallback puts
    // the ISO-8859-15 literal in front of the unchanged error text.
    k->reportException("Name", IterationState({-2, 1, 1}, ""), "99", std::runtime_error("f\374r"));
    ASSERT_EQ(3u, sink.getEintraege().size());
    EXPECT_EQ("Es trat ein Fehler beim Auswerten der Datenpr\374fung auf: f\374r", sink.getEintraege()[2].meldung);
}

TEST_F(MainValidatorControllerTest, ApplicationConditions) {
    Bedingung bedingung;
    state->setApplikationsbedingungen({{"istPerson", &bedingung}});
    auto k = kontext();
    const RtInternalIdentifier name("Name", {1, 1}, -2);
    EXPECT_EQ(0, k->evaluateApplicationCondition("istPerson", name));
    // The test asks with the short name "Name"; the condition must see the resolved one.
    EXPECT_EQ("/Bogen/Kopf/Name", bedingung.gefragt.getName());
    bedingung.art = Bedingung::FALSCH;
    EXPECT_EQ(2, k->evaluateApplicationCondition("istPerson", name));

    // Returns the exception text, or a marker if nothing was thrown, so a silent success shows up
    // as a failed comparison. Other exception types are not caught and would fail the test.
    const auto meldung = [&](const std::string& bed) {
        try {
            k->evaluateApplicationCondition(bed, name);
        } catch (const ValidatorException& e) {
            EXPECT_EQ("Pemox", e.getDatenart());
            return std::string(e.what());
        }
        return std::string("keine Ausnahme");
    };
    // A name that is not registered must throw and not count as false; its message follows the
    // metadata encoding.
    EXPECT_EQ("Applikationsbedingung 'fehlt' f\374r Regel '/Bogen/Regel' fehlt", meldung("fehlt"));
    meta.utf8 = true;
    EXPECT_EQ("Applikationsbedingung 'fehlt' f\303\274r Regel '/Bogen/Regel' fehlt", meldung("fehlt"));
    meta.utf8 = false;
    bedingung.art = Bedingung::WIRFT;
    EXPECT_EQ("Applikationsbedingung 'istPerson' in Regel '/Bogen/Regel' wirft Exception: 'kaputt'.",
              meldung("istPerson"));
    // A throwing condition is logged as an error before the ValidatorException leaves the context.
    EXPECT_TRUE(protokollEnthaelt(log, "error: Applikationsbedingung 'istPerson'"));
    bedingung.art = Bedingung::WIRFT_ANDERES;
    EXPECT_EQ("Applikationsbedingung 'istPerson' in Regel '/Bogen/Regel' wirft unbekannte Exception",
              meldung("istPerson"));
}

TEST_F(MainValidatorControllerTest, FormalErrorsFromRulesExcludeTheField) {
    wert("Name", {1, 1}, "x");
    auto k = kontext();
    const IterationState s({-2, 1, 1}, "");
    // 0 means true: the field counts as filled before the formal error.
    EXPECT_EQ(0, k->anyFilled(s, {feld("Name")}));
    k->reportFormalError("Name", s, "feldLeer", 74, 1);
    ASSERT_EQ(1u, sink.getEintraege().size());
    // Formal errors carry this fixed rule name and not "/Bogen/Regel", which was set as the
    // current rule.
    EXPECT_EQ("formalePruefung", sink.getEintraege()[0].regel);
    EXPECT_EQ("feldLeer", sink.getEintraege()[0].fehlerId);
    // The placeholder of the formal text must have been replaced by the time it reaches the sink.
    EXPECT_EQ(std::string::npos, sink.getEintraege()[0].meldung.find("<fieldName>"));
    EXPECT_TRUE(state->isExcluded(RtInternalIdentifier("Name", {1, 1}, -2)));
    // The value is still in the data, yet the answer turns to 2, false, because the field is now
    // excluded.
    EXPECT_EQ(2, k->anyFilled(s, {feld("Name")}));
}

TEST_F(MainValidatorControllerTest, RelevantIndexMask) {
    wert("Wert", {2, 1}, "4", 7);
    // Sub-area -2 is the "none" value used throughout these tests, and 3 is the fixed line.
    state->setRelevanteIdentifikatoren({RtInternalIdentifier("Betrag", {1, 3}, -2)});
    auto k = kontext();
    // Creating a context does not compute the mask; only the explicit call below does.
    EXPECT_TRUE(k->getIndexMask().isEmpty());
    k->computeRelevantIndexMask();
    EXPECT_TRUE(state->isPartialValidation());
    // Three positions: sub-area, container index and line.
    ASSERT_EQ(3u, k->getIndexMask().size());
    EXPECT_TRUE(k->getIndexMask().test(0));
    EXPECT_TRUE(k->getIndexMask().test(1));
    EXPECT_FALSE(k->getIndexMask().lastIsSet());  // the line is fixed

    // Wert {2, 1} in sub-area 1 is the mirror case: sub-area and copy are fixed and can vary, so
    // both bits go. Its line index 1 is also fixed, but the field has a single line, so the last
    // bit stays.
    state->setRelevanteIdentifikatoren({RtInternalIdentifier("Wert", {2, 1}, 1)});
    auto k2 = kontext();
    k2->computeRelevantIndexMask();
    EXPECT_FALSE(k2->getIndexMask().test(0));     // the sub-area is fixed
    EXPECT_FALSE(k2->getIndexMask().test(1));     // and so is the copy
    EXPECT_TRUE(k2->getIndexMask().lastIsSet());  // a single line
    // With the sub-area closed by the mask, the number of sub-areas cannot be determined.
    EXPECT_TRUE(k2->usbCount().isUnbestimmt());
}

TEST_F(MainValidatorControllerTest, SkippedRulesAreLogged) {
    log.traceAn = true;
    meta.feldnamen = {"Wert"};
    neuerLauf();
    // Sub-areas 1 and 2 both record the value "1" for the same index field, so the check answers
    // false and the current rule is logged as not evaluated.
    state->getIndexGruppen().recordUsbValue(RtInternalIdentifier("Wert", {1, 1}, 1), "1");
    state->getIndexGruppen().recordUsbValue(RtInternalIdentifier("Wert", {1, 1}, 2), "1");
    auto k = kontext();
    EXPECT_FALSE(k->checkUsbIndexFields());
    EXPECT_TRUE(protokollEnthaelt(log, "/Bogen/Regel"));
    EXPECT_TRUE(protokollEnthaelt(log, "nicht alle USB Index Felder korrekt angegeben"));
}

}  // namespace
}  // namespace tarvelrules_33_0
