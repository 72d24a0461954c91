// The rules of the whole document, of the deadline extension and of the special advance payment.
#include "form_pemox_2016/R_quba_pemox_2016.h"
#include "regeln/RegelRahmen.h"

#include "rules_base/MapBuilder.h"
#include "rules_base/QIMRationalNumber.h"

namespace quba_pemox_2016 {

using tarvelrules_33_0::MapBuilder;
using tarvelrules_33_0::QIMRationalNumber;

namespace {

#define DF "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/"
#define SVZ "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/"
#define LIEFERANT "/Anmeldungssteuern/DatenLieferant/"

const Regel ERSTELLUNGSDATUM_PFLICHTFELD{
    "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", 0, 2, "Erstellungsdatum", "110085074",
    "Das Erstellungsdatum ist ein Pflichtfeld."};
const Regel NAME_PFLICHTFELD{
    LIEFERANT "Name_Pflichtfeld", 0, 3, "Name_0", "110085075", "Bitte machen Sie Angaben im Feld '$Name_0@-2@1@1@1$'."};
const Regel STRASSE_PFLICHTFELD{LIEFERANT "Strasse_Pflichtfeld",
                                0,
                                3,
                                "Strasse",
                                "110085076",
                                "Bitte machen Sie Angaben im Feld '$Strasse@-2@1@1@1$'."};
const Regel PLZ_PFLICHTFELD{
    LIEFERANT "PLZ_Pflichtfeld", 0, 3, "PLZ_0", "110085077", "Bitte machen Sie Angaben im Feld '$PLZ_0@-2@1@1@1$'."};
const Regel ORT_PFLICHTFELD{
    LIEFERANT "Ort_Pflichtfeld", 0, 3, "Ort_0", "110085078", "Bitte machen Sie Angaben im Feld '$Ort_0@-2@1@1@1$'."};
const Regel DF_ODER_SVZ{"/Anmeldungssteuern/Steuerfall/Pemox_Df_oder_Svz",
                        0,
                        4,
                        "Steuernummer_0",
                        "110085099",
                        "Es darf nur entweder Pemoxbogen, Dauerfristverl\344ngerung oder "
                        "Umsatzsteuersondervorauszahlung angegeben sein."};

const Regel DF_JAHR_PFLICHTFELD{
    DF "Df_Jahr_Pflichtfeld", 0, 4, "Jahr_0", "110085048", "Bitte machen Sie Angaben im Feld '$Jahr_0@-2@1@1@1@1$'."};
const Regel DF_JAHR_GLEICH_VZ{
    DF "Df_Jahr_gleich_VZ", 0, 4, "Jahr_0", "110085130", "Das Jahr muss dem Veranlagungszeitraum entsprechen."};
const Regel DF_KZ09_LAENGE{"/Anmeldungssteuern/Steuerfall/Df_Kz09_Laenge",
                           0,
                           4,
                           "Kz09_0",
                           "110085046",
                           "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das "
                           "Feld '$Kz09_0@-2@1@1@1@1$' ausschlie\337lich die 5-stellige HerstellerID beinhalten."};
const Regel DF_KZ09_PFLICHTFELD{
    DF "Df_Kz09_Pflichtfeld", 0, 4, "Kz09_0", "110085045", "Die Kennziffer 09 ist ein Pflichtfeld."};
const Regel DF_STEUERNUMMER_PFLICHTFELD{DF "Steuernummer_Pflichtfeld",
                                        0,
                                        4,
                                        "Steuernummer_0",
                                        "110085044",
                                        "Bitte machen Sie Angaben im Feld'$Steuernummer_0@-2@1@1@1@1$'."};

const Regel SVZ_STEUERNUMMER_PFLICHTFELD{SVZ "Steuernummer_Pflichtfeld",
                                         0,
                                         4,
                                         "Steuernummer_1",
                                         "110085044",
                                         "Bitte machen Sie Angaben im Feld'$Steuernummer_1@-2@1@1@1@1$'."};
const Regel SVZ_JAHR_PFLICHTFELD{
    SVZ "Svz_Jahr_Pflichtfeld", 0, 4, "Jahr_1", "110085048", "Bitte machen Sie Angaben im Feld '$Jahr_1@-2@1@1@1@1$'."};
const Regel SVZ_JAHR_GLEICH_VZ{
    SVZ "Svz_Jahr_gleich_VZ", 0, 4, "Jahr_1", "110085131", "Das Jahr muss dem Veranlagungszeitraum entsprechen."};
const Regel SVZ_KZ09_LAENGE{"/Anmeldungssteuern/Steuerfall/Svz_Kz09_Laenge",
                            0,
                            4,
                            "Kz09_1",
                            "110085046",
                            "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das "
                            "Feld '$Kz09_1@-2@1@1@1@1$' ausschlie\337lich die 5-stellige HerstellerID beinhalten"};
const Regel SVZ_KZ09_PFLICHTFELD{
    SVZ "Svz_Kz09_Pflichtfeld", 0, 4, "Kz09_1", "110085045", "Die Kennziffer 09 ist ein Pflichtfeld."};
const Regel SVZ_KZ38_PFLICHTFELD{SVZ "Svz_Kz38_Pflichtfeld",
                                 0,
                                 4,
                                 "Kz38",
                                 "110085143",
                                 "Bitte machen Sie Angaben im Feld '$Kz38@-2@1@1@1@1$' (gegebenenfalls 0,-)."};

#undef DF
#undef SVZ
#undef LIEFERANT

}  // namespace

void R_quba_pemox_2016::Erstellungsdatum_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeld(c, ERSTELLUNGSDATUM_PFLICHTFELD);
}

void R_quba_pemox_2016::Name_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeld(c, NAME_PFLICHTFELD);
}

void R_quba_pemox_2016::Strasse_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeld(c, STRASSE_PFLICHTFELD);
}

void R_quba_pemox_2016::PLZ_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeld(c, PLZ_PFLICHTFELD);
}

void R_quba_pemox_2016::Ort_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeld(c, ORT_PFLICHTFELD);
}

// Exactly one of the three cases: the number of filled areas must be 1.
void R_quba_pemox_2016::Pemox_Df_oder_Svz(MainValidatorController& c, const Indices&) {
    pruefeRegel(c, DF_ODER_SVZ, [&c] {
        const RtIdentifierTemplate pemox = containerTemplate(bereichsPfad(Bereich::Pemox));
        const RtIdentifierTemplate df = containerTemplate(bereichsPfad(Bereich::Dauerfrist));
        const RtIdentifierTemplate svz = containerTemplate(bereichsPfad(Bereich::Sondervorauszahlung));
        MapBuilder<RtIdentifierTemplate, RtIdentifierTemplate> bereiche;
        bereiche.put(pemox, bereichsliste(Bereich::Pemox));
        bereiche.put(df, bereichsliste(Bereich::Dauerfrist));
        bereiche.put(svz, bereichsliste(Bereich::Sondervorauszahlung));
        return [&c, bereiche = std::move(bereiche)](const IterationState& s) {
            const QIMRationalNumber eins("1");
            return gilt(c.compareNumbers(1, c.countFilled(s, bereiche), eins));
        };
    });
}

void R_quba_pemox_2016::Df_Jahr_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, DF_JAHR_PFLICHTFELD, Bereich::Dauerfrist);
}

void R_quba_pemox_2016::Df_Jahr_gleich_VZ(MainValidatorController& c, const Indices&) {
    pruefeJahrGleichVZ(c, DF_JAHR_GLEICH_VZ, Bereich::Dauerfrist);
}

void R_quba_pemox_2016::Df_Kz09_Laenge(MainValidatorController& c, const Indices&) {
    pruefeLaengeKz09(c, DF_KZ09_LAENGE, Bereich::Dauerfrist);
}

void R_quba_pemox_2016::Df_Kz09_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, DF_KZ09_PFLICHTFELD, Bereich::Dauerfrist);
}

void R_quba_pemox_2016::Df_Steuernummer_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, DF_STEUERNUMMER_PFLICHTFELD, Bereich::Dauerfrist);
}

void R_quba_pemox_2016::Svz_Steuernummer_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, SVZ_STEUERNUMMER_PFLICHTFELD, Bereich::Sondervorauszahlung);
}

void R_quba_pemox_2016::Svz_Jahr_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, SVZ_JAHR_PFLICHTFELD, Bereich::Sondervorauszahlung);
}

void R_quba_pemox_2016::Svz_Jahr_gleich_VZ(MainValidatorController& c, const Indices&) {
    pruefeJahrGleichVZ(c, SVZ_JAHR_GLEICH_VZ, Bereich::Sondervorauszahlung);
}

void R_quba_pemox_2016::Svz_Kz09_Laenge(MainValidatorController& c, const Indices&) {
    pruefeLaengeKz09(c, SVZ_KZ09_LAENGE, Bereich::Sondervorauszahlung);
}

void R_quba_pemox_2016::Svz_Kz09_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, SVZ_KZ09_PFLICHTFELD, Bereich::Sondervorauszahlung);
}

void R_quba_pemox_2016::Svz_Kz38_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, SVZ_KZ38_PFLICHTFELD, Bereich::Sondervorauszahlung);
}

}  // namespace quba_pemox_2016
