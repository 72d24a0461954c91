/*
 * Loads a plug-in's shared library, calls its entry function with the host itself as argument, and
 * keeps the versions and service registrations reported to the host. Lookups of entry points and
 * registrations throw runtime_error when nothing is found. The host closes its library handle on
 * destruction, so addresses from symbol must not be used afterwards.
 */
#include "PluginHost.h"

#include <dlfcn.h>

#include <stdexcept>

namespace quba::host {

namespace iface = plugin2::iface;

// A throw here means the destructor does not run, so dlclose never gets the null handle.
PluginHost::PluginHost(const std::string& pfad) : handle_(dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) throw std::runtime_error(std::string("Plug-in nicht ladbar: ") + dlerror());
}

PluginHost::~PluginHost() { dlclose(handle_); }

void PluginHost::initialisiere() {
    const auto initialize = reinterpret_cast<iface::InitializeFunc>(symbol(iface::kInitializeName));
    if (!initialize(this)) throw std::runtime_error("Das Plug-in hat die Initialisierung abgelehnt");
}

void PluginHost::setPluginVersions(const std::string& produkt, const std::string& datei,
                                   const std::string& bibliothek) {
    versionen_ = {produkt, datei, bibliothek};
}

void PluginHost::registerService(int typ, const std::string& getter, const std::string& plugin,
                                 const std::map<std::string, std::string>& eigenschaften) {
    registrierungen_.push_back({typ, getter, plugin, eigenschaften});
}

void* PluginHost::symbol(const std::string& name) const {
    void* adresse = dlsym(handle_, name.c_str());
    if (adresse == nullptr) throw std::runtime_error("Einstieg fehlt: " + name);
    return adresse;
}

// With several registrations of one type, the first wins.
const Dienstregistrierung& PluginHost::registrierung(int typ) const {
    for (const Dienstregistrierung& r : registrierungen_) {
        if (r.typ == typ) return r;
    }
    throw std::runtime_error("Kein Dienst des Typs " + std::to_string(typ) + " registriert");
}

}  // namespace quba::host
