/*
 * Tests the byte-level text helpers with tables of inputs and expected results, each test standing
 * on its own. Percent-encoding is checked in both directions and then over all 256 byte values,
 * where decoding must undo encoding. The remaining tests cover the allowed codes and the search
 * for the first refused byte, byte-order marks down to truncated ones, and the letter and digit
 * filters. Bytes above 0x7F are written as octal or hexadecimal escapes.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "util/StringUtil.h"

namespace quba::util {
namespace {

TEST(CharacterSet, PercentEncoding) {
    EXPECT_EQ(percentEncode("a b/c"), "a%20b%2Fc");
    EXPECT_EQ(percentEncode("\344"), "%E4");
    // 0x7F stays raw between two encoded control characters, because only codes below 0x20 count
    // as such.
    EXPECT_EQ(percentEncode(std::string("\n\x7F\x01", 3)), "%0A\x7F%01");
    EXPECT_EQ(percentEncode("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25");
    EXPECT_EQ(percentEncode("AZaz09-_.~!"), "AZaz09-_.~!");
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case decoded[] = {
        {"a%20b%2fc", "a b/c"},
        {"x%4", std::string("x\x04", 2)},
        {"%E4%e4", "\344\344"},
        {"a+b", "a+b"},
        // A '%' without a hexadecimal digit after it stays, and the next byte is read as usual.
        {"a%zz", "a%zz"},
        {"%", "%"},
        {"50%", "50%"},
        {"%%41", "%A"},
        {"%-1", "%-1"},
        // One digit, then a non-digit: the value of the one digit, both characters consumed.
        {"%4z!", std::string("\x04!", 2)},
    };
    for (const Case& c : decoded) EXPECT_EQ(percentDecode(c.text), c.expected) << c.text;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        ASSERT_EQ(percentDecode(percentEncode(one)), one) << b;
    }
}

TEST(CharacterSet, AllowedCharacters) {
    int allowed = 0;
    for (std::uint32_t code = 0; code < 256; ++code) allowed += isAllowedChar(code);
    // 95 codes from 0x20 to 0x7E plus 95 from 0xA1 to 0xFF, less the four exceptions, make 186.
    EXPECT_EQ(allowed, 186);
    for (std::uint32_t yes : {0x41u, 0xE4u, 0xA4u, 0x20u, 0x7Eu, 0xA1u, 0xFFu, 0xBCu})
        EXPECT_TRUE(isAllowedChar(yes)) << yes;
    for (std::uint32_t no : {0x00u, 0x09u, 0x7Fu, 0xA0u, 0xA9u, 0xADu, 0xB6u, 0xB7u, 0x100u, 0x20ACu})
        EXPECT_FALSE(isAllowedChar(no)) << no;
    EXPECT_EQ(findFirstNotAllowed("ab\t", false), 2u);
    EXPECT_EQ(findFirstNotAllowed("ab\t", true), std::string::npos);
    EXPECT_EQ(findFirstNotAllowed("a\r\nb\x7F", true), 4u);
    // The length 3 keeps the embedded zero byte, which is refused even when controls are allowed.
    EXPECT_EQ(findFirstNotAllowed(std::string("a\0b", 3), true), 1u);
    EXPECT_EQ(findFirstNotAllowed("", false), std::string::npos);
}

TEST(CharacterSet, ByteOrderMarks) {
    for (const char* mark : {"\xEF\xBB\xBF<a/>", "\xFE\xFF", "\xFF\xFE<", "\xF7\x64\x4C", "+/v8", "+/v9-", "+/v+",
                             "+/v/", "\xDD\x73\x66\x73x"}) {
        EXPECT_TRUE(hasByteOrderMark(mark)) << mark;
    }
    for (const char* none : {"", "<a/>", "\xEF\xBB", "+/v", "+/v7", "\xFE"}) {
        EXPECT_FALSE(hasByteOrderMark(none)) << none;
    }
    EXPECT_FALSE(hasByteOrderMark(nullptr));
    // Texts shorter than a mark, in buffers of exactly their size: nothing past the
    // terminator is read (the sanitizer run would report it).
    for (const std::string text : {"+", "+/", "\xDD\x73", "\xEF"}) {
        const auto buffer = std::make_unique<char[]>(text.size() + 1);
        text.copy(buffer.get(), text.size());
        buffer[text.size()] = '\0';
        EXPECT_FALSE(hasByteOrderMark(buffer.get())) << text;
    }
}

TEST(CharacterSet, LettersAndDigits) {
    EXPECT_EQ(lettersAndDigitsOnly("Stra\337e 12-b \344"), "Strae12b");
    // The last byte, octal 351, is an accented letter but no umlaut, so the wider filter drops it
    // as well.
    EXPECT_EQ(lettersDigitsUmlautsOnly("Stra\337e 12-b \344\326\334\374\366\304\351"),
              "Stra\337e12b\344\326\334\374\366\304");
    EXPECT_TRUE(isAsciiLetter('a'));
    EXPECT_TRUE(isAsciiLetter('Z'));
    EXPECT_FALSE(isAsciiLetter('1'));
    EXPECT_FALSE(isAsciiLetter(0xE4));
    // 0x141 would become 'A' if cut to one byte, so this shows that the full code is compared.
    EXPECT_FALSE(isAsciiLetter('A' + 0x100));
    EXPECT_TRUE(isAsciiLetterOrDigit('7'));
    EXPECT_FALSE(isAsciiLetterOrDigit('-'));
    // Holds while the global locale is the classic "C" one, which a program starts with.
    EXPECT_EQ(localeDecimalPoint(), ".");
}

}  // namespace
}  // namespace quba::util
