/*
 * Checks the data store with its iterator, the collecting result sink and the logger. The store
 * tests write through setWert and read back by lookup and by iteration, which have to agree. Keys
 * that differ in just one of name, usb or indices must stay apart. The sink tests look at the
 * stored entries and at the counts taken from them.
 */
#include "rules_base/DatenImpl.h"
#include "rules_base/ErgebnisFacade.h"
#include "rules_base/LoggerImpl.h"
#include "rules_base/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

using V = std::vector<int32_t>;

TEST(DatenImplTest, PfadText) {
    struct Case {
        std::string name;
        V indices;
        int32_t usb;
        std::string expected;
    };
    // A leading slash yields an empty first part, so /A/B has three parts for two indices: the
    // empty part takes the 1, A stays without an index and B takes the 2. A name with a single
    // part shows only the first index.
    const Case cases[] = {
        {"A/B/C", {1, 2, 3}, -2, "/[]/A[1]/B[2]/C[3]"},
        {"A/B/C", {1, 2, 3}, 5, "/[5]/A[1]/B[2]/C[3]"},
        {"A", {4}, -2, "/[]/A[4]"},
        {"/A/B", {1, 2}, -2, "/[]/[1]/A[]/B[2]"},
        {"Kz09_0", {1, 1}, -2, "/[]/Kz09_0[1]"},
        {"A/B", {1234567, 2}, 0, "/[0]/A[1234567]/B[2]"},
    };
    DatenImpl daten;
    for (const Case& c : cases) {
        EXPECT_EQ(daten.getPfad(RtExternalIdentifier(c.name, c.indices, c.usb)), c.expected) << c.name;
    }
}

TEST(DatenImplTest, PfadWithoutIndicesThrows) {
    DatenImpl daten;
    EXPECT_THROW(daten.getPfad(RtExternalIdentifier("A/B", V{}, -2)), std::invalid_argument);
}

TEST(DatenImplTest, SetWertKeepsFirstValueAndSeparatesUsb) {
    DatenImpl daten;
    const RtExternalIdentifier id("F", V{1, 1}, -2);
    daten.setWert(id, "erster");
    daten.setWert(id, "zweiter");
    daten.setWert(RtExternalIdentifier("F", V{1, 1}, 1), "usb1");
    EXPECT_EQ(daten.getWert(id), "erster");
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("F", V{1, 1}, 1)), "usb1");
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("F", V{1, 2}, -2)), "");
    // Three calls leave two entries, because the second one repeated the first key.
    EXPECT_EQ(daten.eintraege().size(), 2u);
}

TEST(DatenImplTest, GetWertFindsExactlyTheEntryOfNameUsbAndIndices) {
    DatenImpl daten;
    // The keys are close neighbours: one index list is the start of another, one name the start of
    // another, and one name is empty.
    const RtExternalIdentifier eintraege[] = {{"F", V{1, 1}, -2},  {"F", V{1, 1, 1}, -2}, {"F", V{1, 2}, -2},
                                              {"F1", V{1, 1}, -2}, {"F", V{1, 1}, 3},     {"", V{1}, -2}};
    for (const RtExternalIdentifier& id : eintraege)
        daten.setWert(id, id.getName() + std::to_string(id.getUsb()) + std::to_string(id.getIndices().size()));
    for (const RtExternalIdentifier& id : eintraege) {
        EXPECT_EQ(daten.getWert(id),
                  id.getName() + std::to_string(id.getUsb()) + std::to_string(id.getIndices().size()));
    }
    // Each of these misses a stored key narrowly, for example by a shorter index list or by usb 2
    // where only -2 and 3 exist.
    for (const RtExternalIdentifier& fehlt :
         {RtExternalIdentifier("F", V{1}, -2), RtExternalIdentifier("E", V{1, 1}, -2),
          RtExternalIdentifier("F", V{1, 1}, 2), RtExternalIdentifier("F", V{}, -2)}) {
        EXPECT_EQ(daten.getWert(fehlt), "");
    }
    // The iterator gives each entry's value as the lookup of its identifier does.
    std::size_t gelesen = 0;
    for (auto it = daten.iterator(); it->hasNext(); it->next(), ++gelesen) {
        EXPECT_EQ(it->getWert(), daten.getWert(it->getIdentifier()));
    }
    // Shows that the loop visited all six entries and did not end early.
    EXPECT_EQ(gelesen, std::size(eintraege));
}

TEST(DatenImplTest, IteratorWalksInKeyOrder) {
    DatenImpl leer;
    EXPECT_FALSE(leer.iterator()->hasNext());

    DatenImpl daten;
    daten.setWert(RtExternalIdentifier("Kz9", V{1}, -2), "9");
    daten.setWert(RtExternalIdentifier("Kz10", V{1}, -2), "10");
    daten.setWert(RtExternalIdentifier("Kz10", V{1, 1}, -2), "10b");
    std::vector<std::string> gesehen;
    for (auto it = daten.iterator(); it->hasNext(); it->next()) {
        gesehen.push_back(it->getIdentifier().getName() + "=" + it->getWert());
    }
    // Names compare as text, so Kz10 comes before Kz9 although it was stored later. For equal
    // names the shorter index list {1} comes before {1, 1}.
    EXPECT_EQ(gesehen, (std::vector<std::string>{"Kz10=10", "Kz10=10b", "Kz9=9"}));

    auto ende = leer.iterator();
    // Past the end the two getters differ: the identifier has nothing to refer to and throws,
    // while the value is "".
    EXPECT_THROW(ende->getIdentifier(), std::out_of_range);
    EXPECT_EQ(ende->getWert(), "");
}

TEST(ErgebnisFacadeTest, CollectsEntriesAndCountsByKategorie) {
    ErgebnisFacade ergebnis;
    const RtExternalIdentifier id("F", V{1, 2}, 3);
    const IdentifierPtrSet felder{&id};
    ergebnis.addFehler("/R1", "110", id, "Fehler", IErgebnis::WERT_FEHLER, felder, {}, {});
    ergebnis.addHinweis("/R2", "111", id, "Hinweis", IErgebnis::WERT_FEHLER, felder, {}, {});
    ergebnis.addFehler("/R3", "112", id, "Leer", IErgebnis::AUSLASSUNGS_FEHLER, {}, {}, {});

    // Errors and hints of one category are counted together, one of each here. The text in the
    // two-argument form does not affect the count.
    EXPECT_EQ(ergebnis.getAnzahl(IErgebnis::WERT_FEHLER), 2);
    EXPECT_EQ(ergebnis.getAnzahl(IErgebnis::AUSLASSUNGS_FEHLER), 1);
    EXPECT_EQ(ergebnis.getAnzahl("beliebig", IErgebnis::WERT_FEHLER), 2);
    EXPECT_EQ(ergebnis.getAnzahl(7), 0);

    const auto& e = ergebnis.getEintraege();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].art, ErgebnisEintrag::FEHLER);
    EXPECT_EQ(e[1].art, ErgebnisEintrag::HINWEIS);
    EXPECT_EQ(e[1].regel, "/R2");
    EXPECT_EQ(e[1].fehlerId, "111");
    EXPECT_EQ(e[1].meldung, "Hinweis");
    // The entry keeps its own identifier built from name, indices and usb, with no reference set.
    EXPECT_EQ(e[1].identifier, RtInternalIdentifier("F", V{1, 2}, 3));
    EXPECT_TRUE(e[1].identifier.getReference().isNone());
    EXPECT_EQ(e[2].kategorie, IErgebnis::AUSLASSUNGS_FEHLER);
}

TEST(LoggerImplTest, EveryLevelIsOff) {
    LoggerImpl logger;
    ILogger& l = logger;
    EXPECT_FALSE(l.isDebugEnabled() || l.isInfoEnabled() || l.isTraceEnabled() || l.isWarnEnabled() ||
                 l.isErrorEnabled() || l.isFatalEnabled());
    // Must simply return; there is no output to compare.
    l.error("ignored");
}

}  // namespace
}  // namespace tarvelrules_33_0
