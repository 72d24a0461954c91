// HostUmgebung: what stands behind the host factories 1, 2, 3, 4 and 8 of this host library.
// The factory functions that getFactoryFuncById hands out are fixed; each calls what a program
// or a test installed here, and gives null while nothing is installed. So a plug-in may keep
// the function pointers it looked up once, and a test can still change the host behind them.
//
// Install on one thread before the plug-in runs and while no factory call is under way.
#pragma once

#include <functional>

#include "qubaapi/FactoryLookup.h"

namespace quba::host {

namespace iface = quba::plugin2::iface;

struct HostDienste {
    // The settings object; the host keeps it (a plug-in never deletes it).
    std::function<iface::ISettings*(iface::IPluginContext*)> settings;
    // New objects that the caller deletes.
    std::function<iface::IFilePath*(iface::IPluginContext*)> filePath;
    std::function<iface::IFileSystemObject*(iface::IPluginContext*)> fileSystem;
    std::function<iface::IProgressReporter*(iface::IPluginContext*)> progress;
    // The logger; the host keeps it.
    std::function<iface::IHostLogger*()> logger;
};

// Replaces everything installed before.
void installiereHostDienste(HostDienste dienste);

// Installs the given services for its lifetime and restores the ones before it on
// destruction. For tests.
class HostDiensteScope {
public:
    explicit HostDiensteScope(HostDienste dienste);
    ~HostDiensteScope();
    HostDiensteScope(const HostDiensteScope&) = delete;
    HostDiensteScope& operator=(const HostDiensteScope&) = delete;

private:
    HostDienste vorher_;
};

}  // namespace quba::host
