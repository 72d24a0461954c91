// ISchemaResolverService: the XML schemas of a plug-in's form (service type 7). Schemas are
// handed over zlib-compressed, as the plug-in stores them; the bytes stay the plug-in's and
// live as long as the library is loaded. Owned by the host once received.
#pragma once

#include <string>

#include "qubaapi/IPluginContext.h"

namespace quba::plugin2::iface {

class ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;

    virtual bool getExternalSchemaLocation(std::string& location) const = 0;
    virtual bool getSchemaLocation(std::string& location) const = 0;
    // False for an unknown name; the uncompressed size is then 0.
    virtual bool getSchema(std::string name, const unsigned char*& data, int& uncompressedSize,
                           int& compressedSize) const = 0;
    virtual std::string getVerfahrenVersion() const = 0;
    virtual std::string getAdditionalText() const = 0;
    virtual IPluginContext* getPluginContext() = 0;
    virtual const IPluginContext* getPluginContextConst() const = 0;
};

}  // namespace quba::plugin2::iface
