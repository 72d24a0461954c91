// Dates in the rule context: date values of fields, date parts, differences and dates built
// from texts or parts.
#include "rules_runtime/RuntimeController.h"

#include "rules_base/DatumBereichTeil.h"
#include "rules_base/Datumsteile.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_checks/DatumParser.h"
#include "rules_checks/FormatDefinitionDatum.h"
#include "rules_checks/Tagesnummer.h"
#include "rules_checks/TeilbekanntesDatum.h"
#include "rules_runtime/ValidierungsModus.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <limits>
#include <stdexcept>

namespace tarvelrules_33_0 {

namespace {

// Day numbers computed in this unit become dates here, including UNGUELTIGE_TAGESNUMMER, so an
// invalid date can still carry its two marks.
QIMDate ausTagesnummer(Tagesnummer tag, bool leer = false, bool unbestimmt = false) {
    return QIMDate(static_cast<uint32_t>(tag), leer, unbestimmt);
}

// The integer part of a date part, clamped so that out-of-range parts make an invalid date.
int32_t teilAlsZahl(const QIMRationalNumber& teil) {
    const int64_t wert = teil.toInt64();
    // Zero is the value datumAusTeilen rejects. A day of 3000000000 therefore gives an invalid
    // date instead of some other day left over by the narrowing cast.
    if (wert > std::numeric_limits<int32_t>::max() || wert < std::numeric_limits<int32_t>::min()) {
        return 0;
    }
    return static_cast<int32_t>(wert);
}

// The year arrives with 64 bits because it may be computed from a century, so its range is checked
// here before narrowing. Day and month were already narrowed by teilAlsZahl. The marks are passed
// on whether or not the parts form a date.
QIMDate datumAusTeilen(int64_t tag, int64_t monat, int64_t jahr, bool leer, bool unbestimmt) {
    Tagesnummer nummer = UNGUELTIGE_TAGESNUMMER;
    if (tag != 0 && monat != 0 && jahr != 0 && jahr <= std::numeric_limits<int32_t>::max() &&
        jahr >= std::numeric_limits<int32_t>::min()) {
        nummer = tagesnummer(static_cast<int32_t>(tag), static_cast<int32_t>(monat), static_cast<int32_t>(jahr));
    }
    return ausTagesnummer(nummer, leer, unbestimmt);
}

}  // namespace

// Reads the text of the field and parses it with the date format from its own definition. An empty
// or undetermined value gives no date but keeps its marks, so that later comparisons can still
// tell why the date is missing. A field without a date format gives no date and no marks.
QIMDate RuntimeController::getDateOf(const RtInternalIdentifier& instance) {
    const QIMString wert = getStringOf(instance);
    if (wert.isLeer() || wert.isUnbestimmt()) {
        return QIMDate(QIMDate::KEIN_DATUM, wert.isLeer(), wert.isUnbestimmt());
    }
    const IFormatDefinition* format = metaData.getFormatDefinition(instance.getName());
    const auto* datumsformat = format != nullptr && format->getTyp() == FORMAT_DATUM
                                   ? dynamic_cast<const FormatDefinitionDatum*>(format)
                                   : nullptr;
    if (datumsformat == nullptr) {
        return QIMDate(QIMDate::KEIN_DATUM);
    }
    DatumText datum(wert.getText(), datumsformat->getDatumsformat());
    // A partly known date is completed to the start of its possible range, and a missing year is
    // supplied from the VZ year. Both change the text in place and so have to happen before it is
    // parsed.
    if (datumsformat->getTeilBekanntArt() != Bekannt) {
        vervollstaendigeTeilbekanntesDatum(datum, DatumBereichTeil::ANFANG);
    }
    datum.ergaenzeJahr(metaData.getVZJahr());
    // A text that cannot be parsed counts as no date and does not abort the rule. Exceptions not
    // derived from std::runtime_error pass through.
    try {
        return ausTagesnummer(parseDatumGeprueft(datum));
    } catch (const std::runtime_error&) {
        return QIMDate(QIMDate::KEIN_DATUM);
    }
}

QIMDate RuntimeController::currentDate() { return ausTagesnummer(modus.getAktuellesDatumFuerTest()); }

QIMDate RuntimeController::vzDate() {
    const boost::gregorian::date* datum = metaData.getVZDatum();
    // Special values of the date library, such as not-a-date or infinity, have no usable day
    // number and are treated like a missing date.
    if (datum == nullptr || datum->is_special()) {
        return QIMDate(QIMDate::KEIN_DATUM);
    }
    // The date is held as a Julian day number; 1 January 1970, for example, is 2440588.
    return QIMDate(static_cast<uint32_t>(datum->julian_day()));
}

QIMRationalNumber RuntimeController::year(const QIMDate& datum) { return jahrVon(datum); }

QIMRationalNumber RuntimeController::month(const QIMDate& datum) { return monatVon(datum); }

QIMRationalNumber RuntimeController::day(const QIMDate& datum) { return tagVon(datum); }

QIMRationalNumber RuntimeController::quarter(const QIMDate& datum) {
    const QIMRationalNumber monat = monatVon(datum);
    const int64_t m = monat.toInt64();
    // November gives (11 - 1) / 3 + 1 = 4. Month 0 needs its own case, because integer division
    // rounds -1 / 3 to 0 and would report quarter 1 for a date without a month.
    const int64_t quartal = m == 0 ? 0 : (m - 1) / 3 + 1;
    // The quarter inherits the uncertainty marks of the month it was derived from.
    return QIMRationalNumber(quartal, monat.isUnbestimmt(), monat.isEvtlHoeher(), monat.isEvtlNiedriger());
}

QIMRationalNumber RuntimeController::yearsBetween(const QIMDate& datum1, const QIMDate& datum2) {
    return volleJahreZwischen(datum1, datum2);
}

QIMRationalNumber RuntimeController::monthsBetween(const QIMDate& datum1, const QIMDate& datum2) {
    return volleMonateZwischen(datum1, datum2);
}

QIMRationalNumber RuntimeController::daysBetween(const QIMDate& datum1, const QIMDate& datum2) {
    return tageZwischen(datum1, datum2);
}

// The caller supplies the format here; no field definition is consulted. A missing year can be
// taken from the VZ year.
QIMDate RuntimeController::dateFromText(const std::string& text, const std::string& format) {
    if (text.empty()) {
        return QIMDate(QIMDate::KEIN_DATUM);
    }
    return ausTagesnummer(parseDatumMitVZ(DatumText(text, format), metaData.getVZJahr()));
}

// Like getDateOf, but with the caller's format and with a choice of range end: anfang decides
// whether a partly known date is completed to the start or to the end of its range.
QIMDate RuntimeController::parseDate(const RtInternalIdentifier& instance, bool anfang, const std::string& format) {
    const QIMString wert = getStringOf(instance);
    if (wert.isLeer() || wert.isUnbestimmt()) {
        return QIMDate(QIMDate::KEIN_DATUM, wert.isLeer(), wert.isUnbestimmt());
    }
    DatumText datum(wert.getText(), format);
    // An unknown year makes the whole date undetermined. This is asked of the text as entered,
    // before the completion below changes it.
    if (istJahrUnbekannt(datum)) {
        return QIMDate(QIMDate::KEIN_DATUM, false, true);
    }
    // The same end of the range is used for completing and for parsing; two different ends would
    // mix the bounds of one date.
    const DatumBereichTeil teil = DatumBereichTeil::ausBool(anfang);
    vervollstaendigeTeilbekanntesDatum(datum, teil);
    return ausTagesnummer(parseDatumMitVorgabe(datum, teil, metaData.getVZJahr()));
}

QIMDate RuntimeController::dateFromParts(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                         const QIMRationalNumber& jahr) {
    // One uncertain part is enough to mark the whole date: a part that may be higher or lower sets
    // leer, an undetermined part sets unbestimmt.
    const bool leer =
        tag.isEvtlHoeherOderNiedriger() || monat.isEvtlHoeherOderNiedriger() || jahr.isEvtlHoeherOderNiedriger();
    const bool unbestimmt = tag.isUnbestimmt() || monat.isUnbestimmt() || jahr.isUnbestimmt();
    return datumAusTeilen(teilAlsZahl(tag), teilAlsZahl(monat), jahr.toInt64(), leer, unbestimmt);
}

QIMDate RuntimeController::dateFromParts(const QIMRationalNumber& tag, const QIMRationalNumber& monat,
                                         const QIMRationalNumber& jahrhundert,
                                         const QIMRationalNumber& jahrImJahrhundert) {
    const bool leer = tag.isEvtlHoeherOderNiedriger() || monat.isEvtlHoeherOderNiedriger() ||
                      jahrhundert.isEvtlHoeherOderNiedriger() || jahrImJahrhundert.isEvtlHoeherOderNiedriger();
    const bool unbestimmt =
        tag.isUnbestimmt() || monat.isUnbestimmt() || jahrhundert.isUnbestimmt() || jahrImJahrhundert.isUnbestimmt();
    // Century 20 and year 24 give 2024. The product is formed with 64 bits because a century near
    // the int32_t limit times 100 would overflow; datumAusTeilen then checks the range. A year
    // part of 0 is allowed, so 20 and 0 give 2000.
    const int64_t jahr = static_cast<int64_t>(teilAlsZahl(jahrhundert)) * 100 + teilAlsZahl(jahrImJahrhundert);
    return datumAusTeilen(teilAlsZahl(tag), teilAlsZahl(monat), jahr, leer, unbestimmt);
}

}  // namespace tarvelrules_33_0
