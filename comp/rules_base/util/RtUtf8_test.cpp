#include "rules_base/RtUtf8.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvelrules_33_0 {
namespace {

const std::string strasse = "Stra\303\237e";  // "Strasse" with sharp s, UTF-8

TEST(RtUtf8Test, DecodeValidAndInvalidSequences) {
    struct Case {
        std::string text;
        uint16_t expected;
        std::size_t positionAfter;
    };
    const Case cases[] = {
        {"A", 'A', 1},
        {"\303\237", 0xDF, 2},
        {"\342\202\254", 0x20AC, 3},              // euro sign
        {"\200", UTF8_UNGUELTIG, 0},              // stray continuation byte
        {"\377", UTF8_UNGUELTIG, 0},              // never valid
        {"\360\237\230\200", UTF8_UNGUELTIG, 0},  // four-byte sequence
        {"\303", UTF8_UNGUELTIG, 0},              // truncated
        {"\342\202", UTF8_UNGUELTIG, 0},          // truncated
        {"\303A", UTF8_UNGUELTIG, 0},             // bad continuation
    };
    for (const Case& c : cases) {
        std::size_t position = 0;
        EXPECT_EQ(utf8Decode(position, c.text), c.expected);
        EXPECT_EQ(position, c.positionAfter);
    }
    std::size_t position = 1;
    EXPECT_EQ(utf8Decode(position, "A"), UTF8_UNGUELTIG);
    EXPECT_EQ(position, UTF8_KEINE_POSITION);
}

TEST(RtUtf8Test, Length) {
    EXPECT_EQ(utf8Length(strasse), 6u);
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length("ab\377cd"), 5u);
    EXPECT_EQ(utf8Length("\303\237\303"), 3u);
}

TEST(RtUtf8Test, SubstringCountsCodePoints) {
    EXPECT_EQ(utf8Substring(strasse, 3, 2), "a\303\237");
    EXPECT_EQ(utf8Substring(strasse, 4), "\303\237e");
    EXPECT_EQ(utf8Substring(strasse, 0, 100), strasse);
    EXPECT_EQ(utf8Substring(strasse, 1, std::numeric_limits<std::size_t>::max()), "tra\303\237e");
    EXPECT_EQ(utf8Substring(strasse, 6), "");
    EXPECT_EQ(utf8Substring(strasse, 99, 1), "");
    EXPECT_EQ(utf8Substring("abc", 1, 1), "b");
}

TEST(RtUtf8Test, SubstringOfInvalidTextCutsBytesAndEnds) {
    // With an invalid byte the text counts in bytes (as utf8Length does); no byte is replaced.
    const std::string text = "a\377\303\237b";
    EXPECT_EQ(utf8Substring(text, 0), text);
    EXPECT_EQ(utf8Substring(text, 1, 2), "\377\303");
    EXPECT_EQ(utf8Substring(text, 4, std::numeric_limits<std::size_t>::max()), "b");
    EXPECT_EQ(utf8Substring("\200", 0, 5), "\200");
}

TEST(RtUtf8Test, AppendRoundTrips) {
    for (uint16_t cp : {uint16_t{0x41}, uint16_t{0x7F}, uint16_t{0x80}, uint16_t{0x7FF}, uint16_t{0x800},
                        uint16_t{0x20AC}, uint16_t{0xFFFE}}) {
        std::string bytes;
        utf8Append(bytes, cp);
        std::size_t position = 0;
        EXPECT_EQ(utf8Decode(position, bytes), cp);
        EXPECT_EQ(position, bytes.size());
    }
    std::ostringstream out;
    utf8Append(out, 0xDF);
    EXPECT_EQ(out.str(), "\303\237");
}

}  // namespace
}  // namespace tarvelrules_33_0
