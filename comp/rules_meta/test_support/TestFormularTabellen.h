// Tables of a small test form in the layout of the generated form code: a header, one field
// table, two rule tables and the container table, with a selection of the advance return's
// fields (sender fields, period, tax number, Kennzahlen). Used only by the tests.
//
// Constant data; buildTestFormular builds the meta data once per process (function-local static)
// and completes it like the form's meta object does.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "rules_checks/FormatVorgaben.h"
#include "rules_meta/MetaDatenartVZApp.h"
#include "rules_meta/MetaLokalePflichtInfo.h"
#include "rules_meta/MetaTabellen.h"
#include "testing/FehlerText.h"

namespace tarvelrules_33_0::testformular {

// The values are positional and must keep the order of the header's members. The second one is the
// decimal separator, here '.'.
inline const MetaDatenartKopf KOPF = {"33.0.2",
                                      '.',
                                      false,
                                      false,
                                      nullptr,
                                      nullptr,
                                      "Pemox",
                                      "Pemox",
                                      2016,
                                      2016,
                                      "",
                                      "quba",
                                      "3.1",
                                      "",
                                      true,
                                      -1,
                                      "generator version 33.0.2",
                                      "testhost",
                                      false,
                                      false,
                                      false,
                                      false,
                                      false};

// The field records pass this list together with its length 1, once for the printed forms and once
// for the mandatory list. Records without such a list pass 0 and nullptr.
inline const int32_t JEDE[] = {0};

inline const FormatVorgabeDatum D1 = {"yyyyMMdd", true, 0};
inline const FormatVorgabeString S45 = {-1, 45, 1, 45, "", "", false, false};
inline const FormatVorgabeString S30 = {-1, 30, 1, 30, "", "", false, false};
inline const FormatVorgabeString S12 = {-1, 12, 1, 12, "", "", false, false};
// The doubled backslash is C++ escaping, so the stored pattern is \d+, one or more digits: "12"
// fits it, "12a" as a whole does not.
inline const FormatVorgabeString S9P1 = {-1,    9,    1, 9, "\\d+", "Das Feld '$Feld$' darf nur Ziffern enthalten.",
                                         false, false};
// The pattern wants five digits first and then takes any further characters, so "12345 Text" fits
// and "1234" does not.
inline const FormatVorgabeString S95P3 = {
    5, 95, 5, 95, "[0-9]{5}.*", "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.", false, false};
// This list and E1_TEXTE belong together by position: "41" is the third value and "I.
// Kalendervierteljahr" the third text. An entry added to one needs its partner at the same place
// in the other, before the closing nullptr.
inline const char* const E1_WERTE[] = {"01", "02", "41", nullptr};
inline const char* const E1_TEXTE[] = {"Januar", "Februar", "I. Kalendervierteljahr", nullptr};
// The octal escape \374 is the single byte 0xFC, the u umlaut in ISO-8859-1. It keeps the text
// independent of the encoding of the source file, but the text is not valid UTF-8.
inline const FormatVorgabeEnumeration E1 = {"Die Eingabe im Feld '$Feld$' ist ung\374ltig.", E1_WERTE, E1_TEXTE,
                                            nullptr, nullptr};
inline const char* const E2_WERTE[] = {"1", "22", nullptr};
// An enumeration with values but no display texts: nullptr stands where E1 passes its text list.
inline const FormatVorgabeEnumeration E2 = {"Ungueltig", E2_WERTE, nullptr, nullptr, nullptr};
inline const FormatVorgabeVordefiniert V1 = {13, 13, "Steuernummer"};
inline const FormatVorgabeJa J1 = {"1"};
inline const FormatVorgabeZahl Z1 = {true, true, false, 13, 0, 0, -1, 1, 14, 14, 1, "", ""};

// Field records: number, printed-form list, mandatory list, unique name, path, max line,
// mandatory flag, format, marks, flags, Kennzahl and subject-area lists, labels.
inline const MetaFeldDefinition FELDER[] = {
    {0,
     1,
     JEDE,
     1,
     JEDE,
     "Erstellungsdatum",
     "/Anmeldungssteuern/Erstellungsdatum",
     1,
     true,
     2,
     &D1,
     "",
     "",
     "E",
     false,
     "0",
     false,
     false,
     "",
     "",
     "",
     ""},
    {1,     1,    JEDE,  1,     JEDE, "Name_0", "/Anmeldungssteuern/DatenLieferant/Name",
     1,     true, 1,     &S45,  "",   "",       "E",
     false, "0",  false, false, "",   "",       "",
     ""},
    {2,     1,    JEDE,  1,     JEDE, "Strasse", "/Anmeldungssteuern/DatenLieferant/Strasse",
     1,     true, 1,     &S30,  "",   "",        "E",
     false, "0",  false, false, "",   "",        "",
     ""},
    {3,     1,    JEDE,  1,     JEDE, "PLZ_0", "/Anmeldungssteuern/DatenLieferant/PLZ",
     1,     true, 1,     &S12,  "",   "",      "E",
     false, "0",  false, false, "",   "",      "",
     ""},
    {4,     1,    JEDE,  1,     JEDE, "Ort_0", "/Anmeldungssteuern/DatenLieferant/Ort",
     1,     true, 1,     &S30,  "",   "",      "E",
     false, "0",  false, false, "",   "",      "",
     ""},
    {5,
     0,
     nullptr,
     0,
     nullptr,
     "Hausnummer_0",
     "/Anmeldungssteuern/Steuerfall/Berater/Hausnummer",
     1,
     false,
     1,
     &S9P1,
     "",
     "",
     "",
     false,
     "0",
     false,
     false,
     "",
     "",
     "Hausnummer",
     "Hausnummer"},
    {6,         0,     nullptr, 0,     nullptr, "Zeitraum", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Zeitraum",
     1,         false, 7,       &E1,   "",      "",         "",
     false,     "0",   false,   false, "",      "",         "Zeitraum",
     "Zeitraum"},
    {7,
     0,
     nullptr,
     0,
     nullptr,
     "Steuernummer_2",
     "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Steuernummer",
     1,
     false,
     6,
     &V1,
     "",
     "",
     "",
     false,
     "0",
     false,
     false,
     "",
     "",
     "Steuernummer",
     "Steuernummer"},
    {8,     0,     nullptr, 0,      nullptr, "Kz09_2", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz09",
     1,     false, 1,       &S95P3, "",      "",       "E",
     false, "0",   false,   false,  "1,1,9", "1,1,11", "",
     ""},
    {9,
     0,
     nullptr,
     0,
     nullptr,
     "Kz10_1",
     "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz10",
     1,
     false,
     4,
     &J1,
     "",
     "",
     "S",
     false,
     "14",
     false,
     false,
     "1,1,10",
     "1,1,11",
     "Berichtigte Anmeldung",
     "Berichtigte Anmeldung"},
    {10,
     0,
     nullptr,
     0,
     nullptr,
     "Kz81",
     "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81",
     1,
     false,
     0,
     &Z1,
     "",
     "",
     "",
     false,
     "26",
     false,
     false,
     "1,1,81;2,1,82;3,1",
     "1,1,11",
     "zum Steuersatz von 19 Prozent",
     ""},
    {11,    0,     nullptr, 0,     nullptr, "Art", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Art",
     1,     false, 7,       &E2,   "",      "",    "",
     false, "0",   false,   false, "",      "",    "",
     ""},
    {0,       0,       nullptr, 0,     nullptr, nullptr, nullptr, 0,       false,   9,       nullptr,
     nullptr, nullptr, nullptr, false, nullptr, false,   false,   nullptr, nullptr, nullptr, nullptr},
};
// No lengths are passed on, so both levels need an end mark: FELDER closes with a record whose
// name and path are null, this list with a null pointer.
inline const MetaFeldDefinition* const FELD_TABELLEN[] = {FELDER, nullptr};

// The group entry that the second reference in REF_FELDER points to. It names the same field
// number, 9, but its index text has five parts with an x in the fourth place, where the plain
// reference has four numbers.
inline const MetaRegelRefFeldDefinition REF_GRUPPE = {9, "1,1,1,x,1", -2, "", nullptr};
// The first value is a number from FELDER: 10 is Kz81 and 9 is Kz10_1. The index text has one part
// per step of the field's path, so /Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81 takes "1,1,1,1".
inline const MetaRegelRefFeldDefinition REF_FELDER[] = {
    {10, "1,1,1,1", -2, "", nullptr},
    {9, "1,1,1,1", -2, "", &REF_GRUPPE},
    {99, "1", -2, "", nullptr},  // no such field: skipped
};
// REF_FELDER has no end record, so the 3 in the rule must equal its length, and the entry for the
// absent field 99 counts too. The rule table itself ends with the record of null pointers.
inline const MetaRegelDefinition REGELN[] = {
    {"Pemox_Kz81", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Pemox_Kz81", "110085000", "Bitte pruefen.", "0", 3,
     REF_FELDER, "Kz81"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
// A table made of nothing but its end record, the form that a table without rules takes.
inline const MetaRegelDefinition LEERE_REGELN[] = {{nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
// The empty table stands first on purpose of order: an end record closes just its own table, and a
// reader that stopped there would miss Pemox_Kz81. Only the nullptr closes the list.
inline const MetaRegelDefinition* const REGEL_TABELLEN[] = {LEERE_REGELN, REGELN, nullptr};

// The second value is the highest number of instances, here 1 for each container. Each parent
// stands before its children, and every path that a field of FELDER lies in has an entry, for
// example /Anmeldungssteuern/Steuerfall/Berater for Hausnummer_0.
inline const MetaContainerDefinition CONTAINER[] = {
    {"/Anmeldungssteuern", 1, "", -1, "", false},
    {"/Anmeldungssteuern/DatenLieferant", 1, "", -1, "", false},
    {"/Anmeldungssteuern/Steuerfall", 1, "", -1, "", false},
    {"/Anmeldungssteuern/Steuerfall/Berater", 1, "", -1, "", false},
    {"/Anmeldungssteuern/Steuerfall/Pemoxbogen", 1, "", -1, "", false},
    {nullptr, -1, nullptr, -1, nullptr, false},
};

// The form's meta data, built and completed once.
inline const MetaDatenartVZApp& buildTestFormular() {
    // The lambda runs on the first call only, and C++ makes other threads wait for it. If it
    // throws, the pointer stays unset and the next call tries again. The object is never deleted,
    // so the returned reference holds even while other static objects are being destroyed at exit.
    static const MetaDatenartVZApp* const app = [] {
        auto* neu = new MetaDatenartVZApp(KOPF, FELD_TABELLEN, REGEL_TABELLEN, CONTAINER);
        std::vector<Feldreferenz> sender;
        // These are the five fields whose records carry the mandatory flag. Erstellungsdatum lies
        // directly under the root and takes two indices; the others lie one level deeper in
        // DatenLieferant and take three. A field moved to another level needs its index count
        // changed here as well.
        for (const char* r :
             {"Erstellungsdatum[1,1]", "Name_0[1,1,1]", "Ort_0[1,1,1]", "PLZ_0[1,1,1]", "Strasse[1,1,1]"}) {
            sender.push_back(parseFeldReferenz(r));
        }
        // The mandatory info refers to the meta data object itself, so this step can only follow
        // the construction. It must also come before the return, since callers get the object as
        // const. Only the third of the four lists has an entry.
        neu->setLokalePflichtInfos({}, {}, {MetaLokalePflichtInfo(*neu, sender, "Anmeldungssteuern", "0-0")}, {});
        return neu;
    }();
    return *app;
}

// The text of the exception the call throws, or "(kein Fehler)".
using testhilfe::fehlerText;

}  // namespace tarvelrules_33_0::testformular
