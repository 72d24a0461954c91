// RegelRahmen: the frame every rule method of the form runs, and the templates and lists the
// rules read. A rule registers itself with the rule context, builds its single-state index
// iteration, evaluates its condition steps once per iteration state (a step answering 2 ends the
// evaluation; 0 and 1 hold) and reports its finding. A standard runtime error while the loop runs
// becomes one evaluation-error report with the iteration's first state; every other exception,
// and any failure while the rule is set up, reaches the caller.
//
// The templates, lists and maps of the rules are built once, when the rule set is made (the
// condition kinds below and Bereichslisten), and are read-only from then on: a rule call only
// reads them, so one rule set serves calls on several threads, each with its own rule context.
// The lists a condition kind refers to (Bereichslisten) must outlive it.
#pragma once

#include "rules_base/IndexIteration.h"
#include "rules_base/IndexIterator.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtIdentifierTemplate.h"
#include "rules_runtime/MainValidatorController.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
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
// The container path of the area.
std::string_view bereichsPfad(Bereich bereich);
// A list of the given templates, in order.
Templates liste(std::initializer_list<const RtIdentifierTemplate*> templates);

// The lists that several rules read, built once: each area's container template followed by its
// fields in field-table order, and Berater, Mandant and Unternehmer, each container followed by
// its fields (45 templates).
class Bereichslisten {
public:
    Bereichslisten();
    Bereichslisten(const Bereichslisten&) = delete;
    Bereichslisten& operator=(const Bereichslisten&) = delete;

    const Templates& von(Bereich bereich) const { return bereiche_[static_cast<std::size_t>(bereich)]; }
    const Templates& beteiligte() const { return beteiligte_; }

private:
    Templates bereiche_[3];  // by Bereich
    Templates beteiligte_;
};

// What a rule reports and where, as the texts the rule context takes.
struct Regeltexte {
    explicit Regeltexte(const Regel& regel);

    std::string pfad;
    int32_t regelart;
    int32_t ebenen;
    std::string feld;
    std::string fehlerId;
    std::string meldung;
};

// Runs the frame with the condition `bedingung`, a callable (const IterationState&) -> bool that
// evaluates the steps in order.
template <class Bedingung>
void pruefeRegel(MainValidatorController& kontext, const Regeltexte& regel, Bedingung&& bedingung) {
    kontext.setCurrentRule(regel.pfad, regel.regelart, 0);
    std::vector<int32_t> grenzen(static_cast<std::size_t>(regel.ebenen) + 1, 1);
    grenzen[0] = -2;
    const tarvelrules_33_0::IndexIteration iteration(grenzen, grenzen);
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

// The condition kinds shared by several rules, each with the templates and lists of one rule;
// pruefe runs the whole rule. The error field of the rule is the field the condition is about
// (for the joint entry: the first of the pair).

// Mandatory field: allEmpty over [field].
class Pflichtfeld {
public:
    explicit Pflichtfeld(const Regel& regel);
    void pruefe(MainValidatorController& kontext) const;

private:
    Regeltexte regel_;
    Templates eigene_;
};

// Mandatory field of an area: allEmpty over [field]; anyFilled over the area list.
class PflichtfeldImBereich {
public:
    PflichtfeldImBereich(const Regel& regel, const Templates& flaeche);
    void pruefe(MainValidatorController& kontext) const;

private:
    Regeltexte regel_;
    Templates eigene_;
    const Templates& flaeche_;
};

// Year equals assessment year: allFilled over [year]; its date != vzDate; anyFilled over the area.
class JahrGleichVZ {
public:
    JahrGleichVZ(const Regel& regel, const Templates& flaeche);
    void pruefe(MainValidatorController& kontext) const;

private:
    Regeltexte regel_;
    RtIdentifierTemplate jahr_;
    Templates eigene_;
    const Templates& flaeche_;
};

// Length of Kennzahl 09: anyFilled over Berater, Mandant, Unternehmer; valueLength != 5;
// anyFilled over the area.
class LaengeKz09 {
public:
    LaengeKz09(const Regel& regel, const Templates& beteiligte, const Templates& flaeche);
    void pruefe(MainValidatorController& kontext) const;

private:
    Regeltexte regel_;
    RtIdentifierTemplate kz09_;
    const Templates& beteiligte_;
    const Templates& flaeche_;
};

// Joint entry: fillingDiffers over [first, second]; anyFilled over the advance return's area.
class Gemeinsam {
public:
    Gemeinsam(const Regel& regel, const char* zweitesFeld, const Templates& flaeche);
    void pruefe(MainValidatorController& kontext) const;

private:
    Regeltexte regel_;
    Templates paar_;
    const Templates& flaeche_;
};

}  // namespace quba_pemox_2016
