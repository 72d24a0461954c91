/*
 * Converts texts between UTF-16 and ISO-8859-15 in both directions and compares single bytes and
 * units, with a transcoder and with the question mark fallback that an empty handle selects. The
 * parser's platform must be initialised before these tests run, since no transcoder can be made
 * without it.
 */
#include "util/xml/XmlTranscoder.h"

#include <string>

#include <gtest/gtest.h>

namespace quba::util::xml {
namespace {

TEST(XmlTranscoder, UnknownEncodingGivesNoTranscoder) {
    EXPECT_EQ(makeTranscoder("NO-SUCH-ENCODING-42"), nullptr);
    EXPECT_FALSE(makeTranscoderHandle("NO-SUCH-ENCODING-42"));
    EXPECT_EQ(makeTranscoder(nullptr), nullptr);
}

TEST(XmlTranscoder, ToStringGivesLatin9Bytes) {
    const TranscoderHandle latin9 = makeTranscoderHandle("ISO-8859-15");
    ASSERT_TRUE(latin9);
    const XMLCh euroAndUmlaut[] = {u'E', 0x20AC, 0x00FC, 0x0160, 0};
    // The octal bytes are 164 for the euro sign, 252 for the u umlaut and 166 for U+0160; 164 and
    // 166 are places where ISO-8859-15 differs from ISO-8859-1.
    EXPECT_EQ(transcodeToString(euroAndUmlaut, latin9), "E\244\374\246");
    EXPECT_EQ(transcodeToString(nullptr, latin9), "");
    const XMLCh empty[] = {0};
    EXPECT_EQ(transcodeToString(empty, latin9), "");
}

TEST(XmlTranscoder, UnrepresentableCharacterTurnsAllNonAsciiIntoQuestionMarks) {
    const TranscoderHandle latin9 = makeTranscoderHandle("ISO-8859-15");
    const XMLCh dashAndUmlaut[] = {u'a', 0x2013, 0x00FC, u'b', 0};
    EXPECT_EQ(transcodeToString(dashAndUmlaut, latin9), "a??b");
    EXPECT_EQ(transcodeToString(dashAndUmlaut, TranscoderHandle()), "a??b");
}

TEST(XmlTranscoder, FromStringRoundTripsEveryByte) {
    const TranscoderHandle latin9 = makeTranscoderHandle("ISO-8859-15");
    std::string all;
    // Byte 0 is left out because the way back reads the wide text only up to its first zero unit.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const WideTextHandle wide = transcodeFromString(all.data(), all.size(), latin9);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide.get()[0xA3], 0x20AC);  // byte 164 sits at index 163
    EXPECT_EQ(wide.get()[255], 0);
    EXPECT_EQ(transcodeToString(wide.get(), latin9), all);
}

TEST(XmlTranscoder, FromStringOfZeroTerminatedAndEmptyTexts) {
    const TranscoderHandle latin9 = makeTranscoderHandle("ISO-8859-15");
    const WideTextHandle abc = transcodeFromString("abc", latin9);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(abc.get())), u"abc");
    EXPECT_EQ(transcodeFromString(nullptr, latin9).get()[0], 0);
    // Without a transcoder, byte 164 is not below 128 and becomes a question mark.
    EXPECT_EQ(transcodeFromString("\244x", TranscoderHandle()).get()[0], u'?');
}

}  // namespace
}  // namespace quba::util::xml
