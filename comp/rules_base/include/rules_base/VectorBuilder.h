// VectorBuilder: collects the templates a rule passes to one rule-context operation.
// The constructor reserves the expected number; a temporary passed to add is moved in. get on
// a named builder hands out a copy; on a temporary builder (the chain
// VectorBuilder<T>(n).add(...).get()) it moves the collected items out, since nobody can read
// the builder afterwards. A local object of one rule evaluation; not thread-safe.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

template <typename T>
class VectorBuilder {
public:
    explicit VectorBuilder(std::size_t capacity = 0) { items_.reserve(capacity); }
    virtual ~VectorBuilder() = default;

    VectorBuilder& add(const T& item) & {
        items_.push_back(item);
        return *this;
    }
    VectorBuilder& add(T&& item) & {
        items_.push_back(std::move(item));
        return *this;
    }
    // On a temporary the chain stays an rvalue, so its final get moves.
    VectorBuilder&& add(const T& item) && {
        items_.push_back(item);
        return std::move(*this);
    }
    VectorBuilder&& add(T&& item) && {
        items_.push_back(std::move(item));
        return std::move(*this);
    }
    std::vector<T> get() const& { return items_; }
    std::vector<T> get() && { return std::move(items_); }

private:
    std::vector<T> items_;
};

}  // namespace tarvelrules_33_0
