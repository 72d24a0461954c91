/*
 * Converts dates and date ranges between an internal format and the display format derived from
 * the settings. The constructor rejects contradictory settings, so the other methods can rely on
 * date separator, range separator and order being all set or all unset. A conversion derives the
 * display format, parses the text strictly in the source format and writes it in the target
 * format. Range conversions first split the text and fix a year for each half, then convert the
 * halves singly.
 */
#include "rules_checks/DatumDarstellung.h"

#include "darstellung/UngueltigeDarstellungsInformationException.h"
#include "datum/DatumsFormat.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/DatumBereichText.h"
#include "rules_checks/DatumParser.h"
#include "rules_checks/DatumText.h"
#include "rules_checks/TeilbekanntesDatum.h"

#include <vector>

namespace tarvelrules_33_0 {

namespace {

using Info = DarstellungsInformation;

// Unset settings arrive as the text "null", so a setting stored with that text counts as unset
// too; an empty text counts as set.
bool istGesetzt(const std::string& wert) { return wert != Info::nullText(); }

Datumsreihenfolge leseReihenfolge(const std::string& wert) {
    // Matched exactly, so "tmj" is rejected. The permitted texts have three letters each, which is
    // why a non-empty order holds three parts.
    static const char* const ERLAUBT[] = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};
    if (!istGesetzt(wert)) {
        return {};
    }
    bool erlaubt = false;
    for (const char* reihenfolge : ERLAUBT) {
        erlaubt = erlaubt || wert == reihenfolge;
    }
    if (!erlaubt) {
        throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + wert +
                                                         "' fuer Datumsbestandteile.");
    }
    Datumsreihenfolge reihenfolge;
    for (char buchstabe : wert) {
        reihenfolge.push_back(platzhalterFuer(buchstabe));
    }
    return reihenfolge;
}

}  // namespace

DatumDarstellung::DatumDarstellung(const DarstellungsInformation& darstellung, int32_t vzJahr)
    : datumTrenner_(darstellung.getWert(Info::DATUM_TRENNER)),
      bereichTrenner_(darstellung.getWert(Info::DATUM_BEREICH_TRENNER)),
      reihenfolge_(leseReihenfolge(darstellung.getWert(Info::DATUM_REIHENFOLGE))),
      nullenOptional_(darstellung.getWert(Info::DATUM_NULLEN_OPTIONAL) == "j"),
      vzJahr_(vzJahr) {
    const std::string& nullenOptional = darstellung.getWert(Info::DATUM_NULLEN_OPTIONAL);
    if (istGesetzt(nullenOptional) && nullenOptional != "j" && nullenOptional != "n") {
        throw UngueltigeDarstellungsInformationException("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" +
                                                         nullenOptional + "'");
    }
    // An empty date separator is allowed and gives formats such as ddMMyyyy. The length is counted
    // in bytes, so one character encoded in several bytes is rejected.
    if (istGesetzt(datumTrenner_)) {
        if (datumTrenner_ == " ") {
            throw UngueltigeDarstellungsInformationException("Datumstrenner darf nicht das Leerzeichen sein");
        }
        if (datumTrenner_.size() >= 2) {
            throw UngueltigeDarstellungsInformationException("Datumstrenner darf nur ein Zeichen umfassen ('" +
                                                             datumTrenner_ + "')");
        }
    }
    if (istGesetzt(bereichTrenner_) && bereichTrenner_.size() != 1) {
        throw UngueltigeDarstellungsInformationException("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    const int gesetzt =
        (istGesetzt(datumTrenner_) ? 1 : 0) + (istGesetzt(bereichTrenner_) ? 1 : 0) + (reihenfolge_.empty() ? 0 : 1);
    if (gesetzt != 0 && gesetzt != 3) {
        throw UngueltigeDarstellungsInformationException(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein "
            "Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    }
    // Without a separator, days and months of one or two digits cannot be told apart: 1112016
    // could be 1.11.2016 or 11.1.2016.
    if (nullenOptional_ && (!istGesetzt(datumTrenner_) || datumTrenner_.empty())) {
        throw UngueltigeDarstellungsInformationException(
            "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // With the same character for both, splitting 01.10.2016.31.12.2016 at the first match would
    // leave 01 as the first half. The istGesetzt test is needed because two unset separators are
    // both "null" and therefore equal.
    if (istGesetzt(datumTrenner_) && datumTrenner_ == bereichTrenner_) {
        throw UngueltigeDarstellungsInformationException(
            "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumDarstellung::getDarstellungsformat(const std::string& f) const {
    if (reihenfolge_.empty() && !nullenOptional_) {
        return f;
    }
    const std::string s = istGesetzt(datumTrenner_) ? datumTrenner_ : getTrenner(f);
    if (reihenfolge_.empty()) {
        return kurzesFormat(f);
    }
    std::vector<std::string> token;
    // Parts missing from f are left out, so MM.yyyy with order TMJ and separator / becomes
    // MM/yyyy. With nullenOptional_ and a dot as separator, yyyyMMdd becomes d.M.yyyy.
    for (const DatumsPlatzhalter& teil : reihenfolge_) {
        if (!teil.kommtVorIn(f)) {
            continue;
        }
        if (teil == DatumsPlatzhalter::JAHR) {
            token.emplace_back(JAHR_TOKEN);
        } else if (teil == DatumsPlatzhalter::MONAT) {
            token.push_back(monatsformat(nullenOptional_));
        } else {
            token.push_back(tagesformat(nullenOptional_));
        }
    }
    return join(token, s);
}

const std::string& DatumDarstellung::getBereichTrenner(const std::string& internerTrenner) const {
    return istGesetzt(bereichTrenner_) ? bereichTrenner_ : internerTrenner;
}

int32_t DatumDarstellung::getBereichTrennerLaenge(const std::string& internerTrenner) const {
    return static_cast<int32_t>(getBereichTrenner(internerTrenner).size());
}

// True for TMJ, TJM and JTM. Index 2 exists because a non-empty order has three parts.
bool DatumDarstellung::isTagVorMonat() const {
    return !reihenfolge_.empty() &&
           (reihenfolge_.front() == DatumsPlatzhalter::TAG || reihenfolge_[2] == DatumsPlatzhalter::MONAT);
}

bool DatumDarstellung::isStandardDarstellung(const std::string& format) const {
    return datumTrenner_ == "." && ohneJahr(format) && isTagVorMonat();
}

std::string DatumDarstellung::umrechnen(DatumText datum, const std::string& zielformat, int32_t jahr) {
    datum.gleicheTrennerAn();
    // A year is needed to check the day: 29.02 parses with 2016 and fails with 2015. It drops out
    // again when zielformat has no year.
    if (ohneJahr(datum.format)) {
        datum.ergaenzeJahr(jahr);
    }
    // Strict: a text that does not fit its format must not turn into a date.
    return formatiereDatum(parseDatumGeprueft(datum), zielformat);
}

std::string DatumDarstellung::zurInternenForm(const std::string& text, const std::string& f, bool teilbekannt,
                                              int32_t jahr) const {
    DatumText datum(text, getDarstellungsformat(f));
    Datumsreihenfolge ersetzt;
    // An unknown part such as day 00 would fail the strict parse, so it is replaced first and
    // noted in ersetzt. It is put back only after the conversion, in the layout of the target
    // format.
    if (teilbekannt) {
        setzeUnbekannteTeile(datum, ersetzt);
    }
    DatumText ergebnis(umrechnen(datum, f, jahr), f);
    stelleUnbekannteTeileWiederHer(ergebnis, ersetzt);
    return ergebnis.text;
}

std::string DatumDarstellung::zurDarstellungsform(const std::string& text, const std::string& f, bool teilbekannt,
                                                  int32_t jahr) const {
    DatumText datum(text, f);
    Datumsreihenfolge ersetzt;
    if (teilbekannt) {
        setzeUnbekannteTeile(datum, ersetzt);
    }
    const std::string d = getDarstellungsformat(f);
    // Same steps as zurInternenForm with the formats exchanged. The output has leading zeros even
    // for d.M.yyyy: 20160305 becomes 05.03.2016.
    DatumText ergebnis(umrechnen(datum, d, jahr), d);
    stelleUnbekannteTeileWiederHer(ergebnis, ersetzt);
    return ergebnis.text;
}

std::string DatumDarstellung::bereichZurInternenForm(const std::string& text, const std::string& f,
                                                     const std::string& internerTrenner, int32_t bereichsModus) const {
    const auto haelften = zerlegeBereichstext(text, getBereichTrenner(internerTrenner));
    const std::string d = getDarstellungsformat(f);
    // The years come from comparing both halves, so they must be known before either half is
    // converted. With year 2016 and an end moved to the following year, 01.10-31.03 is read as
    // 01.10.2016 to 31.03.2017.
    const auto jahre = bestimmeBereichsjahre(d, haelften, bereichsModus, vzJahr_, isStandardDarstellung(d));
    return zurInternenForm(haelften.first, f, false, jahre.first) + internerTrenner +
           zurInternenForm(haelften.second, f, false, jahre.second);
}

std::string DatumDarstellung::bereichZurDarstellungsform(const std::string& text, const std::string& f,
                                                         const std::string& internerTrenner,
                                                         int32_t bereichsModus) const {
    // Splits at the internal separator and joins with the display one. A text without the
    // separator stands for both ends, so a single date becomes a range of one day.
    const auto haelften = zerlegeBereichstext(text, internerTrenner);
    const auto jahre = bestimmeBereichsjahre(f, haelften, bereichsModus, vzJahr_, isStandardDarstellung(f));
    return zurDarstellungsform(haelften.first, f, false, jahre.first) + getBereichTrenner(internerTrenner) +
           zurDarstellungsform(haelften.second, f, false, jahre.second);
}

int32_t DatumDarstellung::getMinDatumLaenge(const std::string& f) const {
    return static_cast<int32_t>(getDarstellungsformat(f).size());
}

int32_t DatumDarstellung::getMaxDatumLaenge(const std::string& f) const {
    std::string d = getDarstellungsformat(f);
    // In the standard display dd.MM gains a dot and gives 6, leaving room for texts such as 24.12.
    // with a final dot; d.M.yyyy is widened to dd.MM.yyyy and gives 10.
    if (isStandardDarstellung(d)) {
        d += ".";
    }
    return static_cast<int32_t>(langesFormat(d).size());
}

int32_t DatumDarstellung::getMaxDatumBereichLaenge(const std::string& f, const std::string& internerTrenner) const {
    return 2 * getMaxDatumLaenge(f) + getBereichTrennerLaenge(internerTrenner);
}

int32_t DatumDarstellung::getMinDatumBereichLaenge(const std::string& f, const std::string& internerTrenner) const {
    return 2 * getMinDatumLaenge(f) + getBereichTrennerLaenge(internerTrenner);
}

}  // namespace tarvelrules_33_0
