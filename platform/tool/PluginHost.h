// PluginHost: the host side of one loaded plug-in library. It loads the library, initialises
// the plug-in with a recording registry and hands out the entry points and the registered
// getters by name. Everything the plug-in made must be freed before the host is destroyed,
// which unloads the library. Throws std::runtime_error when the library or a name is missing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "qubaapi/PluginEntryPoints.h"

namespace quba::host {

struct Dienstregistrierung {
    int typ;
    std::string getter;
    std::string plugin;
    std::map<std::string, std::string> eigenschaften;
};

class PluginHost : public plugin2::iface::IPluginRegistry {
public:
    explicit PluginHost(const std::string& pfad);
    ~PluginHost() override;
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // Calls quba_plugin2_initialize; throws when it answers false.
    void initialisiere();

    void setPluginVersions(const std::string& produkt, const std::string& datei,
                           const std::string& bibliothek) override;
    void registerService(int typ, const std::string& getter, const std::string& plugin,
                         const std::map<std::string, std::string>& eigenschaften) override;

    // The exported function of that name; throws when there is none.
    void* symbol(const std::string& name) const;
    // The registration of the service type; throws when there is none.
    const Dienstregistrierung& registrierung(int typ) const;

    const std::vector<std::string>& versionen() const { return versionen_; }
    const std::vector<Dienstregistrierung>& registrierungen() const { return registrierungen_; }

private:
    void* handle_;
    std::vector<std::string> versionen_;
    std::vector<Dienstregistrierung> registrierungen_;
};

}  // namespace quba::host
