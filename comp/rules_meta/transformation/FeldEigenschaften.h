// Typed readers of the field properties the value transformations use. An absent value reads as
// "", 0, false or '\0'; a value of another type throws boost::bad_any_cast. Stateless.
#pragma once

#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "rules_meta/IMetaFeld.h"

namespace tarvelrules_33_0::feldeigenschaft {

inline std::string text(const IMetaFeld& feld, const std::string& schluessel) {
    const boost::any& wert = feld.getWert(schluessel);
    return wert.empty() ? std::string() : boost::any_cast<const std::string&>(wert);
}

inline int32_t zahl(const IMetaFeld& feld, const std::string& schluessel) {
    const boost::any& wert = feld.getWert(schluessel);
    return wert.empty() ? 0 : boost::any_cast<int32_t>(wert);
}

inline bool flag(const IMetaFeld& feld, const std::string& schluessel) {
    const boost::any& wert = feld.getWert(schluessel);
    return !wert.empty() && boost::any_cast<bool>(wert);
}

// The separator is stored as a character; a text contributes its first character.
inline char zeichen(const IMetaFeld& feld, const std::string& schluessel) {
    const boost::any& wert = feld.getWert(schluessel);
    if (wert.empty()) {
        return '\0';
    }
    if (const auto* t = boost::any_cast<std::string>(&wert)) {
        return t->empty() ? '\0' : t->front();
    }
    return boost::any_cast<char>(wert);
}

}  // namespace tarvelrules_33_0::feldeigenschaft
