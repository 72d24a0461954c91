/*
 * Pins the XML text helpers and the exception texts with fixed inputs and literal expected
 * results.
 */
#include "rules_meta/XmlText.h"

#include <gtest/gtest.h>

#include "rules_meta/XMLException.h"

namespace tarvelrules_33_0 {
namespace {

TEST(XmlText, HasEncodingDeclaration) {
    struct Case {
        const char* text;
        bool erwartet;
    };
    // The false cases cover a leading blank, the word encoding outside the declaration, and a
    // declaration that lacks its closing mark.
    const Case faelle[] = {
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a/>", true},
        {"<?xml version=\"1.0\"?><a/>", false},
        {" <?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", false},
        {"<a encoding=\"x\"/>", false},
        {"<?xml version=\"1.0\"?><a encoding=\"x\"/>", false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"", false},
        {"", false},
    };
    for (const Case& c : faelle) {
        EXPECT_EQ(hasEncodingDeclaration(c.text), c.erwartet) << c.text;
    }
}

TEST(XmlText, EscapeXml) {
    EXPECT_EQ(escapeXml("a&b\"c'd<e>f&amp;"), "a&amp;b&quot;c&apos;d&lt;e&gt;f&amp;amp;");
    // Octal 374 is byte 0xFC, negative where char is signed; it must pass through unchanged and
    // not be taken for a control byte.
    EXPECT_EQ(escapeXml("f\374r nichts"), "f\374r nichts");
    EXPECT_EQ(escapeXml(""), "");
    // The explicit length of 11 keeps the zero byte and the f behind it; built from the literal
    // alone, the string would end before them.
    EXPECT_EQ(escapeXml(std::string("a\tb\nc\rd\001e\0f", 11)), "a&#9;b&#10;c&#13;d?e?f");
}

TEST(XmlText, ExceptionToStringIsTheMessageOnly) {
    XMLException e("Anwendung", "2016", "Pemox", "Fehler beim Parsen des K-XMLs: x");
    EXPECT_EQ(e.toString(), "Fehler beim Parsen des K-XMLs: x");
    XMLException kopie(e);
    EXPECT_EQ(kopie.getDatenart(), "Pemox");
    EXPECT_EQ(kopie.getZeitraum(), "2016");
    EXPECT_EQ(kopie.getAnwendung(), "Anwendung");
    const TarvelRulesException& basis = kopie;
    EXPECT_STREQ(basis.what(), "Fehler beim Parsen des K-XMLs: x");
}

}  // namespace
}  // namespace tarvelrules_33_0
