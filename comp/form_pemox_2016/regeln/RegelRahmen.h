// RegelRahmen: the frame every rule method of the form runs, and the templates and lists the
// rules build. A rule registers itself with the rule context, builds its single-state index
// iteration, then its templates and lists, evaluates its condition steps once per iteration
// state (a step answering 2 ends the evaluation; 0 and 1 hold) and reports its finding. A
// standard runtime error while the loop runs becomes one evaluation-error report with the
// iteration's first state; every other exception, and any failure while the rule is set up,
// reaches the caller.
//
// Everything here is built anew per rule call and owned by the call; nothing is shared or cached.
#pragma once

#include "rules_base/IndexIteration.h"
#include "rules_base/IndexIterator.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtIdentifierTemplate.h"
#include "rules_runtime/MainValidatorController.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace quba_pemox_2016 {

using tarvelrules_33_0::IterationState;
using tarvelrules_33_0::MainValidatorController;
using tarvelrules_33_0::RtIdentifierTemplate;
using Templates = std::vector<RtIdentifierTemplate>;

// What a rule reports and where: its path, kind (0 error, 1 hint), the index levels of its
// deepest field, the error field, the error id and the message template.
struct Regel {
    const char* pfad;
    int32_t regelart;
    int32_t ebenen;
    const char* feld;
    const char* fehlerId;
    const char* meldung;
};

// The three data areas of the tax case.
enum class Bereich { Dauerfrist, Sondervorauszahlung, Pemox };

// A field template: usb -2 and index 1 on each of the field's `ebenen` path levels.
RtIdentifierTemplate feldTemplate(std::string_view name, int32_t ebenen);
// A container template under /Anmeldungssteuern/Steuerfall: usb -2, three indices 1.
RtIdentifierTemplate containerTemplate(std::string_view pfad);
// The area's container template followed by its fields in field-table order. A field named by
// one of `eigene` takes that template (a rule's own field stands in both lists).
Templates bereichsliste(Bereich bereich, std::initializer_list<const RtIdentifierTemplate*> eigene = {});
// The container path of the area.
std::string_view bereichsPfad(Bereich bereich);
// Berater, Mandant and Unternehmer: each container followed by its fields (45 templates).
Templates beteiligtenliste();
// A list of the given templates, in order.
Templates liste(std::initializer_list<const RtIdentifierTemplate*> templates);

// Runs the frame: `aufbau()` builds the templates and lists and returns the condition, a
// callable (const IterationState&) -> bool that evaluates the steps in order.
template <class Aufbau>
void pruefeRegel(MainValidatorController& kontext, const Regel& regel, Aufbau&& aufbau) {
    const int32_t regelart = regel.regelart;
    kontext.setCurrentRule(regel.pfad, regelart, 0);
    std::vector<int32_t> grenzen(static_cast<std::size_t>(regel.ebenen) + 1, 1);
    grenzen[0] = -2;
    const tarvelrules_33_0::IndexIteration iteration(grenzen, grenzen);
    auto bedingung = aufbau();
    tarvelrules_33_0::IndexIterator it = iteration.iterator();
    try {
        while (it.hasNext()) {
            const IterationState zustand = it.next();
            if (bedingung(zustand)) {
                kontext.report(regel.feld, zustand, regel.fehlerId, regel.meldung);
            }
        }
    } catch (const std::runtime_error& fehler) {
        kontext.reportException(regel.feld, iteration.firstStateOrDefault(), regel.fehlerId, fehler);
    }
}

// A predicate step holds unless it answers 2.
inline bool gilt(tarvelrules_33_0::Wahrheitswert w) { return w != 2; }

// The condition kinds shared by several rules; each runs the whole rule. The error field of the
// rule is the field the condition is about (for the joint entry: the first of the pair).
// Mandatory field: allEmpty over [field].
void pruefePflichtfeld(MainValidatorController& kontext, const Regel& regel);
// Mandatory field of an area: allEmpty over [field]; anyFilled over the area list.
void pruefePflichtfeldImBereich(MainValidatorController& kontext, const Regel& regel, Bereich bereich);
// Year equals assessment year: allFilled over [year]; its date != vzDate; anyFilled over the area.
void pruefeJahrGleichVZ(MainValidatorController& kontext, const Regel& regel, Bereich bereich);
// Length of Kennzahl 09: anyFilled over Berater, Mandant, Unternehmer; valueLength != 5;
// anyFilled over the area.
void pruefeLaengeKz09(MainValidatorController& kontext, const Regel& regel, Bereich bereich);
// Joint entry: fillingDiffers over [first, second]; anyFilled over the advance return's area.
void pruefeGemeinsam(MainValidatorController& kontext, const Regel& regel, const char* zweitesFeld);

}  // namespace quba_pemox_2016
