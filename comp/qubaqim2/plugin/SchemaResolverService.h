// SchemaResolverService: the form's schema resolver (service type 7) over its two stored
// schemas, "tarvel11_Lorn_201601_extern.xsd" (the transfer schema) and "lorn_201601.xsd" (the
// form schema). The external location of the transfer schema is given only to a host that
// works with transfer schema version 11; when asking the host's settings throws, it is not given.
//
// Owned by the host; destroying it deletes the plug-in context.
#pragma once

#include <memory>
#include <string>

#include "BaseResolverService.h"

namespace quba::pemox::az2016 {

class SchemaResolverService : public qim2::BaseResolverService {
public:
    explicit SchemaResolverService(std::unique_ptr<plugin2::iface::IPluginContext> kontext);

    bool getExternalSchemaLocation(std::string& location) const override;
    bool getSchemaLocation(std::string&) const override { return false; }
    std::string getVerfahrenVersion() const override { return "TarvelAnmeldung_V3.10"; }
};

}  // namespace quba::pemox::az2016
