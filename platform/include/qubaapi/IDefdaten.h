// IDefdaten: the host's defaults data for tax numbers and tax offices, handed to process and
// print for the call. Objects returned by pointer belong to the caller, who deletes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quba::plugin2::iface {

// The display layout of the tax numbers of one Land.
class IDefFormatierung {
public:
    virtual ~IDefFormatierung() = default;

    virtual int getStellenBezirk() const = 0;
    virtual int getStellenFinanzamt() const = 0;
    virtual int getZusatzzahl() const = 0;
    virtual int getStellenUnterscheidungsnummer() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrennerNachFinanzamt() const = 0;
    virtual std::string getTrennerNachBezirk() const = 0;
    virtual std::string getTrennerVorPruefziffer() const = 0;
};

// A check-digit procedure: its name, 12 factors and 12 summands.
class IDefPruefziffernverfahren {
public:
    virtual ~IDefPruefziffernverfahren() = default;

    virtual std::string getName() const = 0;
    virtual std::vector<int> getFaktoren() const = 0;
    virtual std::vector<int> getSummanden() const = 0;
};

class IDefdaten {
public:
    virtual ~IDefdaten() = default;

    // The tax number in the display form of its Land; 0 when converted.
    virtual int konvertiereSteuernummer(const std::string& steuernummer, std::string& anzeige) = 0;
    // The address of a tax office by its four-digit number; 0 when the office is known.
    virtual int getFinanzamtAdresse(const std::string& nummer, std::string& name, std::string& nameZusatz,
                                    std::string& strasse, std::string& plz, std::string& ort, int art) = 0;
    virtual bool isGueltigeBundesfinanzamtsnummer(int nummer) = 0;
    virtual int getBundeslandName(std::string& name, int land) = 0;
    // Never null; an unknown Land gives an empty layout.
    virtual IDefFormatierung* getFormatierung(int land) = 0;
    // Never null; an unknown procedure gives one without name.
    virtual IDefPruefziffernverfahren* getPruefziffernverfahren(int land, int finanzamt, int bezirk) = 0;
    virtual std::vector<std::pair<std::string, std::string>> getTextpaare(int land) = 0;
    virtual bool isGueltigesLaenderkuerzel(const std::string& kuerzel) = 0;
};

}  // namespace quba::plugin2::iface
