/*
 * Checks the digest class against published values and then its behaviour across several calls.
 * Two small helpers turn digests into lower-case hexadecimal text, so that results can be compared
 * with strings. The later tests feed a message in pieces, continue after final(), and compare
 * finished digests, which depend on the state each object keeps between calls.
 */
#include "util/MD5.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace quba::digest {
namespace {

std::string hex(const MD5::Digest& digest) {
    std::string text;
    // Room for two hexadecimal digits and the terminating zero.
    char byte[3];
    for (std::uint8_t b : digest) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        text += byte;
    }
    return text;
}

std::string digestOf(const std::string& message) { return hex(MD5().digest(message.data(), 0, message.size())); }

TEST(MD5, GivesTheDigestsOfRfc1321) {
    struct Case {
        const char* message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) EXPECT_EQ(digestOf(c.message), c.digest) << c.message;
}

TEST(MD5, DigestsTheGivenSlice) {
    const std::string buffer = "xyabcz";
    EXPECT_EQ(hex(MD5().digest(buffer.data(), 2, 3)), digestOf("abc"));
    MD5 pieces;
    pieces.update(buffer.data(), 2, 1);
    // An empty piece in the middle must leave the running state unchanged.
    pieces.update(buffer.data(), 3, 0);
    pieces.update(buffer.data(), 3, 2);
    EXPECT_EQ(hex(pieces.final()), digestOf("abc"));
}

TEST(MD5, FinalKeepsThePaddedStateAndCountsThePadding) {
    MD5 md5;
    md5.update("abc", 0, 3);
    EXPECT_EQ(hex(md5.final()), "900150983cd24fb0d6963f7d28e17f72");
    // final() has padded the message to a full 64-byte block, so this byte begins the second
    // block.
    md5.update("d", 0, 1);
    // The one-shot digest of the 64 padded bytes of "abc" followed by "d".
    std::string padded = "abc";
    padded += '\x80';
    // 3 + 1 + 52 = 56 bytes, which leaves eight for the bit count to fill the block.
    padded.append(52, '\0');
    padded += '\x18';  // 24 bits, little-endian
    padded.append(7, '\0');
    padded += 'd';
    ASSERT_EQ(padded.size(), 65u);
    EXPECT_EQ(digestOf(padded), "26199edc0684cec27628b74c32bdcbe5");
    EXPECT_EQ(hex(md5.final()), "26199edc0684cec27628b74c32bdcbe5");
}

TEST(MD5, ComparesDigestsAsUnsignedBytes) {
    MD5 empty, abc, unfinished;
    empty.final();
    abc.digest("abc", 0, 3);
    EXPECT_EQ(empty.compare(empty), 0);
    // d4... against 90...: unsigned, so the empty message's digest is the larger.
    EXPECT_EQ(empty.compare(abc), 1);
    EXPECT_EQ(abc.compare(empty), -1);
    EXPECT_TRUE(abc < empty);
    EXPECT_FALSE(abc == empty);
    // An object never finished shows sixteen zero bytes, not the digest of the empty message.
    EXPECT_EQ(hex(unfinished.value()), std::string(32, '0'));
}

}  // namespace
}  // namespace quba::digest
