/*
 * Turns the stored value of a form field into its printed text and, on request, into a second text
 * returned through kzWert, which can differ from the printed one. A registry maps format names to
 * shared formatter objects and falls back to the string formatter for an unknown name. A caller
 * looks up the formatter and passes it a context with the field, the period and, where present,
 * print data and state. Values that do not fit the expected form are mostly passed through
 * unchanged instead of being rejected.
 */
#include "qubaqim2_print/Formatter.h"

#include "qubaqim2_print/DruckLog.h"
#include "util/StringUtil.h"

namespace quba::print2::businesslogic::formatter {

namespace {

// A null pointer means that the caller wants only the printed text.
void setzeKz(std::string* kzWert, const std::string& text) {
    if (kzWert != nullptr) *kzWert = text;
}

// "." between every three digits of the integer part; a sign stays in front, the part from
// the first "," on stays unchanged.
std::string gruppiere(const std::string& text) {
    std::string vorzeichen;
    std::string rest = text;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        vorzeichen = rest.substr(0, 1);
        rest.erase(0, 1);
    }
    // Up to two characters after the sign cannot need a separator, so the original text goes back
    // with its sign.
    if (rest.size() <= 2) return text;
    const std::size_t komma = rest.find(',');
    // Without a comma, komma is npos and substr takes the whole rest.
    std::string ganz = rest.substr(0, komma);
    const std::string bruch = komma == std::string::npos ? "" : rest.substr(komma);
    std::string gruppiert;
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        // A dot is due when the number of digits still to come is a multiple of three; i > 0
        // prevents one at the start. "-1234567,89" becomes "-1.234.567,89".
        if (i > 0 && (ganz.size() - i) % 3 == 0) gruppiert += '.';
        gruppiert += ganz[i];
    }
    return vorzeichen + gruppiert + bruch;
}

// Whether the number rules may rewrite the value: empty, or an optional sign and digits,
// optionally followed by one "." or "," and digits (exactly two for a field with 2 decimals).
// Any other value would come out as a different number.
bool istZahlText(const std::string& wert, int nachkommastellen) {
    std::size_t i = 0;
    if (wert.empty()) return true;
    if (wert[0] == '+' || wert[0] == '-') ++i;
    // Moves i past the digits and returns how many there were, so each call continues where the
    // last one stopped.
    const auto ziffern = [&wert, &i] {
        const std::size_t anfang = i;
        while (i < wert.size() && wert[i] >= '0' && wert[i] <= '9') ++i;
        return i - anfang;
    };
    if (ziffern() == 0) return false;
    if (i == wert.size()) return true;
    if (wert[i] != '.' && wert[i] != ',') return false;
    ++i;
    const std::size_t bruch = ziffern();
    // i must have reached the end, which rejects "1.234,5" at its second separator. With 2
    // decimals "12.3" is rejected as well, because its fraction has one digit.
    return i == wert.size() && (nachkommastellen == 2 ? bruch == 2 : bruch > 0);
}

}  // namespace

std::string DefaultFormatter::format(const FieldContext& context, std::string* kzWert) const {
    setzeKz(kzWert, context.feld->getWert());
    return context.feld->getWert();
}

// The two special formats are handled first, then values that are no plain number are let through
// unchanged. What remains gets a decimal comma, the two decimals if required, and thousands dots
// last.
std::string ZahlFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const DataField& feld = *context.feld;
    std::string wert = feld.getWert();
    if (feld.getFormatText() == "ha/a/m") {
        // Five digits guarantee at least one in front of the first slash and keep n - 4 from
        // underflowing: "123" becomes "00123" and prints as "0/01/23".
        if (wert.size() < 5) wert.insert(0, 5 - wert.size(), '0');
        const std::size_t n = wert.size();
        const std::string flaeche = wert.substr(0, n - 4) + "/" + wert.substr(n - 4, 2) + "/" + wert.substr(n - 2);
        setzeKz(kzWert, flaeche);
        return flaeche;
    }
    // A year must leave here, as the grouping below would turn "2023" into "2.023".
    if (feld.getFormatText() == "JJJJ") return wert;
    if (!istZahlText(wert, feld.getNachkommastellen())) {
        setzeKz(kzWert, wert);
        return wert;
    }
    // istZahlText allows one separator at most, so a dot found here is the decimal separator.
    for (char& c : wert) {
        if (c == '.') c = ',';
    }
    // Digits without a separator count as hundredths: "5" gives "0,05", "50" gives "0,50" and
    // "12345" gives "123,45", while "12,50" stays. The short lengths come first so that size() - 3
    // cannot underflow.
    if (feld.getNachkommastellen() == 2) {
        if (wert.empty()) {
            wert = "0,00";
        } else if (wert.size() == 1) {
            wert = "0,0" + wert;
        } else if (wert.size() == 2) {
            wert = "0," + wert;
        } else if (wert[wert.size() - 3] != ',') {
            wert.insert(wert.size() - 2, ",");
        }
    }
    // Grouping has to follow the replacement of dots by commas, or the thousands dots would be
    // replaced too.
    wert = gruppiere(wert);
    setzeKz(kzWert, wert);
    return wert;
}

// Only "true" in a field below "/EUn/" is translated; any other value or field prints as stored.
std::string JaFormatter::format(const FieldContext& context, std::string* kzWert) const {
    std::string ergebnis = context.feld->getWert();
    if (util::startsWith(context.feld->getIdentifier(), "/EUn/") && ergebnis == "true") ergebnis = "ja";
    setzeKz(kzWert, ergebnis);
    return ergebnis;
}

// The two named fields print "Ja" and "Nein", fields below "/EUn/" the lower-case words. Other
// fields, and values other than "true" and "false", keep the stored text.
std::string JaNeinFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& id = context.feld->getIdentifier();
    const std::string& wert = context.feld->getWert();
    std::string ergebnis = wert;
    if (id == "/ZMDO/Allgemeine_Daten/widerruf" || id == "/ZMDO/Allgemeine_Daten/anzeige") {
        if (wert == "true") ergebnis = "Ja";
        if (wert == "false") ergebnis = "Nein";
    } else if (util::startsWith(id, "/EUn/")) {
        if (wert == "true") ergebnis = "ja";
        if (wert == "false") ergebnis = "nein";
    }
    setzeKz(kzWert, ergebnis);
    return ergebnis;
}

std::string DatumFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.feld->getWert();
    const std::string& art = context.feld->getDatumFormat();
    // "03" with period "2023" gives "03.2023" for both texts.
    if (art == "MM") {
        const std::string ergebnis = wert + "." + context.veranlagungszeitraum;
        setzeKz(kzWert, ergebnis);
        return ergebnis;
    }
    // The year is added only to the printed text: "24.12." prints as "24.12.2023", while kzWert is
    // formed from the stored value without it.
    if (art == "TT.MM.") {
        setzeKz(kzWert, digitsOnly(wert));
        return wert + context.veranlagungszeitraum;
    }
    // A value too short for the format prints as it is.
    if (art == "JJJJMMTT" && wert.size() >= 8) {
        setzeKz(kzWert, "");
        // "20231224" prints as "24.12.2023"; the length test above keeps these offsets inside the
        // value.
        return wert.substr(6, 2) + "." + wert.substr(4, 2) + "." + wert.substr(0, 4);
    }
    setzeKz(kzWert, digitsOnly(wert));
    return wert;
}

// The range always prints as stored. Only kzWert is worked out, so a null pointer ends the method
// at once.
std::string DatumBereichFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.feld->getWert();
    if (kzWert == nullptr) return wert;
    const std::string& id = context.feld->getIdentifier();
    // The endings compared below are eight characters long. The length test prevents an underflow
    // for shorter ids.
    const std::string ende = id.size() >= 8 ? id.substr(id.size() - 8) : "";
    const std::string d = digitsOnly(wert);
    // Only a range of two whole dates is compared with the period.
    if (wert.size() == 21 && d.size() == 16 && (ende == "/0500703" || ende == "/0501903" || ende == "/0503903")) {
        const std::string& zeitraum = context.veranlagungszeitraum;
        // d holds day, month and year of the start in its first eight digits and those of the end
        // in the last eight. Four-digit years compare correctly as text.
        const std::string startJahr = d.substr(4, 4);
        const std::string endJahr = d.substr(12, 4);
        // A range wholly outside the period gives "keinWert"; otherwise it is cut to the period's
        // year. "15.11.2022-20.03.2023" with period "2023" gives "01012003": 1 January to 20
        // March.
        if ((startJahr < zeitraum && endJahr < zeitraum) || (startJahr > zeitraum && endJahr > zeitraum)) {
            *kzWert = "keinWert";
        } else {
            *kzWert = (startJahr < zeitraum ? "0101" : d.substr(0, 4)) + (endJahr > zeitraum ? "3112" : d.substr(8, 4));
        }
        return wert;
    }
    *kzWert = d;
    return wert;
}

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const DataField& feld = *context.feld;
    const std::string& typ = feld.getVordefiniertName();
    const std::string& wert = feld.getWert();
    if (typ.empty()) {
        druckLog(4, "Illegales Feldformat f\374r VordefiniertFormatter: ", feld.getIdentifier());
        setzeKz(kzWert, "");
        return wert;
    }
    if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ") {
        setzeKz(kzWert, digitsOnly(wert));
        return wert;
    }
    // Set before the conversion, so kzWert keeps the stored tax number even when the printed text
    // is the converted one. If the conversion is not possible, the stored value is printed too.
    setzeKz(kzWert, wert);
    if (typ == "Steuernummer" && context.printDaten != nullptr) {
        if (plugin2::iface::IDefdaten* defdaten = context.printDaten->getDefdaten()) {
            std::string anzeige;
            if (defdaten->konvertiereSteuernummer(wert, anzeige) == 0) return anzeige;
        }
    }
    return wert;
}

std::string EnumerationFormatter::format(const FieldContext& context, std::string* kzWert) const {
    const std::string& wert = context.feld->getWert();
    setzeKz(kzWert, wert);
    if (context.state == nullptr) return wert;
    const auto lokal = context.state->getLocalVariables(2);
    // Without a print data view the stored value is printed.
    if (lokal && lokal->hasVariable("oberflaechenwertDrucken") && context.printDaten != nullptr) {
        // Only the presence of the variable counts, its content is not read. kzWert already holds
        // the stored value and is not affected.
        return context.printDaten->getOberflaechenwert(context.feld->getIdentifier(), wert);
    }
    return wert;
}

// default_ must be set first, since several names and the fallback in lookup share that object.
FormatterRegistry::FormatterRegistry() : default_(new StringFormatter) {
    formatter_["String"] = default_;
    formatter_["Zahl"] = BaseIntrusivePtr<Formatter>(new ZahlFormatter);
    formatter_["Datum"] = BaseIntrusivePtr<Formatter>(new DatumFormatter);
    formatter_["DatumBereich"] = BaseIntrusivePtr<Formatter>(new DatumBereichFormatter);
    formatter_["GeldBetragMitCent"] = BaseIntrusivePtr<Formatter>(new GeldMitCentFormatter);
    formatter_["GeldBetragOhneCent"] = BaseIntrusivePtr<Formatter>(new GeldOhneCentFormatter);
    formatter_["Ja"] = BaseIntrusivePtr<Formatter>(new JaFormatter);
    formatter_["JaNein"] = BaseIntrusivePtr<Formatter>(new JaNeinFormatter);
    const BaseIntrusivePtr<Formatter> vordefiniert(new VordefiniertFormatter);
    // All these names share one object, which distinguishes them by the field's own
    // getVordefiniertName and not by the name used here.
    for (const char* name : {"EMail", "IDNr", "IBAN", "BIC", "Steuernummer", "Bundesfinanzamtsnummer",
                             "L\344nderk\374rzel", "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"}) {
        formatter_[name] = vordefiniert;
    }
    formatter_["Enumeration"] = BaseIntrusivePtr<Formatter>(new EnumerationFormatter);
    formatter_["NichtAbgeschlosseneEnumeration"] = default_;
    formatter_["Bundessteuernummer"] = default_;
}

const FormatterRegistry& FormatterRegistry::instance() {
    // Built on the first call, and since C++11 exactly once even if threads arrive together. It is
    // const, so the table does not change afterwards.
    static const FormatterRegistry registry;
    return registry;
}

// The name must match exactly. An unknown one is logged and served by the string formatter, so
// callers always get a usable reference, owned by the registry.
const Formatter& FormatterRegistry::lookup(const std::string& typName) const {
    const auto it = formatter_.find(typName);
    if (it != formatter_.end()) return *it->second;
    druckLog(4, "Unbekanntes Feldformat: ", typName, ". Es wird das Feldformat 'String' verwendet.");
    return *default_;
}

}  // namespace quba::print2::businesslogic::formatter
