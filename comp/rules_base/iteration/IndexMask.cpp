#include "rules_base/IndexMask.h"

namespace tarvelrules_33_0 {

IndexMask::IndexMask(std::size_t count) : words_((count + 31) / 32, 0xFFFFFFFFu), count_(count) {
    // Keep the unused bits of the last word clear so equality compares only real bits.
    if (count % 32 != 0) words_.back() = (1u << (count % 32)) - 1u;
}

bool IndexMask::test(std::size_t position) const { return isEmpty() || position + 1 >= count_ || bit(position); }

bool IndexMask::lastIsSet() const { return isEmpty() || bit(count_ - 1); }

void IndexMask::set(std::size_t position) {
    if (position < count_) words_[position / 32] |= 1u << (position % 32);
}

void IndexMask::clear(std::size_t position) {
    if (position < count_) words_[position / 32] &= ~(1u << (position % 32));
}

}  // namespace tarvelrules_33_0
