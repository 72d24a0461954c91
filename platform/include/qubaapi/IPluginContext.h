// IPluginContext: the host's handle for one service object of a plug-in. The host creates one
// for every service getter call; the service owns it, deletes it through this destructor and
// passes it to every host factory it calls.
#pragma once

namespace quba::plugin2::iface {

class IPluginContext {
public:
    virtual ~IPluginContext() = default;
};

}  // namespace quba::plugin2::iface
