/*
 * Constant tables map field numbers to rule methods of R_quba_pemox_2016, and a small dispatcher
 * runs the rules listed for a requested number. Error rules and hint rules have separate tables,
 * so the two concrete checkers differ just in the table their constructors hand to the base class.
 * The combined checker owns one of each and passes a request first to the errors, then to the
 * hints. The rule set must be set before a number with rules is requested, because the dispatcher
 * calls the rules through that pointer.
 */
#include "regeln/TVCheck_quba_pemox_2016.h"

#include <iterator>

namespace quba_pemox_2016 {

namespace {

using R = R_quba_pemox_2016;
using Eintrag = R::Eintrag;

// An entry pairs the name used for the time log with a pointer to the rule method. The two are
// independent, so renaming a method does not change the logged name.
const Eintrag ERSTELLUNGSDATUM[] = {{"Erstellungsdatum_Pflichtfeld", &R::Erstellungsdatum_Pflichtfeld}};
const Eintrag NAME[] = {{"Name_Pflichtfeld", &R::Name_Pflichtfeld}};
const Eintrag STRASSE[] = {{"Strasse_Pflichtfeld", &R::Strasse_Pflichtfeld}};
const Eintrag PLZ[] = {{"PLZ_Pflichtfeld", &R::PLZ_Pflichtfeld}};
const Eintrag ORT[] = {{"Ort_Pflichtfeld", &R::Ort_Pflichtfeld}};
// Rules that report on the same field share one array, because the lookup stops at the first row
// with a matching number and a second row for it would not be reached.
const Eintrag JAHR_2[] = {{"Pemox_Jahr_Pflichtfeld", &R::Pemox_Jahr_Pflichtfeld},
                          {"Pemox_Jahr_gleich_VZ", &R::Pemox_Jahr_gleich_VZ}};
const Eintrag ZEITRAUM[] = {{"Pemox_Zeitraum_Pflichtfeld", &R::Pemox_Zeitraum_Pflichtfeld}};
const Eintrag STEUERNUMMER_2[] = {{"Pemox_Steuernummer_Pflichtfeld", &R::Pemox_Steuernummer_Pflichtfeld}};
const Eintrag KZ09_2[] = {{"Pemox_Laenge_Kz09", &R::Pemox_Laenge_Kz09},
                          {"Pemox_Kz09_Pflichtfeld", &R::Pemox_Kz09_Pflichtfeld}};
// A rule about a pair of fields is filed under one number only. Here the rule for 35 and 36 is
// started by number 58 and by no other row.
const Eintrag KZ35[] = {{"Pemox_Kz35_36_Gemeinsam", &R::Pemox_Kz35_36_Gemeinsam}};
const Eintrag KZ46[] = {{"Pemox_Kz46_47_Gemeinsam", &R::Pemox_Kz46_47_Gemeinsam}};
const Eintrag KZ52[] = {{"Pemox_Kz52_53_Gemeinsam", &R::Pemox_Kz52_53_Gemeinsam}};
const Eintrag KZ73[] = {{"Pemox_Kz73_74_Gemeinsam", &R::Pemox_Kz73_74_Gemeinsam}};
const Eintrag KZ76[] = {{"Pemox_Kz76_80_Gemeinsam", &R::Pemox_Kz76_80_Gemeinsam}};
const Eintrag KZ78[] = {{"Pemox_Kz78_79_Gemeinsam", &R::Pemox_Kz78_79_Gemeinsam}};
const Eintrag KZ83[] = {{"Pemox_Kz83_Gesamtsaldo_Pflichtfeld", &R::Pemox_Kz83_Gesamtsaldo_Pflichtfeld}};
const Eintrag KZ84[] = {{"Pemox_Kz84_85_Gemeinsam", &R::Pemox_Kz84_85_Gemeinsam}};
const Eintrag KZ94[] = {{"Pemox_Kz94_96_Gemeinsam", &R::Pemox_Kz94_96_Gemeinsam}};
const Eintrag KZ95[] = {{"Pemox_Kz95_98_Gemeinsam", &R::Pemox_Kz95_98_Gemeinsam}};
const Eintrag JAHR_0[] = {{"Df_Jahr_Pflichtfeld", &R::Df_Jahr_Pflichtfeld},
                          {"Df_Jahr_gleich_VZ", &R::Df_Jahr_gleich_VZ}};
// The logged name carries the suffix _0 while the method carries the prefix Df_; the Svz_
// counterpart is logged with _1, which keeps the two apart in the time log.
const Eintrag STEUERNUMMER_0[] = {{"Pemox_Df_oder_Svz", &R::Pemox_Df_oder_Svz},
                                  {"Steuernummer_Pflichtfeld_0", &R::Df_Steuernummer_Pflichtfeld}};
const Eintrag KZ09_0[] = {{"Df_Kz09_Laenge", &R::Df_Kz09_Laenge}, {"Df_Kz09_Pflichtfeld", &R::Df_Kz09_Pflichtfeld}};
const Eintrag JAHR_1[] = {{"Svz_Jahr_Pflichtfeld", &R::Svz_Jahr_Pflichtfeld},
                          {"Svz_Jahr_gleich_VZ", &R::Svz_Jahr_gleich_VZ}};
const Eintrag STEUERNUMMER_1[] = {{"Steuernummer_Pflichtfeld_1", &R::Svz_Steuernummer_Pflichtfeld}};
const Eintrag KZ09_1[] = {{"Svz_Kz09_Laenge", &R::Svz_Kz09_Laenge}, {"Svz_Kz09_Pflichtfeld", &R::Svz_Kz09_Pflichtfeld}};
const Eintrag KZ38[] = {{"Svz_Kz38_Pflichtfeld", &R::Svz_Kz38_Pflichtfeld}};

const Eintrag ZEITRAUM_HINWEISE[] = {{"Pemox_Zeitraum_Zukunft", &R::Pemox_Zeitraum_Zukunft},
                                     {"Pemox_Zeitraum_nicht_beendet", &R::Pemox_Zeitraum_nicht_beendet}};

// ZEILE(49, JAHR_2) yields number 49, a pointer to the first entry and the count 2. std::size
// needs the array itself, so the count follows when an entry is added, and a plain pointer would
// not compile.
#define ZEILE(nummer, regeln) \
    TVCheckTabelle::Zeile { nummer, regeln, std::size(regeln) }

// Each error rule is filed under the field-table number of its error field.
const TVCheckTabelle::Zeile FEHLER_ZEILEN[] = {ZEILE(0, ERSTELLUNGSDATUM),
                                               ZEILE(1, NAME),
                                               ZEILE(2, STRASSE),
                                               ZEILE(3, PLZ),
                                               ZEILE(4, ORT),
                                               ZEILE(49, JAHR_2),
                                               ZEILE(50, ZEITRAUM),
                                               ZEILE(51, STEUERNUMMER_2),
                                               ZEILE(52, KZ09_2),
                                               ZEILE(58, KZ35),
                                               ZEILE(66, KZ46),
                                               ZEILE(70, KZ52),
                                               ZEILE(83, KZ73),
                                               ZEILE(85, KZ76),
                                               ZEILE(87, KZ78),
                                               ZEILE(91, KZ83),
                                               ZEILE(92, KZ84),
                                               ZEILE(98, KZ94),
                                               ZEILE(99, KZ95),
                                               ZEILE(102, JAHR_0),
                                               ZEILE(103, STEUERNUMMER_0),
                                               ZEILE(104, KZ09_0),
                                               ZEILE(105, JAHR_1),
                                               ZEILE(106, STEUERNUMMER_1),
                                               ZEILE(107, KZ09_1),
                                               ZEILE(111, KZ38)};

// Number 50 also has a row in the error table, so the combined checker runs rules from both tables
// for it.
const TVCheckTabelle::Zeile HINWEIS_ZEILEN[] = {ZEILE(50, ZEITRAUM_HINWEISE)};

#undef ZEILE

}  // namespace

void TVCheckTabelle::checkField(MainValidatorController& kontext, int32_t interneFeldnummer,
                                const std::vector<int32_t>& indices) {
    // The scan compares each row in turn, so the rows need no sorting and the numbers may have
    // gaps: 5 matches no row and the loop simply ends.
    for (std::size_t z = 0; z < anzahl_; ++z) {
        if (zeilen_[z].nummer == interneFeldnummer) {
            regelwerk_->laufe(kontext, zeilen_[z].regeln, zeilen_[z].anzahl, indices);
            return;
        }
    }
}

// The base class keeps just the pointer and the count; the table has static storage and so
// outlives the checker.
TVCheckFehler_quba_pemox_2016::TVCheckFehler_quba_pemox_2016()
    : TVCheckTabelle(FEHLER_ZEILEN, std::size(FEHLER_ZEILEN)) {}

TVCheckHinweis_quba_pemox_2016::TVCheckHinweis_quba_pemox_2016()
    : TVCheckTabelle(HINWEIS_ZEILEN, std::size(HINWEIS_ZEILEN)) {}

// Both checkers must get the pointer, since each keeps its own copy and uses it for its own table.
void TVCheckAlle_quba_pemox_2016::setRegelwerk(R_quba_pemox_2016* regelwerk) {
    fehler_.setRegelwerk(regelwerk);
    hinweis_.setRegelwerk(regelwerk);
}

void TVCheckAlle_quba_pemox_2016::checkField(MainValidatorController& kontext, int32_t interneFeldnummer,
                                             const std::vector<int32_t>& indices) {
    // For number 50 this runs Pemox_Zeitraum_Pflichtfeld, and the next call runs the two hint
    // rules. An exception from an error rule skips the hints.
    fehler_.checkField(kontext, interneFeldnummer, indices);
    hinweis_.checkField(kontext, interneFeldnummer, indices);
}

}  // namespace quba_pemox_2016
