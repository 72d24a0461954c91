// ProcessingContext: what one process request hands to every processing step: the plug-in
// context, the host's defaults data and the host's message texts. Owns none of them; the steps
// only read it.
#pragma once

#include "qubaapi/IDefdaten.h"
#include "qubaapi/IFehlertexte.h"
#include "qubaapi/IPluginContext.h"

namespace quba::qim2 {

class ProcessingContext {
public:
    ProcessingContext(plugin2::iface::IPluginContext* pluginContext, plugin2::iface::IDefdaten* defdaten,
                      plugin2::iface::IFehlertexte* fehlertexte)
        : pluginContext_(pluginContext), defdaten_(defdaten), fehlertexte_(fehlertexte) {}

    plugin2::iface::IPluginContext* getPluginContext() const { return pluginContext_; }
    plugin2::iface::IDefdaten* getDefdaten() const { return defdaten_; }
    plugin2::iface::IFehlertexte* getFehlertexte() const { return fehlertexte_; }

private:
    plugin2::iface::IPluginContext* pluginContext_;
    plugin2::iface::IDefdaten* defdaten_;
    plugin2::iface::IFehlertexte* fehlertexte_;
};

}  // namespace quba::qim2
