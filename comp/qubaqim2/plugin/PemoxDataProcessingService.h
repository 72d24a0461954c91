// PemoxDataProcessingService: the form's data-processing service (service type 2). read turns
// the request's transfer document into payload blocks for the host; process runs the form's
// pipeline over them, reading the earlier result document first and replacing it with the new
// one when the code lets processing go on (0, 610001002, 610001003); print has the host's print
// engine make one PDF per block; the two reserved operations answer 610001018. Each operation
// builds what it needs for the one call; the service keeps no state between calls.
//
// No operation lets an exception out: read, process and print log one that the work they call
// lets through at level 4 and answer 610001032; process then leaves the result document text
// as it was (so an earlier result document that cannot be read gives 610001032 with nothing
// run). The constructor takes the context without throwing.
//
// Owned by the host; destroying it deletes the plug-in context, never the front or the page
// description, which are the library's.
#pragma once

#include <memory>
#include <string>

#include "BasePluginService.h"
#include "IFormularFront.h"
#include "PluginIdentitaet.h"
#include "qubaapi/ITarvelDataProcessingService.h"

namespace quba::pemox {

class PemoxDataProcessingService : public qim2::BasePluginService<plugin2::iface::ITarvelDataProcessingService> {
public:
    PemoxDataProcessingService(const qim2::IFormularFront* validator, const unsigned char* druckvorlage,
                               int druckvorlageGroesse, const qim2::DruckvorlageInformation* information,
                               std::unique_ptr<plugin2::iface::IPluginContext> kontext);

    int read(plugin2::iface::IProcessingRequest* request, void* unused) override;
    int reservedOperation2(void*, void*) override { return qim2::RC_NICHT_UNTERSTUETZT; }
    int reservedOperation3(void*, void*, void*) override { return qim2::RC_NICHT_UNTERSTUETZT; }
    int process(plugin2::iface::IProcessingRequest* request, plugin2::iface::IDefdaten* defdaten,
                plugin2::iface::IFehlertexte* fehlertexte, std::string& resultDocument) override;
    int print(plugin2::iface::IProcessingRequest* request, plugin2::iface::IDefdaten* defdaten,
              plugin2::iface::IPdfPrinter* printer) override;

private:
    // process and print without their exception boundary.
    int verarbeite(plugin2::iface::IProcessingRequest* request, plugin2::iface::IDefdaten* defdaten,
                   plugin2::iface::IFehlertexte* fehlertexte, std::string& resultDocument);
    int drucke(plugin2::iface::IProcessingRequest* request, plugin2::iface::IDefdaten* defdaten,
               plugin2::iface::IPdfPrinter* printer);

    const qim2::IFormularFront* validator_;
    const unsigned char* druckvorlage_;
    int druckvorlageGroesse_;
    const qim2::DruckvorlageInformation* information_;
};

}  // namespace quba::pemox
