// VectorBuilder: collects the templates a rule passes to one rule-context operation.
// The constructor reserves the expected number; a temporary passed to add is moved in; get
// hands out a copy. A local object of one rule evaluation; not thread-safe.
#ifndef TARVELRULES_VECTORBUILDER_H
#define TARVELRULES_VECTORBUILDER_H

#include <cstddef>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

template <typename T>
class VectorBuilder {
public:
    explicit VectorBuilder(std::size_t capacity = 0) { items_.reserve(capacity); }
    virtual ~VectorBuilder() = default;

    VectorBuilder& add(const T& item) {
        items_.push_back(item);
        return *this;
    }
    VectorBuilder& add(T&& item) {
        items_.push_back(std::move(item));
        return *this;
    }
    std::vector<T> get() const { return items_; }

private:
    std::vector<T> items_;
};

}  // namespace tarvelrules_33_0

#endif
