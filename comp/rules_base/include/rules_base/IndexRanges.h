// IndexRanges: the index ranges of an identifier template, one per dimension, in order.
// Holds up to INLINE ranges without a heap allocation (templates are built and copied on every
// rule call); longer lists move to the heap. Compares like a vector: element by element, a
// prefix first. A plain value; not thread-safe.
//
// Copies and moves take the ranges in use one by one. A template is usually moved right after
// its ranges were pushed, and reading them back as one wide block would wait for the narrower
// stores to complete instead of taking their values on.
#pragma once

#include "rules_base/IndexRange.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace tarvelrules_33_0 {

class IndexRanges {
public:
    using value_type = IndexRange;
    using iterator = const IndexRange*;
    using const_iterator = const IndexRange*;
    using size_type = std::size_t;

    static constexpr std::size_t INLINE = 6;

    IndexRanges() = default;
    IndexRanges(std::initializer_list<IndexRange> ranges) {
        for (const IndexRange& r : ranges) push_back(r);
    }
    IndexRanges(std::size_t count, IndexRange range) {
        for (std::size_t i = 0; i < count; ++i) push_back(range);
    }
    IndexRanges(const IndexRanges& o) : size_(o.size_) {
        if (o.heap_ != nullptr) {
            heap_ = new IndexRange[o.size_];
            capacity_ = static_cast<uint32_t>(o.size_);
            std::copy(o.heap_, o.heap_ + o.size_, heap_);
        } else {
            kopiereInline(o);
        }
    }
    IndexRanges(IndexRanges&& o) noexcept : heap_(o.heap_), size_(o.size_), capacity_(o.capacity_) {
        if (heap_ == nullptr) kopiereInline(o);
        o.heap_ = nullptr;
        o.size_ = 0;
        o.capacity_ = 0;
    }
    IndexRanges& operator=(const IndexRanges& o) {
        if (this != &o) {
            IndexRanges kopie(o);
            *this = std::move(kopie);
        }
        return *this;
    }
    IndexRanges& operator=(IndexRanges&& o) noexcept {
        if (this != &o) {
            delete[] heap_;
            heap_ = o.heap_;
            size_ = o.size_;
            capacity_ = o.capacity_;
            if (heap_ == nullptr) kopiereInline(o);
            o.heap_ = nullptr;
            o.size_ = 0;
            o.capacity_ = 0;
        }
        return *this;
    }
    ~IndexRanges() { delete[] heap_; }

    // The inline case is small enough to be inlined into every builder chain; the rest is not.
    void push_back(IndexRange range) {
        if (size_ < INLINE) {
            inline_[size_++] = range;
        } else {
            pushAufHeap(range);
        }
    }
    void emplace_back(int32_t from, int32_t to) { push_back(IndexRange(from, to)); }
    void clear() {
        delete[] heap_;
        heap_ = nullptr;
        size_ = 0;
        capacity_ = 0;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const IndexRange* data() const { return heap_ != nullptr ? heap_ : inline_.data(); }
    IndexRange* data() { return heap_ != nullptr ? heap_ : inline_.data(); }
    const IndexRange& operator[](std::size_t i) const { return data()[i]; }
    IndexRange& operator[](std::size_t i) { return data()[i]; }
    const IndexRange* begin() const { return data(); }
    const IndexRange* end() const { return data() + size_; }
    IndexRange* begin() { return data(); }
    IndexRange* end() { return data() + size_; }

    bool operator==(const IndexRanges& o) const;
    bool operator!=(const IndexRanges& o) const { return !(*this == o); }
    bool operator<(const IndexRanges& o) const;

private:
    // The inline ranges in use, one at a time. The empty asm statement keeps the compiler from
    // turning the loop into a memmove call or merging neighbouring copies into wide ones.
    void kopiereInline(const IndexRanges& o) {
        for (std::size_t i = 0; i < size_; ++i) {
            inline_[i] = o.inline_[i];
            asm("");
        }
    }
    __attribute__((noinline)) void pushAufHeap(IndexRange range) {
        if (heap_ == nullptr || size_ == capacity_) wachse();
        heap_[size_++] = range;
    }
    // Moves every range to the heap, with room for twice as many.
    void wachse() {
        const uint32_t neu = capacity_ == 0 ? 2 * static_cast<uint32_t>(INLINE) : 2 * capacity_;
        IndexRange* ziel = new IndexRange[neu];
        std::copy(data(), data() + size_, ziel);
        delete[] heap_;
        heap_ = ziel;
        capacity_ = neu;
    }

    std::array<IndexRange, INLINE> inline_{};
    IndexRange* heap_ = nullptr;  // all ranges once there are more than INLINE
    // A type the range values cannot alias, so that a run of push_back keeps it in a register.
    std::size_t size_ = 0;
    uint32_t capacity_ = 0;
};

inline bool IndexRanges::operator==(const IndexRanges& o) const {
    if (size_ != o.size_) return false;
    for (std::size_t i = 0; i < size_; ++i) {
        if ((*this)[i] != o[i]) return false;
    }
    return true;
}

inline bool IndexRanges::operator<(const IndexRanges& o) const {
    const std::size_t n = size_ < o.size_ ? size_ : o.size_;
    for (std::size_t i = 0; i < n; ++i) {
        if ((*this)[i] != o[i]) return (*this)[i] < o[i];
    }
    return size_ < o.size_;
}

}  // namespace tarvelrules_33_0
