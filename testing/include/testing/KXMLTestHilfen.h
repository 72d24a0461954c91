// Test doubles for the K-XML reader tests, its benchmark and its fuzz entry: a recording logger,
// control information, a helper that reads a text into a fresh result and one that records all
// a read gave, for comparing two readers.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules_base/DatenImpl.h"
#include "rules_base/ILogger.h"
#include "rules_base/ISteuerungsInformation.h"
#include "rules_meta/KXMLReader.h"

namespace tarvelrules_33_0::test {

// Captures everything a K-XML read produces so that tests can inspect it or compare two readers. A
// Gelesen owns the targets and the logger, and its ergebnis() hands the reader pointers to them,
// so the read writes straight into that object. The free lies() runs a given reader on a fresh
// Gelesen and copies the outcome into a Lesung, a plain value that can be compared with ==. The
// logger stores each line whatever its level queries answer; debugAn changes only what the debug
// and trace queries report.
class AufzeichnenderLogger : public ILogger {
public:
    explicit AufzeichnenderLogger(bool debugAn = false) : debugAn_(debugAn) {}

    void debug(const std::string& t) override { zeilen.emplace_back("debug", t); }
    void info(const std::string& t) override { zeilen.emplace_back("info", t); }
    void trace(const std::string& t) override { zeilen.emplace_back("trace", t); }
    void warn(const std::string& t) override { zeilen.emplace_back("warn", t); }
    void error(const std::string& t) override { zeilen.emplace_back("error", t); }
    void fatal(const std::string& t) override { zeilen.emplace_back("fatal", t); }
    bool isDebugEnabled() const override { return debugAn_; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return debugAn_; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    std::vector<std::pair<std::string, std::string>> zeilen;

private:
    bool debugAn_;
};

class Steuerung : public ISteuerungsInformation {
public:
    std::string getArt() const override { return art; }
    std::string getVersion() const override { return version; }
    void setArt(const std::string& a) override { art = a; }
    void setVersion(const std::string& v) override {
        version = v;
        versionGesetzt = true;
    }

    // The placeholder tells a setter that was never called from one called with an empty string.
    std::string art = "<unset>";
    std::string version = "<unset>";
    bool versionGesetzt = false;
};

// Equality covers name, indices and value together, so the same value under other indices counts
// as a difference.
struct Eintrag {
    std::string name;
    std::vector<int32_t> indices;
    std::string wert;
    bool operator==(const Eintrag&) const = default;
};

// Everything one read produced.
struct Gelesen {
    Steuerung steuerung;
    DatenImpl daten;
    DatenImpl alias;
    std::map<std::string, std::string> zusatzdaten;
    std::vector<XMLReaderFehler> fehler;
    AufzeichnenderLogger logger;

    explicit Gelesen(bool debugAn = false) : logger(debugAn) {}

    // The result points into this object, so it must not outlive it, and a copy of the Gelesen
    // needs its own call.
    XMLReaderErgebnis ergebnis() {
        XMLReaderErgebnis e;
        e.SteuerungsInformation = &steuerung;
        e.Daten = &daten;
        e.Zusatzdaten = &zusatzdaten;
        e.AliasDaten = &alias;
        return e;
    }

    // Nothing is cleared beforehand, so a second call works on the targets the first one filled.
    // Exceptions from the reader pass through to the caller.
    void lies(const std::string& xml, bool mitWurzelelement = true, bool utf8 = false) {
        XMLReaderErgebnis e = ergebnis();
        KXMLReader(mitWurzelelement, utf8).read(xml, e, &logger, &fehler);
    }

    static std::vector<Eintrag> eintraege(const IDaten& d) {
        std::vector<Eintrag> aus;
        // The entry is read before next() moves on, and the iterator's order is kept, so comparing
        // two lists is sensitive to order.
        for (auto it = d.iterator(); it->hasNext(); it->next()) {
            aus.push_back({it->getIdentifier().getName(), it->getIdentifier().getIndices(), it->getWert()});
        }
        return aus;
    }

    // Codes stay in the order reported, with repeats kept.
    std::vector<std::string> fehlerCodes() const {
        std::vector<std::string> codes;
        for (const XMLReaderFehler& f : fehler) {
            codes.push_back(f.code);
        }
        return codes;
    }
};

// All that one read gave, the exception text included (empty when the read succeeded).
struct Lesung {
    std::vector<Eintrag> eintraege;
    std::vector<Eintrag> alias;
    std::map<std::string, std::string> zusatzdaten;
    std::vector<std::string> codes;
    std::string art;
    std::string version;
    std::vector<std::pair<std::string, std::string>> log;
    std::string ausnahme;

    // The log takes part in the comparison, so two readings match only if the same lines came at
    // the same levels in the same order.
    bool operator==(const Lesung&) const = default;
};

// Reads xml with the reader into a fresh result, with debug logging when debugAn is set.
inline Lesung lies(KXMLReader& reader, const std::string& xml, bool debugAn = false) {
    Gelesen g(debugAn);
    XMLReaderErgebnis e = g.ergebnis();
    Lesung l;
    try {
        reader.read(xml, e, &g.logger, &g.fehler);
    } catch (const std::exception& fehler) {
        l.ausnahme = fehler.what();
    }
    l.eintraege = Gelesen::eintraege(g.daten);
    l.alias = Gelesen::eintraege(g.alias);
    l.zusatzdaten = g.zusatzdaten;
    l.codes = g.fehlerCodes();
    l.art = g.steuerung.art;
    l.version = g.steuerung.version;
    l.log = g.logger.zeilen;
    return l;
}

}  // namespace tarvelrules_33_0::test
