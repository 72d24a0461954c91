// IPluginRegistry: the host's plug-in registry, handed to quba_plugin2_initialize for the call.
// The plug-in names its versions and registers its services, each under the name of the
// exported function that creates it; the host copies what it is given.
#pragma once

#include <map>
#include <string>

namespace quba::plugin2::iface {

class IPluginRegistry {
public:
    virtual ~IPluginRegistry() = default;

    virtual void setPluginVersions(const std::string& productVersion, const std::string& fileVersion,
                                   const std::string& libraryVersion) = 0;
    virtual void registerService(int serviceType, const std::string& getterName, const std::string& pluginName,
                                 const std::map<std::string, std::string>& properties) = 0;
};

}  // namespace quba::plugin2::iface
