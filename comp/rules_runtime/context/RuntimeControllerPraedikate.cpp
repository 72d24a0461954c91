// Filling predicates of the rule context: each walks the templates in order and stops at the
// first instance that decides it. A template that names exactly one instance is answered from
// that instance directly; bounds cut to the run's maxima or a prefix filter cannot change a
// single fixed instance, so the answer is the same as through its TemplateIteration.
#include "rules_runtime/RuntimeController.h"

#include "context/InstanzLauf.h"
#include "rules_runtime/ValidationState.h"

namespace tarvelrules_33_0 {

// An instance that is not evaluable counts as not filled here, so it neither decides nor stops the
// search. An empty list gives 2.
Wahrheitswert RuntimeController::anyFilled(const IterationState& s, const Templates& templates) {
    auto gefuellt = [&](const RtInternalIdentifier& i) { return instanceState(i) == MIT_WERT; };
    for (const RtIdentifierTemplate& tmpl : templates) {
        // The variable einzeln is a member that singleInstance overwrites on each success, so its
        // content must be used before the next call.
        if (singleInstance(tmpl, s, einzeln)) {
            if (gefuellt(einzeln)) return 0;
            continue;
        }
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        iteration.installPrefixFilter(state);
        if (durchlaufe(iteration, gefuellt)) {
            return 0;
        }
    }
    return 2;
}

// The positive answer is 1, not 0, and moreThanOneFilled compares with exactly that value. An
// unevaluable instance refutes emptiness just as a filled one does. An empty list counts as all
// empty.
Wahrheitswert RuntimeController::allEmpty(const IterationState& s, const Templates& templates) {
    auto nichtLeer = [&](const RtInternalIdentifier& i) { return instanceState(i) != OHNE_WERT; };
    for (const RtIdentifierTemplate& tmpl : templates) {
        if (singleInstance(tmpl, s, einzeln)) {
            if (nichtLeer(einzeln)) return 2;
            continue;
        }
        TemplateIteration iteration(tmpl, s);
        clampMasked(iteration);
        if (durchlaufe(iteration, nichtLeer)) {
            return 2;
        }
    }
    return 1;
}

// Runs over the full bounds of the template without clamping, since cutting them would hide
// instances that are still to be filled. Empty and unevaluable instances both give 2, and an empty
// list gives 0.
Wahrheitswert RuntimeController::allFilled(const IterationState& s, const Templates& templates) {
    auto nichtGefuellt = [&](const RtInternalIdentifier& i) { return instanceState(i) != MIT_WERT; };
    for (const RtIdentifierTemplate& tmpl : templates) {
        if (singleInstance(tmpl, s, einzeln)) {
            if (nichtGefuellt(einzeln)) return 2;
            continue;
        }
        const TemplateIteration iteration(tmpl, s);
        if (durchlaufe(iteration, nichtGefuellt)) {
            return 2;
        }
    }
    return 0;
}

Wahrheitswert RuntimeController::fillingDiffers(const IterationState& s, const Templates& templates) {
    bool gefuellt = false;
    bool leer = false;
    // Both flags are kept across the templates, so a filled instance in one and an empty instance
    // in another already differ. An unevaluable instance sets neither flag. The walk ends as soon
    // as both are set.
    auto beide = [&](const RtInternalIdentifier& i) {
        const int32_t zustand = instanceState(i);
        gefuellt = gefuellt || zustand == MIT_WERT;
        leer = leer || zustand == OHNE_WERT;
        return gefuellt && leer;
    };
    for (const RtIdentifierTemplate& tmpl : templates) {
        if (singleInstance(tmpl, s, einzeln)) {
            if (beide(einzeln)) return 1;
            continue;
        }
        const TemplateIteration iteration(tmpl, s);
        if (durchlaufe(iteration, beide)) {
            return 1;
        }
    }
    return 2;
}

// Searches the unclamped bounds for an evaluable instance without a value. A hit gives 1, never 0;
// unevaluable instances are passed over.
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
    // All empty is settled first and gives 1, which keeps it apart from the 2 for exactly one
    // filled instance.
    if (allEmpty(s, templates) == 1) {
        return 1;
    }
    int32_t gefuellt = 0;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
                // The counter rises only for filled instances, because the increment stands behind
                // the &&. It runs on across the templates, so one filled instance in each of two
                // templates gives 0.
                return instanceState(i) == MIT_WERT && ++gefuellt >= 2;
            })) {
            return 0;
        }
    }
    return 2;
}

}  // namespace tarvelrules_33_0
