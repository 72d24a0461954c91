// The rules of the advance return: year, period, tax number, Kennzahl 09, total balance and the
// pairs of assessment base and tax that are entered together.
#include "form_pemox_2016/R_quba_pemox_2016.h"
#include "regeln/Regelsatz.h"

namespace quba_pemox_2016 {

namespace {

// The path prefix and the pair message are macros because they are joined to neighbouring string
// literals at compile time, which a const char* could not be. Both are undefined after the table
// and do not reach the code below it.
#define PEMOX "/Anmeldungssteuern/Steuerfall/Pemoxbogen/"
// Both arguments must be string literals holding the bare field name. GEMEINSAM("Kz35", "Kz36")
// names the references '$Kz35@-2@1@1@1@1$' and '$Kz36@-2@1@1@1@1$' in one text.
#define GEMEINSAM(erstes, zweites) \
    "Die Felder '$" erstes "@-2@1@1@1@1$' und '$" zweites "@-2@1@1@1@1$' sind gemeinsam einzugeben."

// The path is written out because this rule sits directly below Steuerfall, without the Pemoxbogen
// step that PEMOX would add. The octal escape \337 ends after three digits, so the letters behind
// it stay text, and the byte does not depend on the encoding of the source file.
const Regel LAENGE_KZ09{"/Anmeldungssteuern/Steuerfall/Pemox_Laenge_Kz09",
                        0,
                        4,
                        "Kz09_2",
                        "110085046",
                        "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
                        "'$Kz09_2@-2@1@1@1@1$' ausschlie\337lich die 5-stellige HerstellerID beinhalten."};
// The 0 behind the path goes with findings of kind FEHLER; the two hints on the same field
// Zeitraum carry a 1 there.
const Regel ZEITRAUM_PFLICHTFELD{PEMOX "Pemox_Zeitraum_Pflichtfeld",
                                 0,
                                 4,
                                 "Zeitraum",
                                 "110085037",
                                 "Bitte machen Sie Angaben zum Anmeldungszeitraum."};
// The part between the dollar signs is a field reference, replaced by the field's path when the
// finding is made. If that fails, the finding keeps its rule, id and field but carries the text of
// the failure.
const Regel JAHR_PFLICHTFELD{PEMOX "Pemox_Jahr_Pflichtfeld",
                             0,
                             4,
                             "Jahr_2",
                             "110085048",
                             "Bitte machen Sie Angaben im Feld '$Jahr_2@-2@1@1@1@1$'."};
// Reports on the same field as JAHR_PFLICHTFELD, so a partial check of Jahr_2 runs both rules. An
// empty year yields the finding of the mandatory rule alone.
const Regel JAHR_GLEICH_VZ{
    PEMOX "Pemox_Jahr_gleich_VZ", 0, 4, "Jahr_2", "110085047", "Das Jahr muss dem Veranlagungszeitraum entsprechen."};
// The id 110085044 is shared with the tax number rules of the other two areas; path and field tell
// the findings apart.
const Regel STEUERNUMMER_PFLICHTFELD{PEMOX "Pemox_Steuernummer_Pflichtfeld",
                                     0,
                                     4,
                                     "Steuernummer_2",
                                     "110085044",
                                     "Bitte machen Sie Angaben im Feld '$Steuernummer_2@-2@1@1@1@1$'."};
// An empty Kz09_2 gives this finding alone, or together with LAENGE_KZ09 when a Berater is named.
const Regel KZ09_PFLICHTFELD{PEMOX "Pemox_Kz09_Pflichtfeld",          0, 4, "Kz09_2", "110085045",
                             "Die Kennziffer 09 ist ein Pflichtfeld."};
const Regel KZ83_PFLICHTFELD{PEMOX "Pemox_Kz83_Gesamtsaldo_Pflichtfeld",
                             0,
                             4,
                             "Kz83",
                             "110085064",
                             "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'."};

// A pair is reported on its first field, even if the second is the missing one. A partial check of
// Kz36 therefore runs no rule, while one of the first field runs its pair rule.
const Regel KZ35_36{PEMOX "Pemox_Kz35_36_Gemeinsam", 0, 4, "Kz35", "110085065", GEMEINSAM("Kz35", "Kz36")};
const Regel KZ46_47{PEMOX "Pemox_Kz46_47_Gemeinsam", 0, 4, "Kz46", "110085066", GEMEINSAM("Kz46", "Kz47")};
const Regel KZ52_53{PEMOX "Pemox_Kz52_53_Gemeinsam", 0, 4, "Kz52", "110085067", GEMEINSAM("Kz52", "Kz53")};
const Regel KZ73_74{PEMOX "Pemox_Kz73_74_Gemeinsam", 0, 4, "Kz73", "110085068", GEMEINSAM("Kz73", "Kz74")};
const Regel KZ76_80{PEMOX "Pemox_Kz76_80_Gemeinsam", 0, 4, "Kz76", "110085069", GEMEINSAM("Kz76", "Kz80")};
// From here the ids no longer rise with the field numbers: 78/79 has 110085073, 84/85 has 072,
// 94/96 has 071 and 95/98 has 070. Take the id from the row, not from its position.
const Regel KZ78_79{PEMOX "Pemox_Kz78_79_Gemeinsam", 0, 4, "Kz78", "110085073", GEMEINSAM("Kz78", "Kz79")};
const Regel KZ84_85{PEMOX "Pemox_Kz84_85_Gemeinsam", 0, 4, "Kz84", "110085072", GEMEINSAM("Kz84", "Kz85")};
// Kz94 belongs to Kz96, and Kz95 to Kz98; the pairs interleave.
const Regel KZ94_96{PEMOX "Pemox_Kz94_96_Gemeinsam", 0, 4, "Kz94", "110085071", GEMEINSAM("Kz94", "Kz96")};
const Regel KZ95_98{PEMOX "Pemox_Kz95_98_Gemeinsam", 0, 4, "Kz95", "110085070", GEMEINSAM("Kz95", "Kz98")};

#undef GEMEINSAM
#undef PEMOX

}  // namespace

// Each pair rule takes its first field from the Regel and its partner as a separate name, which
// must equal the second argument of GEMEINSAM in that row; nothing here ties the two together. The
// order follows the declaration in PemoxRegeln, which is the order in which the members are built.
PemoxRegeln::PemoxRegeln(const Bereichslisten& listen)
    : laengeKz09(LAENGE_KZ09, listen.beteiligte(), listen.von(Bereich::Pemox)),
      zeitraum(ZEITRAUM_PFLICHTFELD, listen.von(Bereich::Pemox)),
      jahr(JAHR_PFLICHTFELD, listen.von(Bereich::Pemox)),
      jahrGleichVZ(JAHR_GLEICH_VZ, listen.von(Bereich::Pemox)),
      steuernummer(STEUERNUMMER_PFLICHTFELD, listen.von(Bereich::Pemox)),
      kz09(KZ09_PFLICHTFELD, listen.von(Bereich::Pemox)),
      kz83(KZ83_PFLICHTFELD, listen.von(Bereich::Pemox)),
      kz35Kz36(KZ35_36, "Kz36", listen.von(Bereich::Pemox)),
      kz46Kz47(KZ46_47, "Kz47", listen.von(Bereich::Pemox)),
      kz52Kz53(KZ52_53, "Kz53", listen.von(Bereich::Pemox)),
      kz73Kz74(KZ73_74, "Kz74", listen.von(Bereich::Pemox)),
      kz76Kz80(KZ76_80, "Kz80", listen.von(Bereich::Pemox)),
      kz78Kz79(KZ78_79, "Kz79", listen.von(Bereich::Pemox)),
      kz84Kz85(KZ84_85, "Kz85", listen.von(Bereich::Pemox)),
      kz95Kz98(KZ95_98, "Kz98", listen.von(Bereich::Pemox)),
      kz94Kz96(KZ94_96, "Kz96", listen.von(Bereich::Pemox)) {}

// Like the methods below, this one passes on the controller and leaves the index vector unused.
// The rule object was built with the rule set and pruefe is called on it by several threads, so it
// must not keep state from one call to the next.
void R_quba_pemox_2016::Pemox_Laenge_Kz09(MainValidatorController& c, const Indices&) {
    regeln_->pemox.laengeKz09.pruefe(c);
}

// With Zeitraum empty this is the one finding on the field, since both period hints require a
// filled Zeitraum.
void R_quba_pemox_2016::Pemox_Zeitraum_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->pemox.zeitraum.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Jahr_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->pemox.jahr.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Jahr_gleich_VZ(MainValidatorController& c, const Indices&) {
    regeln_->pemox.jahrGleichVZ.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Steuernummer_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->pemox.steuernummer.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz09_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz09.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz83_Gesamtsaldo_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz83.pruefe(c);
}

// With Kz35 filled and Kz36 empty this gives one finding, on Kz35 with id 110085065.
void R_quba_pemox_2016::Pemox_Kz35_36_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz35Kz36.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz46_47_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz46Kz47.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz52_53_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz52Kz53.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz73_74_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz73Kz74.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz76_80_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz76Kz80.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz78_79_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz78Kz79.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz84_85_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz84Kz85.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz95_98_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz95Kz98.pruefe(c);
}

void R_quba_pemox_2016::Pemox_Kz94_96_Gemeinsam(MainValidatorController& c, const Indices&) {
    regeln_->pemox.kz94Kz96.pruefe(c);
}

}  // namespace quba_pemox_2016
