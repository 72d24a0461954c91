/*
 * Checks German tax numbers in the 13-digit federal form and converts between that form and the
 * display form of a Land. The host's definition data supply the layout, the known tax offices, the
 * negative patterns and the check-digit procedure. A check runs from the form through office,
 * district and negative patterns to the check digit, and stops at the first failure. Conversion to
 * the federal form only rearranges digits and leaves the check to a later call, whereas the way
 * back verifies the number first.
 */
#include "vordefiniert/SteuernummerVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_base/Matcher.h"
#include "rules_base/Pattern.h"
#include "rules_base/PatternCache.h"
#include "rules_checks/IDefdatenSteuernummer.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"
#include "vordefiniert/SteuernummerPruefziffer.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace tarvelrules_33_0 {

// Stored as UTF-8 with a placeholder for the field name, so whoever shows the text has to fill in
// the field and adapt the encoding.
const std::string SteuernummerVerifier::MELDUNG_UNGUELTIG =
    "Feld '$<fieldName>$': Sie haben eine ung\303\274ltige Steuernummer angegeben.";
const std::string SteuernummerVerifier::MELDUNG_NUR_GUELTIGE = "Konvertiere nur g\303\274ltige Steuernummmern.";

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

// The federal form: Land number (group 1) and the rest of the tax-office number (group 2), the
// digit 0, district and distinguishing number and check digit.
const std::string BUNDESMUSTER = "([0-9]{2})([0-9]{2})0[0-9]{8}";
// Used after a caller's own pattern has matched: it guarantees the 13 digits that the fixed
// positions rely on and yields the Land number.
const std::string DREIZEHN_ZIFFERN = "([0-9]{2})[0-9]{11}";

// Groups 1 to the pattern's last when it matches the whole value; nothing otherwise, also when the
// matcher cannot take the value (not UTF-8, match limit).
std::optional<std::vector<std::string>> gruppenBeiTreffer(const Pattern& muster, const std::string& wert) {
    try {
        Matcher matcher(muster, wert);
        if (!matcher.matches()) {
            return std::nullopt;
        }
        std::vector<std::string> gruppen;
        // groupCount() includes group 0, the whole match: for the two groups of BUNDESMUSTER it is
        // 3. The result therefore starts with group 1 at index 0.
        for (int i = 1; i < matcher.groupCount(); ++i) {
            gruppen.push_back(matcher.group(i));
        }
        return gruppen;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// The decimal value of a text of 1 to 9 digits; nothing for any other text.
std::optional<int32_t> ganzzahl(const std::string& text) {
    // Nine digits reach at most 999999999, which fits in 32 bits; a tenth could overflow.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    int32_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

// The digits of a Land layout: F tax-office digits shown, B district digits, U distinguishing
// digits.
struct Stellen {
    std::size_t finanzamt;
    std::size_t bezirk;
    std::size_t unterscheidung;
};

// The layout's digits, when they describe the 13-digit federal form: the display form shows 2 to
// 4 tax-office digits (the others come from the two-digit Land number), the district number has
// at least one digit and district and distinguishing number fill the 7 digits between the digit 0
// and the check digit. Anything else is broken host data.
Stellen stellenDerFormatierung(const IFormatierung& formatierung, int32_t land) {
    const int32_t f = formatierung.getStellenFinanzamt();
    const int32_t b = formatierung.getStellenBezirk();
    const int32_t u = formatierung.getStellenUnterscheidungsnummer();
    // A layout of 3, 3 and 4 passes, since 3 + 4 = 7. The test comes before the casts below, so a
    // negative count cannot turn into a huge unsigned one.
    if (f < 2 || f > 4 || b < 1 || u < 0 || b + u != 7) {
        throw std::runtime_error("Die Formatierung der Steuernummern des Landes " + std::to_string(land) +
                                 " beschreibt keine 13-stellige Steuernummer (Stellen Finanzamt " + std::to_string(f) +
                                 ", Bezirk " + std::to_string(b) + ", Unterscheidungsnummer " + std::to_string(u) +
                                 ").");
    }
    return {static_cast<std::size_t>(f), static_cast<std::size_t>(b), static_cast<std::size_t>(u)};
}

// The groups are office, district, distinguishing number, check digit and, after '@', the Land.
// With the digits 3, 3 and 4, \"/\" after office and district and nothing else between, the
// pattern fits 198/123/45674@91.
std::string darstellungsmusterText(const IFormatierung& formatierung, const Stellen& stellen) {
    return formatierung.getPraefix() + "([0-9]{" + std::to_string(stellen.finanzamt) + "})" +
           formatierung.getTrennerNachFinanzamt() + "([0-9]{" + std::to_string(stellen.bezirk) + "})" +
           formatierung.getTrennerNachBezirk() + "([0-9]{" + std::to_string(stellen.unterscheidung) + "})" +
           formatierung.getTrennerVorPruefziffer() + "([0-9]{1})@([0-9]{2})";
}

// Both conversions need the Land's layout and therefore throw without definition data, whereas a
// check without them accepts any value of the right form.
void pruefeDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
            "(IMetafeld::convert)");
    }
}

bool keineMeldung(const std::string& meldung) { return meldung.empty() || meldung == "null"; }

}  // namespace

const SteuernummerVerifier& SteuernummerVerifier::instanz() {
    static const SteuernummerVerifier verifier;
    return verifier;
}

std::string SteuernummerVerifier::meldung(int32_t fehlerId) {
    // The range test covers every id between the two constants, so an id that lies between them
    // also gets this message. Any other id, success included, must give an empty text, as
    // konvertiereZurueck takes that to mean valid.
    return fehlerId >= Ids::STEUERNUMMER_MUSTER_FALSCH && fehlerId <= Ids::STEUERNUMMER_PRUEFZIFFER_FALSCH
               ? MELDUNG_UNGUELTIG
               : std::string();
}

int32_t SteuernummerVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    const std::optional<std::vector<std::string>> gruppen =
        gruppenBeiTreffer(getCachedPattern(BUNDESMUSTER, true), wert);
    if (!gruppen) {
        return Ids::STEUERNUMMER_MUSTER_FALSCH;
    }
    // This comes after the pattern, so a malformed value is refused even without definition data,
    // while 9999000000000 passes.
    if (defdaten == nullptr) {
        return Ids::KEIN_FEHLER;
    }
    // The two groups together are the four-digit office number, \"91\" and \"98\" giving 9198. The
    // pattern admits only digits there, so the optional always holds a value.
    const int32_t finanzamt = *ganzzahl(gruppen->at(0) + gruppen->at(1));
    return pruefeSteuernummer(wert, defdaten, BUNDESMUSTER, defdaten->isGueltigeFinanzamtsnummer(finanzamt));
}

// Takes the pattern and the verdict on the office from the caller, so that other forms of the
// number can share the remaining steps. Refusals come back as ids, but unusable definition data
// throw, so a host error is not blamed on the value.
int32_t SteuernummerVerifier::pruefeSteuernummer(const std::string& wert, IDefdatenSteuernummer* defdaten,
                                                 const std::string& muster, bool finanzamtBekannt,
                                                 int32_t festesFinanzamt) const {
    if (defdaten == nullptr) {
        return Ids::KEIN_FEHLER;
    }
    const std::optional<std::vector<std::string>> gruppen = gruppenBeiTreffer(getCachedPattern(muster, true), wert);
    if (!gruppen) {
        return Ids::STEUERNUMMER_MUSTER_FALSCH;
    }
    // The fixed office number counts only when the pattern has fewer than two groups; otherwise
    // the first two groups replace it.
    std::optional<int32_t> finanzamt = festesFinanzamt;
    if (gruppen->size() >= 2) {
        finanzamt = ganzzahl(gruppen->at(0) + gruppen->at(1));
    }
    if (!finanzamtBekannt || !finanzamt) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    const std::optional<std::vector<std::string>> land =
        gruppenBeiTreffer(getCachedPattern(DREIZEHN_ZIFFERN, true), wert);
    if (!land) {
        return Ids::STEUERNUMMER_FINANZAMT_UNBEKANNT;
    }
    const int32_t landnummer = *ganzzahl(land->at(0));

    // From here on the value has 13 digits and the layout's digits fit into them.
    const Stellen stellen = stellenDerFormatierung(defdaten->getFormatierung(landnummer), landnummer);
    // The district starts at index 5, behind four office digits and the fixed 0: 9198012345674
    // with three district digits gives 123. The layout allows at most seven digits, so the
    // conversion to a number cannot fail.
    const int32_t bezirk = *ganzzahl(wert.substr(5, stellen.bezirk));
    if (bezirk == 0) {
        return Ids::STEUERNUMMER_BEZIRK_NULL;
    }

    for (const auto& eintrag : defdaten->getNegativmuster(landnummer)) {
        const Pattern* negativmuster = nullptr;
        // Only building the pattern is guarded. A syntax error is thrown again with the pattern's
        // text, so the host can tell which entry is broken.
        try {
            negativmuster = &getCachedPattern(eintrag.first, true);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + eintrag.first + "\" hat eine ungueltige Syntax.");
        }
        if (passtGanz(*negativmuster, wert)) {
            return Ids::STEUERNUMMER_NEGATIVMUSTER;
        }
    }

    // The procedure may depend on office and district as well as on the Land, which is why all
    // three have to be known by now.
    const IPruefziffernverfahrenDefinition& verfahren =
        defdaten->getPruefziffernverfahren(landnummer, *finanzamt, bezirk);
    // pruefzifferStimmt weighs as many digits as there are factors, so any number other than 12
    // would weigh the wrong digits or run past them.
    if (verfahren.getFaktoren().size() != 12) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    return pruefzifferStimmt(verfahren, std::string_view(wert).substr(0, 12), wert[12] - '0')
               ? Ids::KEIN_FEHLER
               : Ids::STEUERNUMMER_PRUEFZIFFER_FALSCH;
}

// Turns the display form into the federal form. A missing '@' throws, while other unusable input
// returns the value unchanged with a message. The check digit is not tested: 198/123/45675@91
// converts and is only refused by the check that follows.
KonvertierungsErgebnis SteuernummerVerifier::konvertiere(const std::string& wert,
                                                         IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const std::size_t at = wert.find('@');
    if (at == std::string::npos) {
        throw std::runtime_error("Der uebergebene String \"" + wert +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    const KonvertierungsErgebnis ungueltig{wert, MELDUNG_UNGUELTIG};
    const std::string landText = wert.substr(at + 1);
    const std::optional<int32_t> land = ganzzahl(landText);
    if (!land) {
        return ungueltig;
    }
    // Runtime errors from the layout or the pattern become an ordinary refusal here, unlike in
    // pruefeSteuernummer, which passes them on.
    try {
        const IFormatierung& formatierung = defdaten->getFormatierung(*land);
        const Stellen stellen = stellenDerFormatierung(formatierung, *land);
        const std::optional<std::vector<std::string>> gruppen =
            gruppenBeiTreffer(getCachedPattern(darstellungsmusterText(formatierung, stellen), true), wert);
        if (!gruppen || gruppen->size() < 4) {
            return ungueltig;
        }
        // The tax-office digits the display form leaves out come from the Land number.
        const std::string finanzamt = std::to_string(*land).substr(0, 4 - stellen.finanzamt) + gruppen->at(0);
        // The completed office number must begin with the Land after '@'. 198 with Land 91 gives
        // 9198 and fits; 298 gives 9298 and is refused.
        if (finanzamt.size() != 4 || finanzamt.compare(0, 2, landText) != 0) {
            return ungueltig;
        }
        const std::string bundesform = finanzamt + "0" + gruppen->at(1) + gruppen->at(2) + gruppen->at(3);
        if (bundesform.size() != 13) {
            return ungueltig;
        }
        return {bundesform, ""};
    } catch (const std::runtime_error&) {
        return ungueltig;
    }
}

// Turns the federal form into the display form, for valid numbers only; any other value comes back
// unchanged with a message. Exceptions about broken definition data are not caught here.
KonvertierungsErgebnis SteuernummerVerifier::konvertiereZurueck(const std::string& wert,
                                                                IDefdatenSteuernummer* defdaten) const {
    pruefeDefdaten(defdaten);
    const KonvertierungsErgebnis ungueltig{wert, MELDUNG_NUR_GUELTIGE};
    if (!keineMeldung(meldung(verifiziere(wert, defdaten)))) {
        return ungueltig;
    }
    const std::optional<std::vector<std::string>> gruppen =
        gruppenBeiTreffer(getCachedPattern(BUNDESMUSTER, true), wert);
    if (!gruppen) {
        return ungueltig;
    }
    const std::string& landText = gruppen->at(0);
    const int32_t land = *ganzzahl(landText);
    const IFormatierung& formatierung = defdaten->getFormatierung(land);
    const Stellen stellen = stellenDerFormatierung(formatierung, land);
    // The federal form has 13 digits and the layout's digits fit into them, so every position
    // below lies inside the value.
    const std::size_t bezirkAb = 5;
    // For a layout of 3, 3 and 4 the distinguishing number starts at 8 and the check digit at 12,
    // the last of the 13 positions.
    const std::size_t unterscheidungAb = bezirkAb + stellen.bezirk;
    const std::size_t pruefzifferAb = unterscheidungAb + stellen.unterscheidung;
    if (pruefzifferAb >= wert.size()) {
        return ungueltig;
    }
    // The office is shortened from the left: with three digits shown, 9198 becomes 198. Nothing is
    // lost, as the Land after '@' lets konvertiere restore the missing digit, and 9198012345674
    // becomes 198/123/45674@91.
    return {formatierung.getPraefix() + wert.substr(4 - stellen.finanzamt, stellen.finanzamt) +
                formatierung.getTrennerNachFinanzamt() + wert.substr(bezirkAb, stellen.bezirk) +
                formatierung.getTrennerNachBezirk() + wert.substr(unterscheidungAb, stellen.unterscheidung) +
                formatierung.getTrennerVorPruefziffer() + wert.substr(pruefzifferAb) + "@" + landText,
            ""};
}

}  // namespace tarvelrules_33_0
