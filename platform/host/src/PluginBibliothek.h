// Test support of the host library's tests: the plug-in library loaded as a host loads it (only
// through dlopen and its exported names), and the small host objects its entry points take.
#pragma once

#include <dlfcn.h>

#include <map>
#include <string>
#include <vector>

#include "qubaapi/PluginEntryPoints.h"

namespace quba::host::test {

namespace iface = plugin2::iface;

// The loaded plug-in library (PLUGIN_PFAD), unloaded when it goes out of scope.
class Bibliothek {
public:
    Bibliothek() : handle_(dlopen(PLUGIN_PFAD, RTLD_NOW | RTLD_LOCAL)) {}
    ~Bibliothek() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    Bibliothek(const Bibliothek&) = delete;
    Bibliothek& operator=(const Bibliothek&) = delete;
    template <typename F>
    F get(const char* name) const {
        return reinterpret_cast<F>(dlsym(handle_, name));
    }
    bool geladen() const { return handle_ != nullptr; }

private:
    void* handle_;
};

struct Registrierung {
    int typ;
    std::string getter;
    std::string plugin;
    std::map<std::string, std::string> eigenschaften;
};

// Keeps what the plug-in registers. Not thread-safe.
class RegistryAttrappe : public iface::IPluginRegistry {
public:
    void setPluginVersions(const std::string& p, const std::string& f, const std::string& l) override {
        versionen = {p, f, l};
    }
    void registerService(int typ, const std::string& getter, const std::string& plugin,
                         const std::map<std::string, std::string>& eigenschaften) override {
        registrierungen.push_back({typ, getter, plugin, eigenschaften});
    }
    std::vector<std::string> versionen;
    std::vector<Registrierung> registrierungen;
};

class Kontext : public iface::IPluginContext {};

// Message texts by return code: the code itself.
class Fehlertexte : public iface::IFehlertexte {
public:
    std::string getFehlertext(int code) const override { return std::to_string(code); }
};

}  // namespace quba::host::test
