#include "regeln/RegelRahmen.h"

#include "rules_base/QIMRationalNumber.h"

namespace quba_pemox_2016 {

using tarvelrules_33_0::QIMRationalNumber;

void pruefePflichtfeld(MainValidatorController& kontext, const Regel& regel) {
    pruefeRegel(kontext, regel, [&] {
        const RtIdentifierTemplate feld = feldTemplate(regel.feld, regel.ebenen);
        return
            [&kontext, eigene = liste({&feld})](const IterationState& s) { return gilt(kontext.allEmpty(s, eigene)); };
    });
}

void pruefePflichtfeldImBereich(MainValidatorController& kontext, const Regel& regel, Bereich bereich) {
    pruefeRegel(kontext, regel, [&] {
        const RtIdentifierTemplate feld = feldTemplate(regel.feld, 4);
        return [&kontext, eigene = liste({&feld}), flaeche = bereichsliste(bereich, {&feld})](const IterationState& s) {
            return gilt(kontext.allEmpty(s, eigene)) && gilt(kontext.anyFilled(s, flaeche));
        };
    });
}

void pruefeJahrGleichVZ(MainValidatorController& kontext, const Regel& regel, Bereich bereich) {
    pruefeRegel(kontext, regel, [&] {
        const RtIdentifierTemplate jahr = feldTemplate(regel.feld, 4);
        return [&kontext, jahr, eigene = liste({&jahr}),
                flaeche = bereichsliste(bereich, {&jahr})](const IterationState& s) {
            if (!gilt(kontext.allFilled(s, eigene))) return false;
            const auto vz = kontext.vzDate();
            if (!gilt(kontext.compareDates(1, kontext.getDate(s, jahr), vz))) return false;
            return gilt(kontext.anyFilled(s, flaeche));
        };
    });
}

void pruefeLaengeKz09(MainValidatorController& kontext, const Regel& regel, Bereich bereich) {
    pruefeRegel(kontext, regel, [&] {
        Templates beteiligte = beteiligtenliste();
        const RtIdentifierTemplate kz09 = feldTemplate(regel.feld, 4);
        return [&kontext, beteiligte = std::move(beteiligte), kz09,
                flaeche = bereichsliste(bereich, {&kz09})](const IterationState& s) {
            if (!gilt(kontext.anyFilled(s, beteiligte))) return false;
            const QIMRationalNumber fuenf("5");
            if (!gilt(kontext.compareNumbers(1, kontext.valueLength(s, kz09), fuenf))) return false;
            return gilt(kontext.anyFilled(s, flaeche));
        };
    });
}

void pruefeGemeinsam(MainValidatorController& kontext, const Regel& regel, const char* zweitesFeld) {
    pruefeRegel(kontext, regel, [&] {
        const RtIdentifierTemplate erstes = feldTemplate(regel.feld, 4);
        const RtIdentifierTemplate zweites = feldTemplate(zweitesFeld, 4);
        return [&kontext, paar = liste({&erstes, &zweites}),
                flaeche = bereichsliste(Bereich::Pemox, {&erstes, &zweites})](const IterationState& s) {
            return gilt(kontext.fillingDiffers(s, paar)) && gilt(kontext.anyFilled(s, flaeche));
        };
    });
}

}  // namespace quba_pemox_2016
