// Filling predicates of the rule context: each walks the templates in order and stops at the
// first instance that decides it.
#include "RuntimeController.h"

#include "InstanzLauf.h"
#include "ValidationState.h"

namespace tarvelrules_33_0 {

Wahrheitswert RuntimeController::anyFilled(const IterationState& s, const Templates& templates) {
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        iteration.installPrefixFilter(state);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) { return instanceState(i) == MIT_WERT; })) {
            return 0;
        }
    }
    return 2;
}

Wahrheitswert RuntimeController::allEmpty(const IterationState& s, const Templates& templates) {
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        clampMasked(iteration);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) { return instanceState(i) != OHNE_WERT; })) {
            return 2;
        }
    }
    return 1;
}

Wahrheitswert RuntimeController::allFilled(const IterationState& s, const Templates& templates) {
    for (const RtIdentifierTemplate& tmpl : templates) {
        const TemplateIteration iteration(tmpl, s);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) { return instanceState(i) != MIT_WERT; })) {
            return 2;
        }
    }
    return 0;
}

Wahrheitswert RuntimeController::fillingDiffers(const IterationState& s, const Templates& templates) {
    bool gefuellt = false;
    bool leer = false;
    for (const RtIdentifierTemplate& tmpl : templates) {
        const TemplateIteration iteration(tmpl, s);
        const bool beide = durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
            const int32_t zustand = instanceState(i);
            gefuellt = gefuellt || zustand == MIT_WERT;
            leer = leer || zustand == OHNE_WERT;
            return gefuellt && leer;
        });
        if (beide) {
            return 1;
        }
    }
    return 2;
}

Wahrheitswert RuntimeController::anyEmpty(const IterationState& s, const Templates& templates) {
    for (const RtIdentifierTemplate& tmpl : templates) {
        const TemplateIteration iteration(tmpl, s);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) { return instanceState(i) == OHNE_WERT; })) {
            return 1;
        }
    }
    return 2;
}

Wahrheitswert RuntimeController::moreThanOneFilled(const IterationState& s, const Templates& templates) {
    if (allEmpty(s, templates) == 1) {
        return 1;
    }
    int32_t gefuellt = 0;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
                return instanceState(i) == MIT_WERT && ++gefuellt >= 2;
            })) {
            return 0;
        }
    }
    return 2;
}

}  // namespace tarvelrules_33_0
