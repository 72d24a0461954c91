// ObjectFactory: the print framework's registry of classes by name. A plug-in registers one
// allocator per class; the engine creates instances by the class names its page description
// gives. The factory owns its allocators and deletes them when destroyed; instances belong to
// whoever holds references to them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qubaapi/print2/BaseObject.h"

namespace quba::print2 {

class QUBA_PRINT_API ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase();
    // A new instance, owned by the caller.
    virtual BaseObject* create() = 0;
    // Called by the factory on every new instance; the default does nothing.
    virtual void initInstance(BaseObject* instance);
};

class QUBA_PRINT_API ObjectFactory {
public:
    ObjectFactory();
    ~ObjectFactory();
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;

    // Takes the allocator; a later registration of the same name replaces the earlier one.
    void registerClass(std::string className, ObjectAllocatorBase* allocator);
    // A new instance of the class, or null for a name never registered.
    BaseIntrusivePtr<BaseObject> create(const std::string& className);
    bool isRegistered(const std::string& className) const;
    // The names in the order of their first registration.
    const std::vector<std::string>& registeredNames() const { return reihenfolge_; }

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>> allocators_;
    std::vector<std::string> reihenfolge_;
};

}  // namespace quba::print2
