/*
 * Exercises the value blocks from storing and reading through iteration and comparison to logging,
 * together with the declaration blocks and the list that holds them. Many cases use
 * FremdIdentifier, another implementation of the identifier interface, as the key: lookups must
 * treat it like a QIMIdentifier of equal content, and it can carry a single index. Iterator tests
 * insert values while an iterator is open, because positions shift then.
 */
#include "qubaqim2/QIMDaten.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "qubaqim2/FirstPathComponent.h"
#include "qubaqim2/QIMKErklDaten.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "test_support/FremdIdentifier.h"
#include "testing/HostAttrappe.h"

namespace quba::qim2 {
namespace {

const std::string BLOCK2 = "/Tarvel[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]";

TEST(QIMDaten, WerteUndPfade) {
    QIMDaten daten(BLOCK2);
    const QIMIdentifier ab("/A/B", {1, 2});
    // The last index belongs to the last step, so A gets 1 and B gets 2, behind the path of the
    // block.
    EXPECT_EQ(daten.getPfad(ab), BLOCK2 + "/A[1]/B[2]");
    EXPECT_EQ(daten.getWert(ab), "");
    daten.setWert(ab, "erst");
    // A separate object with equal name and indices is the same key, so the value is replaced and
    // the count stays at 1.
    daten.setWert(QIMIdentifier("/A/B", {1, 2}), "dann");
    EXPECT_EQ(daten.getAnzahlWerte(), 1u);
    EXPECT_EQ(daten.getWert(ab), "dann");
    EXPECT_TRUE(daten.containsIdentifier(ab));
    EXPECT_FALSE(daten.containsIdentifier(QIMIdentifier("/A/B", {1, 3})));
}

TEST(QIMDaten, ZuWenigeIndizesWerfen) {
    QIMDaten daten;
    // A QIMIdentifier with one index would already throw in its constructor, so the checks inside
    // QIMDaten could not be reached with it.
    const test::FremdIdentifier id("/A", {1});
    EXPECT_THROW(daten.getWert(id), std::invalid_argument);
    EXPECT_THROW(daten.setWert(id, "x"), std::invalid_argument);
    EXPECT_THROW(daten.containsIdentifier(id), std::invalid_argument);
    // getPfad does not check the count; the single index is also the last one and goes to the only
    // step.
    EXPECT_EQ(daten.getPfad(id), "/A[1]");
    EXPECT_EQ(daten.getAnzahlWerte(), 0u);
}

TEST(QIMDaten, IteratorBleibtGueltig) {
    QIMDaten daten;
    EXPECT_FALSE(daten.iterator()->hasNext());
    daten.setWert(QIMIdentifier("/B"), "b");
    const auto it = daten.iterator();
    // /A sorts before the iterator's current entry /B and /C after it, so the open iterator misses
    // the first and still reaches the second.
    daten.setWert(QIMIdentifier("/A"), "a");
    daten.setWert(QIMIdentifier("/C"), "c");
    std::vector<std::string> gesehen;
    for (; it->hasNext(); it->next()) gesehen.push_back(it->getIdentifier().getName() + "=" + it->getWert());
    EXPECT_EQ(gesehen, (std::vector<std::string>{"/B=b", "/C=c"}));
    // A new iterator starts at the smallest identifier, which is now /A.
    const auto druck = daten.printIterator();
    ASSERT_TRUE(druck->hasNext());
    EXPECT_EQ(druck->getIdentifier().getName(), "/A");
    EXPECT_EQ(druck->getIdentifier().getSachbereich(), "DEFAULT");
}

// Blocks of one read share their identifiers; each keeps its own values in identifier order.
TEST(QIMDaten, GemeinsameIdentifier) {
    const auto pool = std::make_shared<QIMIdentifierPool>();
    QIMDaten a("", pool), b("", pool);
    for (QIMDaten* d : {&a, &b}) {
        d->setWert(QIMIdentifier("/A/Kz81", {1, 1, 1}), d == &a ? "a" : "b");
        // Stored second although it sorts before Kz81, so finding it at position 0 below shows
        // that identifiers, not insertions, set the order.
        d->setWert(QIMIdentifier("/A/Kz09", {1, 1, 1}), "09");
    }
    // Four writes used only two different identifiers.
    EXPECT_EQ(pool->size(), 2u);
    // Compares addresses, not contents: both blocks refer to the same identifier object in the
    // pool.
    EXPECT_EQ(&a.getWerte().identifierAt(0), &b.getWerte().identifierAt(0));
    EXPECT_EQ(a.getWerte().identifierAt(0).getName(), "/A/Kz09");
    EXPECT_EQ(a.getWert(QIMIdentifier("/A/Kz81", {1, 1, 1})), "a");
    EXPECT_EQ(b.getWert(QIMIdentifier("/A/Kz81", {1, 1, 1})), "b");
    // The key exists already, so insertWert reports false and the old value "a" stays.
    EXPECT_FALSE(a.insertWert(QIMIdentifier("/A/Kz81", {1, 1, 1}), "x"));
    EXPECT_EQ(a.getWert(QIMIdentifier("/A/Kz81", {1, 1, 1})), "a");
    a.shrinkToFit();
    EXPECT_EQ(a.getAnzahlWerte(), 2u);
    // Values replaced again and again: the others stay as they were.
    for (int i = 0; i < 100; ++i) a.setWert(QIMIdentifier("/A/Kz81", {1, 1, 1}), std::string(i % 7, 'x') + "v");
    EXPECT_EQ(a.getWert(QIMIdentifier("/A/Kz81", {1, 1, 1})), "xv");  // 99 % 7 = 1
    EXPECT_EQ(a.getWert(QIMIdentifier("/A/Kz09", {1, 1, 1})), "09");
    a.setWert(QIMIdentifier("/A/Kz10", {1, 1, 1}), "");
    // An empty value reads like a missing one, but the entry exists, as the next check shows.
    EXPECT_EQ(a.getWert(QIMIdentifier("/A/Kz10", {1, 1, 1})), "");
    EXPECT_TRUE(a.containsIdentifier(QIMIdentifier("/A/Kz10", {1, 1, 1})));
}

// An iterator keeps its entry when values are added before and after it, and one at the end
// stays at the end.
TEST(QIMDaten, IteratorUeberEinfuegungen) {
    QIMDaten daten;
    daten.setWert(QIMIdentifier("/C"), "c");
    daten.setWert(QIMIdentifier("/E"), "e");
    const auto it = daten.iterator();
    it->next();  // at /E
    daten.setWert(QIMIdentifier("/A"), "a");
    daten.setWert(QIMIdentifier("/B"), "b");
    // The two smaller entries moved /E from position 1 to 3, and the iterator has to follow it.
    EXPECT_EQ(it->getIdentifier().getName(), "/E");
    EXPECT_EQ(it->getWert(), "e");
    // Added behind the current entry, so the next step must arrive at it instead of at the end.
    daten.setWert(QIMIdentifier("/F"), "f");
    it->next();
    ASSERT_TRUE(it->hasNext());
    EXPECT_EQ(it->getWert(), "f");
    it->next();
    EXPECT_FALSE(it->hasNext());
    daten.setWert(QIMIdentifier("/G"), "g");
    // An iterator that has reached the end has no entry to continue from, so the larger /G does
    // not revive it.
    EXPECT_FALSE(it->hasNext());
    EXPECT_EQ(it->getWert(), "");
    std::vector<std::string> namen;
    for (const auto& [identifier, wert] : daten.getWerte()) namen.push_back(identifier.getName() + std::string(wert));
    // Each text is a name followed by its value, and the order is by name although the insertions
    // were mixed.
    EXPECT_EQ(namen, (std::vector<std::string>{"/Aa", "/Bb", "/Cc", "/Ee", "/Ff", "/Gg"}));
}

TEST(QIMDaten, ErklaerungsDaten) {
    QIMKErklDaten kxml;
    kxml.setStNr("9198011310010");
    // The setter stores into the ordinary values. Its identifier is built from a name alone and
    // therefore has the indices {1, 1}.
    EXPECT_EQ(kxml.getWert(QIMIdentifier("/Vorsatz/StNr", {1, 1})), "9198011310010");
    EXPECT_EQ(kxml.getStNr(), "9198011310010");
    EXPECT_EQ(kxml.getPfad(QIMIdentifier("/Vorsatz/StNr", {1, 1})), "/Vorsatz[1]/StNr[1]");
    EXPECT_EQ(kxml.getPrivateKennnummer(QIMIdentifier("/Vorsatz/StNr")), "");

    QIMErklDaten erkl;
    erkl.setAbsOrt("Musterstadt");
    EXPECT_EQ(erkl.getWert(QIMIdentifier("/Vorsatzdat/Vorsatzdaten/AbsOrt")), "Musterstadt");
    EXPECT_EQ(erkl.getAbsOrt(), "Musterstadt");
    // This block gives the short text form: last step of the name, then first and last index. The
    // K-XML block above gives an XPath for the same kind of field.
    EXPECT_EQ(erkl.getPfad(QIMIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1})), "StNr/1.1");
    EXPECT_EQ(erkl.getStNr(), "");
}

TEST(QIMDaten, InsertWertBehaeltErstenWert) {
    QIMDaten daten;
    const QIMIdentifier ab("/A/B", {1, 2});
    EXPECT_TRUE(daten.insertWert(ab, "erst"));
    EXPECT_EQ(daten.getWert(ab), "erst");
    // Without a third argument the FremdIdentifier equals ab, so this is a duplicate and "dann" is
    // dropped.
    EXPECT_FALSE(daten.insertWert(test::FremdIdentifier("/A/B", {1, 2}), "dann"));
    EXPECT_EQ(daten.getWert(ab), "erst");
    // Usb 0 differs from an unset Usb, so this is a key of its own and brings the count to 2.
    EXPECT_TRUE(daten.insertWert(test::FremdIdentifier("/A/B", {1, 2}, 0), "usb"));
    // The index check runs before the insertion, so the failed call leaves no entry and the count
    // below is still 2.
    EXPECT_THROW(daten.insertWert(test::FremdIdentifier("/C", {1}), "x"), std::invalid_argument);
    EXPECT_EQ(daten.getAnzahlWerte(), 2u);
    daten.setWert(ab, "ersetzt");
    EXPECT_EQ(daten.getWert(ab), "ersetzt");
}

TEST(QIMDaten, Gleichheit) {
    // Gives each block the same two values, so that blocks filled by it can differ in the ticket
    // alone.
    const auto gefuellt = [](QIMDaten& d, const std::string& ticket) {
        d.setNutzdatenTicket(ticket);
        d.setWert(QIMIdentifier("/A", {1, 2}), "1");
        d.setWert(QIMIdentifier("/B"), "2");
    };
    QIMDaten a(BLOCK2), b(BLOCK2);
    EXPECT_TRUE(a == b);
    // Both blocks are empty; the path is the only difference.
    EXPECT_FALSE(a == QIMDaten("/anders"));
    gefuellt(a, "T1");
    gefuellt(b, "T1");
    EXPECT_TRUE(a == b);
    QIMDaten andererTicket(BLOCK2);
    gefuellt(andererTicket, "T2");
    EXPECT_FALSE(a == andererTicket);
    b.setWert(QIMIdentifier("/B"), "3");
    EXPECT_FALSE(a == b);
    b.setWert(QIMIdentifier("/B"), "2");
    // An entry with an empty value still makes the blocks unequal, although getWert returns the
    // same text for both.
    b.setWert(QIMIdentifier("/C"), "");
    EXPECT_FALSE(a == b);
    b.setDatenLieferant("L");
    QIMDaten c(BLOCK2);
    gefuellt(c, "T1");
    // Now c matches b in path, ticket and all three values, which leaves the DatenLieferant set on
    // b as the difference.
    c.setWert(QIMIdentifier("/C"), "");
    EXPECT_FALSE(b == c);

    // The further texts and values of a declaration block play no part.
    QIMErklDaten e1, e2;
    e1.setZusatztext3("z");
    e1.addZusatzwert(QIMIdentifier("/A"), "w");
    e1.addPrivateKennnummer(QIMIdentifier("/A"), "k");
    EXPECT_TRUE(e1 == e2);
}

TEST(QIMDaten, ErsterPfadschritt) {
    struct Fall {
        const char* name;
        const char* schritt;
    };
    // Only a "/" after the first character ends a step. "/Kz81" has none; in "//A" and "A/B" it
    // stands at position 1, so the text before it is empty. "xA/B" gives "A" because the first
    // character is skipped unseen.
    const Fall faelle[] = {{"/Vorsatzdat/Vorsatzdaten/StNr", "Vorsatzdat"},
                           {"/Kz81", ""},
                           {"Kz81", ""},
                           {"A/B", ""},
                           {"/", ""},
                           {"", ""},
                           {"//A", ""},
                           {"xA/B", "A"}};
    for (const Fall& f : faelle) EXPECT_EQ(firstPathComponent(QIMIdentifier(f.name)), f.schritt) << f.name;

    QIMDaten daten;
    // An empty block does not even contain the empty step, as there is no identifier to compare.
    for (const char* text : {"", "Vorsatzdat", "Kz81"}) EXPECT_FALSE(containsFirstPathComponent(daten, text));
    daten.setWert(QIMIdentifier("/Vorsatzdat/Vorsatzdaten/StNr"), "1");
    daten.setWert(QIMIdentifier("/Kz81"), "2");
    EXPECT_TRUE(containsFirstPathComponent(daten, "Vorsatzdat"));
    // /Kz81 has no step above it, so its first component is the empty text.
    EXPECT_TRUE(containsFirstPathComponent(daten, ""));
    // Vorsatzdaten is only the second step, and Kz81 is a last step; neither counts as a first
    // component.
    EXPECT_FALSE(containsFirstPathComponent(daten, "Vorsatzdaten"));
    EXPECT_FALSE(containsFirstPathComponent(daten, "Kz81"));
}

TEST(QIMErklDaten, PrivateKennnummern) {
    QIMErklDaten erkl;
    const QIMIdentifier ab("/A/B", {1, 1});
    erkl.addPrivateKennnummer(ab, "K1");
    try {
        // Equal to ab in name, indices and Usb, so the second number is refused and K1 must still
        // be there afterwards.
        erkl.addPrivateKennnummer(test::FremdIdentifier("/A/B", {1, 1}), "K2");
        FAIL() << "kein Fehler";
    } catch (const PrivateKennnummerFehler& e) {
        EXPECT_STREQ(e.what(), "Unter /A/B ist bereits eine private Kennnummer hinterlegt worden");
    }
    EXPECT_EQ(erkl.getPrivateKennnummer(ab), "K1");
    // Different indices make a different key, so the same name can carry another number.
    EXPECT_NO_THROW(erkl.addPrivateKennnummer(QIMIdentifier("/A/B", {1, 2}), "K3"));
    EXPECT_EQ(erkl.getPrivateKennnummer(QIMIdentifier("/A/B", {1, 2})), "K3");
    EXPECT_THROW(erkl.addPrivateKennnummer(test::FremdIdentifier("/C", {1}), "K4"), std::invalid_argument);
    // Private numbers are kept apart from the ordinary values, so storing them does not change the
    // count.
    EXPECT_EQ(erkl.getAnzahlWerte(), 0u);

    // Kept by the K-XML block as well.
    QIMKErklDaten kxml;
    kxml.addPrivateKennnummer(ab, "K5");
    EXPECT_EQ(kxml.getPrivateKennnummer(ab), "K5");
}

TEST(QIMErklDaten, ZusatzwerteUndZusatztexte) {
    QIMErklDaten erkl;
    const QIMIdentifier a("/A");
    erkl.addZusatzwert(QIMIdentifier("/B"), "b");
    erkl.addZusatzwert(a, "erst");
    // Unlike setWert, this adds a second value under the equal key instead of replacing the first.
    erkl.addZusatzwert(test::FremdIdentifier("/A", {1, 1}), "dann");
    EXPECT_THROW(erkl.addZusatzwert(test::FremdIdentifier("/A", {1}), "x"), std::invalid_argument);
    const auto [von, bis] = erkl.getZusatzwerte().equal_range(a);
    std::vector<std::string> werte;
    for (auto it = von; it != bis; ++it) werte.push_back(it->second);
    // Values of one key come back in the order they were added, so "erst" stands before "dann".
    EXPECT_EQ(werte, (std::vector<std::string>{"erst", "dann"}));
    EXPECT_EQ(erkl.getZusatzwerte().size(), 3u);
    // Further values are not visible through getWert.
    EXPECT_EQ(erkl.getWert(a), "");

    EXPECT_EQ(erkl.getZusatztext1(), "");
    erkl.setZusatztext1("eins");
    erkl.setZusatztext7("sieben");
    // Setting a text to its own current value must leave it intact.
    erkl.setZusatztext7(erkl.getZusatztext7());
    EXPECT_EQ(erkl.getZusatztext1(), "eins");
    EXPECT_EQ(erkl.getZusatztext7(), "sieben");
    EXPECT_EQ(erkl.getZusatztext4(), "");
}

TEST(QIMNutzdatenListe, ZugriffUndDump) {
    test::HostAttrappe host;
    QIMNutzdatenListe liste;
    auto daten = boost::make_shared<QIMDaten>(BLOCK2);
    QIMIdentifier kz("/A/Kz81", {1, 3});
    // Makes the Usb part of the key visible in the logged line below.
    kz.setUsb(2);
    daten->setWert(kz, "12");
    liste.add(daten);
    liste.add(boost::make_shared<QIMKErklDaten>());
    EXPECT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste.at(0), daten.get());
    // With two blocks the valid positions are 0 and 1, so 2 is the first that throws.
    EXPECT_THROW(liste.at(2), std::out_of_range);
    EXPECT_THROW(liste.getBlock(2), std::out_of_range);

    liste.dump();
    // Each pair is log level and message. Blocks are numbered from 1; the second one logs a
    // heading of its own before its field count, the plain QIMDaten does not.
    const std::vector<std::pair<int, std::string>> erwartet = {
        {2, "QIMNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen:"},
        {1, "QIMNutzdatenListe  - 1. Nutzdatensatz:"},
        {1, "QIMDaten  Nutzdaten mit 1 Feldern."},
        {1, "QIMDaten  /A/Kz81 (1, 3), Usb: 2, Index Lieferung: DEFAULT"},
        {1, "QIMNutzdatenListe  - 2. Nutzdatensatz:"},
        {2, "QIMKErklDaten  Nutzdaten eines kXML-Erklaerungssteuerfalls inklusive Vorsatzdaten"},
        {1, "QIMDaten  Nutzdaten mit 0 Feldern."},
    };
    EXPECT_EQ(host.meldungen(), erwartet);
}

}  // namespace
}  // namespace quba::qim2
