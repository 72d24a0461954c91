// HostDefdaten: the host's defaults data for tax numbers and tax offices, read from a text
// file or taken from a small built-in set of invented Länder and offices.
//
// File format: ISO-8859-15 text, one record per line, fields separated by "|" (a field may be
// empty); empty lines and lines starting with "#" are skipped. Records:
//   land|<nr>|<name>
//   format|<land>|<digits of district>|<digits of office>|<additional number>|
//          <digits of distinguishing number>|<prefix>|<separator after office>|
//          <separator after district>|<separator before check digit>
//   verfahren|<land>|<office or 0 for any>|<district or 0 for any>|<name>|<12 factors>|<12 summands>
//          (factors and summands comma-separated)
//   finanzamt|<four-digit nr>|<name>|<second name part>|<street>|<postcode>|<town>
//   textpaar|<land>|<first text>|<second text>
//   laenderkuerzel|<code>
// A tax number of 13 digits is read as office (4), district (4), distinguishing number (4) and
// check digit (1); its Land is given by its first two digits. konvertiereSteuernummer shows each
// part with its Land's number of digits, counted from the right, and answers non-zero (text
// untouched) when a part has a non-zero digit that this leaves out.
//
// Read-only after loading; the objects returned by pointer belong to the caller.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qubaapi/IDefdaten.h"

namespace quba::host {

class HostDefdaten : public plugin2::iface::IDefdaten {
public:
    // The built-in defaults.
    HostDefdaten();
    // Reads the file; throws std::runtime_error naming the line of a malformed record.
    static HostDefdaten ausDatei(const std::string& pfad);
    // Reads records from a text; throws as ausDatei.
    static HostDefdaten ausText(const std::string& text);

    int konvertiereSteuernummer(const std::string& steuernummer, std::string& anzeige) override;
    int getFinanzamtAdresse(const std::string& nummer, std::string& name, std::string& nameZusatz, std::string& strasse,
                            std::string& plz, std::string& ort, int art) override;
    bool isGueltigeBundesfinanzamtsnummer(int nummer) override;
    int getBundeslandName(std::string& name, int land) override;
    plugin2::iface::IDefFormatierung* getFormatierung(int land) override;
    plugin2::iface::IDefPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt, int bezirk) override;
    std::vector<std::pair<std::string, std::string>> getTextpaare(int land) override;
    bool isGueltigesLaenderkuerzel(const std::string& kuerzel) override;

    std::size_t anzahlLaender() const { return laender_.size(); }
    std::size_t anzahlFinanzaemter() const { return finanzaemter_.size(); }

    struct Formatierung {
        int stellenBezirk = 0;
        int stellenFinanzamt = 0;
        int zusatzzahl = 0;
        int stellenUnterscheidungsnummer = 0;
        std::string praefix, trennerNachFinanzamt, trennerNachBezirk, trennerVorPruefziffer;
    };
    struct Verfahren {
        std::string name;
        std::vector<int> faktoren, summanden;
    };
    struct Finanzamt {
        std::string name, nameZusatz, strasse, plz, ort;
    };

private:
    struct Leer {};
    explicit HostDefdaten(Leer) {}
    void lies(const std::string& text);

    std::map<int, std::string> laender_;
    std::map<int, Formatierung> formate_;
    std::map<std::tuple<int, int, int>, Verfahren> verfahren_;
    std::map<int, Finanzamt> finanzaemter_;
    std::map<int, std::vector<std::pair<std::string, std::string>>> textpaare_;
    std::set<std::string> laenderkuerzel_;
};

}  // namespace quba::host
