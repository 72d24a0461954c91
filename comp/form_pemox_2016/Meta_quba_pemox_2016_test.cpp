/*
 * Checks the form's meta object from four sides: its constant properties, the sharing of one
 * instance, the allowed characters, and the local mandatory-field lists with the parser for field
 * references. Most checks go through instanz(), which leaves the shared object built for the rest
 * of the process, so the property test starts a fresh process for the case without it. The list
 * checks sit in one helper that is applied to the shared object and to separately built ones.
 */
#include "Meta_quba_pemox_2016.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "FeldReferenzListe.h"
#include "LokalePflichtListen.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_meta/MetaLokalePflichtInfo.h"

namespace quba_pemox_2016 {
namespace {

using namespace tarvelrules_33_0;

// The downcast is valid because getInstance returns an object of exactly this class; it is needed
// to reach getMetaDatenartVZApp, which the class itself adds.
const Meta_quba_pemox_2016& instanz() {
    return static_cast<const Meta_quba_pemox_2016&>(Meta_quba_pemox_2016::getInstance());
}

// Demands the exact stored type as well as the value. The pointer form of any_cast gives null for
// another type or an empty any, so a mismatch is false and not an exception. Callers name T for
// texts because a literal would otherwise deduce a character array.
template <typename T>
bool ist(const boost::any& wert, const T& erwartet) {
    const T* t = boost::any_cast<T>(&wert);
    return t != nullptr && *t == erwartet;
}

// Every property, checked in a fresh process in which no instance was ever asked for.
bool eigenschaftenStimmen() {
    auto p = &Meta_quba_pemox_2016::getProperty;
    return ist<std::string>(p("Datenart"), "Pemox") && ist<std::string>(p("LangName"), "Pemox") &&
           p("AppVersion").empty() && ist<std::string>(p("Version"), "3.1") &&
           ist<std::string>(p("Anwendung"), "quba") && ist<std::string>(p("BranchUrsprung"), "") &&
           ist<std::string>(p("QZVersion"), "33.0.2") && ist<char>(p("Dezimaltrenner"), '.') &&
           ist<bool>(p("VZbasiert"), true) && p("MaxAnzahlUSB").empty() &&
           ist<std::string>(p("QZServletname"), "generator version 33.0.2 (Build: 2018-11-05T15:13:53MEZ)") &&
           ist<std::string>(p("QZHostname"), "generator-host") && ist<bool>(p("Feldnamen_Eindeutig"), false) &&
           ist<bool>(p("MitOberflaeche"), false) && ist<bool>(p("Teilgenerierung"), false) &&
           ist<bool>(p("Jahressteuer"), false) && ist<std::string>(p("VZ"), "2016");
}

// The threadsafe style runs the test binary again for the exit check, so the child evaluates the
// properties before instanz() has been called there. The same check then runs in this process.
TEST(Meta_quba_pemox_2016, PropertiesAnswerWithoutTheMetaData) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(eigenschaftenStimmen() ? 0 : 1), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(eigenschaftenStimmen());
    // Wrong case, no text and a trailing blank are rejected alike: keys are compared exactly,
    // without trimming.
    for (const char* falsch : {"datenart", "", "Anwendung "}) {
        try {
            Meta_quba_pemox_2016::getProperty(falsch);
            ADD_FAILURE() << falsch;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Schl\374ssel wird nicht unterst\374tzt!");
        }
    }
    // The properties agree with the meta data.
    EXPECT_TRUE(ist<std::string>(instanz().getWert("VZ"), "2016"));
    EXPECT_TRUE(ist<char>(instanz().getWert("Dezimaltrenner"), '.'));
    EXPECT_FALSE(instanz().istQuelldatenart());
}

TEST(Meta_quba_pemox_2016, ConcurrentFirstCallersGetOneObject) {
    // The vector has its full size before the threads start, so each thread writes its own element
    // without a lock and no reallocation moves them. The index is captured by value because the
    // loop changes it.
    std::vector<const IMetaDatenartVZApp*> gesehen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < gesehen.size(); ++i) {
        threads.emplace_back([&gesehen, i] { gesehen[i] = &Meta_quba_pemox_2016::getInstance(); });
    }
    // Joining first makes the written pointers visible to the comparison below.
    for (std::thread& t : threads) {
        t.join();
    }
    for (const IMetaDatenartVZApp* p : gesehen) {
        EXPECT_EQ(p, gesehen.front());
    }
}

// The total agrees with the samples: 0x20 to 0x7E are 95 characters, 0x0A and 0x0D add 2, and 0xA1
// to 0xFF without 0xA9, 0xAD and 0xB7 add 92, which gives 189.
TEST(Meta_quba_pemox_2016, AllowedCharacters) {
    const ErlaubteZeichen& zeichen = instanz().getMetaDatenartVZApp().getMetaDataValidierung().getErlaubteZeichen();
    EXPECT_EQ(zeichen.size(), 189u);
    for (uint16_t aus : {0x09, 0x7F, 0x80, 0xA0, 0xA9, 0xAD, 0xB7, 0x100}) {
        EXPECT_EQ(zeichen.count(aus), 0u) << aus;
    }
    for (uint16_t ein : {0x0A, 0x0D, 0x20, 0x7E, 0xA4, 0xA6, 0xBE, 0xFF}) {
        EXPECT_EQ(zeichen.count(ein), 1u) << ein;
    }
}

// Whether the list's entries make the field instance a required field of the form sheet.
bool ausgeloest(const std::vector<MetaLokalePflichtInfo>& liste, const std::string& name,
                std::vector<int32_t> indices) {
    // The set holds a single identifier, so a true result is due to this field alone. The same -2
    // goes into the identifier and into the query.
    const IdentifierWertMenge s{RtInternalIdentifier(name, std::move(indices), -2)};
    for (const MetaLokalePflichtInfo& info : liste) {
        if (info.vordruckFeldAusgeloest(s, "Anmeldungssteuern", -2)) {
            return true;
        }
    }
    return false;
}

// Expects one form sheet entry with five required fields and three empty lists. ASSERT_EQ on the
// size leaves this helper early, so vordruck[0] is not read from an empty list.
void pruefeLokaleListen(const MetaDatenartVZApp& app) {
    const std::vector<MetaLokalePflichtInfo>& vordruck = app.getLokalePflichtInfos("VordruckPflichtfeld");
    ASSERT_EQ(vordruck.size(), 1u);
    EXPECT_EQ(vordruck[0].getText(), "Anmeldungssteuern");
    EXPECT_EQ(vordruck[0].getBereich1(), IndexBereich(0, 0));
    EXPECT_EQ(vordruck[0].getBereich2(), IndexBereich(0, 0));
    // Name and indices are copied into pairs so that one comparison covers content, number and
    // order of the references.
    std::vector<std::pair<std::string, std::vector<int32_t>>> pflicht;
    for (const Feldreferenz& r : vordruck[0].getPflicht()) {
        pflicht.emplace_back(r.name, r.indices);
    }
    const std::vector<int32_t> drei{1, 1, 1};
    EXPECT_EQ(
        pflicht,
        (std::vector<std::pair<std::string, std::vector<int32_t>>>{
            {"Erstellungsdatum", {1, 1}}, {"Name_0", drei}, {"Ort_0", drei}, {"PLZ_0", drei}, {"Strasse", drei}}));
    // One required field is enough to trigger the entry. Telefon_0, with the same indices as the
    // sender fields, shows that the name decides and not the position.
    for (const char* name : {"Name_0", "Ort_0", "PLZ_0", "Strasse"}) {
        EXPECT_TRUE(ausgeloest(vordruck, name, {1, 1, 1})) << name;
    }
    EXPECT_TRUE(ausgeloest(vordruck, "Erstellungsdatum", {1, 1}));
    EXPECT_FALSE(ausgeloest(vordruck, "Telefon_0", {1, 1, 1}));
    for (const char* leer : {"AdditivPflichtfeld", "AdditivPflichtmenge", "VordruckPflichtmenge"}) {
        EXPECT_TRUE(app.getLokalePflichtInfos(leer).empty()) << leer;
    }
}

// Builds two more objects beside the shared one and destroys the first, so entries that accumulate
// across constructions or stay tied to another object's application would show.
TEST(Meta_quba_pemox_2016, LocalListsHoldTheSenderEntryOnceHoweverOftenBuilt) {
    pruefeLokaleListen(instanz().getMetaDatenartVZApp());
    auto erste = std::make_unique<Meta_quba_pemox_2016>();
    auto zweite = std::make_unique<Meta_quba_pemox_2016>();
    erste.reset();
    // The entry of the surviving object is bound to its own application (a use of the destroyed
    // one would show under the address sanitizer).
    pruefeLokaleListen(zweite->getMetaDatenartVZApp());
    // Asking for the list again must not append a second entry.
    EXPECT_EQ(vordruckPflichtfeldListe(zweite->getMetaDatenartVZApp()).size(), 1u);
    pruefeLokaleListen(instanz().getMetaDatenartVZApp());
}

TEST(Meta_quba_pemox_2016, FieldReferenceLists) {
    // The text splits at the semicolons into six pieces, three of them empty and skipped, which
    // leaves three references. With one bracket the numbers are the indices; with two, as in
    // Ort_0[2][1,-1,3], the first gives usb 2 and the second the indices. A name without brackets
    // is an error, whereas an empty text is an empty list.
    const std::vector<Feldreferenz> refs =
        parseFeldReferenzListe(";;Erstellungsdatum[1,1];Name_0[1,1,1];;Ort_0[2][1,-1,3]");
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].name, "Erstellungsdatum");
    EXPECT_EQ(refs[0].indices, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(refs[1].indices, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(refs[2].usb, 2);
    EXPECT_EQ(refs[2].indices, (std::vector<int32_t>{1, -1, 3}));
    EXPECT_TRUE(parseFeldReferenzListe("").empty());
    EXPECT_EQ(parseFeldReferenzListe(";;Kz81[1,1,1,1]").size(), 1u);
    EXPECT_THROW(parseFeldReferenzListe("Kz81"), std::invalid_argument);
}

}  // namespace
}  // namespace quba_pemox_2016
