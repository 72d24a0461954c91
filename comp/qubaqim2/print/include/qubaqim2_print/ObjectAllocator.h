// ObjectAllocator: the allocator of one print class T for the framework's object factory, and
// registerPrintClass, which hands a new allocator of T to the factory under a class name. The
// factory owns the allocator; each create makes a new T owned by the caller.
#pragma once

#include <string>

#include "qubaapi/print2/ObjectFactory.h"

namespace quba::print2 {

template <typename T>
class ObjectAllocator : public ObjectAllocatorBase {
public:
    BaseObject* create() override { return new T(); }
};

template <typename T>
void registerPrintClass(ObjectFactory& factory, std::string className) {
    factory.registerClass(std::move(className), new ObjectAllocator<T>());
}

}  // namespace quba::print2
