/*
 * Tests sorting on a small form with a repeated group /F/Pos and a group /F/Pos/Unter nested in
 * it. The tables at the top describe its fields, containers and sort keys, and Formular builds the
 * meta data from them. Most cases pass data through the "SortedData" request and compare the
 * flattened result as one string; others call the sorter directly to observe object identity or
 * exceptions. Ownership needs care throughout, because a completed sort deletes its input.
 */
#include "rules_runtime/StandardSorter.h"

#include <gtest/gtest.h>

#include "testing/FehlerText.h"

#include <memory>
#include <stdexcept>

#include "rules_base/DatenImpl.h"
#include "rules_base/ErgebnisFacade.h"
#include "rules_base/IDatenIterator.h"
#include "rules_base/ILogger.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_meta/MetaDatenartVZApp.h"
#include "rules_meta/MetaTabellen.h"

using namespace tarvelrules_33_0;
using testhilfe::fehlerText;

namespace {

const FormatVorgabeString S5 = {-1, 5, 1, 5, "", "", false, false};
const FormatVorgabeZahl Z0 = {true, true, false, 13, 0, 0, -1, 1, 14, 14, 0, "", ""};

// A null name ends a key list, and a null path ends the table of sorted groups below. Names are
// relative to the group, so "Name" under /F/Pos means /F/Pos/Name.
const MetaSortSchluesselDefinition POS_SCHLUESSEL[] = {{"Name", SORT_ASCENDING}, {nullptr, 0}};
const MetaSortSchluesselDefinition ZAHL_SCHLUESSEL[] = {{"Zahl", SORT_DESCENDING}, {nullptr, 0}};
const MetaSortInfoDefinition SORTIERUNG[] = {
    {"/F/Pos", POS_SCHLUESSEL}, {"/F/Pos/Unter", ZAHL_SCHLUESSEL}, {nullptr, nullptr}};

// A null sortInfo yields meta data without sort keys, the case in which the sorter returns its
// input.
MetaDatenartKopf kopf(const MetaSortInfoDefinition* sortInfo) {
    return {"33.0.2", ',', false, false, nullptr, sortInfo, "Test", "Test", 2016,  2016,  "",   "quba",
            "1.0",    "",  true,  -1,    "",      "",       false,  false,  false, false, false};
}

// Fills the columns that matter to these tests and keeps the rest constant. vorgabe loses its type
// as a void pointer, so it has to fit format: here 1 goes with the string S5 and 0 with the number
// Z0.
MetaFeldDefinition feld(int32_t nummer, const char* name, const char* pfad, int32_t maxZeile, int32_t format,
                        const void* vorgabe) {
    return {nummer, 0,  nullptr, 0,     nullptr, name,  pfad,  maxZeile, false, format, vorgabe,
            "",     "", "",      false, "0",     false, false, "",       "",    "",     ""};
}

// The row with the null name ends the table. Wert is given three lines so that a test can store
// two lines in the same instance.
const MetaFeldDefinition FELDER[] = {
    feld(0, "Kopf", "/F/Kopf", 1, 1, &S5),     feld(1, "Name", "/F/Pos/Name", 1, 1, &S5),
    feld(2, "Wert", "/F/Pos/Wert", 3, 1, &S5), feld(3, "Zahl", "/F/Pos/Unter/Zahl", 1, 0, &Z0),
    feld(0, nullptr, nullptr, 0, 9, nullptr),
};
const MetaFeldDefinition* const TABELLEN[] = {FELDER, nullptr};
const MetaContainerDefinition CONTAINER[] = {
    {"/F", 1, "", -1, "", false},
    {"/F/Pos", 9, "", -1, "", false},
    {"/F/Pos/Unter", 9, "", -1, "", false},
    {nullptr, -1, nullptr, -1, nullptr, false},
};

struct Formular {
    explicit Formular(bool mitSortierung)
        : app(kopf(mitSortierung ? SORTIERUNG : nullptr), TABELLEN, nullptr, CONTAINER) {
        // The factory has to be set before "SortedData" is requested; the last test shows the
        // error raised without it.
        app.setSorterFabrik(&StandardSorterFabrik::instanz());
        ErlaubteZeichen zeichen;
        // The codes 32 to 126 are the printable ASCII characters, which cover all values used in
        // these tests.
        for (uint16_t c = 32; c < 127; ++c) {
            zeichen.insert(c);
        }
        app.getMetaDataValidierung().setErlaubteZeichen(zeichen);
    }
    MetaDatenartVZApp app;
};

// Data built from "path[i,j,k]=value" lines, sub-area number -2.
std::unique_ptr<DatenImpl> daten(std::initializer_list<std::pair<RtExternalIdentifier, std::string>> eintraege) {
    auto d = std::make_unique<DatenImpl>();
    for (const auto& [id, wert] : eintraege) {
        d->setWert(id, wert);
    }
    return d;
}

RtExternalIdentifier id(const std::string& name, std::vector<int32_t> indices) {
    return RtExternalIdentifier(name, std::move(indices), -2);
}

// Every entry as "path[i,j,k]usb=value", in the data's order.
std::string inhalt(const IDaten& d) {
    std::string t;
    for (auto it = d.iterator(); it->hasNext(); it->next()) {
        const IIdentifier& i = it->getIdentifier();
        // The blank goes in front of every entry but the first, so the expected strings have none
        // at either end.
        t += t.empty() ? "" : " ";
        t += i.getName() + "[";
        for (std::size_t k = 0; k < i.getIndices().size(); ++k) {
            t += (k == 0 ? "" : ",") + std::to_string(i.getIndices()[k]);
        }
        t += "]" + std::to_string(i.getUsb()) + "=" + it->getWert();
    }
    return t;
}

// Sorts through the meta data; the result is owned by the caller.
std::unique_ptr<IDaten> sortiert(const MetaDatenartVZApp& app, std::unique_ptr<DatenImpl> eingabe,
                                 IErgebnis& ergebnis) {
    // The smart pointer must let go first: the sort either deletes this object or returns it, and
    // in both cases the result below becomes the owner.
    IDaten* roh = eingabe.release();
    // boost::any_cast matches the stored type exactly, so the arguments are stored as IDaten* and
    // IErgebnis* and not as pointers to the derived classes.
    const boost::any antwort =
        app.getWertParams("SortedData", {boost::any(roh), boost::any(static_cast<IErgebnis*>(&ergebnis))});
    return std::unique_ptr<IDaten>(boost::any_cast<IDaten*>(antwort));
}

}  // namespace

// Instance 2 holds "b" and instance 1 holds "a", yet nothing is rebuilt, because a missing sort
// order ends the work before the tree.
TEST(StandardSorterTest, WithoutSortInformationTheSameObjectComesBack) {
    Formular formular(false);
    ErgebnisFacade ergebnis;
    auto eingabe = daten({{id("/F/Pos/Name", {1, 2, 1}), "b"}, {id("/F/Pos/Name", {1, 1, 1}), "a"}});
    DatenImpl* roh = eingabe.get();
    StandardSorter sorter(formular.app.getMetaDataValidierung());
    // eingabe may stay the owner during this call since the rejected sort deletes nothing; the
    // same object is then used for the second path.
    EXPECT_EQ(sorter.sort(roh, ergebnis, nullptr), roh);
    const auto ueberMeta = sortiert(formular.app, std::move(eingabe), ergebnis);
    EXPECT_EQ(ueberMeta.get(), roh);
}

TEST(StandardSorterTest, InstancesComeOutInKeyOrderRenumbered) {
    Formular formular(true);
    ErgebnisFacade ergebnis;
    // By name the order is 6 (a), 4 (b), 7 (b), then 2 without a name, so these become 1, 2, 3 and
    // 4. Each x value of Wert must follow its instance: x2 moves from 6 to 1.
    const auto ergebnisDaten = sortiert(formular.app,
                                        daten({{id("/F/Kopf", {1, 1}), "k"},
                                               {id("/F/Pos/Name", {1, 4, 1}), "b"},
                                               {id("/F/Pos/Wert", {1, 4, 1}), "x1"},
                                               {id("/F/Pos/Name", {1, 6, 1}), "a"},
                                               {id("/F/Pos/Wert", {1, 6, 1}), "x2"},
                                               {id("/F/Pos/Name", {1, 7, 1}), "b"},
                                               {id("/F/Pos/Wert", {1, 7, 1}), "x3"},
                                               {id("/F/Pos/Wert", {1, 2, 1}), "ohne"}}),
                                        ergebnis);
    // The two b in arrival order, the instance without a name last; the sub-area -2 everywhere.
    EXPECT_EQ(inhalt(*ergebnisDaten),
              "/F/Kopf[1,1]-2=k "
              "/F/Pos/Name[1,1,1]-2=a /F/Pos/Name[1,2,1]-2=b /F/Pos/Name[1,3,1]-2=b "
              "/F/Pos/Wert[1,1,1]-2=x2 /F/Pos/Wert[1,2,1]-2=x1 /F/Pos/Wert[1,3,1]-2=x3 /F/Pos/Wert[1,4,1]-2=ohne");
    EXPECT_EQ(ergebnis.getAnzahl(1), 0);
}

// The name y sorts before z, so the two Pos instances swap numbers. Everything under the old
// instance 1 must then appear under 2: its text, both lines of Wert and the nested Unter groups.
TEST(StandardSorterTest, NestedGroupsContainerTextsAndLinesTravelWithTheirInstance) {
    Formular formular(true);
    ErgebnisFacade ergebnis;
    // The nested numbers show that the format compares them: as text, descending order would put
    // "3" before "12", whereas 12 is expected as instance 1.
    const auto ergebnisDaten = sortiert(formular.app,
                                        daten({{id("/F/Pos/Name", {1, 1, 1}), "z"},
                                               {id("/F/Pos", {1, 1}), "erste"},
                                               {id("/F/Pos/Wert", {1, 1, 1}), "w1"},
                                               {id("/F/Pos/Wert", {1, 1, 2}), "w2"},
                                               {id("/F/Pos/Unter/Zahl", {1, 1, 1, 1}), "3"},
                                               {id("/F/Pos/Unter/Zahl", {1, 1, 2, 1}), "12"},
                                               {id("/F/Pos/Name", {1, 2, 1}), "y"}}),
                                        ergebnis);
    // Descending numbers in the nested group; both lines of Wert kept.
    EXPECT_EQ(inhalt(*ergebnisDaten),
              "/F/Pos[1,2]-2=erste /F/Pos/Name[1,1,1]-2=y /F/Pos/Name[1,2,1]-2=z /F/Pos/Unter/Zahl[1,2,1,1]-2=12 "
              "/F/Pos/Unter/Zahl[1,2,2,1]-2=3 /F/Pos/Wert[1,2,1]-2=w1 /F/Pos/Wert[1,2,2]-2=w2");
}

// The six characters of "zulang" fail the formal check of the S5 field, so the input object itself
// must come back, with exactly one error recorded.
TEST(StandardSorterTest, DataWithAFormalErrorStayUnsortedAndTheErrorReachesTheSink) {
    Formular formular(true);
    ErgebnisFacade ergebnis;
    auto eingabe = daten({{id("/F/Pos/Name", {1, 2, 1}), "zulang"}, {id("/F/Pos/Name", {1, 1, 1}), "a"}});
    DatenImpl* roh = eingabe.get();
    const auto ergebnisDaten = sortiert(formular.app, std::move(eingabe), ergebnis);
    EXPECT_EQ(ergebnisDaten.get(), roh);
    ASSERT_EQ(ergebnis.getAnzahl(1), 1);
    EXPECT_EQ(ergebnis.getEintraege().front().regel, "formalePruefung");
}

TEST(StandardSorterTest, EntriesOutsideTheContractEndTheSortAndTheCallerKeepsItsData) {
    // Sorts whatever the formal phase would say, to reach the tree with every entry.
    class OhneFormalePruefung : public StandardSorter {
    public:
        using StandardSorter::StandardSorter;

    protected:
        bool isValid(const SortInfoMap&, const IDaten&, IErgebnis&, ILogger*) override { return true; }
    };
    Formular formular(true);
    struct Fall {
        RtExternalIdentifier identifier;
        std::string text;
    };
    // The first two cases have fewer than two indices. /F/Pos has two levels and so admits at most
    // three indices, but gets four. The last path has a plausible shape but is neither a field nor
    // a container.
    const Fall faelle[] = {
        {id("/F", {1}), "Entity '/F' has fewer than two indices and cannot be sorted."},
        {id("/F/Pos/Name", {}), "Entity '/F/Pos/Name' has fewer than two indices and cannot be sorted."},
        {id("/F/Pos", {1, 1, 1, 1}), "Entity '/F/Pos' has more indices than its path has levels."},
        {id("/F/Pos/Gibtsnicht", {1, 1, 1}), "Entity '/F/Pos/Gibtsnicht' was not found in the generated code."},
    };
    for (const Fall& f : faelle) {
        ErgebnisFacade ergebnis;
        // A valid entry accompanies the bad one, so the check afterwards can tell whether the
        // input survived the failed sort.
        const auto eingabe = daten({{id("/F/Pos/Name", {1, 2, 1}), "a"}, {f.identifier, "x"}});
        OhneFormalePruefung sorter(formular.app.getMetaDataValidierung());
        // get() leaves ownership with eingabe. That fits only because the exception comes before
        // sort() reaches its delete; a completed sort would destroy the object twice.
        EXPECT_EQ(fehlerText([&] { sorter.sort(eingabe.get(), ergebnis, nullptr); }), f.text);
        EXPECT_NE(inhalt(*eingabe).find("/F/Pos/Name[1,2,1]-2=a"), std::string::npos);
    }
}

// Covers the ways a request can fail before sorting: too few parameters, no factory, and a null
// data pointer.
TEST(StandardSorterTest, SortedDataKeyParameters) {
    Formular formular(true);
    // An object on the stack will do here, as the requests throw before anything could take
    // ownership of it.
    DatenImpl leer;
    EXPECT_EQ(fehlerText([&] { formular.app.getWertParams("SortedData", {boost::any(static_cast<IDaten*>(&leer))}); }),
              "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an "
              "optional Logger can be specified.");
    MetaDatenartVZApp ohneFabrik(kopf(SORTIERUNG), TABELLEN, nullptr, CONTAINER);
    ErgebnisFacade ergebnis;
    EXPECT_EQ(fehlerText([&] {
                  ohneFabrik.getWertParams("SortedData", {boost::any(static_cast<IDaten*>(&leer)),
                                                          boost::any(static_cast<IErgebnis*>(&ergebnis))});
              }),
              "Fuer die Datenart '" + ohneFabrik.getTypName() + "' ist kein Sortierer eingerichtet.");
    // The cast stores a null of type IDaten*, so the parameter has the right type and it is its
    // value that is refused.
    EXPECT_EQ(fehlerText([&] {
                  formular.app.getWertParams("SortedData", {boost::any(static_cast<IDaten*>(nullptr)),
                                                            boost::any(static_cast<IErgebnis*>(&ergebnis))});
              }),
              "The first parameter for sorting must be the data to sort (IDaten*).");
}
