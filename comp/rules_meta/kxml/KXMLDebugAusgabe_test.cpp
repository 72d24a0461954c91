/*
 * Checks how the dump writes an identifier when names and index lists agree in length and when
 * they don't. With indices 1 and 4 for four steps, the first and last step get them and the middle
 * brackets stay empty; surplus indices follow as bare brackets.
 */
#include "kxml/KXMLDebugAusgabe.h"

#include <gtest/gtest.h>

#include "rules_base/RtExternalIdentifier.h"

namespace tarvelrules_33_0 {
namespace {

TEST(KXMLDebugAusgabe, IdentifierText) {
    struct Case {
        std::string name;
        std::vector<int32_t> indices;
        int32_t usb;
        std::string erwartet;
    };
    const Case faelle[] = {
        {"/X/Y/Z", {1, 2, 3}, -2, "/[]/X[1]/Y[2]/Z[3]"},
        {"/X/Y", {1, 2}, 5, "/[5]/X[1]/Y[2]"},
        {"/X/Y/Z/W", {1, 4}, -2, "/[]/X[1]/Y[]/Z[]/W[4]"},
        {"/X/Y/Z", {1, 2, 3, 4}, -2, "/[]/X[1]/Y[2]/Z[3]/[4]"},
        {"/X", {7}, -2, "/[]/X[7]"},
        {"/X/Y/Z", {1}, -2, "/[]/X[1]/Y[]/Z[]"},
        {"Kz09", {1, 1}, -2, "/[]/[1]/[1]"},
        {"", {}, -2, "/[]"},
    };
    for (const Case& c : faelle) {
        EXPECT_EQ(kxmlIdentifierText(RtExternalIdentifier(c.name, c.indices, c.usb)), c.erwartet) << c.name;
    }
}

}  // namespace
}  // namespace tarvelrules_33_0
