/*
 * Extends the single-date definition to two dates in the same pattern joined by a separator.
 * pruefe looks for the display separator, splits the text, parses both ends and then compares
 * them, each stage with its own error. Message building, property lookup and the comparison of two
 * dates are taken from the base class. Checks use the display separator, whereas vergleiche splits
 * at the internal one.
 */
#include "rules_checks/FormatDefinitionDatumBereich.h"

#include "rules_base/IMetaDataValidierung.h"
#include "rules_checks/DatumBereichText.h"
#include "rules_checks/DatumParser.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"
#include "rules_checks/TeilbekanntesDatum.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

// Passing Bekannt to the base rules out partly known dates in ranges.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatVorgabeDatumBereich& vorgabe)
    : FormatDefinitionDatum(vorgabe.datumsformat, vorgabe.ab1900, Bekannt),
      bereichTrenner_(vorgabe.bereichTrenner == nullptr ? std::string() : std::string(vorgabe.bereichTrenner)),
      bereichsModus_(vorgabe.bereichsModus) {
    // The base constructor has already run, so format_ holds the normalised pattern. "dd.MM.yyyy"
    // with "-" gives 10 + 1 + 10 = 21 as both minimum and maximum length.
    const std::string bereichsformat = format_ + bereichTrenner_ + format_;
    const auto laenge = static_cast<int32_t>(bereichsformat.size());
    eigenschaften_.setze(formatschluessel::MIN_LAENGE, laenge);
    eigenschaften_.setze(formatschluessel::MAX_LAENGE, laenge);
    eigenschaften_.setze(formatschluessel::FELDTYP, std::string("DatumBereich"));
    eigenschaften_.setze(formatschluessel::FORMAT, bereichsformat);
}

const std::string& FormatDefinitionDatumBereich::getFormatPlatzhalter() const {
    static const std::string platzhalter{"<timeIntervalFormat>"};
    return platzhalter;
}

int32_t FormatDefinitionDatumBereich::pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const {
    const KonvertierungsInformation& konv = kontext.konvertierung();
    const std::string darstellung = konv.getDatumsDarstellungsformat(format_);
    const std::string& trenner = konv.getDatumBereichTrenner(bereichTrenner_);
    const std::string lesbar = lesbaresFormat(darstellung + trenner + darstellung);
    const std::string& wert = kontext.wert;

    // Tested before the split so that a missing separator gets its own error id. "01.01.2016" ends
    // here, although the message text 63 is shared with the format errors below.
    if (wert.find(trenner) == std::string::npos) {
        return meldeMitFormat(kontext, lesbar, 63, IFormaleFehlerConstants::datumBereichTrennerFehlt);
    }
    const auto haelften = zerlegeBereichstext(wert, trenner);
    // Catches a range with one end left out, such as "01.01.2016-", before the halves are
    // completed and parsed.
    if (haelften.first.empty() || haelften.second.empty()) {
        return meldeMitFormat(kontext, lesbar, 63, IFormaleFehlerConstants::datumBereichFormatFalsch);
    }
    // bereichsModus_ matters for patterns without a year: "01.10-31.03" is accepted in mode 1, but
    // in mode 0 the end falls before the start and the range is refused below.
    const auto [anfang, ende] = zerlegeDatumBereich(
        wert, trenner, darstellung, konv.isStandardDatumsdarstellung(format_), meta.getVZJahr(), bereichsModus_);
    Tagesnummer tagAnfang = UNGUELTIGE_TAGESNUMMER;
    Tagesnummer tagEnde = UNGUELTIGE_TAGESNUMMER;
    // Both ends share one try block, so a bad date on either side gives the same error, as with
    // "01.01.2016-32.12.2016".
    try {
        tagAnfang = parseDatumGeprueft(anfang);
        tagEnde = parseDatumGeprueft(ende);
    } catch (const std::runtime_error&) {
        return meldeMitFormat(kontext, lesbar, 63, IFormaleFehlerConstants::datumBereichFormatFalsch);
    }
    // Only an end before the start is refused; a range of a single day, with equal ends, is valid.
    if (tagEnde < tagAnfang) {
        return meldeMitFormat(kontext, lesbar, 64, IFormaleFehlerConstants::datumBereichNichtGueltig);
    }
    // Testing the start is enough, because the end is known by now not to lie before it. This
    // relies on the order check coming first.
    if (ab1900_ && zerlegeTagesnummer(tagAnfang).jahr < 1900) {
        return meldeMitFormat(kontext, lesbar, 65, IFormaleFehlerConstants::datumBereichDatumFalsch);
    }
    return PRUEFUNG_GUELTIG;
}

std::string FormatDefinitionDatumBereich::konvertiere(const std::string& text, const KonvertierungsInformation& konv,
                                                      bool zurDarstellung, IDefdatenSteuernummer*) const {
    if (text.empty()) {
        return text;
    }
    // The separator is converted along with the dates, so "01.01.2016-31.12.2016" can become
    // "2016-01-01/2016-12-31".
    return zurDarstellung ? konv.datumBereichZurDarstellungsform(text, format_, bereichTrenner_, bereichsModus_)
                          : konv.datumBereichZurInternenForm(text, format_, bereichTrenner_, bereichsModus_);
}

// Only the start dates decide, so two ranges with the same start count as equal whatever their
// ends. Both texts must use the internal separator and pattern.
int32_t FormatDefinitionDatumBereich::vergleiche(const std::string& a, const std::string& b) const {
    return FormatDefinitionDatum::vergleiche(zerlegeBereichstext(a, bereichTrenner_).first,
                                             zerlegeBereichstext(b, bereichTrenner_).first);
}

}  // namespace tarvelrules_33_0
