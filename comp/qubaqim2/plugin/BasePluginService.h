// BasePluginService: the common base of the plug-in's services over one host service
// interface. It owns the plug-in context the service getter received and deletes it, once,
// when the service is destroyed.
#pragma once

#include "qubaapi/IPluginContext.h"

namespace quba::qim2 {

template <typename Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(plugin2::iface::IPluginContext* kontext) : kontext_(kontext) {}
    ~BasePluginService() override {
        delete kontext_;
        kontext_ = nullptr;
    }
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    plugin2::iface::IPluginContext* getPluginContext() override { return kontext_; }
    const plugin2::iface::IPluginContext* getPluginContextConst() const override { return kontext_; }

private:
    plugin2::iface::IPluginContext* kontext_;
};

}  // namespace quba::qim2
