/*
 * Sorts an instance into not evaluable, filled or empty, and cuts the bounds of a template
 * iteration before it is walked. Evaluability is asked first, so a value counts only on an
 * evaluable instance. Bounds come either from the maxima in the state or from the index mask. That
 * mask gets its size from the relevant fields in initIndexMask, which has to run before
 * clampMasked relies on it.
 */
#include "rules_runtime/RuntimeController.h"

#include "rules_base/Evaluability.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/TemplateIteration.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_runtime/ValidationState.h"

#include <algorithm>

namespace tarvelrules_33_0 {

RuntimeController::RuntimeController(IErgebnis& ergebnis_, ValidationState& state_, ValidationLogger& logger_,
                                     const ValidierungsModus& modus_, const IMetaDataValidierung& metaData_)
    : metaData(metaData_), ergebnis(ergebnis_), logger(logger_), modus(modus_), state(state_) {}

RuntimeController::~RuntimeController() = default;

int32_t RuntimeController::instanceState(const RtInternalIdentifier& instance) const {
    if (!isEvaluable(state, instance)) {
        return NICHT_AUSWERTBAR;
    }
    return state.hasValue(instance) ? MIT_WERT : OHNE_WERT;
}

void RuntimeController::initIndexMask(const std::set<RtInternalIdentifier>& relevante) {
    std::size_t positionen = 2;
    for (const RtInternalIdentifier& identifier : relevante) {
        const std::size_t n = identifier.getIndices().size();
        // A field that is not unique needs one position more than it has indices: three indices
        // give 4 positions and a mask of 5. Without relevant fields the mask has 3.
        positionen = std::max(positionen, metaData.existiertEindeutigesFeld(identifier.getName()) ? n : n + 1);
    }
    indexMask = IndexMask(positionen + 1);
}

void RuntimeController::clampToMaxima(TemplateIteration& iteration) const {
    const std::size_t dimensionen = iteration.size();
    for (std::size_t p = 0; p < dimensionen; ++p) {
        // The last position of a field is cut by clampLast, the others by the maximum of their
        // position. A field with a single position has p == 0 and takes that general maximum too.
        if (iteration.isField() && p + 1 == dimensionen && p > 0) {
            iteration.clampLast(state);
        } else {
            iteration.clampUpper(p, state.maxIndex(static_cast<int32_t>(p)));
        }
    }
}

bool RuntimeController::clampMasked(TemplateIteration& iteration) const {
    return iteration.clampMasked(state, indexMask, 0);
}

bool RuntimeController::isZahlFeld(const std::string& name) const {
    const IFormatDefinition* format = metaData.getFormatDefinition(name);
    return format != nullptr && format->getTyp() == FORMAT_ZAHL;
}

bool RuntimeController::utf8() const { return metaData.isEncodingUTF8(); }

}  // namespace tarvelrules_33_0
