/*
 * Implements the shared kinds of condition as callables for pruefeRegel, where true means that a
 * finding is reported. The constructors prepare templates and short lists once, and pruefe only
 * reads them. Steps are evaluated left to right and stop at the first that fails.
 */
#include "regeln/RegelRahmen.h"

#include "rules_base/QIMRationalNumber.h"

namespace quba_pemox_2016 {

using tarvelrules_33_0::QIMRationalNumber;

// The depth comes from the rule, since these fields lie at different levels; the area rules below
// use a fixed 4.
Pflichtfeld::Pflichtfeld(const Regel& regel) : regel_(regel) {
    const RtIdentifierTemplate feld = feldTemplate(regel.feld, regel.ebenen);
    eigene_ = liste({&feld});
}

void Pflichtfeld::pruefe(MainValidatorController& kontext) const {
    pruefeRegel(kontext, regel_, [&](const IterationState& s) { return gilt(kontext.allEmpty(s, eigene_)); });
}

PflichtfeldImBereich::PflichtfeldImBereich(const Regel& regel, const Templates& flaeche)
    : regel_(regel), flaeche_(flaeche) {
    const RtIdentifierTemplate feld = feldTemplate(regel.feld, 4);
    eigene_ = liste({&feld});
}

void PflichtfeldImBereich::pruefe(MainValidatorController& kontext) const {
    // With Jahr_0 empty and Kz09_0 filled the rule reports; with the whole area empty it stays
    // silent.
    pruefeRegel(kontext, regel_, [&](const IterationState& s) {
        return gilt(kontext.allEmpty(s, eigene_)) && gilt(kontext.anyFilled(s, flaeche_));
    });
}

// liste reads through &jahr_, so jahr_ must stay declared before eigene_.
JahrGleichVZ::JahrGleichVZ(const Regel& regel, const Templates& flaeche)
    : regel_(regel), jahr_(feldTemplate(regel.feld, 4)), eigene_(liste({&jahr_})), flaeche_(flaeche) {}

void JahrGleichVZ::pruefe(MainValidatorController& kontext) const {
    pruefeRegel(kontext, regel_, [&](const IterationState& s) {
        // An empty year ends here, before its date is read; the mandatory field rule covers that
        // case.
        if (!gilt(kontext.allFilled(s, eigene_))) return false;
        const auto vz = kontext.vzDate();
        if (!gilt(kontext.compareDates(1, kontext.getDate(s, jahr_), vz))) return false;
        return gilt(kontext.anyFilled(s, flaeche_));
    });
}

LaengeKz09::LaengeKz09(const Regel& regel, const Templates& beteiligte, const Templates& flaeche)
    : regel_(regel), kz09_(feldTemplate(regel.feld, 4)), beteiligte_(beteiligte), flaeche_(flaeche) {}

void LaengeKz09::pruefe(MainValidatorController& kontext) const {
    pruefeRegel(kontext, regel_, [&](const IterationState& s) {
        if (!gilt(kontext.anyFilled(s, beteiligte_))) return false;
        const QIMRationalNumber fuenf("5");
        // Comparison 1 is "not equal": length 4 goes on towards a report, length 5 ends the rule.
        if (!gilt(kontext.compareNumbers(1, kontext.valueLength(s, kz09_), fuenf))) return false;
        return gilt(kontext.anyFilled(s, flaeche_));
    });
}

Gemeinsam::Gemeinsam(const Regel& regel, const char* zweitesFeld, const Templates& flaeche)
    : regel_(regel), flaeche_(flaeche) {
    const RtIdentifierTemplate erstes = feldTemplate(regel.feld, 4);
    const RtIdentifierTemplate zweites = feldTemplate(zweitesFeld, 4);
    paar_ = liste({&erstes, &zweites});
}

void Gemeinsam::pruefe(MainValidatorController& kontext) const {
    // One filled and one empty field is a finding; both filled or both empty is not.
    pruefeRegel(kontext, regel_, [&](const IterationState& s) {
        return gilt(kontext.fillingDiffers(s, paar_)) && gilt(kontext.anyFilled(s, flaeche_));
    });
}

}  // namespace quba_pemox_2016
