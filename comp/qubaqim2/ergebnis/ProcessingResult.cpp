/*
 * Turns an error number into a result entry, with a given text or the host's; once the limit is
 * reached the error is only counted.
 */
#include "qubaqim2/ProcessingResult.h"

#include "util/StringUtil.h"

namespace quba::qim2 {

void ProcessingResult::addError(const std::string& ticket, int fehlerId, const std::string& text) {
    if (!keepsNextError()) {
        countError();
        return;
    }
    ResultEntry entry;
    entry.nutzdatenticket = ticket;
    entry.id = util::toString(fehlerId);
    entry.text = text;
    addErrorEntry(std::move(entry));
}

void ProcessingResult::addError(const std::string& ticket, int fehlerId, const ProcessingContext* context) {
    // Without a context or a text source the error is still recorded, with an empty text.
    const plugin2::iface::IFehlertexte* texte = context == nullptr ? nullptr : context->getFehlertexte();
    addError(ticket, fehlerId, texte == nullptr ? std::string() : texte->getFehlertext(fehlerId));
}

}  // namespace quba::qim2
