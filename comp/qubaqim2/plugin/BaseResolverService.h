// BaseResolverService: the common base of schema resolvers over a table of stored schemas.
// getSchema hands out the stored, still compressed bytes of a schema by its exact name; the
// bytes are the library's static data. The table is borrowed and must outlive the service.
//
// Owned by the host; destroying it deletes the plug-in context.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "BasePluginService.h"
#include "qubaapi/ISchemaResolverService.h"

namespace quba::qim2 {

// One stored schema: its name and a function that sets the uncompressed and the compressed
// size and returns the compressed bytes.
struct SchemaTableEntry {
    const char* name;
    const unsigned char* (*daten)(int& unkomprimiert, int& komprimiert);
};

class BaseResolverService : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    BaseResolverService(std::unique_ptr<plugin2::iface::IPluginContext> kontext, const SchemaTableEntry* tabelle, std::size_t anzahl);

    bool getSchema(std::string name, const unsigned char*& data, int& uncompressedSize,
                   int& compressedSize) const override;
    std::string getVerfahrenVersion() const override { return "NN"; }
    std::string getAdditionalText() const override { return ""; }

private:
    const SchemaTableEntry* tabelle_;
    std::size_t anzahl_;
};

// The version of the transfer schema the host works with: the host setting, or 8 without one.
int getSchemaVersion(plugin2::iface::IPluginContext* kontext);

}  // namespace quba::qim2
