// The host factories: fixed functions that call what is installed.
#include "quba_host/HostUmgebung.h"

#include <utility>

namespace quba::host {
namespace {

// The one set of services that installers write and factories read. Being local to the function,
// it is built on first use, so it exists even if a factory is called during static initialisation.
HostDienste& installiert() {
    static HostDienste dienste;
    return dienste;
}

// Calling an empty std::function would throw std::bad_function_call; a service that isn't
// installed gives null instead.
template <typename T>
T* erzeuge(const std::function<T*(iface::IPluginContext*)>& fabrik, iface::IPluginContext* kontext) {
    return fabrik ? fabrik(kontext) : nullptr;
}

// A capturing lambda can't be handed out as a plain function pointer, so each service has a fixed
// function that looks up the installed one on every call. A pointer fetched before an installation
// therefore reaches whatever is installed later.
iface::ISettings* settingsFactory(iface::IPluginContext* kontext) { return erzeuge(installiert().settings, kontext); }
iface::IFilePath* filePathFactory(iface::IPluginContext* kontext) { return erzeuge(installiert().filePath, kontext); }
iface::IFileSystemObject* fileSystemFactory(iface::IPluginContext* kontext) {
    return erzeuge(installiert().fileSystem, kontext);
}
iface::IProgressReporter* progressFactory(iface::IPluginContext* kontext) {
    return erzeuge(installiert().progress, kontext);
}
// Takes no context and so can't go through erzeuge, but treats a missing service the same way.
iface::IHostLogger* loggerFactory() {
    const auto& logger = installiert().logger;
    return logger ? logger() : nullptr;
}

// The common pointer type is only for transport: whoever receives it must cast it back to the
// factory's real type before calling.
template <typename Factory>
iface::FactoryFunc generisch(Factory factory) {
    return reinterpret_cast<iface::FactoryFunc>(factory);
}

}  // namespace

// Replaces the whole set: a service left empty in dienste is gone afterwards, even if one was
// installed before.
void installiereHostDienste(HostDienste dienste) { installiert() = std::move(dienste); }

// The initialiser saves the old set before the body overwrites it; the order matters, since both
// use the same object.
HostDiensteScope::HostDiensteScope(HostDienste dienste) : vorher_(std::move(installiert())) {
    installiert() = std::move(dienste);
}

// Puts back what was installed when this scope began. Nested scopes must end in reverse order, or
// an older set would overwrite the one still in use.
HostDiensteScope::~HostDiensteScope() { installiert() = std::move(vorher_); }

}  // namespace quba::host

namespace quba::plugin2::iface {

// A known id gives a pointer even when no service is installed; only calling it then returns null.
// Callers have to check both the pointer and its result.
FactoryFunc getFactoryFuncById(int id) {
    using namespace quba::host;
    switch (id) {
        case kFactorySettings:
            return generisch(&settingsFactory);
        case kFactoryFilePath:
            return generisch(&filePathFactory);
        case kFactoryFileSystem:
            return generisch(&fileSystemFactory);
        case kFactoryProgress:
            return generisch(&progressFactory);
        case kFactoryLogger:
            return generisch(&loggerFactory);
        default:
            return nullptr;
    }
}

}  // namespace quba::plugin2::iface
