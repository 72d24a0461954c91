/*
 * Enters field values into a small form, builds a rule context over it and checks what the context
 * answers to templates and single instances. Truth results are 0 when a condition holds, 1 when it
 * holds only as far as missing values allow, and 2 otherwise. Numbers are checked together with
 * their flags for possibly higher, possibly lower and undetermined. Tests that loop over cases and
 * enter values start each case with neuerLauf and build the context afterwards, so that no case
 * sees the values of the one before.
 */
#include "rules_runtime/RuntimeController.h"

#include "rules_checks/Tagesnummer.h"
#include "test_support/RegelKontextTestbasis.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0 {
namespace {

class TestKontext : public RuntimeController {
public:
    using RuntimeController::RuntimeController;
    // Collects the reasons so that a test can check that a rule was skipped and with which
    // message.
    void ruleNotEvaluated(const std::string& grund) override { gruende.push_back(grund); }
    std::vector<std::string> gruende;
};

class RuntimeControllerTest : public RegelKontextTestbasis {
protected:
    // The context works on the state of the fixture, so values entered after this call are still
    // seen by it.
    std::unique_ptr<TestKontext> kontext() {
        return std::make_unique<TestKontext>(ergebnis, *state, vlog, modus, meta);
    }

    // Equality of two numbers ignores the flags: an open 0 still equals 0. Each flag is therefore
    // checked on its own.
    void erwarteZahl(const QIMRationalNumber& z, int64_t wert, bool hoeher, bool niedriger, bool unbestimmt = false) {
        EXPECT_EQ(QIMRationalNumber(wert), z);
        EXPECT_EQ(hoeher, z.isEvtlHoeher());
        EXPECT_EQ(niedriger, z.isEvtlNiedriger());
        EXPECT_EQ(unbestimmt, z.isUnbestimmt());
    }
};

TEST_F(RuntimeControllerTest, FillingPredicates) {
    struct Fall {
        const char* name;
        std::vector<std::pair<std::string, std::string>> werte;
        // Makes Ort impossible to evaluate, which must not be mistaken for an empty field.
        bool ortAusgeschlossen;
        Wahrheitswert anyFilled, allEmpty, allFilled, fillingDiffers;
    };
    const std::vector<Fall> faelle = {
        {"only field empty", {}, false, 2, 1, 2, 2},
        {"one filled, one empty", {{"Name", "A"}}, false, 0, 2, 2, 1},
        {"both filled", {{"Name", "A"}, {"Ort", "B"}}, false, 0, 2, 0, 2},
        {"empty field beside one that cannot be evaluated", {}, true, 2, 2, 2, 2},
        {"filled field beside one that cannot be evaluated", {{"Name", "A"}}, true, 0, 2, 2, 2},
    };
    for (const Fall& fall : faelle) {
        neuerLauf();
        for (const auto& [name, text] : fall.werte) wert(name, {1, 1}, text);
        // Must come before the predicates are asked, since they read the state of the instance at
        // that moment.
        if (fall.ortAusgeschlossen) state->exclude(RtInternalIdentifier("Ort", {1, 1}, -2));
        auto k = kontext();
        const RuntimeController::Templates templates = {feld("Name"), feld("Ort")};
        const RuntimeController::Templates nurName = {feld("Name")};
        // The first case has neither values nor an exclusion and is the one that asks about Name
        // alone.
        const auto& t = fall.werte.empty() && !fall.ortAusgeschlossen ? nurName : templates;
        // One filled field settles this with 0 even beside a field that cannot be evaluated,
        // whereas allFilled then gives 2.
        EXPECT_EQ(fall.anyFilled, k->anyFilled(zustand(), t)) << fall.name;
        EXPECT_EQ(fall.allEmpty, k->allEmpty(zustand(), t)) << fall.name;
        EXPECT_EQ(fall.allFilled, k->allFilled(zustand(), t)) << fall.name;
        EXPECT_EQ(fall.fillingDiffers, k->fillingDiffers(zustand(), t)) << fall.name;
    }
}

TEST_F(RuntimeControllerTest, MoreThanOneFilledAndAnyEmpty) {
    auto k = kontext();
    const RuntimeController::Templates t = {feld("Name"), feld("Ort")};
    // With both fields empty the answer is 1, because both may still be filled.
    EXPECT_EQ(1, k->moreThanOneFilled(zustand(), t));
    EXPECT_EQ(1, k->anyEmpty(zustand(), t));
    wert("Name", {1, 1}, "A");
    EXPECT_EQ(2, k->moreThanOneFilled(zustand(), t));
    // The context built at the start has to notice the second value without being rebuilt.
    wert("Ort", {1, 1}, "B");
    EXPECT_EQ(0, k->moreThanOneFilled(zustand(), t));
    EXPECT_EQ(2, k->anyEmpty(zustand(), t));
}

TEST_F(RuntimeControllerTest, ValuesAndLengths) {
    wert("Name", {1, 1}, "12345");
    state->exclude(RtInternalIdentifier("Ort", {1, 1}, -2));
    auto k = kontext();
    EXPECT_EQ("12345", k->getString(zustand(), feld("Name")).getText());
    // An empty field and an excluded one must stay distinguishable here, while valueText below
    // gives the empty text for the excluded one.
    EXPECT_TRUE(k->getString(zustand(), feld("Kz81")).isLeer());
    EXPECT_TRUE(k->getString(zustand(), feld("Ort")).isUnbestimmt());
    EXPECT_EQ("", k->valueText(RtInternalIdentifier("Ort", {1, 1}, -2)));

    erwarteZahl(k->valueLength(zustand(), feld("Name")), 5, false, false);
    // The length of an empty field is 0 and can only grow, so just the flag for higher is set.
    const QIMRationalNumber leer = k->valueLength(zustand(), feld("Kz81"));
    erwarteZahl(leer, 0, true, false);
    EXPECT_EQ(2, k->compareNumbers(3, leer, QIMRationalNumber(5)));
    EXPECT_EQ(1, k->compareNumbers(5, leer, QIMRationalNumber(5)));
    // The number of an empty field is open in both directions, unlike its length, because the
    // value might be negative.
    erwarteZahl(k->getNumber(zustand(), feld("Kz81")), 0, true, true);
    // Bounds from 1 to 0 contain no instance, and reading such a template throws instead of giving
    // an empty value.
    EXPECT_THROW(k->getString(zustand(), feld("Name", 1, 0)), std::runtime_error);
}

// The value of a template is that of its first instance, whether it names one line, takes the
// line of the enclosing state or spans several.
TEST_F(RuntimeControllerTest, ValuesOfTheFirstInstance) {
    wert("Text", {1, 1}, "eins");
    wert("Text", {1, 2}, "zwei");
    wert("Text", {1, 3}, "drei");
    auto k = kontext();
    struct Fall {
        // A bound of -1 takes the line from the enclosing state, which is the last entry of
        // zustand.
        int32_t von, bis;
        std::vector<int32_t> zustand;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {2, 2, {-2, 1, 1}, "zwei"},
        {-1, -1, {-2, 1, 3}, "drei"},
        {2, -1, {-2, 1, 3}, "zwei"},
        {1, 3, {-2, 1, 1}, "eins"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.erwartet, k->getString(zustand(f.zustand), feld("Text", f.von, f.bis)).getText()) << f.von;
    }
    // This state has no line that -1 could be replaced with.
    EXPECT_THROW(k->getString(zustand({-2}), feld("Text", -1, -1)), std::out_of_range);
}

TEST_F(RuntimeControllerTest, LengthsCountCodePointsInUtf8Forms) {
    meta.utf8 = true;
    // The umlaut takes two bytes, so the name has 7 bytes but 6 code points.
    wert("Name", {1, 1}, "M\303\274ller");
    auto k = kontext();
    erwarteZahl(k->valueLength(zustand(), feld("Name")), 6, false, false);
    // Positions 1 to 3 cover the umlaut and the first l. Counted in bytes, the same positions
    // would end right after the umlaut.
    EXPECT_EQ("\303\274l", k->substring(RtInternalIdentifier("Name", {1, 1}, -2), 1, 3).getText());
}

TEST_F(RuntimeControllerTest, Substrings) {
    wert("Name", {1, 1}, "DE123456");
    auto k = kontext();
    const RtInternalIdentifier name("Name", {1, 1}, -2);
    struct Fall {
        int32_t von, bis;
        const char* text;
    };
    // The text has 8 characters. An end of 9, a start after the end and an empty range inside the
    // text all give the empty text without an exception.
    for (const Fall& f : std::vector<Fall>{{0, 2, "DE"}, {2, 8, "123456"}, {2, 9, ""}, {5, 3, ""}, {4, 4, ""}}) {
        EXPECT_EQ(f.text, k->substring(name, f.von, f.bis).getText()) << f.von << "-" << f.bis;
    }
    erwarteZahl(k->substringAsNumber(name, 2, 5), 123, false, false);
    // The part "DE1" is not purely digits and counts as a definite 0.
    erwarteZahl(k->substringAsNumber(name, 0, 3), 0, false, false);
    // An empty field also gives 0, but this one is possibly higher, which keeps it apart from the
    // definite 0 before.
    erwarteZahl(k->substringAsNumber(RtInternalIdentifier("Ort", {1, 1}, -2), 0, 3), 0, true, false);
}

TEST_F(RuntimeControllerTest, DatesAndDateParts) {
    wert("Datum", {1, 1}, "20161115");
    // The month 00 stands for a date of which only the year is known.
    wert("Monat", {1, 1}, "00.2016");
    auto k = kontext();
    const QIMDate datum = k->getDate(zustand(), feld("Datum"));
    EXPECT_EQ(static_cast<uint32_t>(tagesnummer(15, 11, 2016)), datum.getTagNummer());
    erwarteZahl(k->quarter(datum), 4, false, false);
    // Without a date the quarter is 0 and open in both directions.
    erwarteZahl(k->quarter(k->getDate(zustand(), feld("Name"))), 0, true, true);
    // A partly known date reads from the start of its open range.
    EXPECT_EQ(static_cast<uint32_t>(tagesnummer(1, 1, 2016)), k->getDate(zustand(), feld("Monat")).getTagNummer());
    EXPECT_FALSE(k->getDate(zustand(), feld("Name")).hatGueltigesDatum());
    EXPECT_EQ(0, k->compareDates(3, datum, k->currentDate()));
    EXPECT_EQ(static_cast<uint32_t>(tagesnummer(1, 1, 2016)), k->vzDate().getTagNummer());
    // A comparison with a missing date is not fulfilled, and it does not throw either.
    EXPECT_EQ(2, k->compareDates(0, k->getDate(zustand(), feld("Name")), k->vzDate()));

    const RtInternalIdentifier monat("Monat", {1, 1}, -2);
    // The flag selects the end of the open range: false gives the last day of the year, true the
    // first.
    EXPECT_EQ(static_cast<uint32_t>(tagesnummer(31, 12, 2016)), k->parseDate(monat, false, "MM.yyyy").getTagNummer());
    EXPECT_EQ(static_cast<uint32_t>(tagesnummer(1, 1, 2016)), k->parseDate(monat, true, "MM.yyyy").getTagNummer());
    // The text has no year, so the year 2016 of the form is filled in.
    EXPECT_EQ(static_cast<uint32_t>(tagesnummer(24, 12, 2016)), k->dateFromText("24.12", "dd.MM").getTagNummer());
    EXPECT_FALSE(k->dateFromText("", "dd.MM").hatGueltigesDatum());
    // The year comes in two parts, 20 and 16, which make 2016. The 29th of February only exists if
    // they are joined correctly, since 2016 is a leap year.
    EXPECT_EQ(
        static_cast<uint32_t>(tagesnummer(29, 2, 2016)),
        k->dateFromParts(QIMRationalNumber(29), QIMRationalNumber(2), QIMRationalNumber(20), QIMRationalNumber(16))
            .getTagNummer());
    // A day of 0 gives an invalid date, not an exception.
    const QIMDate ohneTag = k->dateFromParts(QIMRationalNumber(0), QIMRationalNumber(2), QIMRationalNumber(2016));
    EXPECT_FALSE(ohneTag.hatGueltigesDatum());
    // An open part makes the whole date empty, while an invalid part below throws.
    EXPECT_TRUE(k->dateFromParts(QIMRationalNumber::OFFEN, QIMRationalNumber(2), QIMRationalNumber(2016)).isLeer());
    EXPECT_THROW(k->dateFromParts(QIMRationalNumber::UNGUELTIG, QIMRationalNumber(2), QIMRationalNumber(2016)),
                 std::exception);
}

TEST_F(RuntimeControllerTest, StringComparisonsAndPatterns) {
    wert("Name", {1, 1}, "AB12");
    auto k = kontext();
    const QIMString name = k->getString(zustand(), feld("Name"));
    const QIMString leer = k->getString(zustand(), feld("Ort"));
    // An empty text does not fulfil even the inequality that "AB12" fulfils in the next check.
    EXPECT_EQ(2, k->compareStrings(1, leer, "X"));
    EXPECT_EQ(0, k->compareStrings(1, name, "X"));
    EXPECT_EQ(0, k->compareStrings(3, name, "AB12"));
    EXPECT_EQ(2, k->compareStringPair(3, name, leer));
    EXPECT_EQ(0, k->compareTextWithString(3, "AB12", name));
    EXPECT_EQ(0, k->compareTexts(1, "A", "B"));
    // An unknown operator must be reported by an exception and not be taken for "not fulfilled".
    EXPECT_THROW(k->compareStrings(0, name, "X"), std::runtime_error);

    // For patterns, 12 is the negation of 3, yet an empty field fulfils neither of them. With a
    // value, exactly one of the two holds in the checks below.
    EXPECT_EQ(2, k->matchesPattern(12, leer, "[A-Z]+"));
    EXPECT_EQ(2, k->matchesPattern(3, leer, "[A-Z]+"));
    EXPECT_EQ(0, k->matchesPattern(3, name, "[A-Z]+[0-9]+"));
    EXPECT_EQ(2, k->matchesPattern(12, name, "[A-Z]+[0-9]+"));
    EXPECT_EQ(0, k->matchesPattern(12, name, "[A-Z]+"));
    EXPECT_EQ(2, k->matchesPattern(3, name, "B1"));  // anchored at both ends
}

TEST_F(RuntimeControllerTest, SheetsAndSubAreas) {
    wert("Name", {1, 1}, "A");
    // Copy 2 of the sheet in sub-area 7, which is the first sub-area entered and so becomes group
    // 1.
    wert("Wert", {2, 1}, "4", 7);
    auto k = kontext();
    EXPECT_EQ(2, k->existsInstance("Fehlt", 0, 0));
    // A 0 for the copy or for the group places no restriction on it.
    EXPECT_EQ(0, k->existsInstance("Bogen", 0, 0));
    EXPECT_EQ(0, k->existsInstance("Anlage", 2, 0));
    EXPECT_EQ(2, k->existsInstance("Anlage", 1, 0));
    EXPECT_EQ(0, k->existsInstance("Anlage", 0, 1));  // group 1 is USB 7
    EXPECT_EQ(2, k->existsInstance("Anlage", 0, 2));
    EXPECT_EQ(0, k->existsInstance("Anlage", 2, 1));
    // A missing copy gives 1 and not 0, because it may still be added.
    EXPECT_EQ(1, k->instanceMissing("Anlage", 1, 0));
    EXPECT_EQ(2, k->instanceMissing("Anlage", 2, 0));
    // The second argument is the group, not the sub-area value 7. Counts of sheets and sub-areas
    // are possibly higher even when all entered data was counted.
    erwarteZahl(k->instanceCount("Anlage", 1), 1, true, false);
    erwarteZahl(k->usbCount(), 1, true, false);
    EXPECT_TRUE(k->checkUsbIndexFields());
}

TEST_F(RuntimeControllerTest, FaultySubAreaIndexFieldsSkipTheRule) {
    meta.feldnamen = {"Wert"};
    neuerLauf();
    // Recorded directly as the value of a sub-area index; "x1" is not a number and so makes the
    // index field faulty.
    state->getIndexGruppen().recordUsbValue(RtInternalIdentifier("Wert", {1, 1}, 1), "x1");
    auto k = kontext();
    EXPECT_FALSE(k->checkUsbIndexFields());
    ASSERT_EQ(1u, k->gruende.size());
    // The text is compared word for word, so a change to the message has to be made here too.
    EXPECT_EQ("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.", k->gruende[0]);
}

TEST_F(RuntimeControllerTest, Aggregation) {
    struct Fall {
        const char* name;
        std::vector<std::string> betraege;  // lines 1.. ; "" leaves the line empty
        int64_t summe;
        // One flag is enough for both directions, because a missing amount can raise or lower a
        // sum.
        bool summeOffen;
        int64_t maximum, minimum;
        // Only the direction in which a missing value could move the result: up for the maximum,
        // down for the minimum.
        bool maxHoeher, minNiedriger;
    };
    const std::vector<Fall> faelle = {
        {"three amounts", {"1", "2", "3"}, 6, false, 3, 1, false, false},
        {"with an empty line", {"1", "2", "3", ""}, 6, true, 3, 1, true, true},
        {"five and an empty line", {"5", ""}, 5, true, 5, 5, true, true},
        {"only empty lines", {"", ""}, 0, true, 0, 0, true, true},
    };
    for (const Fall& fall : faelle) {
        neuerLauf();
        for (std::size_t z = 0; z < fall.betraege.size(); ++z) {
            // Empty amounts are not entered at all, which leaves the field of that line without a
            // value.
            if (!fall.betraege[z].empty()) wert("Betrag", {1, static_cast<int32_t>(z + 1)}, fall.betraege[z]);
        }
        // The empty lines lie inside the table: a later field of the line holds a value.
        wert("Text", {1, static_cast<int32_t>(fall.betraege.size())}, "x");
        auto k = kontext();
        // Bounds exactly over the lines: a bound lowered to the data would make the aggregate open.
        const RuntimeController::Templates t = {feld("Betrag", 1, static_cast<int32_t>(fall.betraege.size()))};
        const QIMRationalNumber summe = k->sumValues(zustand(), t);
        // With 1, 2, 3 and an empty line the sum stays 6, but it is no longer final.
        erwarteZahl(summe, fall.summe, fall.summeOffen, fall.summeOffen);
        const QIMRationalNumber maximum = k->maxValue(zustand(), t);
        EXPECT_EQ(QIMRationalNumber(fall.maximum), maximum) << fall.name;
        EXPECT_EQ(fall.maxHoeher, maximum.isEvtlHoeher()) << fall.name;
        const QIMRationalNumber minimum = k->minValue(zustand(), t);
        EXPECT_EQ(QIMRationalNumber(fall.minimum), minimum) << fall.name;
        EXPECT_EQ(fall.minNiedriger, minimum.isEvtlNiedriger()) << fall.name;
        // Picks out the case with 5 and an empty line. In the case without any value both
        // directions are open, so these two checks would fail there.
        if (fall.summeOffen && fall.betraege.size() == 2 && fall.betraege[0] == "5") {
            EXPECT_FALSE(maximum.isEvtlNiedriger());
            EXPECT_FALSE(minimum.isEvtlHoeher());
        }
    }
}

TEST_F(RuntimeControllerTest, AggregationOverAnInstanceThatCannotBeEvaluated) {
    wert("Betrag", {1, 1}, "4");
    state->exclude(RtInternalIdentifier("Betrag", {1, 2}, -2));
    wert("Text", {1, 2}, "x");
    auto k = kontext();
    EXPECT_TRUE(k->sumValues(zustand(), {feld("Betrag", 1, 9)}).isUnbestimmt());
    EXPECT_TRUE(k->countFilledInstances(zustand(), {feld("Betrag", 1, 9)}).isUnbestimmt());
}

TEST_F(RuntimeControllerTest, CountsAndNumberLists) {
    wert("Betrag", {1, 1}, "3");
    wert("Betrag", {1, 3}, "3");
    wert("Betrag", {1, 4}, "5");
    auto k = kontext();
    const RuntimeController::Templates t = {feld("Betrag", 1, 9)};
    // Three of nine lines are filled, so the count may still rise.
    erwarteZahl(k->countFilledInstances(zustand(), t), 3, true, false);
    erwarteZahl(k->countEqual(zustand(), t, QIMRationalNumber(3)), 2, true, false);
    erwarteZahl(k->countEqual(zustand(), t, std::string("5")), 1, true, false);
    erwarteZahl(k->maxFilledIndex(zustand(), t), 4, false, false);
    EXPECT_EQ(0, k->hasDuplicateValues(zustand(), t));
    erwarteZahl(k->sumOfProducts(zustand(), {feld("Betrag", 1, 4), feld("Betrag", 1, 4)}), 43, true, true);
    // Both numbers are negative, so a maximum that started from 0 would be noticed.
    erwarteZahl(k->maxOfNumbers({QIMRationalNumber(-3), QIMRationalNumber(-7)}), -3, false, false);
    erwarteZahl(k->minOfNumbers({}), 0, false, false);

    struct Fall {
        std::vector<QIMRationalNumber> liste;
        Wahrheitswert nichtDrin, drin;
    };
    // An empty list entry might still turn out to be the 3 in the field, hence the 1 for "not in
    // the list" when no other entry matches.
    const QIMRationalNumber leer(QIMString::LEER);
    const std::vector<Fall> faelle = {
        {{QIMRationalNumber(1), QIMRationalNumber(2)}, 0, 2},
        {{QIMRationalNumber(1), QIMRationalNumber(3)}, 2, 0},
        {{QIMRationalNumber(1), leer}, 1, 2},
        {{leer, QIMRationalNumber(3)}, 2, 0},
        {{}, 0, 2},
        {{QIMRationalNumber::UNBESTIMMT}, 2, 2},
    };
    for (const Fall& f : faelle) {
        // The field holds 3. An undetermined entry gives 2 for both questions, so the two are not
        // simply opposites.
        EXPECT_EQ(f.nichtDrin, k->isNotInNumberList(zustand(), feld("Betrag"), f.liste));
        EXPECT_EQ(f.drin, k->isInNumberList(zustand(), feld("Betrag"), f.liste));
    }
    EXPECT_EQ(2, k->isNotInNumberList(zustand(), feld("Betrag", 2, 2), {QIMRationalNumber(1)}));
}

TEST_F(RuntimeControllerTest, CountFilledCountsEachKeyOnce) {
    wert("Name", {1, 1}, "A");
    wert("Ort", {1, 1}, "B");
    wert("Kz81", {1, 1}, "1");
    auto k = kontext();
    // Builds the key under which the fields of one container are counted together.
    const auto behaelter = [](const std::string& pfad) {
        return RtIdentifierTemplateBuilder().name(pfad).usb(-2).index(1).build();
    };
    MapBuilder<RtIdentifierTemplate, RtIdentifierTemplate> teile;
    teile.put(behaelter("/Bogen/Kopf"), {feld("Name"), feld("Ort")});
    teile.put(behaelter("/Bogen/Mitte"), {feld("Kz81")});
    // Kz83 has no value, so this container is what keeps the count open.
    teile.put(behaelter("/Bogen/Fuss"), {feld("Kz83")});
    // Name and Ort share a container and count once, and Kz81 adds the second hit; counting fields
    // would give 3.
    erwarteZahl(k->countFilled(zustand(), teile), 2, true, false);
}

TEST_F(RuntimeControllerTest, StringSetsAndValueCollections) {
    wert("Name", {1, 1}, "B");
    wert("Text", {1, 1}, "A");
    wert("Text", {1, 2}, "B");
    auto k = kontext();
    const std::set<QIMString> menge = {QIMString("A"), QIMString("B")};
    EXPECT_EQ(0, k->isInStringSet(zustand(), feld("Name"), menge));
    EXPECT_EQ(2, k->isNotInStringSet(zustand(), feld("Name"), menge));
    EXPECT_EQ(0, k->isNotInStringSet(zustand(), feld("Name"), {QIMString("C")}));
    // An empty entry in the set could still become "B", so the answer is only possible.
    EXPECT_EQ(1, k->isNotInStringSet(zustand(), feld("Name"), {QIMString::LEER, QIMString("C")}));
    // An empty field is not in the set, even though it might be filled later.
    EXPECT_EQ(2, k->isInStringSet(zustand(), feld("Ort"), menge));

    const RuntimeController::Templates texte = {feld("Text", 1, 9)};
    const RuntimeController::Templates name = {feld("Name")};
    EXPECT_EQ(1, k->allValuesContained(zustand(), texte, name));  // lines 3 to 9 were cut off
    // With bounds exactly over the two lines nothing is cut off, and the same question gets a
    // definite answer.
    EXPECT_EQ(0, k->allValuesContained(zustand(), {feld("Text", 1, 2)}, name));
    EXPECT_EQ(2, k->someValueNotContained(zustand(), texte, name));
    // The values of the last argument are looked up in the one before it: "A" from Text is not
    // found in Name. The check above asks the other way round and finds "B".
    EXPECT_EQ(0, k->someValueNotContained(zustand(), name, texte));
    EXPECT_EQ(0, k->anyValueShared(zustand(), texte, name));
    EXPECT_EQ(2, k->anyValueShared(zustand(), {feld("Ort")}, name));
    EXPECT_EQ(2, k->prefixDiffers(zustand(), name));
}

TEST_F(RuntimeControllerTest, DateRanges) {
    struct Fall {
        const char* erster;
        const char* zweiter;
        Wahrheitswert erwartet;
    };
    const std::vector<Fall> faelle = {
        {"01.01.2016-31.03.2016", "01.03.2016-30.06.2016", 0},
        {"01.01.2016-28.02.2016", "01.03.2016-30.06.2016", 2},
    };
    for (const Fall& f : faelle) {
        neuerLauf();
        wert("Zeitraum", {1, 1}, f.erster);
        // In the second case the first range ends on 28 February and the next begins on 1 March,
        // so they do not touch.
        wert("Zeitraum", {1, 2}, f.zweiter);
        auto k = kontext();
        EXPECT_EQ(f.erwartet, k->rangesOverlap(zustand(), {feld("Zeitraum", 1, 9)})) << f.erster;
        EXPECT_EQ(f.erwartet, k->rangeOverlapsAny(zustand(), feld("Zeitraum"), {feld("Zeitraum", 2, 9)}));
    }
    auto k = kontext();
    const RtInternalIdentifier zeitraum("Zeitraum", {1, 1}, -2);
    EXPECT_EQ(static_cast<uint32_t>(tagesnummer(1, 1, 2016)), k->rangeStart(zeitraum).getTagNummer());
    EXPECT_EQ(static_cast<uint32_t>(tagesnummer(28, 2, 2016)), k->rangeEnd(zeitraum).getTagNummer());
    EXPECT_FALSE(k->rangeStart(RtInternalIdentifier("Zeitraum", {1, 5}, -2)).hatGueltigesDatum());
}

TEST_F(RuntimeControllerTest, RowsAndGaps) {
    wert("Betrag", {1, 1}, "7");
    wert("Text", {1, 1}, "a");
    wert("Betrag", {1, 3}, "7");
    wert("Text", {1, 3}, "a");
    // Row 4 has the same amount as rows 1 and 3 but no text. Row 2 stays empty.
    wert("Betrag", {1, 4}, "7");
    auto k = kontext();
    // Both templates take their line from the state, so one list serves for any row.
    const RuntimeController::Templates zeile = {feld("Betrag", -1, -1), feld("Text", -1, -1)};
    EXPECT_EQ(2, k->zeilenNichtAufsteigend(zustand({-2, 1, 1}), zeile));
    // Row 3 follows the empty row 2. Row 4 gives 2 because row 3 above it is filled.
    EXPECT_EQ(1, k->zeilenNichtAufsteigend(zustand({-2, 1, 3}), zeile));
    EXPECT_EQ(2, k->zeilenNichtAufsteigend(zustand({-2, 1, 4}), zeile));
    EXPECT_TRUE(protokollEnthaelt(log, "debug: zeilenNichtAufsteigend"));

    // Starts at 0 so that the first question triggers the comparison. The following questions use
    // the stored outcome through the same variable.
    int32_t cache = 0;
    EXPECT_EQ(0, k->rowIsDuplicate(zustand({-2, 1, 1}), zeile, 2, -1, cache));
    EXPECT_EQ(1, cache);
    EXPECT_EQ(0, k->rowIsDuplicate(zustand({-2, 1, 3}), zeile, 2, -1, cache));
    // The missing text differs from "a" in rows 1 and 3, so row 4 is not even a possible
    // duplicate.
    EXPECT_EQ(2, k->rowIsDuplicate(zustand({-2, 1, 4}), zeile, 2, -1, cache));
    // A second variable is needed because the templates differ; with the first one the stored
    // outcome of the other list would be returned.
    int32_t nurBetrag = 0;
    // The amount 7 repeats while Name is empty in all rows, so the rows agree without being
    // complete.
    EXPECT_EQ(1,
              k->rowIsDuplicate(zustand({-2, 1, 4}), {feld("Betrag", -1, -1), feld("Name", -1, -1)}, 2, -1, nurBetrag));

    EXPECT_EQ(2, k->indexGap("Bogen", -2));
    EXPECT_EQ(2, k->secondIndicesContiguous(zustand(), {feld("Betrag", 1, 9)}));
}

TEST_F(RuntimeControllerTest, SheetIndexGaps) {
    // Sub-areas 2 and 4 become the groups 1 and 2 in the order of entry, and indexGap is asked
    // with the group.
    wert("Wert", {1, 1}, "1", 2);
    wert("Wert", {3, 1}, "1", 2);
    wert("Wert", {1, 1}, "1", 4);
    auto k = kontext();
    EXPECT_EQ(1, k->indexGap("Anlage", 1));  // copies 1 and 3
    EXPECT_EQ(2, k->indexGap("Anlage", 2));  // copy 1 only
    // A group that does not exist has no gap.
    EXPECT_EQ(2, k->indexGap("Anlage", 9));
    EXPECT_EQ(1, k->groupValueGap("Anlage"));  // sub-areas 2 and 4
    // A sheet without any data gives 2 as well, so it is not reported as incomplete.
    EXPECT_EQ(2, k->groupValueGap("Fehlt"));
}

}  // namespace
}  // namespace tarvelrules_33_0
