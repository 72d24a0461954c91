// FormatEigenschaften: the property values of a format definition by meta key, filled once by
// the definition's constructor and only read afterwards (safe from several threads).
#pragma once

#include <map>
#include <string>

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

namespace formatschluessel {
inline const std::string MIN_LAENGE{"MinLaenge"};
inline const std::string MAX_LAENGE{"MaxLaenge"};
inline const std::string FELDTYP{"Feldtyp"};
inline const std::string MUSTER{"Muster"};
inline const std::string FEHLERTEXT{"Fehlertext"};
inline const std::string ZEILENUMBRUCH{"Zeilenumbruch"};
inline const std::string ENUMERATION_WERTE{"EnumerationWerte"};
inline const std::string ENUMERATION_OBERFLAECHENWERTE{"EnumerationOberflaechenwerte"};
inline const std::string ENUMERATION_CATEGORY_VALUES{"EnumerationCategoryValues"};
inline const std::string NO_VALUE_VALIDATION{"NoValueValidation"};
inline const std::string NACHKOMMASTELLEN{"Nachkommastellen"};
inline const std::string VORKOMMASTELLEN{"Vorkommastellen"};
inline const std::string MAX_NACHKOMMASTELLEN{"MaxNachkommastellen"};
inline const std::string NULL_ERLAUBT{"NullErlaubt"};
inline const std::string FUEHRENDE_NULLEN{"FuehrendeNullen"};
inline const std::string VORZEICHEN{"Vorzeichen"};
inline const std::string FORMAT{"Format"};
inline const std::string TEIL_BEKANNT_ART{"TeilBekanntArt"};
inline const std::string WERT_WAHR{"WertWahr"};
inline const std::string WERT_FALSCH{"WertFalsch"};
}  // namespace formatschluessel

class FormatEigenschaften {
public:
    void setze(const std::string& schluessel, boost::any wert) { werte_[schluessel] = std::move(wert); }

    // The stored value, or the empty value.
    const boost::any& get(const std::string& schluessel) const {
        static const boost::any leer;
        const auto it = werte_.find(schluessel);
        return it == werte_.end() ? leer : it->second;
    }

private:
    std::map<std::string, boost::any> werte_;
};

}  // namespace tarvelrules_33_0
