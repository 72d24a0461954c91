// A small form for the S-XML reader and writer tests and the reader's fuzz entry: a root "A"
// with one field, a transient field and a context "K" of up to three instances holding a field of
// two lines and an attribute field; its schema node list; and a helper that reads a text into a
// fresh result.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules_base/DatenImpl.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_meta/MetaDatenartVZApp.h"
#include "rules_meta/MetaTabellen.h"
#include "rules_meta/SXMLReader.h"
#include "rules_meta/XmlSchemaKnoten.h"
#include "testing/KXMLTestHilfen.h"

namespace tarvelrules_33_0::sxmltest {

inline const FormatVorgabeString TEXT = {-1, 20, 1, 20, "", "", false, false};

inline const MetaFeldDefinition FELDER[] = {
    {0,  0,  nullptr, 0,     nullptr, "F1",  "/A/F1", 1,  false, 1,  &TEXT,
     "", "", "",      false, "0",     false, false,   "", "",    "", ""},
    {1,  0,  nullptr, 0,     nullptr, "F2",  "/A/K/F2", 2,  false, 1,  &TEXT,
     "", "", "",      false, "0",     false, false,     "", "",    "", ""},
    {2,  0,  nullptr, 0,     nullptr, "Attr", "/A/K/a", 1,  false, 1,  &TEXT,
     "", "", "",      false, "0",     false,  false,    "", "",    "", ""},
    {3, 0, nullptr, 0, nullptr, "T", "/A/T", 1, false, 1, &TEXT, "", "", "", false, "0", false, true, "", "", "", ""},
    {4,  0,  nullptr, 0,     nullptr, "Ohne", "/A/Ohne", 1,  false, 1,  &TEXT,
     "", "", "",      false, "0",     false,  false,     "", "",    "", ""},
    {5,  0,  nullptr, 0,     nullptr, "F2b", "/A/F2", 1,  false, 1,  &TEXT,
     "", "", "",      false, "0",     false, false,   "", "",    "", ""},
    {0,       0,       nullptr, 0,     nullptr, nullptr, nullptr, 0,       false,   9,       nullptr,
     nullptr, nullptr, nullptr, false, nullptr, false,   false,   nullptr, nullptr, nullptr, nullptr},
};
inline const MetaFeldDefinition* const FELD_TABELLEN[] = {FELDER, nullptr};
inline const MetaContainerDefinition CONTAINER[] = {
    {"/A", 1, "", -1, "", false},
    {"/A/K", 3, "", -1, "", false},
    {nullptr, -1, nullptr, -1, nullptr, false},
};

inline MetaDatenartKopf kopf(bool eindeutig) {
    return {"33.0.2", '.', false, false, nullptr, nullptr, "Test",    "Test", 2016,  2016,  "",   "quba",
            "1",      "",  true,  -1,    "gen",   "host",  eindeutig, false,  false, false, false};
}

// The form's meta data, built once per process; unique field names on request.
inline const MetaDatenartVZApp& meta(bool eindeutig = false) {
    static const MetaDatenartVZApp* const normal =
        new MetaDatenartVZApp(kopf(false), FELD_TABELLEN, nullptr, CONTAINER);
    static const MetaDatenartVZApp* const mitEindeutigen =
        new MetaDatenartVZApp(kopf(true), FELD_TABELLEN, nullptr, CONTAINER);
    return eindeutig ? *mitEindeutigen : *normal;
}

inline const std::vector<XmlSchemaKnoten>& knoten() {
    static const std::vector<XmlSchemaKnoten> liste = {
        {0, "/{}:A", 'V', "A", "", "", false, 1},
        {1, "/{}:A/{}:@version", 'X', "", "", "", false, 1},
        {2, "/{}:A/{}:F1", 'F', "", "", "/A/F1", false, 1},
        {3, "/{}:A/{}:K", 'K', "", "/A/K", "", false, 1},
        {4, "/{}:A/{}:K/{}:@a", 'F', "", "", "/A/K/a", false, 1},
        {5, "/{}:A/{}:K/{}:F2", 'F', "", "", "/A/K/F2", false, 1},
        {6, "/{}:A/{}:T", 'F', "", "", "/A/T", false, 1},
        {7, "/{}:A/{}:F2", 'F', "", "", "/A/F2", false, 1},
        // A second context at the depth of K, for index conflicts.
        {8, "/{}:A/{}:K/{}:L", 'K', "", "/A/K", "", false, 1},
        {9, "/{}:A/{}:K/{}:L/{}:G", 'F', "", "", "/A/K/G", false, 1},
    };
    return liste;
}

// Everything one S-XML read produced.
struct SGelesen : test::Gelesen {
    using test::Gelesen::Gelesen;

    void liesS(const std::string& xml, bool eindeutig = false) {
        XMLReaderErgebnis e = ergebnis();
        SXMLReader(meta(eindeutig), knoten()).read(xml, e, &logger, &fehler);
    }
};

}  // namespace tarvelrules_33_0::sxmltest
