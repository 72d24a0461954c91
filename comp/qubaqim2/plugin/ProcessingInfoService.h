// ProcessingInfoService: the plug-in's processing properties by key (service type 4).
// "isBetaVersion" is "false" from construction on and cannot be changed; any other key keeps
// the first value set. No operation lets an exception out: getProperty then answers false,
// setProperty keeps nothing. The constructor takes the context without throwing.
//
// Owned by the host; destroying it deletes the plug-in context. Not thread-safe.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "BasePluginService.h"
#include "qubaapi/IProcessingInfoService.h"

namespace quba::qim2 {

class ProcessingInfoService : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    explicit ProcessingInfoService(std::unique_ptr<plugin2::iface::IPluginContext> kontext);

    bool getProperty(const std::string& key, std::string& value) const override;
    void setProperty(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> eigenschaften_;
};

}  // namespace quba::qim2
