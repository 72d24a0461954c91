// DarstellungsInformation: the presentation settings of a validation run, an
// ordered map from (setting key, field name) to a value text. Settings for the
// whole run have the empty field name, and only those change behaviour; entries
// with a field name are carried along for the test-case record.
//
// A value type, copied wherever it is handed on; not synchronised.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace tarvelrules_33_0 {

class DarstellungsInformation {
public:
    using Schluessel = std::pair<std::string, std::string>;  // (setting key, field name)
    using Eintraege = std::map<Schluessel, std::string>;

    // Setting keys.
    static const std::string DATUM_TRENNER;
    static const std::string DATUM_BEREICH_TRENNER;
    static const std::string DATUM_REIHENFOLGE;
    static const std::string DATUM_NULLEN_OPTIONAL;
    static const std::string DEZIMAL_TRENNER;
    static const std::string WERT_WAHR;
    static const std::string WERT_FALSCH;
    static const std::string KONVERTIERE_STEUERNUMMER;
    static const std::string KONVERTIERE_ENUMERATIONEN;

    // The text that stands for an absent setting: "null".
    static const std::string& nullText();

    // Stores or replaces a value; an empty key throws std::runtime_error.
    void setWert(const std::string& schluessel, const std::string& feldname, const std::string& wert);
    void setWert(const std::string& schluessel, const std::string& wert);

    // The stored value, or nullText() when there is none. The reference lives as
    // long as this object (or, for "null", the process).
    const std::string& getWert(const std::string& schluessel, const std::string& feldname) const;
    const std::string& getWert(const std::string& schluessel) const;

    // True when an entry exists for the key and field name (its value may be "null").
    bool hatWert(const std::string& schluessel, const std::string& feldname = std::string()) const;

    bool isLeer() const { return eintraege_.empty(); }
    const Eintraege& getEintraege() const { return eintraege_; }

private:
    Eintraege eintraege_;
};

}  // namespace tarvelrules_33_0
