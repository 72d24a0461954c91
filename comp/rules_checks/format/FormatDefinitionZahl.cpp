/*
 * Checks decimal numbers and money amounts against a specification, and converts, compares and
 * describes them. The constructor works out the kind, the patterns and the limits once. pruefe
 * then runs its tests in a fixed order and stops at the first violation, which melde turns into an
 * error id and a message. Both come from the same internal code: errorIdFuer gives the id, while
 * fehlerIdFuer picks the catalogue text by kind and sign. Compiled patterns are fetched on demand
 * and shared between calls.
 */
#include "rules_checks/FormatDefinitionZahl.h"

#include "pruefung/MusterPruefung.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/PatternCache.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"

#include <algorithm>

namespace tarvelrules_33_0 {
namespace {

using F = IFormaleFehlerConstants;

// Index 0 holds the form with a point, index 1 the one with a comma. pruefe and muster use the
// same index k, so the arrays in this group must keep that order.
const std::string PLUS_MUSTER[2] = {"[+][0-9]+(\\.[0-9]+)?", "[+][0-9]+(,[0-9]+)?"};
const std::string ZAHL_MUSTER[2] = {"[-]?[0-9]+(\\.[0-9]+)?", "[-]?[0-9]+(,[0-9]+)?"};
const std::string TRENNER_IM_MUSTER[2] = {"\\.", ","};

// The position in the table is the internal error code, so the order must follow the codes of the
// class. Codes run from 1 to 14. There is no range check, and code 0 would dereference a null
// pointer.
const std::string& errorIdFuer(int32_t code) {
    static const std::string* const IDS[] = {
        nullptr,
        &F::zahlHatUngueltigeZeichen,
        &F::zahlZuLang,
        &F::zahlMitVorzeichen,
        &F::zahlMitPlus,
        &F::zahlIstNull,
        &F::zahlHatFuehrendeNullen,
        &F::zahlHatDezimalTrenner,
        &F::zahlOhneDezimalTrenner,
        &F::zahlZuvieleVorkommastellen,
        &F::zahlFalscheAnzahlNachkommastellen,
        &F::zahlNullEnthaeltVorzeichen,
        &F::zahlZuKurz,
        &F::zahlZuKlein,
        &F::zahlZuGross,
    };
    return *IDS[code];
}

// A missing limit becomes an empty string, which the constructor reads as "no limit".
std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

std::string zahl(int32_t n) { return toString(n); }

// The largest count a quantifier of the patterns may name.
constexpr int32_t MAX_ANZAHL = 65535;

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const FormatVorgabeZahl& vorgabe)
    : vorzeichen_(vorgabe.vorzeichen),
      nullErlaubt_(vorgabe.nullErlaubt),
      fuehrendeNullen_(vorgabe.fuehrendeNullen),
      vorkommastellen_(vorgabe.vorkommastellen),
      minLaengePruefung_(vorgabe.minLaengePruefung),
      maxLaengePruefung_(vorgabe.maxLaengePruefung),
      istBetrag_(vorgabe.art != 0),
      minWertText_(text(vorgabe.minWert)),
      maxWertText_(text(vorgabe.maxWert)),
      n_(vorgabe.nachkommastellen),
      m_(vorgabe.maxNachkommastellen) {
    if (!istBetrag_) {
        art_ = "Zahl";
    } else {
        art_ = vorgabe.nachkommastellen != 0 ? "GeldBetragMitCent" : "GeldBetragOhneCent";
    }
    // A maximum without a minimum makes the decimals optional. With -1 and 3, n_ becomes 0 and
    // values with zero to three decimals pass, as does a value without a separator.
    if (m_ > 0 && (n_ == 0 || n_ == -1)) {
        n_ = 0;
    }
    // Selects the group of message ids for fehlerIdFuer. It uses n_ after the adjustment above.
    spalte_ = !istBetrag_ ? Spalte::ZAHL : (n_ == 2 ? Spalte::MIT_CENT : Spalte::OHNE_CENT);
    const bool exaktesFormat = n_ > 0 && (m_ == n_ || m_ == -1);
    if (exaktesFormat) {
        // One zero per required decimal, "00" for two. The messages show it as an example and
        // getDefaultWert appends it to "0,".
        nullen_ = std::string(static_cast<std::size_t>(n_), '0');
    }
    // Builds the decimals pattern once per separator. With a comma, two decimals and a maximum of
    // -1, exakt_ becomes "[-]?[0-9]+,[0-9]{2}". With 1 and 3, bereich_ ends in "{1,3}".
    for (int k = 0; k < 2; ++k) {
        const std::string& s = TRENNER_IM_MUSTER[k];
        if (exaktesFormat) {
            exakt_[k] = "[-]?[0-9]+" + s + "[0-9]{" + zahl(n_) + "}";
        }
        if (m_ > 0 && n_ == 0) {
            optional_[k] = "[-]?[0-9]+(" + s + "[0-9]{0," + zahl(m_) + "})?";
        }
        if (m_ > 0 && n_ > 0) {
            bereich_[k] = "[-]?[0-9]+" + s + "[0-9]{" + zahl(n_) + "," + zahl(m_) + "}";
        }
    }
    // Meant for the part before the separator only. At 0 the pattern stays empty, which pruefe
    // treats as a failure for every value.
    if (vorkommastellen_ > 0) {
        vorkommaMuster_ = "[-]?[0-9]{1," + zahl(vorkommastellen_) + "}";
    }
    if (!minWertText_.empty()) {
        minWert_ = RationalNumber(minWertText_);
    }
    if (!maxWertText_.empty()) {
        maxWert_ = RationalNumber(maxWertText_);
    }

    namespace fs = formatschluessel;
    eigenschaften_.setze(fs::MIN_LAENGE, vorgabe.minLaenge);
    eigenschaften_.setze(fs::MAX_LAENGE, vorgabe.maxLaenge);
    eigenschaften_.setze(fs::FELDTYP, art_);
    // The published properties do not show -1: missing decimals are reported as 0, and a missing
    // maximum as the same number as the minimum.
    const int32_t nachkomma = vorgabe.nachkommastellen == -1 ? 0 : vorgabe.nachkommastellen;
    eigenschaften_.setze(fs::NACHKOMMASTELLEN, nachkomma);
    // An unlimited count is left out altogether, so getWert returns an empty value for it.
    if (vorgabe.vorkommastellen != -1) {
        eigenschaften_.setze(fs::VORKOMMASTELLEN, vorgabe.vorkommastellen);
    }
    eigenschaften_.setze(fs::MAX_NACHKOMMASTELLEN,
                         vorgabe.maxNachkommastellen == -1 ? nachkomma : vorgabe.maxNachkommastellen);
    eigenschaften_.setze(fs::NULL_ERLAUBT, nullErlaubt_);
    eigenschaften_.setze(fs::FUEHRENDE_NULLEN, fuehrendeNullen_);
    eigenschaften_.setze(fs::VORZEICHEN, vorzeichen_);
}

// Picks the format message for plain numbers from the decimals rule: 1 for whole numbers, 4 for a
// range such as 1 to 3, and 2 or 3 for an exact count, depending on whether a sign is allowed.
// Combinations that fit none of these give 5.
int32_t FormatDefinitionZahl::formatFehlerIdZahl() const {
    if (n_ == 0 && (m_ == 0 || m_ == -1)) {
        return 1;
    }
    if (m_ > 0 && n_ != m_) {
        return 4;
    }
    if (n_ <= 0 || (n_ != m_ && m_ != -1)) {
        return 5;
    }
    return vorzeichen_ ? 3 : 2;
}

// Maps an internal code to the catalogue id by kind and sign. A forbidden zero has the same text
// for all kinds and is handled first. The default branches stand for "too large", so a newly added
// code would silently get that text unless it has its own case.
int32_t FormatDefinitionZahl::fehlerIdFuer(int32_t code) const {
    const bool v = vorzeichen_;
    if (code == NULL_UNERLAUBT) {
        return v ? 16 : 15;
    }
    switch (spalte_) {
        case Spalte::ZAHL:
            switch (code) {
                case KEINE_ZAHL:
                case TRENNER_FEHLT:
                case FALSCHE_NACHKOMMASTELLEN:
                    return formatFehlerIdZahl();
                case ZU_LANG:
                    return 19;
                case VORZEICHEN_UNERLAUBT:
                    return 7;
                case MIT_PLUS:
                    // Where signs are forbidden, a plus gets the same text as a minus.
                    return v ? 8 : 7;
                case FUEHRENDE_NULLEN:
                    return 17;
                case TRENNER_IN_GANZZAHL:
                    return 9;
                case ZU_VIELE_VORKOMMASTELLEN:
                    // Whole numbers get 13 or 14, numbers with decimals 11 or 12. The higher id of
                    // each pair is for fields that allow a sign.
                    return n_ == 0 && m_ <= 0 ? (v ? 14 : 13) : (v ? 12 : 11);
                case NULL_MIT_VORZEICHEN:
                    return 10;
                case ZU_KURZ:
                    return 18;
                case ZU_KLEIN:
                    return 20;
                default:
                    return 21;
            }
        case Spalte::MIT_CENT:
            switch (code) {
                case KEINE_ZAHL:
                case TRENNER_FEHLT:
                case FALSCHE_NACHKOMMASTELLEN:
                    return v ? 35 : 34;
                case ZU_LANG:
                    return 43;
                case VORZEICHEN_UNERLAUBT:
                    return 36;
                case MIT_PLUS:
                    return v ? 37 : 36;
                case FUEHRENDE_NULLEN:
                    return 41;
                case TRENNER_IN_GANZZAHL:
                    return 34;
                case ZU_VIELE_VORKOMMASTELLEN:
                    return v ? 40 : 39;
                case NULL_MIT_VORZEICHEN:
                    return 38;
                case ZU_KURZ:
                    return 42;
                case ZU_KLEIN:
                    return 44;
                default:
                    return 45;
            }
        // Whole amounts leave this switch and are answered by the one below.
        case Spalte::OHNE_CENT:
            break;
    }
    switch (code) {
        case KEINE_ZAHL:
        case TRENNER_FEHLT:
        case FALSCHE_NACHKOMMASTELLEN:
        case TRENNER_IN_GANZZAHL:
            return v ? 23 : 22;
        case ZU_LANG:
            return 31;
        case VORZEICHEN_UNERLAUBT:
            return 24;
        case MIT_PLUS:
            return v ? 25 : 24;
        case FUEHRENDE_NULLEN:
            return 29;
        case ZU_VIELE_VORKOMMASTELLEN:
            return v ? 28 : 27;
        case NULL_MIT_VORZEICHEN:
            return 26;
        case ZU_KURZ:
            return 30;
        case ZU_KLEIN:
            return 32;
        default:
            return 33;
    }
}

// Fills the catalogue text with the limits of this definition. The separator is the one the user
// sees, and the opposite one is named as invalid: with ',' the text speaks of "Punkte". The field
// name placeholder is not filled here.
std::string FormatDefinitionZahl::meldungstext(int32_t code, const KonvertierungsInformation& konv, bool dolvTexte,
                                               bool encodingUTF8) const {
    std::string meldung = waehleFormalenFehlertext(fehlerIdFuer(code), dolvTexte, encodingUTF8);
    const char trenner = konv.getDezimalTrenner();
    meldung = replaceAll(meldung, "<decimalSeparator>", std::string(1, trenner));
    meldung = replaceAll(meldung, "<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte");
    meldung = replaceAll(meldung, "<zeros>", nullen_);
    meldung = ersetzeZahl(meldung, "<numberOfDecimalPlaces>", n_);
    meldung = ersetzeZahl(meldung, "<maxNumberOfDecimalPlaces>", m_);
    meldung = ersetzeZahl(meldung, "<numberOfDigitsBeforeDecimalPoint>", vorkommastellen_);
    meldung = ersetzeZahl(meldung, "<minLength>", minLaengePruefung_);
    meldung = ersetzeZahl(meldung, "<maxLength>", maxLaengePruefung_);
    meldung = replaceAll(meldung, "<minValue>", minWertText_);
    return replaceAll(meldung, "<maxValue>", maxWertText_);
}

int32_t FormatDefinitionZahl::melde(const PruefKontext& kontext, int32_t code) const {
    return meldeFormalenFehler(errorIdFuer(code),
                               meldungstext(code, kontext.konvertierung(), kontext.dolvTexte, kontext.encodingUTF8),
                               kontext);
}

const FormatDefinitionZahl::Muster& FormatDefinitionZahl::muster(int k, bool utf) const {
    const int u = utf ? 1 : 0;
    // Runs once for each pairing of separator and encoding, even when several threads check at the
    // same time. If fetching a pattern throws, the flag stays unset and the next call tries again;
    // muster_ is assigned last, so it never holds a half-filled set. The stored pointers rely on
    // the cached patterns staying alive.
    std::call_once(musterGeholt_[k][u], [this, k, u, utf] {
        Muster neu;
        neu.plus = &getCachedPattern(PLUS_MUSTER[k], utf);
        neu.zahl = &getCachedPattern(ZAHL_MUSTER[k], utf);
        if (n_ > 0 && m_ == -1) {
            neu.nachkomma = &getCachedPattern(exakt_[k], utf);
        } else if (m_ > 0 && n_ == 0) {
            neu.nachkomma = &getCachedPattern(optional_[k], utf);
        } else if (m_ > 0 && n_ > 0) {
            neu.nachkomma = &getCachedPattern(bereich_[k], utf);
        }
        if (!vorkommaMuster_.empty()) {
            neu.vorkomma = &getCachedPattern(vorkommaMuster_, utf);
        }
        muster_[k][u] = neu;
    });
    return muster_[k][u];
}

// The order of the tests decides which error is reported, and later tests rely on earlier ones.
// The zero test, the digit count and the conversion to a number need the number form to be
// confirmed first, so steps must not be moved ahead of it.
int32_t FormatDefinitionZahl::pruefe(const PruefKontext& kontext, const IMetaDataValidierung&) const {
    const KonvertierungsInformation& konv = kontext.konvertierung();
    const char sep = konv.getDezimalTrenner();
    const int k = konv.isDezimalTrennerKomma() ? 1 : 0;
    const bool utf = kontext.encodingUTF8;
    const std::string& wert = kontext.wert;
    const bool mitMinus = wert.find('-') != std::string::npos;
    const bool mitTrenner = wert.find(sep) != std::string::npos;

    // The patterns of the kind are checked by hand (passtForm) unless a count is out of what a
    // pattern can name; then the patterns themselves run, as does their error.
    const bool vonHand =
        vorkommastellen_ <= MAX_ANZAHL && n_ <= MAX_ANZAHL && m_ <= MAX_ANZAHL && !(m_ > 0 && n_ > 0 && n_ > m_);
    // A null pointer marks the check by hand; the branches below use it to choose the path.
    const Muster* mu = vonHand ? nullptr : &muster(k, utf);
    const char t = k == 1 ? ',' : '.';
    constexpr std::size_t OFFEN = std::string::npos;
    // Tested before the general form, which does not allow a plus. Otherwise "+5" would be
    // reported as invalid characters; "+5a" still is.
    if (mu != nullptr ? passtGanz(*mu->plus, wert) : passtZahlform(wert, true, t, false, 1, OFFEN)) {
        return melde(kontext, MIT_PLUS);
    }
    if (!(mu != nullptr ? passtGanz(*mu->zahl, wert) : passtZahlform(wert, false, t, false, 1, OFFEN))) {
        return melde(kontext, KEINE_ZAHL);
    }
    // After the form check, whatever is neither minus nor separator is a digit.
    // "-1234567890123,45" has 13 + 2 = 15 and just passes. The limit holds whatever the
    // specification allows.
    const auto ziffern = std::count_if(wert.begin(), wert.end(), [sep](char c) { return c != '-' && c != sep; });
    if (ziffern > 15) {
        // Uses its own error id and the fixed text 6 instead of melde, because <maxLength> must
        // show 15 here and not the length limit of the field.
        const std::string meldung = waehleFormalenFehlertext(6, kontext.dolvTexte, utf);
        return meldeFormalenFehler(F::stelligkeitZuLang, replaceAll(meldung, "<maxLength>", "15"), kontext);
    }
    // From here on the value has the number form with at most 15 digits.
    const bool istNull = istNullInZahlform(wert);
    if (istNull && nullErlaubt_ && vorzeichen_ && mitMinus) {
        return melde(kontext, NULL_MIT_VORZEICHEN);
    }
    if (!vorzeichen_ && mitMinus) {
        // For an unsigned money amount that forbids zero, "-0" is reported as zero. In the other
        // cases the sign is the error, as with "-5".
        return melde(kontext, istNull && !nullErlaubt_ && istBetrag_ ? NULL_UNERLAUBT : VORZEICHEN_UNERLAUBT);
    }
    // Whole numbers reject the separator itself, so "12,0" fails although its value is whole.
    if (n_ == 0 && m_ < 1 && mitTrenner) {
        return melde(kontext, TRENNER_IN_GANZZAHL);
    }
    if (n_ > 0 && !mitTrenner) {
        return melde(kontext, TRENNER_FEHLT);
    }
    // The decimals: exactly n_ (m_ -1), up to m_ (n_ 0) or n_ to m_, as the pattern of the kind.
    bool nachkommaPasst = true;
    if (mu != nullptr) {
        // A set without a decimals pattern has nothing to check at this point.
        nachkommaPasst = mu->nachkomma == nullptr || passtGanz(*mu->nachkomma, wert);
    } else if (n_ > 0 && m_ == -1) {
        nachkommaPasst = passtZahlform(wert, false, t, true, std::size_t(n_), std::size_t(n_));
    } else if (m_ > 0 && n_ == 0) {
        nachkommaPasst = passtZahlform(wert, false, t, false, 0, std::size_t(m_));
    } else if (m_ > 0 && n_ > 0) {
        nachkommaPasst = passtZahlform(wert, false, t, true, std::size_t(n_), std::size_t(m_));
    }
    if (!nachkommaPasst) {
        return melde(kontext, FALSCHE_NACHKOMMASTELLEN);
    }
    // A count of -1 means unlimited and skips this block.
    if (vorkommastellen_ >= 0) {
        // Without digits allowed before the separator (0) no value passes. Otherwise the part
        // before sep is an optional '-' and 1 to vorkommastellen_ digits.
        bool vorkommaPasst = false;
        if (mu != nullptr) {
            vorkommaPasst = mu->vorkomma != nullptr && passtGanz(*mu->vorkomma, wert.substr(0, wert.find(sep)));
        } else if (vorkommastellen_ > 0) {
            // Without a separator find returns npos, and min turns that into the end of the value.
            // For "-123,45" ende is 4, i is 1 and n becomes 3, so i + n reaches ende and three
            // digits are counted.
            const std::size_t ende = std::min(wert.find(sep), wert.size());
            const std::size_t i = ende > 0 && wert[0] == '-' ? 1 : 0;
            std::size_t n = 0;
            while (i + n < ende && wert[i + n] >= '0' && wert[i + n] <= '9') ++n;
            vorkommaPasst = n >= 1 && n <= std::size_t(vorkommastellen_) && i + n == ende;
        }
        if (!vorkommaPasst) {
            return melde(kontext, ZU_VIELE_VORKOMMASTELLEN);
        }
    }
    // Comes after the format tests, so a badly formatted zero is reported for its format first.
    if (istNull && !nullErlaubt_) {
        return melde(kontext, NULL_UNERLAUBT);
    }
    if (!fuehrendeNullen_) {
        const std::size_t i = !wert.empty() && (wert[0] == '+' || wert[0] == '-') ? 1 : 0;
        // A zero is allowed when it stands alone or directly before the separator: "0" and "-0,50"
        // pass, "012,00" and "00" do not.
        if (wert.size() > i + 1 && wert[i] == '0' && wert[i + 1] != sep) {
            return melde(kontext, FUEHRENDE_NULLEN);
        }
    }
    // Sign and separator count towards the length. Only ASCII characters are left by now, so bytes
    // and characters are the same.
    const auto laenge = static_cast<int64_t>(wert.size());
    if (minLaengePruefung_ != -1 && laenge < minLaengePruefung_) {
        return melde(kontext, ZU_KURZ);
    }
    if (maxLaengePruefung_ != -1 && laenge > maxLaengePruefung_) {
        return melde(kontext, ZU_LANG);
    }
    // Both limits are inclusive: with a minimum of 10, "10" passes. The number is built only if
    // there is a limit to compare with.
    if (minWert_ || maxWert_) {
        const RationalNumber zahlWert(wert);
        if (minWert_ && *minWert_ > zahlWert) {
            return melde(kontext, ZU_KLEIN);
        }
        if (maxWert_ && *maxWert_ < zahlWert) {
            return melde(kontext, ZU_GROSS);
        }
    }
    return PRUEFUNG_GUELTIG;
}

// Looks only for a digit from 1 to 9, so "-0,00" is zero and "0,01" is not. The value must already
// have the number form: an empty string or plain letters would also count as zero.
bool istNullInZahlform(const std::string& wert) {
    return std::none_of(wert.begin(), wert.end(), [](char c) { return c >= '1' && c <= '9'; });
}

const boost::any& FormatDefinitionZahl::getWert(const std::string& schluessel) const {
    return eigenschaften_.get(schluessel);
}

// Gives zero in the field's own format, "0,00" for two exact decimals. Fields with whole numbers,
// optional decimals or a range get "0", since nullen_ is empty for them.
std::string FormatDefinitionZahl::getDefaultWert(const IMetaDataValidierung& meta,
                                                 const DarstellungsInformation& darstellung) const {
    if (nullen_.empty()) {
        return "0";
    }
    const KonvertierungsInformation konv(meta.getDezimaltrenner(), darstellung, meta.getVZJahr());
    std::string wert = "0";
    wert += konv.getDezimalTrenner();
    wert += nullen_;
    return wert;
}

// Swaps the separators between the form and the display and does not check the text. Without a
// display separator in the settings the text stays as it is.
std::string FormatDefinitionZahl::konvertiere(const std::string& text, const KonvertierungsInformation& konv,
                                              bool zurDarstellung, IDefdatenSteuernummer*) const {
    if (text.empty() || !konv.isDezimalTrennerGesetzt()) {
        return text;
    }
    return zurDarstellung ? replaceChar(text, konv.getFormDezimalTrenner(), konv.getDezimalTrenner())
                          : replaceChar(text, konv.getDezimalTrenner(), konv.getFormDezimalTrenner());
}

// Compares by value, so "10" is greater than "9", unlike a text comparison.
int32_t FormatDefinitionZahl::vergleiche(const std::string& a, const std::string& b) const {
    const RationalNumber zahlA(a);
    const RationalNumber zahlB(b);
    if (zahlA < zahlB) {
        return -1;
    }
    return zahlB < zahlA ? 1 : 0;
}

}  // namespace tarvelrules_33_0
