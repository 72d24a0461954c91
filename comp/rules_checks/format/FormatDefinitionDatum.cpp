/*
 * Checks, converts and compares single dates against a pattern kept in format_. The constructors
 * bring the pattern into one notation, and the descriptor constructor also fills the property
 * table that getWert reads. pruefe works on the display form of the value: the text is completed,
 * partly known dates are examined and filled in, the result is parsed to a day number and the 1900
 * limit comes last. konvertiere moves a text between display and internal form, while vergleiche
 * reads both texts in the internal pattern.
 */
#include "rules_checks/FormatDefinitionDatum.h"

#include "datum/DatumsFormat.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/ValidationLogger.h"
#include "rules_checks/DatumParser.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"
#include "rules_checks/TeilbekanntesDatum.h"

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

// Indexed directly with teilBekanntArt_, so the order must follow the numbers 0 to 3; 2 gives
// "MonatOptional".
const char* const TEIL_BEKANNT_NAMEN[] = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};

// The descriptors may write 'T' for the day and 'J' for the year.
std::string internesFormat(const char* datumsformat) {
    // A null pattern becomes an empty one, because std::string must not be built from a null
    // pointer. "JJJJMMTT" turns into "yyyyMMdd"; 'M' is the same in both notations.
    std::string format = datumsformat == nullptr ? std::string() : std::string(datumsformat);
    return replaceChar(replaceChar(format, 'T', 'd'), 'J', 'y');
}

}  // namespace

// Leaves eigenschaften_ unfilled, so that the range definition can build on this constructor and
// enter its own lengths, type and format.
FormatDefinitionDatum::FormatDefinitionDatum(const char* datumsformat, bool ab1900, int32_t teilBekanntArt)
    : format_(internesFormat(datumsformat)), ab1900_(ab1900), teilBekanntArt_(teilBekanntArt) {}

FormatDefinitionDatum::FormatDefinitionDatum(const FormatVorgabeDatum& vorgabe)
    : FormatDefinitionDatum(vorgabe.datumsformat, vorgabe.ab1900, vorgabe.teilBekanntArt) {
    const auto laenge = static_cast<int32_t>(format_.size());
    eigenschaften_.setze(formatschluessel::MIN_LAENGE, laenge);
    eigenschaften_.setze(formatschluessel::MAX_LAENGE, laenge);
    eigenschaften_.setze(formatschluessel::FELDTYP, std::string("Datum"));
    eigenschaften_.setze(formatschluessel::FORMAT, format_);
    // Guards the array index. A number outside 0 to 3, such as 7, leaves the property unset, and
    // getWert then yields an empty value.
    if (teilBekanntArt_ >= 0 && teilBekanntArt_ <= 3) {
        eigenschaften_.setze(formatschluessel::TEIL_BEKANNT_ART, std::string(TEIL_BEKANNT_NAMEN[teilBekanntArt_]));
    }
}

const std::string& FormatDefinitionDatum::getFormatPlatzhalter() const {
    static const std::string platzhalter{"<dateFormat>"};
    return platzhalter;
}

// Doubled letters are folded to one before they are expanded, so "d.M.yyyy" and "dd.MM.yyyy" both
// become "TT.MM.JJJJ". Without the folding, "dd" would end up as "TTTT".
std::string FormatDefinitionDatum::lesbaresFormat(const std::string& format) {
    std::string lesbar = replaceAll(format, "dd", "d");
    lesbar = replaceAll(lesbar, "d", "TT");
    lesbar = replaceAll(lesbar, "MM", "M");
    lesbar = replaceChar(lesbar, 'y', 'J');
    return replaceAll(lesbar, "M", "MM");
}

// The token comes from getFormatPlatzhalter, so a range fills its own token through the same code.
// The text number and the error id are separate: the range check uses text 63 with two different
// ids.
int32_t FormatDefinitionDatum::meldeMitFormat(const PruefKontext& kontext, const std::string& lesbar, int32_t id,
                                              const std::string& errorId) const {
    const std::string text = waehleFormalenFehlertext(id, kontext.dolvTexte, kontext.encodingUTF8);
    return meldeFormalenFehler(errorId, replaceAll(text, getFormatPlatzhalter(), lesbar), kontext);
}

int32_t FormatDefinitionDatum::pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const {
    if (kontext.logger != nullptr && kontext.logger->isDebugEnabled()) {
        kontext.logger->debug("Validiere Datum <###> .");
    }
    const KonvertierungsInformation& konv = kontext.konvertierung();
    // The value is read in the display pattern, not in format_, and messages show that same
    // pattern in readable letters.
    const std::string darstellung = konv.getDatumsDarstellungsformat(format_);
    const std::string lesbar = lesbaresFormat(darstellung);

    DatumText datum(kontext.wert, darstellung);
    // The year from meta matters for patterns without one: "29.02" under "dd.MM" is refused for
    // 2015, which is not a leap year.
    ergaenzeDatumstext(datum, format_, konv.isStandardDatumsdarstellung(format_), meta.getVZJahr());

    if (teilBekanntArt_ != Bekannt) {
        // The shape is tested before the unknown parts. "0.12.2016" fails here under "dd.MM.yyyy",
        // but under "d.MM.yyyy" it gets through to the next check and is refused there with text
        // 60.
        if (!passtZumFormat(datum)) {
            return meldeMitFormat(kontext, lesbar, 51, IFormaleFehlerConstants::datumFormatFalsch);
        }
        // Zero means acceptable; any other result is itself the number of the message text, such
        // as 53 for "00.00.2016" when only the day is optional.
        const int32_t id = pruefeTeilbekanntesDatum(datum, teilBekanntArt_);
        if (id != 0) {
            return meldeFormalenFehler(IFormaleFehlerConstants::datumFalsch,
                                       waehleFormalenFehlertext(id, kontext.dolvTexte, kontext.encodingUTF8), kontext);
        }
        // Unknown parts must be replaced before parsing, since the parser refuses a day of 00. The
        // call needs ersetzt, but its content is not read here.
        Datumsreihenfolge ersetzt;
        setzeUnbekannteTeile(datum, ersetzt);
    }

    Tagesnummer tag = UNGUELTIGE_TAGESNUMMER;
    // The parser reports an impossible date by throwing. That becomes an ordinary format error
    // here, which covers "20150229" and an empty value too.
    try {
        tag = parseDatumGeprueft(datum);
    } catch (const std::runtime_error&) {
        return meldeMitFormat(kontext, lesbar, 51, IFormaleFehlerConstants::datumFormatFalsch);
    }
    // Only the year counts: 18991231 is refused with text 52, while 19000101 passes.
    if (ab1900_ && zerlegeTagesnummer(tag).jahr < 1900) {
        return meldeMitFormat(kontext, lesbar, 52, IFormaleFehlerConstants::datumFalsch);
    }
    return PRUEFUNG_GUELTIG;
}

const boost::any& FormatDefinitionDatum::getWert(const std::string& schluessel) const {
    return eigenschaften_.get(schluessel);
}

std::string FormatDefinitionDatum::getDefaultWert(const IMetaDataValidierung&, const DarstellungsInformation&) const {
    return "";
}

std::string FormatDefinitionDatum::konvertiere(const std::string& text, const KonvertierungsInformation& konv,
                                               bool zurDarstellung, IDefdatenSteuernummer*) const {
    // An empty text stands for no value and stays empty in both directions, without reaching the
    // converter.
    if (text.empty()) {
        return text;
    }
    const bool teilbekannt = teilBekanntArt_ != Bekannt;
    return zurDarstellung ? konv.datumZurDarstellungsform(text, format_, teilbekannt)
                          : konv.datumZurInternenForm(text, format_, teilbekannt);
}

// Compares points in time rather than characters, so the order is right even when the pattern
// starts with the day.
int32_t FormatDefinitionDatum::vergleiche(const std::string& a, const std::string& b) const {
    const int64_t zeitA = vergleichsZeitpunkt(DatumText(a, format_));
    const int64_t zeitB = vergleichsZeitpunkt(DatumText(b, format_));
    return zeitA < zeitB ? -1 : (zeitA > zeitB ? 1 : 0);
}

}  // namespace tarvelrules_33_0
