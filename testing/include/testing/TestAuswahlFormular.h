// Tables of a small test form with two open enumeration fields, in the layout of the generated
// form code. Used only by the tests.
//
// Constant data; auswahlFormular builds the meta data once per process.
#pragma once

#include <map>
#include <string>

#include "rules_checks/FormatVorgaben.h"
#include "rules_meta/MetaDatenartVZApp.h"
#include "rules_meta/MetaTabellen.h"

namespace quba::qim2::test {

namespace tr = tarvelrules_33_0;

// The values are positional, so their order must follow the members of MetaDatenartKopf; swapping
// two neighbours of the same type would still compile.
inline const tr::MetaDatenartKopf AUSWAHL_KOPF = {
    "33.0.2", '.', false, false, nullptr,     nullptr,    "Pemox", "Pemox", 2016,  2016,  "",   "quba",
    "3.1",    "",  true,  -1,    "generator", "testhost", true,    false,   false, false, false};

// No length is stored beside the values, so the closing nullptr marks the end. "A&B" brings in a
// character that XML has to escape.
inline const char* const ZAHLWEG_WERTE[] = {"Bar", "A&B", nullptr};
// An enumeration without listed values still needs the end mark: its first entry is already
// nullptr.
inline const char* const KEINE_WERTE[] = {nullptr};
inline const tr::FormatVorgabeOffeneEnumeration ZAHLWEG = {20, ZAHLWEG_WERTE};
inline const tr::FormatVorgabeOffeneEnumeration ART = {20, KEINE_WERTE};
inline const tr::FormatVorgabeString TEXT = {-1, 45, 1, 45, "", "", false, false};

// The first number counts the rows from 0. The number before the format pointer goes with the
// format's type, 1 for TEXT and 8 for both enumerations, so change the two together. The end row
// starts with 0 again, like the first field; its null name and path set it apart.
inline const tr::MetaFeldDefinition AUSWAHL_FELDER[] = {
    {0,     0,     nullptr, 0,     nullptr, "Name_0", "/Anmeldungssteuern/DatenLieferant/Name",
     1,     false, 1,       &TEXT, "",      "",       "",
     false, "0",   false,   false, "",      "",       "",
     ""},
    {1,     0,     nullptr, 0,        nullptr, "Zahlweg", "/Anmeldungssteuern/DatenLieferant/Zahlweg",
     1,     false, 8,       &ZAHLWEG, "",      "",        "",
     false, "0",   false,   false,    "",      "",        "",
     ""},
    {2,     0,     nullptr, 0,     nullptr, "Art", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Art",
     1,     false, 8,       &ART,  "",      "",    "",
     false, "0",   false,   false, "",      "",    "",
     ""},
    {0,       0,       nullptr, 0,     nullptr, nullptr, nullptr, 0,       false,   9,       nullptr,
     nullptr, nullptr, nullptr, false, nullptr, false,   false,   nullptr, nullptr, nullptr, nullptr},
};
// Two levels of end marks: nullptr closes this list, the null row closes the table inside it.
inline const tr::MetaFeldDefinition* const AUSWAHL_FELD_TABELLEN[] = {AUSWAHL_FELDER, nullptr};
// The form has no rules, so the table holds just its end row.
inline const tr::MetaRegelDefinition AUSWAHL_REGELN[] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
inline const tr::MetaRegelDefinition* const AUSWAHL_REGEL_TABELLEN[] = {AUSWAHL_REGELN, nullptr};
// Parents stand before their children, and the parent path of each field above has a row here.
inline const tr::MetaContainerDefinition AUSWAHL_CONTAINER[] = {
    {"/Anmeldungssteuern", 1, "", -1, "", false},
    {"/Anmeldungssteuern/DatenLieferant", 1, "", -1, "", false},
    {"/Anmeldungssteuern/Steuerfall", 1, "", -1, "", false},
    {"/Anmeldungssteuern/Steuerfall/Pemoxbogen", 1, "", -1, "", false},
    {nullptr, -1, nullptr, -1, nullptr, false},
};

// Built on the first call; later calls return the same object, and C++ makes concurrent first
// calls wait for its construction. The reference stays valid until static objects are destroyed at
// program exit.
inline const tr::MetaDatenartVZApp& auswahlFormular() {
    static const tr::MetaDatenartVZApp app(AUSWAHL_KOPF, AUSWAHL_FELD_TABELLEN, AUSWAHL_REGEL_TABELLEN,
                                           AUSWAHL_CONTAINER);
    return app;
}

}  // namespace quba::qim2::test
