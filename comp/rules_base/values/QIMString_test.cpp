/*
 * Checks that concatenation joins the texts and combines both marks, and that comparison looks at
 * the text alone.
 */
#include "rules_base/QIMString.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvelrules_33_0 {
namespace {

TEST(QIMStringTest, ConcatenationCombinesMarks) {
    const QIMString a("ab");
    const QIMString leer = QIMString::LEER;
    EXPECT_EQ((a + QIMString("c")).getText(), "abc");
    EXPECT_TRUE((leer + leer).isLeer());
    EXPECT_FALSE((leer + a).isLeer());
    EXPECT_TRUE((a + QIMString::UNBESTIMMT).isUnbestimmt());
    // A plain std::string has no marks, so its emptiness decides whether leer survives.
    EXPECT_TRUE((leer + std::string()).isLeer());
    EXPECT_FALSE((leer + std::string("x")).isLeer());
    EXPECT_TRUE((QIMString::UNBESTIMMT + std::string("x")).isUnbestimmt());
    EXPECT_EQ((leer + std::string("x")).getText(), "x");
}

TEST(QIMStringTest, EqualityAndOrderUseTheTextOnly) {
    // The leer marks differ here, yet the values are equal because both texts are empty.
    EXPECT_TRUE(QIMString("", true, false) == QIMString(""));
    EXPECT_TRUE(QIMString::LEER.isEmpty());
    EXPECT_FALSE(QIMString("x").isEmpty());
    // Byte-wise: the upper half of ISO-8859-15 sorts after ASCII.
    const std::set<QIMString> geordnet = {QIMString("\374ber"), QIMString("Zebra"), QIMString("abc")};
    // Iterating the set exposes operator<: 'Z' is 0x5A, 'a' is 0x61 and \374 is 0xFC.
    auto it = geordnet.begin();
    EXPECT_EQ((it++)->getText(), "Zebra");
    EXPECT_EQ((it++)->getText(), "abc");
    EXPECT_EQ(it->getText(), "\374ber");
}

}  // namespace
}  // namespace tarvelrules_33_0
