/*
 * Binds the form's two stored schemas to the generic resolver: a static table pairs each schema
 * name with a function that yields the stored bytes and both their sizes, and the base class works
 * on that table.
 */
#include "SchemaResolverService.h"

#include <iterator>
#include <utility>

#include "AusnahmeGrenze.h"
#include "schema/SchemaDaten.h"

namespace quba::pemox::az2016 {

namespace {

const unsigned char* transferSchema(int& unkomprimiert, int& komprimiert) {
    // The packed size follows the array through sizeof; the unpacked size is a literal and has to
    // be changed together with the data.
    unkomprimiert = 2709;
    komprimiert = static_cast<int>(sizeof(TRANSFER_SCHEMA));
    return TRANSFER_SCHEMA;
}

const unsigned char* formSchema(int& unkomprimiert, int& komprimiert) {
    unkomprimiert = 18306;
    komprimiert = static_cast<int>(sizeof(FORM_SCHEMA));
    return FORM_SCHEMA;
}

const qim2::SchemaTableEntry SCHEMATA[] = {
    {"tarvel11_Lorn_201601_extern.xsd", &transferSchema},
    {"lorn_201601.xsd", &formSchema},
};

}  // namespace

SchemaResolverService::SchemaResolverService(std::unique_ptr<plugin2::iface::IPluginContext> kontext)
    : BaseResolverService(std::move(kontext), SCHEMATA, std::size(SCHEMATA)) {}

bool SchemaResolverService::getExternalSchemaLocation(std::string& location) const {
    return qim2::ohneAusnahme("SchemaResolverService::getExternalSchemaLocation()", false, [&] {
        // getSchemaVersion takes a non-const context while this method is const, hence the cast.
        // For another version the caller's location stays untouched.
        if (qim2::getSchemaVersion(const_cast<plugin2::iface::IPluginContext*>(getPluginContextConst())) != 11) {
            return false;
        }
        location = "./tarvel11_Lorn_201601_extern.xsd";
        return true;
    });
}

}  // namespace quba::pemox::az2016
