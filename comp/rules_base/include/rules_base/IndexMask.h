// IndexMask: one bit per index position of a partial validation (position 0 is the usb). A
// set bit means rules iterate that dimension completely; a cleared bit means the relevant
// identifiers fix it. Empty outside a partial validation. A plain value; not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvelrules_33_0 {

class IndexMask {
public:
    IndexMask() = default;
    // count bits, all set.
    explicit IndexMask(std::size_t count);

    bool isEmpty() const { return count_ == 0; }
    bool isNotEmpty() const { return count_ != 0; }
    std::size_t size() const { return count_; }

    // True for an empty mask, for a position at or beyond the last bit, or when the bit is set.
    bool test(std::size_t position) const;
    // True for an empty mask or when the last bit is set.
    bool lastIsSet() const;

    // Positions outside the mask are ignored.
    void set(std::size_t position);
    void clear(std::size_t position);

    bool operator==(const IndexMask& other) const { return count_ == other.count_ && words_ == other.words_; }
    bool operator!=(const IndexMask& other) const { return !(*this == other); }

private:
    bool bit(std::size_t position) const { return (words_[position / 32] >> (position % 32)) & 1u; }

    std::vector<uint32_t> words_;
    std::size_t count_ = 0;
};

}  // namespace tarvelrules_33_0
