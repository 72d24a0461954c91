/*
 * Checks the schema node list against the form's field and container tables and pins the positions
 * that reading and writing depend on. The first test walks all nodes and compares kinds, paths and
 * ids; the second relies on id and position being equal when it looks at parents and repeated
 * names.
 */
#include "SchemaKnoten.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "FormularTabellen.h"

namespace quba_pemox_2016 {
namespace {

using tarvelrules_33_0::XmlSchemaKnoten;

// Puts "/{}:" before each path step, so "/A/B" becomes "/{}:A/{}:B". The search starts behind the
// current slash, and the minimum turns a failed search into the end of the text, which ends the
// loop.
std::string qualifiziert(const std::string& pfad) {
    std::string aus;
    for (std::size_t pos = 0; pos < pfad.size();) {
        const std::size_t ende = std::min(pfad.find('/', pos + 1), pfad.size());
        aus += "/{}:" + pfad.substr(pos + 1, ende - pos - 1);
        pos = ende;
    }
    return aus;
}

TEST(SchemaKnoten, NodesFollowTheSchemaAndNameEveryFieldOnce) {
    const std::vector<XmlSchemaKnoten>& knoten = schemaKnoten();
    ASSERT_EQ(knoten.size(), 123u);
    std::map<char, int> proArt;
    std::set<std::string> felder;
    std::set<std::string> container;
    // The container table has no count; an entry with a null path ends it.
    for (const tarvelrules_33_0::MetaContainerDefinition* c = containerDefinitionen; c->pfad != nullptr; ++c) {
        container.insert(c->pfad);
    }
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        const XmlSchemaKnoten& k = knoten[i];
        EXPECT_EQ(k.getId(), int32_t(i));
        ++proArt[k.getKnotenArt()];
        if (k.getKnotenArt() == 'F') {
            // insert reports false for a path already seen, so a field named by two nodes fails
            // here.
            EXPECT_TRUE(felder.insert(k.getFeldPfad()).second) << k.getFeldPfad();
            EXPECT_EQ(k.getXPath(), qualifiziert(k.getFeldPfad()));
        } else {
            EXPECT_EQ(k.getFeldPfad(), "") << i;
        }
        if (k.getKnotenArt() == 'K') {
            EXPECT_EQ(container.count(k.getKontextPfad()), 1u) << i;
            EXPECT_EQ(k.getXPath(), qualifiziert(k.getKontextPfad()));
        } else {
            EXPECT_EQ(k.getKontextPfad(), "") << i;
        }
        EXPECT_FALSE(k.isMzi());
    }
    // The kinds add up to the 123 nodes: 1 + 2 + 8 + 112. Comparing the whole map also rejects an
    // unexpected kind.
    EXPECT_EQ(proArt, (std::map<char, int>{{'V', 1}, {'X', 2}, {'K', 8}, {'F', 112}}));
    for (int32_t nr = 0; nr < ANZAHL_FELDER; ++nr) {
        EXPECT_EQ(felder.count(feldDefinitionen[nr].xpath), 1u) << feldDefinitionen[nr].xpath;
    }
    EXPECT_EQ(knoten[0].getVordruckName(), "Anmeldungssteuern");
    EXPECT_EQ(knoten[1].getXPath(), "/{}:Anmeldungssteuern/{}:@version");
    EXPECT_EQ(knoten[2].getXPath(), "/{}:Anmeldungssteuern/{}:@art");
}

TEST(SchemaKnoten, OrderParentsAndRepeatedElementNames) {
    const std::vector<XmlSchemaKnoten>& knoten = schemaKnoten();
    // Nodes 4 to 9 are children of node 3, and the date follows as node 10.
    for (int i = 4; i <= 9; ++i) {
        EXPECT_EQ(knoten[std::size_t(i)].getElternXPath(), knoten[3].getXPath()) << i;
    }
    EXPECT_EQ(knoten[10].getFeldPfad(), "/Anmeldungssteuern/Erstellungsdatum");
    EXPECT_EQ(knoten[61].getElternXPath(), knoten[57].getXPath());
    EXPECT_EQ(knoten[0].getElternXPath(), "");
    std::vector<int32_t> kz09;
    for (const XmlSchemaKnoten& k : knoten) {
        const std::string& x = k.getXPath();
        // The size check keeps x.size() - 5 from wrapping around for short paths, and the colon in
        // the suffix makes it match a whole element name.
        if (x.size() >= 5 && x.compare(x.size() - 5, 5, ":Kz09") == 0) {
            kz09.push_back(k.getId());
        }
    }
    EXPECT_EQ(kz09, (std::vector<int32_t>{61, 114, 118}));
}

}  // namespace
}  // namespace quba_pemox_2016
