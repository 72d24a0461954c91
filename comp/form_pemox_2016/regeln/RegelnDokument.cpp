// The rules of the whole document, of the deadline extension and of the special advance payment.
#include "form_pemox_2016/R_quba_pemox_2016.h"
#include "regeln/Regelsatz.h"

#include "rules_base/MapBuilder.h"
#include "rules_base/QIMRationalNumber.h"

namespace quba_pemox_2016 {

using tarvelrules_33_0::MapBuilder;
using tarvelrules_33_0::QIMRationalNumber;

namespace {

// These are macros because only adjacent string literals are joined at compile time. DF
// "Df_Kz09_Pflichtfeld" becomes one path ending in Dauerfristverlaengerung/Df_Kz09_Pflichtfeld, so
// the closing slash is part of each prefix.
#define DF "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/"
#define SVZ "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/"
#define LIEFERANT "/Anmeldungssteuern/DatenLieferant/"

// Two levels, because the field lies directly below /Anmeldungssteuern; pruefeRegel turns this
// into the index bounds -2, 1, 1.
const Regel ERSTELLUNGSDATUM_PFLICHTFELD{
    "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", 0, 2, "Erstellungsdatum", "110085074",
    "Das Erstellungsdatum ist ein Pflichtfeld."};
// Three levels, one more for DatenLieferant. The placeholder in the message repeats the field
// name, then -2 and a 1 for each level, so it has to change together with the level count and the
// field.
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
// The path ends at Steuerfall because the rule compares all three areas, yet a finding needs one
// field and is attached to Steuernummer_0 of the Dauerfrist area. The octal escape \344 stores the
// umlaut as a single ISO 8859-1 byte, independent of the encoding of the source.
const Regel DF_ODER_SVZ{"/Anmeldungssteuern/Steuerfall/Pemox_Df_oder_Svz",
                        0,
                        4,
                        "Steuernummer_0",
                        "110085099",
                        "Es darf nur entweder Pemoxbogen, Dauerfristverl\344ngerung oder "
                        "Umsatzsteuersondervorauszahlung angegeben sein."};

// The error id is shared with SVZ_JAHR_PFLICHTFELD, so the id alone does not identify the area;
// path and field do.
const Regel DF_JAHR_PFLICHTFELD{
    DF "Df_Jahr_Pflichtfeld", 0, 4, "Jahr_0", "110085048", "Bitte machen Sie Angaben im Feld '$Jahr_0@-2@1@1@1@1$'."};
// Unlike the mandatory year rules, the two year comparisons have separate ids, 110085130 here and
// 110085131 for Svz.
const Regel DF_JAHR_GLEICH_VZ{
    DF "Df_Jahr_gleich_VZ", 0, 4, "Jahr_0", "110085130", "Das Jahr muss dem Veranlagungszeitraum entsprechen."};
// Placed under Steuerfall and not under the area, since the condition also reads the lists of
// Berater, Mandant and Unternehmer.
const Regel DF_KZ09_LAENGE{"/Anmeldungssteuern/Steuerfall/Df_Kz09_Laenge",
                           0,
                           4,
                           "Kz09_0",
                           "110085046",
                           "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das "
                           "Feld '$Kz09_0@-2@1@1@1@1$' ausschlie\337lich die 5-stellige HerstellerID beinhalten."};
const Regel DF_KZ09_PFLICHTFELD{
    DF "Df_Kz09_Pflichtfeld", 0, 4, "Kz09_0", "110085045", "Die Kennziffer 09 ist ein Pflichtfeld."};
// The last path part is the same for Df and Svz. Only the prefix separates the two paths, and the
// timing table adds its own endings for that reason.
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
// Shares its error id with DF_KZ09_LAENGE; the error field Kz09_1 points to this area.
const Regel SVZ_KZ09_LAENGE{"/Anmeldungssteuern/Steuerfall/Svz_Kz09_Laenge",
                            0,
                            4,
                            "Kz09_1",
                            "110085046",
                            "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das "
                            "Feld '$Kz09_1@-2@1@1@1@1$' ausschlie\337lich die 5-stellige HerstellerID beinhalten"};
const Regel SVZ_KZ09_PFLICHTFELD{
    SVZ "Svz_Kz09_Pflichtfeld", 0, 4, "Kz09_1", "110085045", "Die Kennziffer 09 ist ein Pflichtfeld."};
// The condition tests for an empty field, so the message asks for an explicit zero where there is
// no amount to enter.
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

// Maps each area's container template to the full list of that area, so that countFilled can count
// areas instead of single fields. The same container template is also the first element of the
// list.
GenauEinFall::GenauEinFall(const Regel& regel, const Bereichslisten& listen) : regel_(regel) {
    MapBuilder<RtIdentifierTemplate, RtIdentifierTemplate> bereiche;
    for (Bereich bereich : {Bereich::Pemox, Bereich::Dauerfrist, Bereich::Sondervorauszahlung}) {
        bereiche.put(containerTemplate(bereichsPfad(bereich)), listen.von(bereich));
    }
    bereiche_ = bereiche.get();
}

void GenauEinFall::pruefe(MainValidatorController& kontext) const {
    // Comparison 1 is "not equal", so both directions are findings: a count of 0 or 2 reports, and
    // only 1 passes. A document with none of the three areas filled is therefore reported too.
    pruefeRegel(kontext, regel_, [&](const IterationState& s) {
        const QIMRationalNumber eins("1");
        return gilt(kontext.compareNumbers(1, kontext.countFilled(s, bereiche_), eins));
    });
}

// The first five rules take no area list and apply to the document as a whole. The area rules keep
// a reference to the list passed here, so listen must outlive this object. The list must belong to
// the same area as the Regel beside it: a mix-up would still compile, but would tie the rule to
// the wrong area being filled.
DokumentRegeln::DokumentRegeln(const Bereichslisten& listen)
    : erstellungsdatum(ERSTELLUNGSDATUM_PFLICHTFELD),
      name(NAME_PFLICHTFELD),
      strasse(STRASSE_PFLICHTFELD),
      plz(PLZ_PFLICHTFELD),
      ort(ORT_PFLICHTFELD),
      dfOderSvz(DF_ODER_SVZ, listen),
      dfJahr(DF_JAHR_PFLICHTFELD, listen.von(Bereich::Dauerfrist)),
      dfJahrGleichVZ(DF_JAHR_GLEICH_VZ, listen.von(Bereich::Dauerfrist)),
      dfKz09Laenge(DF_KZ09_LAENGE, listen.beteiligte(), listen.von(Bereich::Dauerfrist)),
      dfKz09(DF_KZ09_PFLICHTFELD, listen.von(Bereich::Dauerfrist)),
      dfSteuernummer(DF_STEUERNUMMER_PFLICHTFELD, listen.von(Bereich::Dauerfrist)),
      svzSteuernummer(SVZ_STEUERNUMMER_PFLICHTFELD, listen.von(Bereich::Sondervorauszahlung)),
      svzJahr(SVZ_JAHR_PFLICHTFELD, listen.von(Bereich::Sondervorauszahlung)),
      svzJahrGleichVZ(SVZ_JAHR_GLEICH_VZ, listen.von(Bereich::Sondervorauszahlung)),
      svzKz09Laenge(SVZ_KZ09_LAENGE, listen.beteiligte(), listen.von(Bereich::Sondervorauszahlung)),
      svzKz09(SVZ_KZ09_PFLICHTFELD, listen.von(Bereich::Sondervorauszahlung)),
      svzKz38(SVZ_KZ38_PFLICHTFELD, listen.von(Bereich::Sondervorauszahlung)) {}

// The index argument stays unnamed in these methods. It is there because the rule tables need one
// signature for all methods, while pruefeRegel derives its own state from the level count, with
// index 1 on each level.
void R_quba_pemox_2016::Erstellungsdatum_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.erstellungsdatum.pruefe(c);
}

// Reports whenever Name_0 is empty, whatever else the document contains; the other DatenLieferant
// rules work the same way.
void R_quba_pemox_2016::Name_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.name.pruefe(c);
}

void R_quba_pemox_2016::Strasse_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.strasse.pruefe(c);
}

void R_quba_pemox_2016::PLZ_Pflichtfeld(MainValidatorController& c, const Indices&) { regeln_->dokument.plz.pruefe(c); }

void R_quba_pemox_2016::Ort_Pflichtfeld(MainValidatorController& c, const Indices&) { regeln_->dokument.ort.pruefe(c); }

// Exactly one of the three cases: the number of filled areas must be 1.
void R_quba_pemox_2016::Pemox_Df_oder_Svz(MainValidatorController& c, const Indices&) {
    regeln_->dokument.dfOderSvz.pruefe(c);
}

// Stays silent while the whole Dauerfrist area is empty, so a document that uses another area is
// not asked for this year.
void R_quba_pemox_2016::Df_Jahr_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.dfJahr.pruefe(c);
}

// A filled year of 2015 with an assessment date in 2016 is a finding. An empty year is left to
// Df_Jahr_Pflichtfeld, so one gap does not give two reports.
void R_quba_pemox_2016::Df_Jahr_gleich_VZ(MainValidatorController& c, const Indices&) {
    regeln_->dokument.dfJahrGleichVZ.pruefe(c);
}

// Needs an entry for Berater, Mandant or Unternehmer and one in the Dauerfrist area; without both,
// the length of Kz09_0 has no effect.
void R_quba_pemox_2016::Df_Kz09_Laenge(MainValidatorController& c, const Indices&) {
    regeln_->dokument.dfKz09Laenge.pruefe(c);
}

void R_quba_pemox_2016::Df_Kz09_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.dfKz09.pruefe(c);
}

// Appears in the timing log as Steuernummer_Pflichtfeld_0; the Svz counterpart ends in 1.
void R_quba_pemox_2016::Df_Steuernummer_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.dfSteuernummer.pruefe(c);
}

void R_quba_pemox_2016::Svz_Steuernummer_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.svzSteuernummer.pruefe(c);
}

void R_quba_pemox_2016::Svz_Jahr_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.svzJahr.pruefe(c);
}

// Compares Jahr_1 with the same assessment date as the Df rule, but only when the
// Sondervorauszahlung area has an entry.
void R_quba_pemox_2016::Svz_Jahr_gleich_VZ(MainValidatorController& c, const Indices&) {
    regeln_->dokument.svzJahrGleichVZ.pruefe(c);
}

// Reads the same list of Berater, Mandant and Unternehmer as the Df rule; only the field and the
// area differ.
void R_quba_pemox_2016::Svz_Kz09_Laenge(MainValidatorController& c, const Indices&) {
    regeln_->dokument.svzKz09Laenge.pruefe(c);
}

void R_quba_pemox_2016::Svz_Kz09_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.svzKz09.pruefe(c);
}

// Kz38 occurs only in the Sondervorauszahlung table, which is why it has no numbered ending and no
// Df counterpart.
void R_quba_pemox_2016::Svz_Kz38_Pflichtfeld(MainValidatorController& c, const Indices&) {
    regeln_->dokument.svzKz38.pruefe(c);
}

}  // namespace quba_pemox_2016
