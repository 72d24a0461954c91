// BaseObject: the reference-counted base of every object the print framework creates or hands
// out (print classes, formatters, data fields). BaseIntrusivePtr holds one reference; the
// object deletes itself when the last reference goes. The count is not atomic: objects belong
// to the one thread that runs a print.
#pragma once

#include <utility>

#define QUBA_PRINT_API __attribute__((visibility("default")))

namespace quba::print2 {

class QUBA_PRINT_API BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject();

    // Writes a description for debugging; the default writes nothing.
    virtual void dump() const;

    void addRef() const { ++references_; }
    void release() const {
        if (--references_ == 0) delete this;
    }

private:
    mutable int references_ = 0;
};

template <typename T>
class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() = default;
    // Takes a new reference to `object` (which may be null).
    BaseIntrusivePtr(T* object) : object_(object) {  // NOLINT: implicit like a smart pointer
        if (object_) object_->addRef();
    }
    BaseIntrusivePtr(const BaseIntrusivePtr& other) : BaseIntrusivePtr(other.object_) {}
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
    BaseIntrusivePtr(const BaseIntrusivePtr<U>& other) : BaseIntrusivePtr(other.get()) {}
    ~BaseIntrusivePtr() {
        if (object_) object_->release();
    }
    BaseIntrusivePtr& operator=(BaseIntrusivePtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

}  // namespace quba::print2
