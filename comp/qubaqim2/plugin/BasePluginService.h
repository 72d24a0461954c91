// BasePluginService: the common base of the plug-in's services over one host service
// interface. It takes the plug-in context the service getter received and owns it alone from
// then on: the context is deleted once, when the service is destroyed or when a derived
// constructor throws after the base is built.
#pragma once

#include <memory>
#include <utility>

#include "qubaapi/IPluginContext.h"

namespace quba::qim2 {

template <typename Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(std::unique_ptr<plugin2::iface::IPluginContext> kontext) noexcept
        : kontext_(std::move(kontext)) {}
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    plugin2::iface::IPluginContext* getPluginContext() override { return kontext_.get(); }
    const plugin2::iface::IPluginContext* getPluginContextConst() const override { return kontext_.get(); }

private:
    std::unique_ptr<plugin2::iface::IPluginContext> kontext_;
};

}  // namespace quba::qim2
