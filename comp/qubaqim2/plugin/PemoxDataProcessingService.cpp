#include "plugin/PemoxDataProcessingService.h"

#include "rules_meta/KXMLReader.h"
#include "qubaqim2/NutzdatenLesen.h"

namespace quba::pemox {

namespace iface = plugin2::iface;

PemoxDataProcessingService::PemoxDataProcessingService(const qim2::IFormularFront* validator,
                                                       const unsigned char* druckvorlage, int druckvorlageGroesse,
                                                       const qim2::DruckvorlageInformation* information,
                                                       iface::IPluginContext* kontext)
    : BasePluginService(kontext),
      validator_(validator),
      druckvorlage_(druckvorlage),
      druckvorlageGroesse_(druckvorlageGroesse),
      information_(information) {}

int PemoxDataProcessingService::read(iface::IProcessingRequest* request, void*) {
  tarvelrules_33_0::KXMLReader reader(true, false);
  return qim2::readNutzdaten(getPluginContext(), request, &reader, false);
}

// The pipeline and the print driver are not part of the library.
int PemoxDataProcessingService::process(iface::IProcessingRequest*, iface::IDefdaten*, iface::IFehlertexte*,
                                        std::string&) {
  return qim2::RC_NICHT_UNTERSTUETZT;
}

int PemoxDataProcessingService::print(iface::IProcessingRequest*, iface::IDefdaten*, iface::IPdfPrinter*) {
  return qim2::RC_NICHT_UNTERSTUETZT;
}

}  // namespace quba::pemox
