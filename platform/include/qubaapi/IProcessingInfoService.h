// IProcessingInfoService: processing properties of a plug-in by key (service type 4). Owned by
// the host once received.
#pragma once

#include <string>

#include "qubaapi/IPluginContext.h"

namespace quba::plugin2::iface {

class IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;

    // False (value untouched) for an unknown key.
    virtual bool getProperty(const std::string& key, std::string& value) const = 0;
    virtual void setProperty(const std::string& key, const std::string& value) = 0;
    virtual IPluginContext* getPluginContext() = 0;
    virtual const IPluginContext* getPluginContextConst() const = 0;
};

}  // namespace quba::plugin2::iface
