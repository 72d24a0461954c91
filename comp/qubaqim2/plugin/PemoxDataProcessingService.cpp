/*
 * Carries out reading, processing and printing for the host, building the working objects anew in
 * each call. The three operations do their work inside ohneAusnahme, which turns an exception into
 * a return code; process and print delegate to verarbeite and drucke for this. Processing sends
 * the earlier results through the step pipeline and writes them back as a new document. Printing
 * unpacks the built-in template and passes it to the print engine together with a registry of
 * print classes.
 */
#include "PemoxDataProcessingService.h"

#include <utility>

#include "AusnahmeGrenze.h"
#include "DruckFormular.h"
#include "PemoxProcessingSteps.h"
#include "PrintUtils.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2/NutzdatenLesen.h"
#include "qubaqim2/PrintUtils.h"
#include "qubaqim2/ResultDocument.h"
#include "qubaqim2/ReturnCodes.h"
#include "qubaqim2_print/BasicIteratorAttendant.h"
#include "qubaqim2_print/Bedingung_nichtFuerFABestimmt.h"
#include "qubaqim2_print/ObjectAllocator.h"
#include "qubaqim2_print/PemoxVorbereitung.h"
#include "qubaqim2_print/PropertyPublisherAttendant.h"
#include "rules_meta/KXMLReader.h"

namespace quba::pemox {

namespace iface = plugin2::iface;

// Only the context is owned and moves into the base class. The other pointers are borrowed and
// must outlive the service; validator and information must not be null, because process and print
// dereference them.
PemoxDataProcessingService::PemoxDataProcessingService(const qim2::IFormularFront* validator,
                                                       const unsigned char* druckvorlage, int druckvorlageGroesse,
                                                       const qim2::DruckvorlageInformation* information,
                                                       std::unique_ptr<iface::IPluginContext> kontext)
    : BasePluginService(std::move(kontext)),
      validator_(validator),
      druckvorlage_(druckvorlage),
      druckvorlageGroesse_(druckvorlageGroesse),
      information_(information) {}

int PemoxDataProcessingService::read(iface::IProcessingRequest* request, void*) {
    if (request == nullptr) {
        qim2::logge(4, "Interner Fehler: keine Anfrage");
        return qim2::RC_INTERN;
    }
    return qim2::ohneAusnahme("PemoxDataProcessingService::read()", qim2::RC_INTERN, [&] {
        // One parser for all blocks of this read; the reader is the read's own.
        tarvelrules_33_0::KXMLReader reader(true, false, tarvelrules_33_0::KXMLReader::Parser::Behalten);
        return qim2::readNutzdaten(getPluginContext(), request, &reader, false);
    });
}

int PemoxDataProcessingService::process(iface::IProcessingRequest* request, iface::IDefdaten* defdaten,
                                        iface::IFehlertexte* fehlertexte, std::string& resultDocument) {
    // The lambda captures by reference, so the swap at the end of verarbeite reaches the caller's
    // own string.
    return qim2::ohneAusnahme("PemoxDataProcessingService::process()", qim2::RC_INTERN,
                              [&] { return verarbeite(request, defdaten, fehlertexte, resultDocument); });
}

int PemoxDataProcessingService::verarbeite(iface::IProcessingRequest* request, iface::IDefdaten* defdaten,
                                           iface::IFehlertexte* fehlertexte, std::string& resultDocument) {
    // A request without control data cannot be processed.
    if (request == nullptr || request->getControlData() == nullptr) {
        qim2::logge(4, "Interner Fehler: Anfrage ohne Steuerdaten");
        return qim2::RC_INTERN;
    }
    const std::string datenart = request->getControlData()->getDatenart();
    // The pipeline is built for each request because its last steps depend on the Datenart. A
    // front without a validator throws std::logic_error here, before any step has run, and process
    // answers RC_INTERN.
    PemoxProcessingSteps schritte(&validator_->getQZValidator(), datenart);
    qim2::ProcessingContext kontext(getPluginContext(), defdaten, fehlertexte);
    // The result set keeps only the entries the document will hold: the limits are read once,
    // for both. An earlier document that cannot be read throws XmlError before any step has run.
    const iface::IControlData& steuerung = *request->getControlData();
    const qim2::ResultLimits limits = qim2::readResultLimits(getPluginContext());
    qim2::ProcessingResult ergebnis = qim2::readResultDocument(resultDocument, qim2::keptEntries(limits, steuerung));
    const int code = schritte.run(request, &kontext, &ergebnis);
    // A code that stops processing drops the collected results and leaves the caller's text alone,
    // yet is still returned. For example, 610001002 goes on and replaces the document, while
    // 610001032 does not.
    if (qim2::shouldContinue(code)) {
        // Written aside first, so that a failure while writing leaves the caller's text as it was.
        std::string neu;
        qim2::writeResultDocument(neu, steuerung, ergebnis, limits);
        // Swapping strings cannot fail halfway, so the caller holds either the complete new
        // document or the untouched earlier one.
        resultDocument.swap(neu);
    }
    return code;
}

int PemoxDataProcessingService::print(iface::IProcessingRequest* request, iface::IDefdaten* defdaten,
                                      iface::IPdfPrinter* printer) {
    return qim2::ohneAusnahme("PemoxDataProcessingService::print()", qim2::RC_INTERN,
                              [&] { return drucke(request, defdaten, printer); });
}

int PemoxDataProcessingService::drucke(iface::IProcessingRequest* request, iface::IDefdaten* defdaten,
                                       iface::IPdfPrinter* printer) {
    // The text is local, so the template is unpacked again on each call. Unpacking comes first: if
    // it fails, nothing is registered or printed, and the answer is RC_INTERNER_FEHLER rather than
    // the RC_INTERN that an exception yields.
    std::string seitenbeschreibung;
    if (!qim2::PrintUtils::getPageDescription(getPluginContext(), druckvorlage_, druckvorlageGroesse_, *information_,
                                              seitenbeschreibung)) {
        qim2::logge(4, "Die eingebaute Druckvorlage konnte nicht entpackt werden");
        return qim2::RC_INTERNER_FEHLER;
    }
    print2::ObjectFactory factory;
    // Each class is registered under its bare name without a namespace. The text is independent of
    // the C++ type, so renaming a type leaves its key as it was. The registry must be filled
    // before printNutzdaten receives it.
    print2::registerPrintClass<PemoxVorbereitung>(factory, "PemoxVorbereitung");
    print2::registerPrintClass<print2::BasicIteratorAttendant>(factory, "BasicIteratorAttendant");
    print2::registerPrintClass<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
    print2::registerPrintClass<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
    // The form object is derived from the same front that supplies the validator in verarbeite, so
    // printing and processing work from one form. The engine's return code goes back to the host
    // unchanged.
    return qim2::PrintUtils::printNutzdaten(getPluginContext(), request, printer, factory, defdaten, seitenbeschreibung,
                                            &qim2::druckFormular(validator_), false, qim2::PrintUtils::getPdfFileName);
}

}  // namespace quba::pemox
