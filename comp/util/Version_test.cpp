/*
 * Checks how a version is read from text, compared, changed and written. The parsing table looks
 * at the stored parts, the validity and the written text together, because they can differ: a
 * fifth part is stored but not written, and a short text is padded but not valid. The other tests
 * cover ordering, the setters' narrowing to 16 bits and the built-in versions.
 */
#include "util/Version.h"

#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace quba::util {
namespace {

using Parts = std::vector<std::int16_t>;

TEST(Version, ParsesRunsOfDigits) {
    struct Case {
        const char* text;
        Parts parts;
        bool valid;
        const char* written;
    };
    const Case cases[] = {
        {"28.0.0.0", {28, 0, 0, 0}, true, "28, 0, 0, 0"},
        {"2019, 1, 27, 0", {2019, 1, 27, 0}, true, "2019, 1, 27, 0"},
        {"1.2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
        {"", {0, 0, 0, 0}, false, ""},
        {"no number", {0, 0, 0, 0}, false, ""},
        // The parse stops at a number above 32767 and keeps what it read before.
        {"1.40000.3.4", {1, 0, 0, 0}, false, "1, 0, 0, 0"},
        {"32767.1.2.3", {32767, 1, 2, 3}, true, "32767, 1, 2, 3"},
        {"-1.2.3.4", {1, 2, 3, 4}, true, "1, 2, 3, 4"},
        {"v1-2x3 4", {1, 2, 3, 4}, true, "1, 2, 3, 4"},
        {"1, 2, 3, 4, 5", {1, 2, 3, 4, 5}, true, "1, 2, 3, 4"},
    };
    for (const Case& c : cases) {
        const Version v(c.text);
        EXPECT_EQ(v.parts(), c.parts) << c.text;
        EXPECT_EQ(v.isValid(), c.valid) << c.text;
        EXPECT_EQ(v.toString(), c.written) << c.text;
    }
    // A null pointer behaves like the empty text in the table.
    EXPECT_FALSE(Version(static_cast<const char*>(nullptr)).isValid());
}

TEST(Version, ComparesTheFirstFourParts) {
    // Equal although the stored vectors differ in length, since the comparison ends after four
    // parts.
    EXPECT_EQ(Version("1, 2, 3, 4, 5"), Version("1.2.3.4"));
    EXPECT_GT(Version("29, 3, 2, 0"), Version("28.0.0.0"));
    EXPECT_LT(Version("2019, 1, 27, 0"), Version("2019, 1, 28, 0"));
    EXPECT_LE(Version("1.2.3.4"), Version("1.2.3.4"));
    EXPECT_GE(Version("1.2.3.5"), Version("1.2.3.4"));
    EXPECT_NE(Version("1.2.3.4"), Version("1.2.4.4"));
    EXPECT_EQ(Version::compare(Version("1.2.3.4"), Version("1.2.4.0")), -1);
    // "2" is padded to 2, 0, 0, 0 and is still greater, because the first part settles the order.
    EXPECT_EQ(Version::compare(Version("2"), Version("1.9.9.9")), 1);
    // Parts compare as signed 16-bit values.
    Version negative;
    // As an unsigned value, -1 would be 65535 and sort above zero.
    negative.setFirst(-1);
    EXPECT_LT(negative, Version());
}

TEST(Version, ConstructorsSettersAndFactories) {
    // Four given numbers do not make the version valid; that takes a text with at least four
    // numbers.
    const Version four(1, 2, 3, 4);
    EXPECT_FALSE(four.isValid());
    EXPECT_EQ(four.toString(), "1, 2, 3, 4");
    Version v;
    EXPECT_EQ(v.toString(), "");
    v.setFirst(65536 + 7);  // the low 16 bits
    v.setSecond(-2);
    // One above the largest 16-bit value wraps to the smallest, -32768.
    v.setThird(32768);
    v.setFourth(4);
    EXPECT_EQ(v.toString(), "7, -2, -32768, 4");
    std::ostringstream out;
    // A number above 999 shows that no thousands separator is written.
    out << Version(12000, 1, 0, 0);
    EXPECT_EQ(out.str(), "12000, 1, 0, 0");
    EXPECT_EQ(getFileVersion()->toString(), "2019, 1, 27, 0");
    EXPECT_TRUE(getProductVersion()->isValid());
    // Equality compares the parts and not the validity, which differs between these two.
    EXPECT_EQ(*getProductVersion(), Version(29, 3, 2, 0));
}

}  // namespace
}  // namespace quba::util
