/*
 * Runs lists of steps over a request, over one payload block or over a pair of blocks, and
 * combines their return codes into one. LoopNutzdaten links the first two levels: as a request
 * step it hands each block to a block list and reports progress. A code that forbids continuing
 * ends the loop early.
 */
#include "qubaqim2/ProcessingSteps.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "qubaapi/FactoryLookup.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "schritte/EigeneListe.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

// The demangler allocates its result with malloc, hence std::free as deleter. If demangling fails,
// the raw type name is returned.
std::string lesbarerTypName(const std::type_info& typ) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typ.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(typ.name());
}

// A request without payload also ends up here as null, since dynamic_cast of a null pointer yields
// null. The list remains the request's; callers only borrow it.
QIMNutzdatenListe* eigeneListe(iface::IProcessingRequest* request) {
    auto* liste = dynamic_cast<QIMNutzdatenListe*>(request->getNutzdaten());
    if (liste == nullptr) logge(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    return liste;
}

int ProcessingSteps::run(iface::IProcessingRequest* request, ProcessingContext* context, ProcessingResult* results) {
    logge(1, "Beginne Verarbeitung von " + name_);
    const int code = fuerAlle([&](IProcessingStep& schritt) { return schritt.run(request, context, results); });
    logge(1, "Beende Verarbeitung von " + name_);
    return code;
}

int NutzdatenProcessingSteps::run(iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
                                  ProcessingResult* results) {
    // An unnamed list logs nothing, which keeps the log short when it runs once per block.
    if (!name_.empty()) logge(1, "Beginne Verarbeitung von " + name_);
    const int code =
        fuerAlle([&](INutzdatenProcessingStep& schritt) { return schritt.run(controlData, block, context, results); });
    if (!name_.empty()) logge(1, "Beende Verarbeitung von " + name_);
    return code;
}

int NutzdatenComparisons::compare(ProcessingContext* context, QIMDaten* first, QIMDaten* other) {
    logge(1, "Beginne " + name_);
    const int code =
        fuerAlle([&](INutzdatenComparison& vergleich) { return vergleich.compare(context, first, other); });
    logge(1, logText("Beende ", name_, ", Ergebnis: ", code));
    return code;
}

int LoopNutzdaten::run(iface::IProcessingRequest* request, ProcessingContext* context, ProcessingResult* results) {
    QIMNutzdatenListe* liste = eigeneListe(request);
    if (liste == nullptr) return RC_FALSCHE_NUTZDATEN;
    iface::IControlData* controlData = request->getControlData();
    const int n = static_cast<int>(liste->size());
    std::unique_ptr<iface::IProgressReporter> reporter;
    // Progress is optional: without a factory, or if it returns null, the blocks are processed all
    // the same.
    if (const auto fabrik = iface::factoryById<iface::ProgressFactory>(iface::kFactoryProgress)) {
        reporter.reset(fabrik(context->getPluginContext()));
    }
    int code = 0;
    for (int i = 0; i < n; ++i) {
        if (reporter) reporter->report(30, i, n);
        // Merging keeps an earlier error when later blocks return 0, so the final code covers all
        // blocks run so far.
        code =
            mergeReturnCodes(code, steps_->run(controlData, liste->at(static_cast<std::size_t>(i)), context, results));
        if (!shouldContinue(code)) break;
    }
    // Reported after an early stop as well: with four blocks and a halt at the second, the counts
    // are 0, 1 and 4.
    if (reporter) reporter->report(30, n, n);
    return code;
}

}  // namespace quba::qim2
