#include "qubaqim2/QIMDaten.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <boost/make_shared.hpp>

#include "qubaqim2/QIMKErklDaten.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "test_support/HostAttrappe.h"

namespace quba::qim2 {
namespace {

const std::string BLOCK2 = "/Tarvel[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]";

TEST(QIMDaten, WerteUndPfade) {
    QIMDaten daten(BLOCK2);
    const QIMIdentifier ab("/A/B", {1, 2});
    EXPECT_EQ(daten.getPfad(ab), BLOCK2 + "/A[1]/B[2]");
    EXPECT_EQ(daten.getWert(ab), "");
    daten.setWert(ab, "erst");
    daten.setWert(QIMIdentifier("/A/B", {1, 2}), "dann");
    EXPECT_EQ(daten.getAnzahlWerte(), 1u);
    EXPECT_EQ(daten.getWert(ab), "dann");
    EXPECT_TRUE(daten.containsIdentifier(ab));
    EXPECT_FALSE(daten.containsIdentifier(QIMIdentifier("/A/B", {1, 3})));
}

// An identifier of the rules runtime with one index only.
class EinIndex : public tarvelrules_33_0::IIdentifier {
public:
    const std::string& getName() const override { return name_; }
    const std::vector<std::int32_t>& getIndices() const override { return indices_; }
    std::int32_t getUsb() const override { return -2; }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<EinIndex>(); }

private:
    std::string name_ = "/A";
    std::vector<std::int32_t> indices_{1};
};

TEST(QIMDaten, ZuWenigeIndizesWerfen) {
    QIMDaten daten;
    const EinIndex id;
    EXPECT_THROW(daten.getWert(id), std::invalid_argument);
    EXPECT_THROW(daten.setWert(id, "x"), std::invalid_argument);
    EXPECT_THROW(daten.containsIdentifier(id), std::invalid_argument);
    EXPECT_EQ(daten.getPfad(id), "/A[1]");
    EXPECT_EQ(daten.getAnzahlWerte(), 0u);
}

TEST(QIMDaten, IteratorBleibtGueltig) {
    QIMDaten daten;
    EXPECT_FALSE(daten.iterator()->hasNext());
    daten.setWert(QIMIdentifier("/B"), "b");
    const auto it = daten.iterator();
    daten.setWert(QIMIdentifier("/A"), "a");
    daten.setWert(QIMIdentifier("/C"), "c");
    std::vector<std::string> gesehen;
    for (; it->hasNext(); it->next()) gesehen.push_back(it->getIdentifier().getName() + "=" + it->getWert());
    EXPECT_EQ(gesehen, (std::vector<std::string>{"/B=b", "/C=c"}));
    const auto druck = daten.printIterator();
    ASSERT_TRUE(druck->hasNext());
    EXPECT_EQ(druck->getIdentifier().getName(), "/A");
    EXPECT_EQ(druck->getIdentifier().getSachbereich(), "DEFAULT");
}

TEST(QIMDaten, ErklaerungsDaten) {
    QIMKErklDaten kxml;
    kxml.setStNr("9198011310010");
    EXPECT_EQ(kxml.getWert(QIMIdentifier("/Vorsatz/StNr", {1, 1})), "9198011310010");
    EXPECT_EQ(kxml.getStNr(), "9198011310010");
    EXPECT_EQ(kxml.getPfad(QIMIdentifier("/Vorsatz/StNr", {1, 1})), "/Vorsatz[1]/StNr[1]");
    EXPECT_EQ(kxml.getPrivateKennnummer(QIMIdentifier("/Vorsatz/StNr")), "");

    QIMErklDaten erkl;
    erkl.setAbsOrt("Musterstadt");
    EXPECT_EQ(erkl.getWert(QIMIdentifier("/Vorsatzdat/Vorsatzdaten/AbsOrt")), "Musterstadt");
    EXPECT_EQ(erkl.getAbsOrt(), "Musterstadt");
    EXPECT_EQ(erkl.getPfad(QIMIdentifier("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1})), "StNr/1.1");
    EXPECT_EQ(erkl.getStNr(), "");
}

TEST(QIMNutzdatenListe, ZugriffUndDump) {
    test::HostAttrappe host;
    QIMNutzdatenListe liste;
    auto daten = boost::make_shared<QIMDaten>(BLOCK2);
    QIMIdentifier kz("/A/Kz81", {1, 3});
    kz.setUsb(2);
    daten->setWert(kz, "12");
    liste.add(daten);
    liste.add(boost::make_shared<QIMKErklDaten>());
    EXPECT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste.at(0), daten.get());
    EXPECT_THROW(liste.at(2), std::out_of_range);
    EXPECT_THROW(liste.getBlock(2), std::out_of_range);

    liste.dump();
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
