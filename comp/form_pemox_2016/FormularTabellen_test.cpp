/*
 * Checks the form's static tables, partly by reading the records directly and partly through the
 * shared meta object. One test walks the container and field tables to the record with a null path
 * and checks order, uniqueness and format counts. The others check labels, the bytes of umlauts
 * and which values a field accepts; they look fields up by name with feld and run the single-value
 * check with gueltig.
 */
#include "FormularTabellen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Meta_quba_pemox_2016.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_meta/IMetaFeld.h"

namespace quba_pemox_2016 {
namespace {

using namespace tarvelrules_33_0;

// Cuts at the last '/': "/Anmeldungssteuern/X" gives "/Anmeldungssteuern", and
// "/Anmeldungssteuern" gives "", which the container check accepts as a root.
std::string elternPfad(const std::string& pfad) {
    const std::size_t pos = pfad.rfind('/');
    return pos == std::string::npos ? std::string() : pfad.substr(0, pos);
}

const IMetaFeld& feld(const std::string& name) {
    const boost::any f = Meta_quba_pemox_2016::getInstance().getWertParams("MetaFeld", {name});
    if (boost::any_cast<const IMetaFeld*>(f) == nullptr) {
        throw std::invalid_argument(name);
    }
    return *boost::any_cast<const IMetaFeld*>(f);
}

// The single-value check of the field: it throws for a value the field's format rejects.
bool gueltig(const std::string& name, const std::string& wert) {
    try {
        feld(name).getWertParams("Validierung", {wert});
        return true;
    } catch (const std::runtime_error&) {
        // Only a runtime_error counts as a rejected value. The invalid_argument from feld is a
        // logic_error and escapes, so a misspelt field name fails the test instead of passing for
        // a rejection.
        return false;
    }
}

TEST(FormularTabellen, RecordsKeepTheGuaranteesTheApplicationReliesOn) {
    std::set<std::string> container;
    for (const MetaContainerDefinition* c = containerDefinitionen; c->pfad != nullptr; ++c) {
        const std::string eltern = elternPfad(c->pfad);
        // The set holds only the rows already walked, so a parent container has to stand before
        // its children in the table.
        EXPECT_TRUE(eltern.empty() || container.count(eltern) == 1) << c->pfad;
        container.insert(c->pfad);
    }
    EXPECT_EQ(container.size(), 9u);

    std::set<std::string> namen;
    std::set<std::string> pfade;
    std::map<int32_t, int> proFormat;
    int32_t nr = 0;
    for (; feldDefinitionen[nr].xpath != nullptr; ++nr) {
        const MetaFeldDefinition& f = feldDefinitionen[nr];
        // The field number equals the row index, so a record can be fetched by its number without
        // a search.
        EXPECT_EQ(f.interneFeldnummer, nr);
        EXPECT_TRUE(namen.insert(f.uniqueName).second) << f.uniqueName;
        EXPECT_TRUE(pfade.insert(f.xpath).second) << f.xpath;
        EXPECT_EQ(container.count(elternPfad(f.xpath)), 1u) << f.xpath;
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(std::string(f.xpath).rfind("/Anmeldungssteuern/", 0), 0u) << f.xpath;
        ++proFormat[f.formatTyp];
    }
    EXPECT_EQ(nr, ANZAHL_FELDER);
    // The loop leaves nr on the end record, the one with the null xpath; its format type 9 occurs
    // in no counted row.
    EXPECT_EQ(feldDefinitionen[nr].formatTyp, 9);
    EXPECT_EQ(proFormat, (std::map<int32_t, int>{{0, 46}, {1, 51}, {2, 4}, {4, 7}, {6, 3}, {7, 1}}));
    EXPECT_EQ(regelDefinitionen[0].pfadName, nullptr);
    EXPECT_EQ(feldTabellen[1], nullptr);
    EXPECT_EQ(regelTabellen[1], nullptr);
}

TEST(FormularTabellen, LabelsKennzahlenAndTextBytes) {
    std::set<std::string> abweichend;
    for (int32_t nr = 0; nr < ANZAHL_FELDER; ++nr) {
        const MetaFeldDefinition& f = feldDefinitionen[nr];
        if (std::string(f.druckText) != f.oberflaechenText) {
            abweichend.insert(f.uniqueName);
        }
        EXPECT_EQ(std::string(f.sb), *f.kz == '\0' ? "" : "1,1,11") << f.uniqueName;
    }
    EXPECT_EQ(abweichend, (std::set<std::string>{"Kz26_1", "Kz29_1", "Kz26_0", "Kz29_0", "Kz38"}));

    for (const char* kz09 : {"Kz09_0", "Kz09_1", "Kz09_2"}) {
        EXPECT_EQ(feld(kz09).getKennzahl(1, 1), "9");
        EXPECT_EQ(feld(kz09).getKennzahl(1, 2), "");
    }
    // Octal escapes give the ISO-8859-15 bytes whatever the encoding of the source. They end after
    // three digits, so the 'e' behind \337 stays a letter; a hex escape would swallow it.
    EXPECT_EQ(boost::any_cast<std::string>(feld("Str_0").getWert("DruckText")), "Stra\337e");
    // The cast is unchecked: row 50 must be a field with an enumeration format, so inserting a
    // field before it means changing this index.
    const auto* e1 = static_cast<const FormatVorgabeEnumeration*>(feldDefinitionen[50].formatVorgabe);
    EXPECT_EQ(std::string(e1->fehlertext),
              "Die im Feld '$Feld$' get\344tigte Eingabe ist ung\374ltig. G\374ltige Eingaben sind: 01, 02, "
              "03...12 bei monatlicher Abgabe, 41, 42, 43, 44 bei viertelj\344hrlicher Abgabe.");
    EXPECT_EQ(std::string(e1->oberflaechenwerte[2]), "M\344rz");
}

TEST(FormularTabellen, FormatsAcceptAndRejectAsDescribed) {
    struct Case {
        std::string feld;
        std::string wert;
        bool gueltig;
    };
    // The pairs sit on either side of a rule: Kz21 takes "-1" but Kz38 does not, "13" falls into
    // the gap between the months and the quarter codes from 41, and 20160230 has eight digits but
    // is no calendar day.
    const Case faelle[] = {
        {"Hausnummer_0", "12a", false}, {"Hausnummer_0", "12", true},
        {"Kz21", "-1", true},           {"Kz36", "-1.00", true},
        {"Kz38", "-1", false},          {"Kz38", "1", true},
        {"Kz39", "-1.00", false},       {"Kz39", "1.00", true},
        {"Kz09_2", "1234", false},      {"Kz09_0", "1234", false},
        {"Kz09_1", "12345", true},      {"Zeitraum", "13", false},
        {"Zeitraum", "41", true},       {"Erstellungsdatum", "20160230", false},
    };
    for (const Case& c : faelle) {
        EXPECT_EQ(gueltig(c.feld, c.wert), c.gueltig) << c.feld << " " << c.wert;
    }
    const auto* p1 = static_cast<const FormatVorgabeString*>(feldDefinitionen[13].formatVorgabe);
    EXPECT_STREQ(p1->muster, "\\d+");
    EXPECT_STREQ(p1->fehlertext, "Das Feld '$Feld$' darf nur Ziffern enthalten.");
}

}  // namespace
}  // namespace quba_pemox_2016
