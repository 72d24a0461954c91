// PemoxDataProcessingService: the form's data-processing service (service type 2). read turns
// the request's transfer document into payload blocks for the host; print has the host's print
// engine make one PDF per block; process answers 610001018, as do the two reserved operations. Each operation builds what it needs for the
// one call; the service keeps no state between calls.
//
// Owned by the host; destroying it deletes the plug-in context, never the front or the page
// description, which are the library's. Exceptions that the reading lets through reach the
// host.
#pragma once

#include <string>

#include "plugin/BasePluginService.h"
#include "plugin/IFormularFront.h"
#include "plugin/PluginIdentitaet.h"
#include "qubaapi/ITarvelDataProcessingService.h"

namespace quba::pemox {

class PemoxDataProcessingService : public qim2::BasePluginService<plugin2::iface::ITarvelDataProcessingService> {
 public:
  PemoxDataProcessingService(const qim2::IFormularFront* validator, const unsigned char* druckvorlage,
                             int druckvorlageGroesse, const qim2::DruckvorlageInformation* information,
                             plugin2::iface::IPluginContext* kontext);

  int read(plugin2::iface::IProcessingRequest* request, void* unused) override;
  int reservedOperation2(void*, void*) override { return qim2::RC_NICHT_UNTERSTUETZT; }
  int reservedOperation3(void*, void*, void*) override { return qim2::RC_NICHT_UNTERSTUETZT; }
  int process(plugin2::iface::IProcessingRequest* request, plugin2::iface::IDefdaten* defdaten,
              plugin2::iface::IFehlertexte* fehlertexte, std::string& resultDocument) override;
  int print(plugin2::iface::IProcessingRequest* request, plugin2::iface::IDefdaten* defdaten,
            plugin2::iface::IPdfPrinter* printer) override;

 private:
  const qim2::IFormularFront* validator_;
  const unsigned char* druckvorlage_;
  int druckvorlageGroesse_;
  const qim2::DruckvorlageInformation* information_;
};

}  // namespace quba::pemox
