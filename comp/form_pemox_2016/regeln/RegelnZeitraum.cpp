// The two hints that compare the declared period (Jahr_2, Zeitraum) with the run's today. Period
// codes: "01" to "12" the months, "41" to "44" the quarters; other codes match no test.
#include "form_pemox_2016/R_quba_pemox_2016.h"
#include "regeln/Regelsatz.h"

#include "rules_base/QIMDate.h"
#include "rules_base/QIMRationalNumber.h"

#include <iterator>

namespace quba_pemox_2016 {

using tarvelrules_33_0::QIMDate;
using tarvelrules_33_0::QIMRationalNumber;

namespace {

// The 1 behind the path marks the rule as a hint: it runs in the modes HINWEIS and ALLE, not in
// FEHLER.
const Regel ZEITRAUM_ZUKUNFT{"/Anmeldungssteuern/Steuerfall/Pemoxbogen/Pemox_Zeitraum_Zukunft",
                             1,
                             4,
                             "Zeitraum",
                             "11085134",
                             "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern d\374rfen jedoch "
                             "nicht f\374r die Zukunft angemeldet werden. Bitte pr\374fen Sie Ihre Eingabe."};
// Both hints report on Zeitraum but exclude each other: one needs a later year or a period still
// ahead, the other the period that is running today.
const Regel ZEITRAUM_NICHT_BEENDET{"/Anmeldungssteuern/Steuerfall/Pemoxbogen/Pemox_Zeitraum_nicht_beendet",
                                   1,
                                   4,
                                   "Zeitraum",
                                   "11085136",
                                   "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte pr\374fen Sie "
                                   "Ihre Eingabe."};

// A period code with the number its date test compares with, and whether that is a quarter.
struct Code {
    // Compared as text with Zeitraum, so the leading zero counts: "5" matches no entry, "05" does.
    const char* text;
    // Kept as text because the rational number is built from it; it has no leading zero, and for
    // quarters it is the quarter's own number, so "43" carries "3".
    const char* nummer;
    // Selects today's quarter or today's month as the other side of the comparison.
    bool quartal;
};

// The codes of periods that may not have begun yet in the current year ("41" and "01" always have).
const Code NOCH_NICHT_BEGONNEN[] = {{"42", "2", true},   {"43", "3", true},  {"44", "4", true},  {"02", "2", false},
                                    {"03", "3", false},  {"04", "4", false}, {"05", "5", false}, {"06", "6", false},
                                    {"07", "7", false},  {"08", "8", false}, {"09", "9", false}, {"10", "10", false},
                                    {"11", "11", false}, {"12", "12", false}};

// Unlike the list above this one includes "41" and "01", because the first quarter or month can be
// the one now running.
const Code ALLE_CODES[] = {{"41", "1", true},  {"42", "2", true},   {"43", "3", true},   {"44", "4", true},
                           {"01", "1", false}, {"02", "2", false},  {"03", "3", false},  {"04", "4", false},
                           {"05", "5", false}, {"06", "6", false},  {"07", "7", false},  {"08", "8", false},
                           {"09", "9", false}, {"10", "10", false}, {"11", "11", false}, {"12", "12", false}};

// The first code whose text equals Zeitraum and whose date test (operator `op` of today's
// quarter or month and the code's number) holds.
template <std::size_t N>
bool codeTrifft(MainValidatorController& c, const IterationState& s, const RtIdentifierTemplate& zeitraum,
                const Code (&codes)[N], tarvelrules_33_0::Vergleichsoperator op) {
    // The texts in a list are distinct, so at most one entry matches Zeitraum. If its date test
    // fails, the loop runs on without a further match and ends with false.
    for (const Code& code : codes) {
        if (!gilt(c.compareStrings(3, c.getString(s, zeitraum), code.text))) continue;
        const QIMRationalNumber nummer(code.nummer);
        // Today comes from the run's context and not from the system clock directly, which lets
        // the tests fix it.
        const QIMDate heute = c.currentDate();
        // On 15 May 2016 this is 2 for the entry "42" and 5 for the entry "05".
        const QIMRationalNumber teil = code.quartal ? c.quarter(heute) : c.month(heute);
        // Today's part is the left operand. In May, the entry "06" compares 5 with 6: it holds for
        // the operator of the future test, but not for the equality of the running test.
        if (gilt(c.compareNumbers(op, teil, nummer))) return true;
    }
    // An unknown code such as "13" ends here, so it yields no hint.
    return false;
}

// Reads the year field as a date first. The field must be filled, which ZeitraumHinweis::pruefe
// has checked before it calls on.
QIMRationalNumber jahrVon(MainValidatorController& c, const IterationState& s, const RtIdentifierTemplate& jahr) {
    return c.year(c.getDate(s, jahr));
}

bool liegtInZukunft(MainValidatorController& c, const IterationState& s, const RtIdentifierTemplate& jahr,
                    const RtIdentifierTemplate& zeitraum) {
    // A later year decides alone, whatever the period: 2017 with "01" is in the future for a run
    // in 2016.
    if (gilt(c.compareNumbers(0, jahrVon(c, s, jahr), c.year(c.currentDate())))) return true;
    if (!gilt(c.compareNumbers(3, jahrVon(c, s, jahr), c.year(c.currentDate())))) return false;
    return codeTrifft(c, s, zeitraum, NOCH_NICHT_BEGONNEN, 2);
}

bool istNichtBeendet(MainValidatorController& c, const IterationState& s, const RtIdentifierTemplate& jahr,
                     const RtIdentifierTemplate& zeitraum) {
    // Both past and future years leave here, so 2017 with "05" gets the future hint but not this
    // one as well.
    if (!gilt(c.compareNumbers(3, jahrVon(c, s, jahr), c.year(c.currentDate())))) return false;
    return codeTrifft(c, s, zeitraum, ALLE_CODES, 3);
}

}  // namespace

// The area list's entries 1 and 2 are Jahr_2 and Zeitraum.
ZeitraumHinweis::ZeitraumHinweis(const Regel& regel, const Templates& flaeche, Weiter weiter)
    : regel_(regel),
      flaeche_(flaeche),
      jahr_(flaeche.at(1)),
      zeitraum_(flaeche.at(2)),
      jahre_(liste({&jahr_})),
      zeitraeume_(liste({&zeitraum_})),
      weiter_(weiter) {}

// The conditions shared by both hints stand here; weiter_ supplies the one that differs.
void ZeitraumHinweis::pruefe(MainValidatorController& kontext) const {
    pruefeRegel(kontext, regel_, [&](const IterationState& s) {
        // The order matters: && stops at the first condition that fails, so weiter_ reads Jahr_2
        // and Zeitraum only once both are filled. The area is held by reference and must outlive
        // this object.
        return gilt(kontext.anyFilled(s, flaeche_)) && gilt(kontext.allFilled(s, jahre_)) &&
               gilt(kontext.allFilled(s, zeitraeume_)) && weiter_(kontext, s, jahr_, zeitraum_);
    });
}

// Both hints use the same area list and differ in their texts and in the function passed as the
// last argument.
ZeitraumRegeln::ZeitraumRegeln(const Bereichslisten& listen)
    : zukunft(ZEITRAUM_ZUKUNFT, listen.von(Bereich::Pemox), &liegtInZukunft),
      nichtBeendet(ZEITRAUM_NICHT_BEENDET, listen.von(Bereich::Pemox), &istNichtBeendet) {}

// With today at 15 May 2016, "06" and "43" of 2016 are reported here, "05" and "42" are not.
void R_quba_pemox_2016::Pemox_Zeitraum_Zukunft(MainValidatorController& c, const Indices&) {
    regeln_->zeitraum.zukunft.pruefe(c);
}

// The counterpart for the running period: "05" and "42" of 2016 are reported here on that day.
void R_quba_pemox_2016::Pemox_Zeitraum_nicht_beendet(MainValidatorController& c, const Indices&) {
    regeln_->zeitraum.nichtBeendet.pruefe(c);
}

}  // namespace quba_pemox_2016
