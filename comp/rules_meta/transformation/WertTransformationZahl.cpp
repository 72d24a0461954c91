// Numbers and amounts: rounding, sign change, the target's decimal places and separator.
#include "transformation/WertTransformationen.h"

#include <stdexcept>

#include "rules_base/RationalNumber.h"
#include "rules_base/RtStringUtil.h"
#include "transformation/FeldEigenschaften.h"

namespace tarvelrules_33_0 {

namespace {

// Only these target types have their decimal places read; for others transformiere works with 0
// places.
bool istZahlTyp(const std::string& typ) {
    return typ == "Zahl" || typ == "GeldBetragMitCent" || typ == "GeldBetragOhneCent";
}

// The value text with n places after its separator ('.', else ','); a text without separator
// gets the target's separator and n zeros. The source separator becomes the target's.
std::string aufStellen(const std::string& wert, int32_t n, char quellTrenner, char zielTrenner) {
    std::string text = wert;
    // A '.' takes precedence over a ','. For "12.5" the separator is at 2, leaving 4 - 2 - 1 = 1
    // place, so n = 2 adds one zero and gives "12.50". Surplus places are kept, not cut.
    std::size_t trenner = text.find('.');
    if (trenner == std::string::npos) {
        trenner = text.find(',');
    }
    if (trenner != std::string::npos) {
        while (n > 0 && text.size() - trenner - 1 < static_cast<std::size_t>(n)) {
            text += '0';
        }
    } else if (n > 0) {
        text += zielTrenner;
        text.append(static_cast<std::size_t>(n), '0');
    }
    // '\0' stands for a field without separator; there is then nothing to exchange.
    return quellTrenner == '\0' ? text : replaceChar(text, quellTrenner, zielTrenner);
}

}  // namespace

// KONSTANTE_ZUORDNUNG is not in the set, yet constants work for numbers, since transformiereWert
// answers them before it checks the set.
WertTransformationZahl::WertTransformationZahl()
    : WertTransformation({Konvertierungsart::NONE, Konvertierungsart::ABRUNDEN,
                          Konvertierungsart::ABRUNDEN_UND_VORZEICHEN_WECHSEL, Konvertierungsart::AUFRUNDEN,
                          Konvertierungsart::AUFRUNDEN_UND_VORZEICHEN_WECHSEL, Konvertierungsart::RUNDEN,
                          Konvertierungsart::RUNDEN_UND_VORZEICHEN_WECHSEL, Konvertierungsart::VORZEICHEN_WECHSEL}) {}

std::string WertTransformationZahl::transformiere(const std::string& wert, const Konvertierung& konvertierung,
                                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    using namespace feldeigenschaft;
    int32_t n = 0;
    int32_t m = 0;
    if (istZahlTyp(text(ziel, "Feldtyp"))) {
        n = zahl(ziel, "Nachkommastellen");
        m = zahl(ziel, "MaxNachkommastellen");
    }
    // n is cast to std::size_t further down, where a negative number would turn into a huge one.
    n = n < 0 ? 0 : n;
    const char s = zeichen(quelle, "DezimalTrenner");
    const char t = zeichen(ziel, "DezimalTrenner");
    // The number is built with '.' as separator and before the switch, so under NONE the text goes
    // through RationalNumber too, although the result is then made from the text.
    const RationalNumber zahlWert(s == '\0' ? wert : replaceChar(wert, s, '.'));
    std::string ergebnis;
    switch (konvertierung.art) {
        case Konvertierungsart::RUNDEN:
        case Konvertierungsart::AUFRUNDEN:
        case Konvertierungsart::ABRUNDEN: {
            const int32_t modus = konvertierung.art;  // the kinds 0, 1, 2 are the rounding modes
            // Rounding goes to a whole number first, so the target's places are filled with zeros:
            // 12.5 becomes 13 and then "13,00", not "12,50".
            ergebnis = zahlWert.runde(0, modus).toString(n, modus);
            break;
        }
        case Konvertierungsart::AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
        case Konvertierungsart::ABRUNDEN_UND_VORZEICHEN_WECHSEL:
        case Konvertierungsart::RUNDEN_UND_VORZEICHEN_WECHSEL: {
            // The combined kinds have numbers of their own (6 and 7 among them) and must be mapped
            // to the modes 0, 1 and 2.
            const int32_t modus = konvertierung.art == Konvertierungsart::AUFRUNDEN_UND_VORZEICHEN_WECHSEL  ? 1
                                  : konvertierung.art == Konvertierungsart::ABRUNDEN_UND_VORZEICHEN_WECHSEL ? 2
                                                                                                            : 0;
            // The sign changes after rounding. Rounding 12.5 down gives 12 and then -12; the other
            // order would round -12.5 down to -13.
            ergebnis = (zahlWert.runde(0, modus) * RationalNumber(-1)).toString(n, modus);
            break;
        }
        case Konvertierungsart::VORZEICHEN_WECHSEL: {
            int32_t d = n;
            const std::size_t trenner = s == '\0' ? std::string::npos : wert.find(s);
            // A target with 0 places still keeps the decimals of the value, up to m. For "1.250"
            // with m = 4 that is d = 3, and stripping the trailing zero leaves "-1,25".
            if (n == 0 && trenner != std::string::npos) {
                d = static_cast<int32_t>(wert.size() - trenner - 1);
                d = d > m ? m : d;
                // A negative m would otherwise end up as a negative number of places.
                d = d < 0 ? 0 : d;
            }
            ergebnis = stripTrailingZeros((zahlWert * RationalNumber(-1)).toString(d, 0), static_cast<std::size_t>(n));
            break;
        }
        case Konvertierungsart::NONE:
            ergebnis = aufStellen(wert, n, s, t);
            break;
        case Konvertierungsart::KONSTANTE_ZUORDNUNG:
            ergebnis = konvertierung.wert;
            break;
        // Reached when transformiere is called directly with a kind outside the set.
        default:
            throw std::runtime_error("Konvertierungsart '" + toString(konvertierung.art) +
                                     "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
    // Tested on the finished text, after any sign change: "5" under VORZEICHEN_WECHSEL counts as
    // negative and becomes "0,00" with two places.
    if (konvertierung.nullStattNegativ && ergebnis.find('-') != std::string::npos) {
        ergebnis = aufStellen("0", n, '\0', t);
    }
    // RationalNumber writes its decimals with ',', which is exchanged here for the target's
    // separator.
    return t == '\0' ? ergebnis : replaceChar(ergebnis, ',', t);
}

}  // namespace tarvelrules_33_0
