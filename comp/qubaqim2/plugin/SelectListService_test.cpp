#include "plugin/SelectListService.h"

#include <gtest/gtest.h>

#include "plugin/TestAuswahlFormular.h"
#include "testing/HostAttrappe.h"

namespace quba::qim2 {
namespace {

const std::string KEINE_LISTEN = "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.";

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
  EXPECT_EQ(dienst.getSelectList("Unbekannt", leer), 610001008);
  EXPECT_EQ(leer, "");
  EXPECT_TRUE(host.enthaelt(1, "Keine Informationen zu Feld Unbekannt gefunden."));
}

TEST(SelectListService, NichtsGeschriebenTrotzVorhandenemText) {
  test::HostAttrappe host;
  const test::TestFront front(&test::auswahlFormular());
  SelectListService dienst(front, nullptr);
  std::string vorhanden = "<alt/>";
  ASSERT_EQ(dienst.getSelectList("Art", vorhanden), 0);
  EXPECT_EQ(vorhanden.rfind("<alt/><?xml", 0), 0u);
}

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
