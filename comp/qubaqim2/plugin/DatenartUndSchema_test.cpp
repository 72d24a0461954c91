/*
 * Tests the recipient, random identifier and namespace functions against host doubles. The
 * recipient cases run from one table, each on fresh control data preset with a marker, so that an
 * untouched field can be told from a written one. The namespace is compared with the embedded
 * transfer schema itself, which is first unpacked with zlib.
 */
#include "DatenartUndSchema.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <set>
#include <stdexcept>
#include <string>

#include "schema/SchemaDaten.h"
#include "quba_host/HostDefdaten.h"
#include "quba_host/HostSteuerung.h"
#include "testing/HostAttrappe.h"

namespace quba::qim2 {
namespace {

TEST(SetzeEmpfaenger, Faelle) {
    struct Fall {
        const char* datenart;
        const char* empfaenger;
        const char* id;
        bool mitDefdaten;
        int code;
        const char* neuerEmpfaenger;  // null: control data untouched
    };
    // With id "F" the first two characters count: "0912" means Land 9 and is found, while "1299"
    // means Land 12 and is not. A lower-case "f" is not "F", so "0912" is then taken over as plain
    // text, even without defaults data.
    const Fall faelle[] = {
        {"Pemox", "0912", "F", true, 0, "Neunland"},      {"Pemox", "7", "F", true, 0, "Siebenland"},
        {"Pemox", "", "F", true, 610001038, nullptr},    // Land 0 unknown
        {"Pemox", "xy", "F", true, 610001038, nullptr},  // not a number: Land 0
        {"Pemox", "1299", "F", true, 610001038, nullptr}, {"Pemox", "0912", "F", false, 610001038, nullptr},
        {"LStBDueYOT", "0912", "F", true, 0, "OP"},       {"LStBDueYOT", "1299", "F", true, 610001038, nullptr},
        {"LStBDueYOT", "xyz", "B", true, 0, "OP"},        {"PemoxDueYOT", "xyz", "B", true, 0, "xyz"},
        {"Pemox", "0912", "f", false, 0, "0912"},         {"Pemox", "", "", false, 0, ""},
    };
    // Knows only Land 9 and Land 7; every other number yields no name.
    host::HostDefdaten defdaten = host::HostDefdaten::ausText("land|9|Neunland\nland|7|Siebenland\n");
    for (const Fall& f : faelle) {
        host::HostSteuerung steuerung;
        steuerung.datenart = f.datenart;
        steuerung.empfaenger = "alt";
        steuerung.empfaengerTyp = "alt";
        test::AnfrageAttrappe anfrage("");
        anfrage.steuerung = &steuerung;
        const std::string name = std::string(f.datenart) + "/" + f.empfaenger + "/" + f.id;
        EXPECT_EQ(setzeEmpfaenger(&anfrage, f.empfaenger, f.id, f.mitDefdaten ? &defdaten : nullptr), f.code) << name;
        EXPECT_EQ(steuerung.empfaenger, f.neuerEmpfaenger == nullptr ? "alt" : f.neuerEmpfaenger) << name;
        EXPECT_EQ(steuerung.empfaengerTyp, f.neuerEmpfaenger == nullptr ? "alt" : "L") << name;
    }
    // steuerung is not assigned here, so the request has no control data to offer; that and a null
    // request give the same code.
    test::AnfrageAttrappe ohneSteuerung("");
    EXPECT_EQ(setzeEmpfaenger(&ohneSteuerung, "0912", "F", &defdaten), 610001032);
    EXPECT_EQ(setzeEmpfaenger(nullptr, "0912", "F", &defdaten), 610001032);
}

TEST(CreateRandomId, DreiZeichenOhneAusgeschlossene) {
    // "1" bars the digit from every position, while "ABC" bars only that exact identifier, since
    // three characters leave no room for more.
    const std::set<std::string> ausgeschlossen = {"ABC", "1"};
    for (int i = 0; i < 200; ++i) {
        const std::string id = createRandomId(ausgeschlossen);
        ASSERT_EQ(id.size(), 3u);
        // The expected alphabet lacks 1 because it is excluded above; 0 and the letter O are never
        // drawn at all.
        EXPECT_EQ(id.find_first_not_of("23456789ABCDEFGHIJKLMNPQRSTUVWXYZ"), std::string::npos) << id;
        EXPECT_EQ(id.find("ABC"), std::string::npos);
    }
    EXPECT_EQ(createRandomId({}).size(), 3u);
    // Excluding each character of the alphabet on its own leaves no identifier possible, which
    // must end in an exception rather than an endless search.
    std::set<std::string> alle;
    for (const char c : std::string("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ")) alle.insert(std::string(1, c));
    EXPECT_THROW(createRandomId(alle), std::invalid_argument);
}

std::string transferSchemaText() {
    std::string text(4096, '\0');
    uLongf laenge = static_cast<uLongf>(text.size());
    // laenge goes in as the buffer size and comes back as the unpacked length; a schema above 4096
    // bytes would fail here. EXPECT is used because the ASSERT macros need a function that returns
    // void.
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, pemox::az2016::TRANSFER_SCHEMA,
                         sizeof(pemox::az2016::TRANSFER_SCHEMA)),
              Z_OK);
    text.resize(laenge);
    return text;
}

TEST(SchemaNamespace, NachVersion) {
    const std::string ns = schemaNamespaceForVersion(11);
    EXPECT_TRUE(ns.ends_with("/tarvelxml/schema/v11")) << ns;
    // Ties the constant to the targetNamespace inside the stored schema, so changing one without
    // the other fails here.
    EXPECT_NE(transferSchemaText().find("targetNamespace=\"" + ns + "\""), std::string::npos);
    // Covers the default 8, both neighbours of 11, zero and the negative of 11.
    for (const int version : {8, 10, 12, 0, -11}) {
        EXPECT_STREQ(schemaNamespaceForVersion(version), "Nicht unterstuetzt") << version;
    }

    {
        // Lives in its own block so that it is gone before the double with settings is built.
        test::HostAttrappe ohneSettings;
        EXPECT_STREQ(getSchemaNamespace(nullptr), "Nicht unterstuetzt");
    }
    test::HostAttrappe host(true);
    // Settings exist now but hold no version yet, so the default 8 applies again.
    EXPECT_STREQ(getSchemaNamespace(nullptr), "Nicht unterstuetzt");
    // The test sets the plain key while the code asks with the scrambled one; the next check
    // passes only if the host brings the two together.
    host.settings.set("XmlSchemaVersionNr", "11");
    EXPECT_EQ(getSchemaNamespace(nullptr), ns);
    host.settings.set("XmlSchemaVersionNr", "10");
    EXPECT_STREQ(getSchemaNamespace(nullptr), "Nicht unterstuetzt");
}

}  // namespace
}  // namespace quba::qim2
