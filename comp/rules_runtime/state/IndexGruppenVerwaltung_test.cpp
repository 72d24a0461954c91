/*
 * Checks the group numbering in both modes against fake metadata. The base fixture has no index
 * fields, so usb numbers act as values; the derived fixture names "Nr" as index field, so its
 * recorded values decide the groups. Each test builds its own IndexGruppenVerwaltung, which keeps
 * counter, maps and error flag separate.
 */
#include "rules_runtime/IndexGruppenVerwaltung.h"

#include "test_support/FakeMetaDaten.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0 {
namespace {

RtInternalIdentifier id(const std::string& name, std::vector<int32_t> indices, int32_t usb) {
    return RtInternalIdentifier(name, std::move(indices), usb);
}

class IndexGruppenTest : public ::testing::Test {
protected:
    IndexGruppenTest() {
        meta.feld("Betrag", "/Anlage/Zeile/Betrag", {3, 5}, 9);
        meta.feld("Nr", "/Anlage/Nr", {3, 1}, 9);
        // Unlike the other two fields, this one is set up without a usb argument; the pass-through
        // test relies on that.
        meta.feld("Name", "/Kopf/Name", {1, 1});
    }
    FakeMetaDaten meta;
};

TEST_F(IndexGruppenTest, UsbValuesBecomeGroupsInOrderOfFirstUse) {
    IndexGruppenVerwaltung gruppen(meta);
    EXPECT_FALSE(gruppen.isSchluesselMitIndex());
    EXPECT_EQ(1, gruppen.groupOf(id("Betrag", {1, 1}, 7)));
    EXPECT_EQ(2, gruppen.groupOf(id("Betrag", {1, 2}, 3)));
    // A different first index does not matter in this mode: usb 7 already has group 1.
    EXPECT_EQ(1, gruppen.groupOf(id("Betrag", {2, 1}, 7)));
    EXPECT_EQ("7", gruppen.usbText(1));
    EXPECT_EQ("3", gruppen.usbText(2));
    EXPECT_EQ("0", gruppen.usbText(5));
    EXPECT_EQ(7, gruppen.externalUsb(id("Betrag", {1, 1}, 1)));
    // Group 4 was never given out, so the fallback 1 is expected.
    EXPECT_EQ(1, gruppen.externalUsb(id("Betrag", {1, 1}, 4)));
    EXPECT_FALSE(gruppen.isUsbIndexFehler());
}

TEST_F(IndexGruppenTest, NoSubAreaAndFieldsWithoutMaximumUsbStayUnchanged) {
    IndexGruppenVerwaltung gruppen(meta);
    EXPECT_EQ(0, gruppen.groupOf(id("Betrag", {1, 1}, 0)));
    EXPECT_EQ(-2, gruppen.groupOf(id("Betrag", {1, 1}, -2)));
    EXPECT_EQ(4, gruppen.groupOf(id("Name", {1, 1}, 4)));
    EXPECT_EQ(-2, gruppen.externalUsb(id("Betrag", {1, 1}, -2)));
    // The counter still at 0 shows that none of the calls above drew a group number.
    EXPECT_EQ(0, gruppen.getLetzteGruppe());
}

TEST_F(IndexGruppenTest, TranslateRelevantReplacesTheUsb) {
    IndexGruppenVerwaltung gruppen(meta);
    gruppen.recordUsbValue(id("Betrag", {1, 1}, 5), "12");
    std::set<RtInternalIdentifier> aus;
    // Usb 5 becomes group 1, because the recorded text "12" plays no part without index fields;
    // usb 0 is copied as it is.
    gruppen.translateRelevant({id("Betrag", {1, 1}, 5), id("Betrag", {1, 2}, 0)}, aus);
    EXPECT_EQ((std::set<RtInternalIdentifier>{id("Betrag", {1, 1}, 1), id("Betrag", {1, 2}, 0)}), aus);
}

class IndexFeldGruppenTest : public IndexGruppenTest {
protected:
    // The names must be set before a test builds its IndexGruppenVerwaltung, since the constructor
    // reads the list once to choose the mode.
    IndexFeldGruppenTest() { meta.feldnamen = {"Nr"}; }
};

TEST_F(IndexFeldGruppenTest, IndexFieldValuesNameTheGroupsPerSheet) {
    IndexGruppenVerwaltung gruppen(meta);
    EXPECT_TRUE(gruppen.isSchluesselMitIndex());
    EXPECT_EQ("Anlage$1", gruppen.groupKey(id("Betrag", {0, 1}, 2)));
    gruppen.recordUsbValue(id("Nr", {1, 1}, 2), "40");
    gruppen.recordUsbValue(id("Nr", {1, 1}, 3), "41");
    // Value 40 already has group 1 from sheet 1. Recording it for sheet 2 uses the key "Anlage$2",
    // so it is no duplicate and shares that group.
    gruppen.recordUsbValue(id("Nr", {2, 1}, 2), "40");
    gruppen.recordUsbValue(id("Betrag", {1, 1}, 2), "x");  // no index field: ignored
    EXPECT_FALSE(gruppen.isUsbIndexFehler());
    EXPECT_EQ(1, gruppen.groupOf(id("Betrag", {1, 4}, 2)));
    EXPECT_EQ(2, gruppen.groupOf(id("Betrag", {1, 4}, 3)));
    EXPECT_EQ(1, gruppen.groupOf(id("Betrag", {2, 4}, 2)));
    EXPECT_EQ("41", gruppen.usbText(2));
    // Under "Anlage$1" group 2 stands for value 41, which was recorded with usb 3.
    EXPECT_EQ(3, gruppen.externalUsb(id("Betrag", {1, 1}, 2)));
    EXPECT_FALSE(gruppen.isUsbIndexFehler());
}

TEST_F(IndexFeldGruppenTest, SubAreaErrorsSetTheFlag) {
    struct Fall {
        const char* name;
        std::vector<std::pair<int32_t, std::string>> werte;  // (usb, value) of Nr on sheet 1
        bool unbekannteUsb;
    };
    const std::vector<Fall> faelle = {
        {"value given twice for one key", {{1, "40"}, {2, "40"}}, false},
        {"value that is no integer", {{1, "4a"}}, false},
        {"empty value", {{1, ""}}, false},
        {"usb without group under its key", {{1, "40"}}, true},
    };
    for (const Fall& fall : faelle) {
        IndexGruppenVerwaltung gruppen(meta);
        for (const auto& [usb, wert] : fall.werte) {
            gruppen.recordUsbValue(id("Nr", {1, 1}, usb), wert);
        }
        if (fall.unbekannteUsb) {
            // The flag is still clear here, which proves that the groupOf call below sets it and
            // not the recording.
            EXPECT_FALSE(gruppen.isUsbIndexFehler()) << fall.name;
            // Value 40 took group 1, so the unbound usb 5 draws number 2.
            EXPECT_EQ(2, gruppen.groupOf(id("Betrag", {1, 1}, 5))) << fall.name;
        }
        EXPECT_TRUE(gruppen.isUsbIndexFehler()) << fall.name;
    }
}

TEST_F(IndexFeldGruppenTest, TwiceRecordedValueLeavesTheMapsUnchanged) {
    IndexGruppenVerwaltung gruppen(meta);
    gruppen.recordUsbValue(id("Nr", {1, 1}, 1), "40");
    gruppen.recordUsbValue(id("Nr", {1, 1}, 2), "40");
    // The second recording returns before it binds anything, so group 1 still leads to usb 1 and
    // not to 2.
    EXPECT_EQ(1, gruppen.externalUsb(id("Betrag", {1, 1}, 1)));
    EXPECT_EQ(1u, gruppen.getWertZuGruppe().size());
}

}  // namespace
}  // namespace tarvelrules_33_0
