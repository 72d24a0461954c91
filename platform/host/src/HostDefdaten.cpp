/*
 * Parses line-based records into lookup tables and answers queries on them: names, office
 * addresses, number layouts and check-digit methods. One parser, lies, serves the built-in text, a
 * given text and a file alike, so all three obey the same format rules. After loading, the queries
 * only read the tables. Those with an int result give 0 on success and another code on failure,
 * and write their output arguments only on success. Layouts and methods go out as new objects with
 * a copy of the data, so they stay usable after the tables are gone.
 */
#include "quba_host/HostDefdaten.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "quba_host/DateiLesen.h"

namespace quba::host {

namespace iface = plugin2::iface;

namespace {

// One record a line, a keyword first and then its fields, in the format lies reads. Texts are
// single-byte, with \374 and \337 as octal escapes: an octal escape ends after three digits, while
// a hexadecimal one would take the following "d" or "e" as a further digit.
const char* const EINGEBAUT =
    "land|91|Testland Nord\n"
    "land|92|Testland S\374d\n"
    "format|91|3|4|0|4||/|/|/\n"
    "format|92|3|3|0|4|0|/|/|\n"
    "verfahren|91|0|0|Modulo 11|2,1,2,1,2,1,2,1,2,1,2,1|0,0,0,0,0,0,0,0,0,0,0,0\n"
    "verfahren|92|0|0|Modulo 10|1,2,1,2,1,2,1,2,1,2,1,2|0,0,0,0,0,0,0,0,0,0,0,0\n"
    "finanzamt|9198|Finanzamt Musterstadt|Nord|Hauptstra\337e 5|12345|Musterstadt\n"
    "finanzamt|9201|Finanzamt Beispielheim||Am Markt 1|54321|Beispielheim\n"
    "textpaar|91|0000|Bezirk 0000 wird nicht vergeben\n"
    "laenderkuerzel|DE\nlaenderkuerzel|AT\nlaenderkuerzel|FR\nlaenderkuerzel|NL\n";

// Answers from its own copy of a layout, so the caller may keep it longer than the HostDefdaten it
// came from.
class DefFormatierung : public iface::IDefFormatierung {
public:
    explicit DefFormatierung(HostDefdaten::Formatierung f) : f_(std::move(f)) {}
    int getStellenBezirk() const override { return f_.stellenBezirk; }
    int getStellenFinanzamt() const override { return f_.stellenFinanzamt; }
    int getZusatzzahl() const override { return f_.zusatzzahl; }
    int getStellenUnterscheidungsnummer() const override { return f_.stellenUnterscheidungsnummer; }
    std::string getPraefix() const override { return f_.praefix; }
    std::string getTrennerNachFinanzamt() const override { return f_.trennerNachFinanzamt; }
    std::string getTrennerNachBezirk() const override { return f_.trennerNachBezirk; }
    std::string getTrennerVorPruefziffer() const override { return f_.trennerVorPruefziffer; }

private:
    HostDefdaten::Formatierung f_;
};

// Like DefFormatierung, holds its own copy. Both lists have 12 entries when they come from a
// loaded record and follow the default Verfahren when no record matched.
class DefVerfahren : public iface::IDefPruefziffernverfahren {
public:
    explicit DefVerfahren(HostDefdaten::Verfahren v) : v_(std::move(v)) {}
    std::string getName() const override { return v_.name; }
    std::vector<int> getFaktoren() const override { return v_.faktoren; }
    std::vector<int> getSummanden() const override { return v_.summanden; }

private:
    HostDefdaten::Verfahren v_;
};

// Splits at each '|' and keeps empty fields, since lies tells records apart by their field count:
// "a||b" gives three fields and a trailing '|' gives an empty last one. The result has at least
// one field, even for an empty line, so f[0] may be read without a check.
std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> teile;
    std::size_t beginn = 0;
    for (;;) {
        const std::size_t trenner = zeile.find('|', beginn);
        teile.push_back(zeile.substr(beginn, trenner == std::string::npos ? std::string::npos : trenner - beginn));
        if (trenner == std::string::npos) return teile;
        beginn = trenner + 1;
    }
}

// Converts the whole text or throws. std::stol itself throws on text without a number and on
// overflow of long; both exceptions derive from std::logic_error, which lies relies on.
int zahl(const std::string& text) {
    std::size_t ende = 0;
    const long wert = std::stol(text, &ende);
    // stol stops at the first character it can't use, so "12x" is caught by comparing the end
    // position with the length. The range test matters where long is wider than int.
    if (ende != text.size() || wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(text);
    }
    return static_cast<int>(wert);
}

// The digits shown of a four-digit part of the tax number: 0 to 4.
int stellen(const std::string& text) {
    const int wert = zahl(text);
    if (wert < 0 || wert > 4) throw std::invalid_argument(text);
    return wert;
}

// Takes a comma-separated list of exactly anzahl numbers. An empty item, as in "1,,2", fails in
// zahl; a wrong count fails here.
std::vector<int> zahlen(const std::string& text, std::size_t anzahl) {
    std::vector<int> werte;
    std::istringstream in(text);
    for (std::string teil; std::getline(in, teil, ',');) werte.push_back(zahl(teil));
    if (werte.size() != anzahl) throw std::invalid_argument(text);
    return werte;
}

// Stricter than zahl, which also accepts a sign or leading blanks. Callers use it first where the
// text must be digits only.
bool nurZiffern(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// Starts with the built-in records; ausText avoids this constructor so that they don't mix with
// the given ones.
HostDefdaten::HostDefdaten() { lies(EINGEBAUT); }

// The Leer argument picks the constructor that leaves the built-in data out, so the result holds
// the records of text alone. If lies throws, the half-filled object is dropped with the exception.
HostDefdaten HostDefdaten::ausText(const std::string& text) {
    HostDefdaten defdaten{Leer{}};
    defdaten.lies(text);
    return defdaten;
}

HostDefdaten HostDefdaten::ausDatei(const std::string& pfad) {
    return ausText(liesDatei(pfad));
}

// Adds records to the tables. A repeated key replaces the earlier entry, except for textpaar,
// where pairs of one land are collected in the order read. The first bad line ends loading with an
// exception, and what the lines before it stored stays in this object.
void HostDefdaten::lies(const std::string& text) {
    std::istringstream in(text);
    int nummer = 0;
    for (std::string zeile; std::getline(in, zeile);) {
        // Counted before blank lines and comments are skipped, so the number in an error message
        // matches the line in the source text.
        ++nummer;
        // getline removes only '\n'; without this, the last field of a line ending in "\r\n" would
        // keep the '\r'.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#') continue;
        const std::vector<std::string> f = felder(zeile);
        try {
            if (f[0] == "land" && f.size() == 3) {
                laender_[zahl(f[1])] = f[2];
            } else if (f[0] == "format" && f.size() == 10) {
                // The two digit counts come in the order district, office:
                // "format|91|3|4|0|4||/|/|/" shows 3 digits of the district and 4 of the office.
                // The third number goes through zahl instead of stellen because it is no digit
                // count and may lie outside 0 to 4.
                const Formatierung neu{stellen(f[2]), stellen(f[3]), zahl(f[4]), stellen(f[5]), f[6], f[7], f[8], f[9]};
                formate_[zahl(f[1])] = neu;
            } else if (f[0] == "verfahren" && f.size() == 7) {
                // The key is land, office and district; 0 in the last two makes the entry the
                // fallback that getPruefziffernverfahren looks for.
                verfahren_[{zahl(f[1]), zahl(f[2]), zahl(f[3])}] = {f[4], zahlen(f[5], 12), zahlen(f[6], 12)};
            } else if (f[0] == "finanzamt" && f.size() == 7 && f[1].size() == 4 && nurZiffern(f[1])) {
                finanzaemter_[zahl(f[1])] = {f[2], f[3], f[4], f[5], f[6]};
            } else if (f[0] == "textpaar" && f.size() == 4) {
                textpaare_[zahl(f[1])].emplace_back(f[2], f[3]);
            } else if (f[0] == "laenderkuerzel" && f.size() == 2 && !f[1].empty()) {
                laenderkuerzel_.insert(f[1]);
            } else {
                // Reached by an unknown keyword and also by a known one with the wrong number of
                // fields, since each branch tests both.
                throw std::invalid_argument(f[0]);
            }
        } catch (const std::logic_error&) {
            // The catch takes std::logic_error because that covers both the std::invalid_argument
            // thrown here and the std::out_of_range of std::stol. The caller sees a single
            // exception type with the line number.
            throw std::runtime_error("Defaults-Daten, Zeile " + std::to_string(nummer) + ": fehlerhafter Eintrag");
        }
    }
}

// Lays out a 13-digit number: office (4), district (4), distinguishing number (4), check digit
// (1). Returns 1 for a malformed number or a land without a layout, and 2 if the layout would hide
// a digit other than 0. With layout 91, "9198011310010" becomes "9198/113/1001/0".
int HostDefdaten::konvertiereSteuernummer(const std::string& steuernummer, std::string& anzeige) {
    if (steuernummer.size() != 13 || !nurZiffern(steuernummer)) return 1;
    // The first two digits of the office number are the land: "9198..." looks up 91, "0598..."
    // looks up 5.
    const auto format = formate_.find(zahl(steuernummer.substr(0, 2)));
    if (format == formate_.end()) return 1;
    const Formatierung& f = format->second;
    // The last `stellen` digits of a part; the digits the layout does not show must be zeros,
    // or the text would stand for another number.
    bool verloren = false;
    auto rechts = [&verloren](const std::string& teil, int stellen) {
        // Limits the count to the length of the part, so that the subtraction below can't wrap
        // around.
        const std::size_t n = stellen < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(stellen), teil.size());
        // With "0113" and 3 digits shown, the first nonzero digit is at 1 and the cut is at 1, so
        // nothing is lost. With "1113" it is at 0, before the cut, and the number is refused. For
        // "0000" the search gives npos, which is never below the cut.
        if (teil.find_first_not_of('0') < teil.size() - n) verloren = true;
        return teil.substr(teil.size() - n);
    };
    // The operands may be evaluated in any order; that is harmless because rechts only ever sets
    // verloren to true, and it is tested after the whole expression.
    const std::string text = f.praefix + rechts(steuernummer.substr(0, 4), f.stellenFinanzamt) +
                             f.trennerNachFinanzamt + rechts(steuernummer.substr(4, 4), f.stellenBezirk) +
                             f.trennerNachBezirk + rechts(steuernummer.substr(8, 4), f.stellenUnterscheidungsnummer) +
                             f.trennerVorPruefziffer + steuernummer.substr(12);
    if (verloren) return 2;
    anzeige = text;
    return 0;
}

int HostDefdaten::getFinanzamtAdresse(const std::string& nummer, std::string& name, std::string& nameZusatz,
                                      std::string& strasse, std::string& plz, std::string& ort, int) {
    if (nummer.size() != 4 || !nurZiffern(nummer)) return 1;
    // Offices are keyed by int both here and in lies, so leading zeros drop out the same way on
    // both sides.
    const auto it = finanzaemter_.find(zahl(nummer));
    if (it == finanzaemter_.end()) return 1;
    name = it->second.name;
    nameZusatz = it->second.nameZusatz;
    strasse = it->second.strasse;
    plz = it->second.plz;
    ort = it->second.ort;
    return 0;
}

bool HostDefdaten::isGueltigeBundesfinanzamtsnummer(int nummer) { return finanzaemter_.count(nummer) != 0; }

int HostDefdaten::getBundeslandName(std::string& name, int land) {
    const auto it = laender_.find(land);
    if (it == laender_.end()) return 1;
    name = it->second;
    return 0;
}

// Never returns null: a land without a layout gets a default Formatierung. The caller owns the
// object and must delete it.
iface::IDefFormatierung* HostDefdaten::getFormatierung(int land) {
    const auto it = formate_.find(land);
    return new DefFormatierung(it == formate_.end() ? Formatierung{} : it->second);
}

// Searches from the most specific entry to the most general. For (91, 9198, 113) the built-in data
// have neither that key nor (91, 9198, 0), so (91, 0, 0) is found, "Modulo 11". Without a match
// the object holds a default Verfahren; it is never null, and the caller owns it.
iface::IDefPruefziffernverfahren* HostDefdaten::getPruefziffernverfahren(int land, int finanzamt, int bezirk) {
    for (const auto& schluessel :
         {std::make_tuple(land, finanzamt, bezirk), std::make_tuple(land, finanzamt, 0), std::make_tuple(land, 0, 0)}) {
        const auto it = verfahren_.find(schluessel);
        if (it != verfahren_.end()) return new DefVerfahren(it->second);
    }
    return new DefVerfahren(Verfahren{});
}

std::vector<std::pair<std::string, std::string>> HostDefdaten::getTextpaare(int land) {
    const auto it = textpaare_.find(land);
    return it == textpaare_.end() ? std::vector<std::pair<std::string, std::string>>() : it->second;
}

bool HostDefdaten::isGueltigesLaenderkuerzel(const std::string& kuerzel) { return laenderkuerzel_.count(kuerzel) != 0; }

}  // namespace quba::host
