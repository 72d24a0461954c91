// The MD5 message digest of RFC 1321. final() pads the message, appends its bit count and
// stores the digest, but does not reset: a later update() continues from the padded state,
// and the length it counts includes the padding. One object is used by one thread at a
// time; nothing is shared between objects. No operation throws.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include <md5.h>

namespace quba::digest {

class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    // The initial chaining words, a length of 0 and an all-zero digest.
    MD5();
    virtual ~MD5() = default;

    MD5(const MD5&) = default;
    MD5& operator=(const MD5&) = default;

    // Adds the `length` bytes that start at `data + offset`.
    void update(const void* data, std::size_t offset, std::size_t length);
    // Pads, appends the bit count and returns (and keeps) the digest: the four chaining words,
    // little-endian.
    Digest final();
    // update(data, offset, length), then final().
    Digest digest(const void* data, std::size_t offset, std::size_t length);

    // The digest last stored by final().
    const Digest& value() const { return digest_; }
    // -1, 0 or 1 by the stored digests, byte by byte as unsigned values.
    int compare(const MD5& other) const;

private:
    MD5_CTX context_;
    Digest digest_{};
};

bool operator==(const MD5& a, const MD5& b);
std::strong_ordering operator<=>(const MD5& a, const MD5& b);

}  // namespace quba::digest
