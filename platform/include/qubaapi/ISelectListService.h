// ISelectListService: value lists of a form's open enumeration fields (service type 1). Owned
// by the host once received.
#pragma once

#include <string>

#include "qubaapi/IPluginContext.h"

namespace quba::plugin2::iface {

class ISelectListService {
public:
    virtual ~ISelectListService() = default;

    // Appends the list document of one field (or of all fields for an empty identifier) to
    // `document`; answers a return code.
    virtual int getSelectList(const std::string& feldkennung, std::string& document) = 0;
    virtual IPluginContext* getPluginContext() = 0;
    virtual const IPluginContext* getPluginContextConst() const = 0;
};

}  // namespace quba::plugin2::iface
