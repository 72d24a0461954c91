// Dates and date ranges: reformatting between the source's and the target's date format and the
// move into the following year.
#include "transformation/WertTransformationen.h"

#include <cctype>
#include <stdexcept>

#include "rules_base/RtStringUtil.h"
#include "transformation/FeldEigenschaften.h"

namespace tarvelrules_33_0 {

namespace {

// The field formats write 'd' and 'y' for day and year, the generated descriptors 'T' and 'J';
// both are read as T, M and J.
std::string einheitlich(const std::string& format) { return replaceChar(replaceChar(format, 'd', 'T'), 'y', 'J'); }

// 2016 and 2000 are leap years, 2015 and 1900 are not: a full century counts only when 400 divides
// it.
bool istSchaltjahr(int32_t jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

// The part of the value at the first letter of the source format.
std::string teil(const std::string& wert, const std::string& quellFormat, char buchstabe, std::size_t laenge) {
    // The position in the format is used as the position in the value, so both must have the same
    // layout: in "TT.MM.JJJJ" the month starts at 3 and the year at 6.
    const std::size_t position = quellFormat.find(buchstabe);
    if (position == std::string::npos) {
        throw std::runtime_error("Das Datumsformat '" + quellFormat + "' enthaelt kein '" + std::string(1, buchstabe) +
                                 "'.");
    }
    // For the year of "15.03.20" this compares 6 + 4 = 10 with 8 characters. Without the check
    // substr would hand back the cut-off "20" as the year.
    if (position + laenge > wert.size()) {
        throw std::runtime_error("Der Wert '" + wert + "' ist kuerzer als das Datumsformat '" + quellFormat + "'.");
    }
    return wert.substr(position, laenge);
}

int32_t jahrAlsZahl(const std::string& jahr) {
    // toInt must see digits only, so a year such as "20x6" stops here with its own text.
    for (const char c : jahr) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            throw std::runtime_error("Das Jahr '" + jahr + "' ist keine Zahl.");
        }
    }
    return toInt(jahr);
}

}  // namespace

WertTransformationDatum::WertTransformationDatum()
    : WertTransformation(
          {Konvertierungsart::NONE, Konvertierungsart::FOLGE_JAHR, Konvertierungsart::KONSTANTE_ZUORDNUNG}) {}

// The target format is the template: its letters are replaced by parts of the value, and its other
// characters stay as separators. A part is read only when the target asks for it, so "xx.03.2016"
// still converts into "MM.yyyy".
std::string WertTransformationDatum::formatiere(const std::string& wert, const std::string& quellFormatText,
                                                const std::string& zielFormatText, int32_t art) {
    const std::string quellFormat = einheitlich(quellFormatText);
    std::string ergebnis = einheitlich(zielFormatText);
    std::string monat;
    if (ergebnis.find('T') != std::string::npos) {
        ergebnis = replaceAll(ergebnis, "TT", teil(wert, quellFormat, 'T', 2));
    }
    if (ergebnis.find('M') != std::string::npos) {
        monat = teil(wert, quellFormat, 'M', 2);
        ergebnis = replaceAll(ergebnis, "MM", monat);
    }
    if (ergebnis.find('J') != std::string::npos) {
        std::string jahr = teil(wert, quellFormat, 'J', 4);
        // The year "0000" is carried over as it is, together with its day: "29.02.0000" stays
        // "29.02.0000".
        if (art == Konvertierungsart::FOLGE_JAHR && jahr != "0000") {
            const int32_t zahl = jahrAlsZahl(jahr);
            // A target without a month has not read it yet, but the leap day rule below needs it.
            if (monat.empty() && quellFormat.find('M') != std::string::npos) {
                monat = teil(wert, quellFormat, 'M', 2);
            }
            // February 29 has no counterpart in the following year and becomes the 28th. This must
            // run while the year is still "JJJJ": with 29.02.2928 a later replacement would also
            // hit the new year 2929.
            if (istSchaltjahr(zahl) && monat == "02") {
                ergebnis = replaceAll(ergebnis, "29", "28");
            }
            jahr = toString(zahl + 1);
        }
        ergebnis = replaceAll(ergebnis, "JJJJ", jahr);
    }
    return ergebnis;
}

std::string WertTransformationDatum::transformiere(const std::string& wert, const Konvertierung& konvertierung,
                                                   const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    using namespace feldeigenschaft;
    if (text(ziel, "Feldtyp") != "Datum") {
        return wert;
    }
    return formatiere(wert, text(quelle, "Format"), text(ziel, "Format"), konvertierung.art);
}

// FOLGE_JAHR is left out of the set, so transformiereWert refuses it for ranges.
WertTransformationDatumBereich::WertTransformationDatumBereich()
    : WertTransformationDatum({Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationDatumBereich::transformiere(const std::string& wert, const Konvertierung& konvertierung,
                                                          const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    using namespace feldeigenschaft;
    if (text(ziel, "Feldtyp") != "DatumBereich") {
        return wert;
    }
    const std::string quellFormat = text(quelle, "Format");
    const std::string zielFormat = text(ziel, "Format");
    // Checked for the whole range, because substr on the second half of a much shorter value would
    // throw std::out_of_range, which is no std::runtime_error.
    if (wert.size() < quellFormat.size()) {
        throw std::runtime_error("Der Wert '" + wert + "' ist kuerzer als das Datumsformat '" + quellFormat + "'.");
    }
    // An odd length means one separator in the middle: 21 characters give halves of 10 with the
    // second starting at 11, while 16 characters give 8 and 8 with nothing between.
    const std::size_t k = quellFormat.size() / 2;
    const std::size_t zweiteQuelle = quellFormat.size() - k;
    const std::size_t l = zielFormat.size() / 2;
    const std::size_t zweitesZiel = zielFormat.size() - l;
    std::string ergebnis =
        formatiere(wert.substr(0, k), quellFormat.substr(0, k), zielFormat.substr(0, l), konvertierung.art);
    // The separator comes from the target format alone; the one in the value is skipped, so '-'
    // can become '/'.
    if (zielFormat.size() % 2 == 1) {
        ergebnis += zielFormat[l];
    }
    return ergebnis + formatiere(wert.substr(zweiteQuelle, k), quellFormat.substr(zweiteQuelle),
                                 zielFormat.substr(zweitesZiel), konvertierung.art);
}

}  // namespace tarvelrules_33_0
