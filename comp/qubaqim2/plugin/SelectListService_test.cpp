/*
 * Exercises getSelectList through stub fronts: over a ready-made test form for the ordinary
 * answers, and over hand-filled property bags for null entries, a nameless field and a property of
 * the wrong type. Each test creates a HostAttrappe before calling the service and, where the log
 * matters, searches it afterwards, because one return code can have several causes. The services
 * get no plug-in context. The last test uses the library's own form.
 */
#include "SelectListService.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "rules_meta/IMetaContainer.h"
#include "rules_meta/IMetaFeld.h"
#include "testing/HostAttrappe.h"
#include "test_support/TestFront.h"
#include "testing/TestAuswahlFormular.h"

namespace quba::qim2 {
namespace {

const std::string KEINE_LISTEN = "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.";

// "Art" has no values and still gets an entry with its identifier alone. The value "A&B" shows
// that the writer escapes the text, and the comparison covers line ends and indentation as well.
TEST(SelectListService, AlleFelderNachKennungGeordnet) {
    test::HostAttrappe host;
    const test::TestFront front(&test::auswahlFormular());
    SelectListService dienst(front, nullptr);
    std::string dokument;
    ASSERT_EQ(dienst.getSelectList("", dokument), 0);
    EXPECT_EQ(dokument,
              "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
              "<QubaGetAuswahlListen xmlns=\"http://www.example.invalid/QubaXML/1.0/QubaGetAuswahlListen\">\r\n"
              "\t<AuswahlListe>\r\n\t\t<Feldkennung>Art</Feldkennung>\r\n\t</AuswahlListe>\r\n"
              "\t<AuswahlListe>\r\n\t\t<Feldkennung>Zahlweg</Feldkennung>\r\n"
              "\t\t<ListenElement>Bar</ListenElement>\r\n\t\t<ListenElement>A&amp;B</ListenElement>\r\n"
              "\t</AuswahlListe>\r\n</QubaGetAuswahlListen>");
    // Level 2 is the one liesAuswahlListen gives its TraceScope.
    EXPECT_TRUE(host.enthaelt(2, "{{ Einstieg >>quba::qim2::SelectListService::getSelectList<<"));
}

TEST(SelectListService, EinFeld) {
    test::HostAttrappe host;
    const test::TestFront front(&test::auswahlFormular());
    SelectListService dienst(front, nullptr);
    std::string dokument;
    ASSERT_EQ(dienst.getSelectList("Zahlweg", dokument), 0);
    EXPECT_NE(dokument.find("<Feldkennung>Zahlweg</Feldkennung>"), std::string::npos);
    EXPECT_EQ(dokument.find("<Feldkennung>Art</Feldkennung>"), std::string::npos);

    // An ordinary field: nothing written, also when the host's text is not empty.
    std::string vorhanden = "schon da";
    EXPECT_EQ(dienst.getSelectList("Name_0", vorhanden), 610001008);
    EXPECT_EQ(vorhanden, "schon da");
    EXPECT_TRUE(host.enthaelt(2, KEINE_LISTEN));

    std::string leer;
    // An unknown field answers the same code as a field without a list; the level-1 line is what
    // tells the two apart.
    EXPECT_EQ(dienst.getSelectList("Unbekannt", leer), 610001008);
    EXPECT_EQ(leer, "");
    EXPECT_TRUE(host.enthaelt(1, "Keine Informationen zu Feld Unbekannt gefunden."));
}

// The caller's text is kept and the document appended behind it. "Art" has no values, yet its
// entry makes the text grow, so the answer is 0 and not 610001008.
TEST(SelectListService, NichtsGeschriebenTrotzVorhandenemText) {
    test::HostAttrappe host;
    const test::TestFront front(&test::auswahlFormular());
    SelectListService dienst(front, nullptr);
    std::string vorhanden = "<alt/>";
    ASSERT_EQ(dienst.getSelectList("Art", vorhanden), 0);
    // With position 0 rfind can match at the start of the text alone, so this is a starts-with
    // test.
    EXPECT_EQ(vorhanden.rfind("<alt/><?xml", 0), 0u);
}

// A front without meta data is accepted at construction and answered on the call, before a writer
// exists.
TEST(SelectListService, OhneMetaDaten) {
    test::HostAttrappe host;
    const test::TestFront front;
    SelectListService dienst(front, nullptr);
    std::string dokument;
    EXPECT_EQ(dienst.getSelectList("", dokument), 610001018);
    EXPECT_EQ(dokument, "");
}

}  // namespace
}  // namespace quba::qim2

namespace quba::qim2 {
namespace {

namespace tr = tarvelrules_33_0;

// A property bag answering from a map; every key is admissible.
template <typename Basis>
class Eigenschaften : public Basis {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return name_; }
    // Returns a reference, so a missing key answers with the member leer_; a local value would
    // dangle. The service reads an empty boost::any as an absent property.
    const boost::any& getWert(const std::string& schluessel) const override {
        const auto it = werte.find(schluessel);
        return it == werte.end() ? leer_ : it->second;
    }
    // Filled directly by the tests. A value needs the exact type the service casts to, including
    // the const in std::vector<const tr::IMetaFeld*>, or the cast throws.
    std::map<std::string, boost::any> werte;

private:
    std::set<std::string> schluessel_;
    std::string name_ = "Attrappe";
    boost::any leer_;
};

// Serves the listing of all fields, which reads the form through getWert; the query with
// parameters answers empty.
class MetaAttrappe : public Eigenschaften<tr::IMetaDatenartVZApp> {
public:
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
};

// A field whose properties are only what a test puts in.
class FeldAttrappe : public Eigenschaften<tr::IMetaFeld> {
public:
    const std::string& getKennzahl(uint32_t, uint32_t) const override { return leer_; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSB(uint32_t, uint32_t) const override { return leer_; }
    std::string convert(const std::string& wert, const tr::DarstellungsInformation&, bool,
                        tr::IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    // Separate from the private leer_ of the base, which is a boost::any: the methods above return
    // a reference to a std::string.
    std::string leer_;
};

// The nameless field ends the listing by a regular return, not by an exception, so getSelectList
// does not cut the text back as it does in EigenschaftFalschenTyps.
TEST(SelectListService, FeldOhneKennungBeendetDieListe) {
    test::HostAttrappe host;
    const auto* zahlweg = boost::any_cast<const tr::IMetaFeld*>(
        test::auswahlFormular().getWertParams("MetaFeld", {boost::any(std::string("Zahlweg"))}));
    const FeldAttrappe ohneName;
    Eigenschaften<tr::IMetaContainer> container;
    // The nameless field stands between two good ones: the first is listed, the second is no
    // longer reached. The bags hold plain pointers to the locals of the test, which therefore have
    // to outlive the call.
    container.werte["FelderListe"] = std::vector<const tr::IMetaFeld*>{zahlweg, &ohneName, zahlweg};
    MetaAttrappe meta;
    meta.werte["ContainerListe"] = std::vector<const tr::IMetaContainer*>{&container};
    const test::TestFront front(&meta);
    SelectListService dienst(front, nullptr);
    std::string dokument;
    EXPECT_EQ(dienst.getSelectList("", dokument), 610001032);
    EXPECT_TRUE(host.enthaelt(4, "Keine Informationen zu Feld Feldkennung gefunden."));
    // The lists gathered before the field are written.
    EXPECT_NE(dokument.find("<Feldkennung>Zahlweg</Feldkennung>"), std::string::npos);
}

// A property of an unexpected type: 610001032 with the cast's text logged, the caller's text
// as it was.
TEST(SelectListService, EigenschaftFalschenTyps) {
    test::HostAttrappe host;
    FeldAttrappe feld;
    // The name has to be there: without it the service would stop at the identifier check and
    // never look at the type.
    feld.werte["Name"] = std::string("Zahlweg");
    // boost::any does not convert, so the cast of this int to std::string throws.
    feld.werte["Feldtyp"] = 7;
    Eigenschaften<tr::IMetaContainer> container;
    container.werte["FelderListe"] = std::vector<const tr::IMetaFeld*>{&feld};
    MetaAttrappe meta;
    meta.werte["ContainerListe"] = std::vector<const tr::IMetaContainer*>{&container};
    const test::TestFront front(&meta);
    SelectListService dienst(front, nullptr);
    std::string dokument = "vorher";
    EXPECT_EQ(dienst.getSelectList("", dokument), 610001032);
    EXPECT_EQ(dokument, "vorher");
    // The expected text is taken from a fresh exception object, so the test does not depend on the
    // library's wording.
    EXPECT_TRUE(host.enthaelt(4, std::string("Unerwarteter Fehler in SelectListService::getSelectList(): ") +
                                     boost::bad_any_cast().what()));
}

// Puts a null at each level: among the root containers, the sub-containers and the fields of both
// containers. The one real field lies in the sub-container, so it is found only if the walk goes
// on past the nulls and descends.
TEST(SelectListService, NullEintraegeDerListenUebersprungen) {
    test::HostAttrappe host;
    const auto* zahlweg = boost::any_cast<const tr::IMetaFeld*>(
        test::auswahlFormular().getWertParams("MetaFeld", {boost::any(std::string("Zahlweg"))}));
    // A null pointer would be skipped like the planted ones, and the test would then fail further
    // down for a misleading reason.
    ASSERT_NE(zahlweg, nullptr);
    Eigenschaften<tr::IMetaContainer> unter;
    unter.werte["FelderListe"] = std::vector<const tr::IMetaFeld*>{nullptr, zahlweg};
    Eigenschaften<tr::IMetaContainer> wurzel;
    wurzel.werte["FelderListe"] = std::vector<const tr::IMetaFeld*>{nullptr};
    wurzel.werte["ContainerListe"] = std::vector<const tr::IMetaContainer*>{nullptr, &unter};
    MetaAttrappe meta;
    meta.werte["ContainerListe"] = std::vector<const tr::IMetaContainer*>{&wurzel, nullptr};
    const test::TestFront front(&meta);
    SelectListService dienst(front, nullptr);
    std::string dokument;
    ASSERT_EQ(dienst.getSelectList("", dokument), 0);
    EXPECT_NE(dokument.find("<Feldkennung>Zahlweg</Feldkennung>"), std::string::npos);

    // Without unique field names the path names identify the fields.
    MetaAttrappe nurPfad;
    // The first form leaves this property out, which counts as true and lists the field by its
    // name. The sub-container now serves as a root, so both runs see the same field.
    nurPfad.werte["Feldnamen_Eindeutig"] = false;
    nurPfad.werte["ContainerListe"] = std::vector<const tr::IMetaContainer*>{&unter};
    const test::TestFront pfadFront(&nurPfad);
    SelectListService pfadDienst(pfadFront, nullptr);
    std::string pfadDokument;
    ASSERT_EQ(pfadDienst.getSelectList("", pfadDokument), 0);
    EXPECT_NE(pfadDokument.find("<Feldkennung>/Anmeldungssteuern/DatenLieferant/Zahlweg</Feldkennung>"),
              std::string::npos);
}

}  // namespace
}  // namespace quba::qim2

namespace quba::qim2 {
namespace {

// The 2016 form has no open enumeration: all fields and one ordinary field answer "no lists"
// and leave the text as it is; an unknown field is reported as such.
TEST(SelectListService, DasFormularDerBibliothek) {
    test::HostAttrappe host;
    SelectListService dienst(getValidator(), nullptr);
    // The three calls share one host, so both log lines can be looked for after the loop. The
    // common code has different causes: no open enumeration in the form, a field of another type,
    // and a field that is not found.
    for (const char* feld : {"", "Kz81", "Kz999"}) {
        std::string dokument = "vorher";
        EXPECT_EQ(dienst.getSelectList(feld, dokument), 610001008) << feld;
        EXPECT_EQ(dokument, "vorher") << feld;
    }
    EXPECT_TRUE(host.enthaelt(1, "Keine Informationen zu Feld Kz999 gefunden."));
    EXPECT_TRUE(host.enthaelt(2, KEINE_LISTEN));
}

}  // namespace
}  // namespace quba::qim2
