// ObjectAllocator: the allocator of one print class T for the framework's object factory, and
// registerPrintClass, which hands a new allocator of T to the factory under a class name. The
// factory owns the allocator; each create makes a new T owned by the caller, or answers null
// (logged at level 4) when making it throws, since the host's engine calls it.
#pragma once

#include <exception>
#include <string>

#include "qubaapi/print2/ObjectFactory.h"
#include "qubaqim2_print/DruckLog.h"

namespace quba::print2 {

template <typename T>
class ObjectAllocator : public ObjectAllocatorBase {
public:
    BaseObject* create() override {
        try {
            return new T();
        } catch (const std::exception& e) {
            logeFehler(e.what());
        } catch (...) {
            logeFehler("unbekannte Ausnahme");
        }
        return nullptr;
    }

private:
    static void logeFehler(const char* text) noexcept {
        try {
            druckLog(4, "Druckobjekt nicht erzeugbar: ", text);
        } catch (...) {
            // Without memory for the message there is nothing left to report it with.
        }
    }
};

template <typename T>
void registerPrintClass(ObjectFactory& factory, std::string className) {
    factory.registerClass(std::move(className), new ObjectAllocator<T>());
}

}  // namespace quba::print2
