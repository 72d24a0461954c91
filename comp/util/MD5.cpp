// MD5 through libmd (MD5.h). MD5Pad pads as MD5Final does but leaves the context usable, so
// final() keeps the padded state and its count.
#include "util/MD5.h"

#include <cstring>

namespace quba::digest {

MD5::MD5() { MD5Init(&context_); }

void MD5::update(const void* data, std::size_t offset, std::size_t length) {
    if (length == 0) return;
    MD5Update(&context_, static_cast<const std::uint8_t*>(data) + offset, length);
}

MD5::Digest MD5::final() {
    MD5Pad(&context_);
    for (std::size_t word = 0; word < 4; ++word) {
        for (std::size_t byte = 0; byte < 4; ++byte) {
            digest_[word * 4 + byte] = static_cast<std::uint8_t>(context_.state[word] >> (8 * byte));
        }
    }
    return digest_;
}

MD5::Digest MD5::digest(const void* data, std::size_t offset, std::size_t length) {
    update(data, offset, length);
    return final();
}

int MD5::compare(const MD5& other) const {
    const int order = std::memcmp(digest_.data(), other.digest_.data(), digest_.size());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool operator==(const MD5& a, const MD5& b) { return a.compare(b) == 0; }

std::strong_ordering operator<=>(const MD5& a, const MD5& b) { return a.compare(b) <=> 0; }

}  // namespace quba::digest
