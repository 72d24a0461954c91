#include "rules_base/UniversalStringTranscoder.h"

#include <gtest/gtest.h>

#include <xercesc/util/XMLException.hpp>

namespace tarvelrules_33_0 {
namespace {

const std::string ZUSAETZLICH_UTF8 = "zus\303\244tzlichen";
const std::string ZUSAETZLICH_ISO = "zus\344tzlichen";

TEST(UniversalStringTranscoder, RoundTripsInBothEncodings) {
    // Euro sign: 0xA4 in ISO-8859-15, U+20AC; a plain Latin-1 reading would give U+00A4.
    UniversalStringTranscoder iso(false);
    XMLChString euro = iso.toXMLCh("\244 f\374r");
    ASSERT_EQ(euro.size(), 5u);
    EXPECT_EQ(euro[0], XMLCh(0x20AC));
    EXPECT_EQ(euro[3], XMLCh(0xFC));
    EXPECT_EQ(iso.fromXMLCh(euro.c_str()), "\244 f\374r");

    UniversalStringTranscoder utf8(true);
    XMLChString u = utf8.toXMLCh("\342\202\254 \360\237\230\200");  // euro sign, U+1F600
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(u[0], XMLCh(0x20AC));
    EXPECT_EQ(utf8.fromXMLCh(u.c_str()), "\342\202\254 \360\237\230\200");
    EXPECT_EQ(utf8.fromXMLCh(nullptr), "");
    EXPECT_EQ(utf8.fromXMLCh(u.c_str(), 0), "");
    EXPECT_EQ(iso.utf8ToXMLCh("\303\274"), XMLChString(1, XMLCh(0xFC)));
}

TEST(UniversalStringTranscoder, UmkodierenTurnsUtf8IntoIso) {
    EXPECT_EQ(UniversalStringTranscoder(true).umkodieren(ZUSAETZLICH_UTF8), ZUSAETZLICH_ISO);
    EXPECT_EQ(UniversalStringTranscoder(false).umkodieren(ZUSAETZLICH_UTF8), ZUSAETZLICH_ISO);
    EXPECT_EQ(UniversalStringTranscoder(false).umkodieren("plain"), "plain");
}

TEST(UniversalStringTranscoder, UnrepresentableAndIncompleteInputThrows) {
    UniversalStringTranscoder iso(false);
    const XMLCh snowman[] = {u'a', 0x2603, 0};
    EXPECT_THROW(iso.fromXMLCh(snowman), xercesc::XMLException);
    EXPECT_THROW(iso.umkodieren("\342\230\203"), xercesc::XMLException);

    UniversalStringTranscoder utf8(true);
    // Truncated sequences at the end: two of three bytes of the euro sign, one of two of a
    // umlaut. They must not vanish silently.
    EXPECT_THROW(utf8.toXMLCh("ab\342\202"), xercesc::XMLException);
    EXPECT_THROW(utf8.toXMLCh("\303"), xercesc::XMLException);
    EXPECT_THROW(iso.umkodieren("zus\303"), xercesc::XMLException);
    // A high surrogate without its partner.
    const XMLCh halb[] = {u'a', 0xD83D, 0};
    EXPECT_THROW(utf8.fromXMLCh(halb), xercesc::XMLException);
}

}  // namespace
}  // namespace tarvelrules_33_0
