// The rules of the advance return: year, period, tax number, Kennzahl 09, total balance and the
// pairs of assessment base and tax that are entered together.
#include "form_pemox_2016/R_quba_pemox_2016.h"
#include "regeln/RegelRahmen.h"

namespace quba_pemox_2016 {

namespace {

#define PEMOX "/Anmeldungssteuern/Steuerfall/Pemoxbogen/"
#define GEMEINSAM(erstes, zweites) \
    "Die Felder '$" erstes "@-2@1@1@1@1$' und '$" zweites "@-2@1@1@1@1$' sind gemeinsam einzugeben."

const Regel LAENGE_KZ09{"/Anmeldungssteuern/Steuerfall/Pemox_Laenge_Kz09",
                        0,
                        4,
                        "Kz09_2",
                        "110085046",
                        "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
                        "'$Kz09_2@-2@1@1@1@1$' ausschlie\337lich die 5-stellige HerstellerID beinhalten."};
const Regel ZEITRAUM_PFLICHTFELD{PEMOX "Pemox_Zeitraum_Pflichtfeld",
                                 0,
                                 4,
                                 "Zeitraum",
                                 "110085037",
                                 "Bitte machen Sie Angaben zum Anmeldungszeitraum."};
const Regel JAHR_PFLICHTFELD{PEMOX "Pemox_Jahr_Pflichtfeld",
                             0,
                             4,
                             "Jahr_2",
                             "110085048",
                             "Bitte machen Sie Angaben im Feld '$Jahr_2@-2@1@1@1@1$'."};
const Regel JAHR_GLEICH_VZ{
    PEMOX "Pemox_Jahr_gleich_VZ", 0, 4, "Jahr_2", "110085047", "Das Jahr muss dem Veranlagungszeitraum entsprechen."};
const Regel STEUERNUMMER_PFLICHTFELD{PEMOX "Pemox_Steuernummer_Pflichtfeld",
                                     0,
                                     4,
                                     "Steuernummer_2",
                                     "110085044",
                                     "Bitte machen Sie Angaben im Feld '$Steuernummer_2@-2@1@1@1@1$'."};
const Regel KZ09_PFLICHTFELD{PEMOX "Pemox_Kz09_Pflichtfeld",          0, 4, "Kz09_2", "110085045",
                             "Die Kennziffer 09 ist ein Pflichtfeld."};
const Regel KZ83_PFLICHTFELD{PEMOX "Pemox_Kz83_Gesamtsaldo_Pflichtfeld",
                             0,
                             4,
                             "Kz83",
                             "110085064",
                             "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'."};

const Regel KZ35_36{PEMOX "Pemox_Kz35_36_Gemeinsam", 0, 4, "Kz35", "110085065", GEMEINSAM("Kz35", "Kz36")};
const Regel KZ46_47{PEMOX "Pemox_Kz46_47_Gemeinsam", 0, 4, "Kz46", "110085066", GEMEINSAM("Kz46", "Kz47")};
const Regel KZ52_53{PEMOX "Pemox_Kz52_53_Gemeinsam", 0, 4, "Kz52", "110085067", GEMEINSAM("Kz52", "Kz53")};
const Regel KZ73_74{PEMOX "Pemox_Kz73_74_Gemeinsam", 0, 4, "Kz73", "110085068", GEMEINSAM("Kz73", "Kz74")};
const Regel KZ76_80{PEMOX "Pemox_Kz76_80_Gemeinsam", 0, 4, "Kz76", "110085069", GEMEINSAM("Kz76", "Kz80")};
const Regel KZ78_79{PEMOX "Pemox_Kz78_79_Gemeinsam", 0, 4, "Kz78", "110085073", GEMEINSAM("Kz78", "Kz79")};
const Regel KZ84_85{PEMOX "Pemox_Kz84_85_Gemeinsam", 0, 4, "Kz84", "110085072", GEMEINSAM("Kz84", "Kz85")};
const Regel KZ94_96{PEMOX "Pemox_Kz94_96_Gemeinsam", 0, 4, "Kz94", "110085071", GEMEINSAM("Kz94", "Kz96")};
const Regel KZ95_98{PEMOX "Pemox_Kz95_98_Gemeinsam", 0, 4, "Kz95", "110085070", GEMEINSAM("Kz95", "Kz98")};

#undef GEMEINSAM
#undef PEMOX

}  // namespace

void R_quba_pemox_2016::Pemox_Laenge_Kz09(MainValidatorController& c, const Indices&) {
    pruefeLaengeKz09(c, LAENGE_KZ09, Bereich::Pemox);
}

void R_quba_pemox_2016::Pemox_Zeitraum_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, ZEITRAUM_PFLICHTFELD, Bereich::Pemox);
}

void R_quba_pemox_2016::Pemox_Jahr_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, JAHR_PFLICHTFELD, Bereich::Pemox);
}

void R_quba_pemox_2016::Pemox_Jahr_gleich_VZ(MainValidatorController& c, const Indices&) {
    pruefeJahrGleichVZ(c, JAHR_GLEICH_VZ, Bereich::Pemox);
}

void R_quba_pemox_2016::Pemox_Steuernummer_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, STEUERNUMMER_PFLICHTFELD, Bereich::Pemox);
}

void R_quba_pemox_2016::Pemox_Kz09_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, KZ09_PFLICHTFELD, Bereich::Pemox);
}

void R_quba_pemox_2016::Pemox_Kz83_Gesamtsaldo_Pflichtfeld(MainValidatorController& c, const Indices&) {
    pruefePflichtfeldImBereich(c, KZ83_PFLICHTFELD, Bereich::Pemox);
}

void R_quba_pemox_2016::Pemox_Kz35_36_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ35_36, "Kz36");
}

void R_quba_pemox_2016::Pemox_Kz46_47_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ46_47, "Kz47");
}

void R_quba_pemox_2016::Pemox_Kz52_53_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ52_53, "Kz53");
}

void R_quba_pemox_2016::Pemox_Kz73_74_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ73_74, "Kz74");
}

void R_quba_pemox_2016::Pemox_Kz76_80_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ76_80, "Kz80");
}

void R_quba_pemox_2016::Pemox_Kz78_79_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ78_79, "Kz79");
}

void R_quba_pemox_2016::Pemox_Kz84_85_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ84_85, "Kz85");
}

void R_quba_pemox_2016::Pemox_Kz95_98_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ95_98, "Kz98");
}

void R_quba_pemox_2016::Pemox_Kz94_96_Gemeinsam(MainValidatorController& c, const Indices&) {
    pruefeGemeinsam(c, KZ94_96, "Kz96");
}

}  // namespace quba_pemox_2016
