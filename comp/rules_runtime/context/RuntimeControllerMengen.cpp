// Value sets of the rule context: membership in lists and sets, repeated values and the values
// two template lists share. Values of number fields compare as numbers, others as texts.
#include "rules_runtime/RuntimeController.h"

#include "context/InstanzLauf.h"
#include "rules_base/RtUtf8.h"
#include "rules_runtime/ValidationState.h"

namespace tarvelrules_33_0 {

namespace {

// A number with a definite value. Only such list elements can prove membership in isInNumberList.
bool ohneMarken(const QIMRationalNumber& zahl) {
    return !zahl.isUnbestimmt() && !zahl.isEvtlHoeherOderNiedriger() && !zahl.isInvalid();
}

// Values collected from filled instances as texts; converted into numbers once when values of
// a number field are looked up.
struct Wertemenge {
    std::set<std::string> texte;
    // Filled by the first numeric lookup and not updated afterwards. All texts must therefore be
    // collected before enthaelt is first called with alsZahl, since later ones would be missing
    // here. Both members are mutable because the lookup is const.
    mutable std::set<QIMRationalNumber> zahlen;
    mutable bool zahlenGebaut = false;

    bool enthaelt(const std::string& wert, bool alsZahl) const {
        if (!alsZahl) {
            return texte.count(wert) != 0;
        }
        if (!zahlenGebaut) {
            for (const std::string& text : texte) {
                zahlen.insert(QIMRationalNumber(text));
            }
            zahlenGebaut = true;
        }
        // Compares the converted values, so two texts that convert to the same number count as the
        // same value.
        return zahlen.count(QIMRationalNumber(wert)) != 0;
    }
};

}  // namespace

// Looks only at the first instance of the template. Marked or invalid elements are passed over, so
// the answer is 0 on a definite match and 2 otherwise, also when the instance has no value.
Wahrheitswert RuntimeController::isInNumberList(const IterationState& s, const RtIdentifierTemplate& tmpl,
                                                const std::vector<QIMRationalNumber>& liste) {
    const RtInternalIdentifier instanz = TemplateIteration(tmpl, s).firstInstance();
    if (instanceState(instanz) != MIT_WERT) {
        return 2;
    }
    const QIMRationalNumber wert(state.convertedValue(instanz));
    for (const QIMRationalNumber& element : liste) {
        if (ohneMarken(element) && element == wert) {
            return 0;
        }
    }
    return 2;
}

// Not the plain opposite of isInNumberList: without a value both answer 2. An undetermined or
// invalid element rules out a positive answer, while an element that may be higher or lower
// weakens it to 1. An empty list gives 0 for a filled instance.
Wahrheitswert RuntimeController::isNotInNumberList(const IterationState& s, const RtIdentifierTemplate& tmpl,
                                                   const std::vector<QIMRationalNumber>& liste) {
    const RtInternalIdentifier instanz = TemplateIteration(tmpl, s).firstInstance();
    if (instanceState(instanz) != MIT_WERT) {
        return 2;
    }
    const QIMRationalNumber wert(state.convertedValue(instanz));
    Wahrheitswert antwort = 0;
    for (const QIMRationalNumber& element : liste) {
        if (element.isUnbestimmt() || element.isInvalid() || element == wert) {
            return 2;
        }
        if (element.isEvtlHoeherOderNiedriger()) {
            // The loop must go on, because a later element can still refute the answer: for the
            // value 7 and the elements "5, perhaps higher" and 7, the first sets 1 and the second
            // returns 2.
            antwort = 1;
        }
    }
    return antwort;
}

// An empty value is never a member, even if the set holds an empty element.
Wahrheitswert RuntimeController::isInStringSet(const IterationState& s, const RtIdentifierTemplate& tmpl,
                                               const std::set<QIMString>& menge) {
    const QIMString wert = getString(s, tmpl);
    return !wert.isEmpty() && menge.count(wert) != 0 ? 0 : 2;
}

Wahrheitswert RuntimeController::isNotInStringSet(const IterationState& s, const RtIdentifierTemplate& tmpl,
                                                  const std::set<QIMString>& menge) {
    const QIMString wert = getString(s, tmpl);
    if (wert.isEmpty() || menge.count(wert) != 0) {
        return 2;
    }
    // The first marked element in the order of the set decides: an undetermined one gives 2, an
    // empty one 1. Only a set without such elements gives the certain 0.
    for (const QIMString& element : menge) {
        if (element.isUnbestimmt()) {
            return 2;
        }
        if (element.isLeer()) {
            return 1;
        }
    }
    return 0;
}

// The sets live across all templates, so a value repeated in two different templates counts as
// well. Instances without a value are skipped, which keeps two empty fields from being duplicates.
Wahrheitswert RuntimeController::hasDuplicateValues(const IterationState& s, const Templates& templates) {
    if (templates.empty()) {
        return 2;
    }
    // The first template decides for the whole list whether values are compared as numbers or as
    // texts.
    const bool alsZahl = isZahlFeld(std::string(templates.front().getName()));
    std::set<std::string> texte;
    std::set<QIMRationalNumber> zahlen;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        iteration.installPrefixFilter(state);
        const bool doppelt = durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
            if (instanceState(i) != MIT_WERT) {
                return false;
            }
            std::string text = state.convertedValue(i);
            // A failed insert reveals the repetition: with 3, 7, 3 the third insert finds the 3
            // already there and the walk stops.
            return alsZahl ? !zahlen.insert(QIMRationalNumber(text)).second : !texte.insert(std::move(text)).second;
        });
        if (doppelt) {
            return 0;
        }
    }
    return 2;
}

namespace {

// The outcome of walking one list of templates for the value collections.
enum class Sammelergebnis { VOLLSTAENDIG, OFFEN, NICHT_AUSWERTBAR };

}  // namespace

// Asks whether each value of B occurs in A, not the reverse: A with 1 and 2 and B with 2 gives 0,
// B with 2 and 3 gives 2. The answer drops from 0 to 1 when a walk was cut by the mask or met an
// empty instance in either list. An instance that is not evaluable gives 2.
Wahrheitswert RuntimeController::allValuesContained(const IterationState& s, const Templates& a, const Templates& b) {
    bool offen = false;
    Wertemenge werteA;
    // Walks a list with the masked clamping; the visitor sees the value texts of filled instances
    // and answers true to stop.
    const auto sammle = [&](const Templates& liste, const auto& besucher) {
        for (const RtIdentifierTemplate& tmpl : liste) {
            TemplateIteration iteration(tmpl, s);
            // A template that runs over several sub-areas can only be judged if its field is
            // relevant in each of them.
            if (iteration.spansUsb() && !state.isRelevantInEveryUsb(iteration.getName(), indexMask)) {
                return Sammelergebnis::NICHT_AUSWERTBAR;
            }
            // The call stands first on purpose: with offen in front, the short circuit would skip
            // the clamping of further templates once offen is true.
            offen = clampMasked(iteration) || offen;
            Sammelergebnis ergebnis = Sammelergebnis::VOLLSTAENDIG;
            durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
                const int32_t zustand = instanceState(i);
                if (zustand == NICHT_AUSWERTBAR) {
                    ergebnis = Sammelergebnis::NICHT_AUSWERTBAR;
                } else if (zustand == OHNE_WERT) {
                    offen = true;
                } else if (besucher(state.convertedValue(i))) {
                    ergebnis = Sammelergebnis::OFFEN;
                }
                return ergebnis != Sammelergebnis::VOLLSTAENDIG;
            });
            if (ergebnis != Sammelergebnis::VOLLSTAENDIG) {
                return ergebnis;
            }
        }
        return Sammelergebnis::VOLLSTAENDIG;
    };
    // This visitor never asks to stop, so for A any result other than VOLLSTAENDIG means not
    // evaluable.
    if (sammle(a, [&](std::string wert) {
            werteA.texte.insert(std::move(wert));
            return false;
        }) != Sammelergebnis::VOLLSTAENDIG) {
        return 2;
    }
    // The kind of comparison follows the first field of B, also for the values taken from A. The
    // test for an empty list has to precede front().
    const bool alsZahl = !b.empty() && isZahlFeld(std::string(b.front().getName()));
    // OFFEN here means a value of B is missing from A.
    if (sammle(b, [&](const std::string& wert) { return !werteA.enthaelt(wert, alsZahl); }) !=
        Sammelergebnis::VOLLSTAENDIG) {
        return 2;
    }
    return offen ? 1 : 0;
}

// Asks for a value of B that A lacks. A must be evaluable throughout, as its complete content is
// needed to call a value missing. In B one such value is enough, so instances there that are not
// evaluable are simply passed over.
Wahrheitswert RuntimeController::someValueNotContained(const IterationState& s, const Templates& a,
                                                       const Templates& b) {
    bool offen = false;
    Wertemenge werteA;
    for (const RtIdentifierTemplate& tmpl : a) {
        TemplateIteration iteration(tmpl, s);
        if (iteration.spansUsb() && !state.isRelevantInEveryUsb(iteration.getName(), indexMask)) {
            return 2;
        }
        // As in allValuesContained, the clamping must run for each template and so comes before
        // offen.
        offen = clampMasked(iteration) || offen;
        const bool nichtAuswertbar = durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
            const int32_t zustand = instanceState(i);
            offen = offen || zustand == OHNE_WERT;
            if (zustand == MIT_WERT) {
                werteA.texte.insert(state.convertedValue(i));
            }
            return zustand == NICHT_AUSWERTBAR;
        });
        if (nichtAuswertbar) {
            return 2;
        }
    }
    const bool alsZahl = !b.empty() && isZahlFeld(std::string(b.front().getName()));
    for (const RtIdentifierTemplate& tmpl : b) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
                return instanceState(i) == MIT_WERT && !werteA.enthaelt(state.convertedValue(i), alsZahl);
            })) {
            // With empty or cut-off instances in A the value might still turn up there, so the
            // finding is only 1. With A complete it is 0.
            return offen ? 1 : 0;
        }
    }
    return 2;
}

// One common value decides, so empty and unevaluable instances are ignored in both lists and the
// answer is never 1.
Wahrheitswert RuntimeController::anyValueShared(const IterationState& s, const Templates& a, const Templates& b) {
    Wertemenge werteA;
    for (const RtIdentifierTemplate& tmpl : a) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        iteration.installPrefixFilter(state);
        durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
            if (instanceState(i) == MIT_WERT) {
                werteA.texte.insert(state.convertedValue(i));
            }
            return false;
        });
    }
    // Without values in A nothing can be shared, which saves the walk over B.
    if (werteA.texte.empty()) {
        return 2;
    }
    const bool alsZahl = !b.empty() && isZahlFeld(std::string(b.front().getName()));
    for (const RtIdentifierTemplate& tmpl : b) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        iteration.installPrefixFilter(state);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
                return instanceState(i) == MIT_WERT && werteA.enthaelt(state.convertedValue(i), alsZahl);
            })) {
            return 0;
        }
    }
    return 2;
}

// Compares the first two filled values in template order and ignores further ones. With fewer than
// two the answer is 2.
Wahrheitswert RuntimeController::prefixDiffers(const IterationState& s, const Templates& templates) {
    std::vector<std::string> texte;
    for (const RtIdentifierTemplate& tmpl : templates) {
        const RtInternalIdentifier instanz = TemplateIteration(tmpl, s).firstInstance();
        if (instanceState(instanz) == MIT_WERT) {
            texte.push_back(state.convertedValue(instanz));
        }
    }
    if (texte.size() < 2) {
        return 2;
    }
    // Only the first text is shortened; the second is compared in full. "ABCDE" and "ABCD" agree
    // and give 2, whereas "ABCDE" and "ABCDE" differ and give 0. In UTF-8 the cut goes through
    // utf8Substring, because a cut by bytes could split a character.
    const std::string anfang = utf8() ? utf8Substring(texte[0], 0, 4) : texte[0].substr(0, 4);
    return texte[1] == anfang ? 2 : 0;
}

}  // namespace tarvelrules_33_0
