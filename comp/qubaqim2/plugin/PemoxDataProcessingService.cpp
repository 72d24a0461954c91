#include "plugin/PemoxDataProcessingService.h"

#include "rules_meta/KXMLReader.h"
#include "qubaqim2/NutzdatenLesen.h"
#include "plugin/DruckFormular.h"
#include "plugin/PdfDateinameErsatz.h"
#include "plugin/PrintUtils.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2_print/BasicIteratorAttendant.h"
#include "qubaqim2_print/Bedingung_nichtFuerFABestimmt.h"
#include "qubaqim2_print/ObjectAllocator.h"
#include "qubaqim2_print/PemoxVorbereitung.h"
#include "qubaqim2_print/PropertyPublisherAttendant.h"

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

// The pipeline is not part of the library.
int PemoxDataProcessingService::process(iface::IProcessingRequest*, iface::IDefdaten*, iface::IFehlertexte*,
                                        std::string&) {
  return qim2::RC_NICHT_UNTERSTUETZT;
}

int PemoxDataProcessingService::print(iface::IProcessingRequest* request, iface::IDefdaten* defdaten,
                                      iface::IPdfPrinter* printer) {
  std::string seitenbeschreibung;
  if (!qim2::PrintUtils::getPageDescription(getPluginContext(), druckvorlage_, druckvorlageGroesse_, *information_,
                                            seitenbeschreibung)) {
    qim2::logge(4, "Die eingebaute Druckvorlage konnte nicht entpackt werden");
    return qim2::RC_INTERNER_FEHLER;
  }
  print2::ObjectFactory factory;
  print2::registerPrintClass<PemoxVorbereitung>(factory, "PemoxVorbereitung");
  print2::registerPrintClass<print2::BasicIteratorAttendant>(factory, "BasicIteratorAttendant");
  print2::registerPrintClass<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
  print2::registerPrintClass<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
  return qim2::PrintUtils::printNutzdaten(getPluginContext(), request, printer, factory, defdaten, seitenbeschreibung,
                                          &qim2::druckFormular(validator_), false, qim2::pdfDateiname);
}

}  // namespace quba::pemox
