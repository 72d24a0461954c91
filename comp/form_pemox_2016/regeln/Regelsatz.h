// Regelsatz: the templates, lists and maps of the form's 35 rules with their texts, built once
// when the rule set is made and read-only from then on. Each group is built in the file of its
// rules; the rules of a group refer to the shared lists of `listen`, which is built first.
#pragma once

#include "regeln/RegelRahmen.h"
#include "rules_runtime/RuntimeController.h"

namespace quba_pemox_2016 {

// Exactly one of the three cases: countFilled over the map of the three areas != 1.
class GenauEinFall {
public:
    GenauEinFall(const Regel& regel, const Bereichslisten& listen);
    void pruefe(MainValidatorController& kontext) const;

private:
    Regeltexte regel_;
    tarvelrules_33_0::RuntimeController::TemplateMap bereiche_;
};

// A hint on the return period: the advance return holds a value, Jahr_2 and Zeitraum are both
// given, then `weiter` decides.
class ZeitraumHinweis {
public:
    using Weiter = bool (*)(MainValidatorController& kontext, const IterationState& s, const RtIdentifierTemplate& jahr,
                            const RtIdentifierTemplate& zeitraum);

    ZeitraumHinweis(const Regel& regel, const Templates& flaeche, Weiter weiter);
    void pruefe(MainValidatorController& kontext) const;

private:
    Regeltexte regel_;
    const Templates& flaeche_;
    RtIdentifierTemplate jahr_;
    RtIdentifierTemplate zeitraum_;
    Templates jahre_;
    Templates zeitraeume_;
    Weiter weiter_;
};

// The rules of the whole document, of the deadline extension and of the special advance payment.
struct DokumentRegeln {
    explicit DokumentRegeln(const Bereichslisten& listen);

    Pflichtfeld erstellungsdatum;
    Pflichtfeld name;
    Pflichtfeld strasse;
    Pflichtfeld plz;
    Pflichtfeld ort;
    GenauEinFall dfOderSvz;
    PflichtfeldImBereich dfJahr;
    JahrGleichVZ dfJahrGleichVZ;
    LaengeKz09 dfKz09Laenge;
    PflichtfeldImBereich dfKz09;
    PflichtfeldImBereich dfSteuernummer;
    PflichtfeldImBereich svzSteuernummer;
    PflichtfeldImBereich svzJahr;
    JahrGleichVZ svzJahrGleichVZ;
    LaengeKz09 svzKz09Laenge;
    PflichtfeldImBereich svzKz09;
    PflichtfeldImBereich svzKz38;
};

// The rules of the advance return.
struct PemoxRegeln {
    explicit PemoxRegeln(const Bereichslisten& listen);

    LaengeKz09 laengeKz09;
    PflichtfeldImBereich zeitraum;
    PflichtfeldImBereich jahr;
    JahrGleichVZ jahrGleichVZ;
    PflichtfeldImBereich steuernummer;
    PflichtfeldImBereich kz09;
    PflichtfeldImBereich kz83;
    Gemeinsam kz35Kz36;
    Gemeinsam kz46Kz47;
    Gemeinsam kz52Kz53;
    Gemeinsam kz73Kz74;
    Gemeinsam kz76Kz80;
    Gemeinsam kz78Kz79;
    Gemeinsam kz84Kz85;
    Gemeinsam kz95Kz98;
    Gemeinsam kz94Kz96;
};

// The two hints on the return period.
struct ZeitraumRegeln {
    explicit ZeitraumRegeln(const Bereichslisten& listen);

    ZeitraumHinweis zukunft;
    ZeitraumHinweis nichtBeendet;
};

struct Regelsatz {
    Regelsatz();
    Regelsatz(const Regelsatz&) = delete;
    Regelsatz& operator=(const Regelsatz&) = delete;

    Bereichslisten listen;
    DokumentRegeln dokument;
    PemoxRegeln pemox;
    ZeitraumRegeln zeitraum;
};

}  // namespace quba_pemox_2016
