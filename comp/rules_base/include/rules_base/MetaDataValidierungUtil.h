// Free operations over the meta data view: maximum indices and sub-area numbers, unique names,
// path parts, identifier index vectors and the relevance tests of a partial validation run.
// Header-only so that every component can use them without linking the meta data library.
//
// Stateless; they only read the view, the identifiers and the run state they are given.
#pragma once

#include "rules_base/IIdentifier.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IValidationStateView.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/RtInternalIdentifier.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

// Relevant identifiers of a partial validation run by field name, used as patterns.
using RelevanzTabelle = std::map<std::string, std::set<RtInternalIdentifier>>;

inline std::size_t getAnzahlIndices(const std::string& feldName, const IMetaDataValidierung& meta) {
    return meta.getMaxIndices(feldName).size();
}

// Throws std::out_of_range past the last dimension.
inline int32_t getMaxIndex(const std::string& feldName, std::size_t position, const IMetaDataValidierung& meta) {
    return meta.getMaxIndices(feldName).at(position);
}

inline std::string getEindeutigerFeldname(const std::string& name, const IMetaDataValidierung& meta) {
    return meta.getEindeutigerName(name);
}

// A path is first turned into the unique name; -2 when there is no maximum.
inline int32_t getMaxUSB(const std::string& nameOderPfad, const IMetaDataValidierung& meta) {
    if (!nameOderPfad.empty() && nameOderPfad[0] == '/') {
        return meta.getMaxUSB(meta.getEindeutigerName(nameOderPfad));
    }
    return meta.getMaxUSB(nameOderPfad);
}

inline std::string getVersionsText(const IMetaDataValidierung& meta) {
    return meta.isVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

inline bool hatFeldnamenListe(const IMetaDataValidierung& meta) {
    const std::vector<std::string>* liste = meta.getFeldnamenListe();
    return liste != nullptr && !liste->empty();
}

inline bool istMetaFeld(const std::string& name, const IMetaDataValidierung& meta) {
    return meta.existiertMetaFeld(name);
}

// Appends each comma-separated part read as a decimal integer; nothing for "". A part that is
// no 32-bit decimal integer throws std::invalid_argument or std::out_of_range.
inline void parseIndexListe(const std::string& text, std::vector<int32_t>& out) {
    if (text.empty()) {
        return;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t komma = std::min(text.find(',', start), text.size());
        const std::string teil = text.substr(start, komma - start);
        std::size_t gelesen = 0;
        const long wert = std::stol(teil, &gelesen);
        if (gelesen != teil.size() || wert < INT32_MIN || wert > INT32_MAX) {
            throw std::invalid_argument("Ungueltiger Index '" + teil + "'");
        }
        out.push_back(static_cast<int32_t>(wert));
        start = komma + 1;
    }
}

// The text after the last '/', empty when there is none.
inline std::string getLetzterPfadteil(const std::string& pfad) {
    const std::size_t slash = pfad.rfind('/');
    return slash == std::string::npos ? std::string() : pfad.substr(slash + 1);
}

// For a path beginning with '/', the text up to the next '/' (or the end); empty otherwise.
inline std::string getErsterPfadteil(const std::string& pfad) {
    if (pfad.empty() || pfad[0] != '/') {
        return std::string();
    }
    const std::size_t slash = pfad.find('/', 1);
    return pfad.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
}

// The text before the last '/', empty when there is none.
inline std::string getElternPfad(const std::string& pfad) {
    const std::size_t slash = pfad.rfind('/');
    return slash == std::string::npos ? std::string() : pfad.substr(0, slash);
}

// The sub-area number followed by all indices.
inline void getIdentifierIndices(const RtInternalIdentifier& id, std::vector<int32_t>& out) {
    out.push_back(id.getUsb());
    out.insert(out.end(), id.getIndices().begin(), id.getIndices().end());
}

// The sub-area number followed by all indices but the last.
inline void getIdentifierIndicesOhneLetzten(const RtInternalIdentifier& id, std::vector<int32_t>& out) {
    out.push_back(id.getUsb());
    const std::vector<int32_t>& indices = id.getIndices();
    if (!indices.empty()) {
        out.insert(out.end(), indices.begin(), indices.end() - 1);
    }
}

// Throws std::out_of_range for an identifier without indices.
inline int32_t getLetzterIndex(const RtInternalIdentifier& id) {
    if (id.getIndices().empty()) {
        throw std::out_of_range("Identifier ohne Indizes");
    }
    return id.getIndices().back();
}

// The identifier under the unique name of its field (strict lookup).
inline RtInternalIdentifier toInternerIdentifier(const IIdentifier& id, const IMetaDataValidierung& meta) {
    return RtInternalIdentifier(meta.getEindeutigerName(id.getName()), id.getIndices(), id.getUsb());
}

inline bool istInRelevanteFelder(const RelevanzTabelle& tabelle, const RtInternalIdentifier& id) {
    const auto it = tabelle.find(id.getName());
    if (it == tabelle.end()) {
        return false;
    }
    if (it->second.count(id) != 0) {
        return true;
    }
    return std::any_of(it->second.begin(), it->second.end(),
                       [&id](const RtInternalIdentifier& muster) { return muster.matches(id); });
}

inline bool istRelevant(const RtInternalIdentifier& id, const RelevanzTabelle* tabelle) {
    return tabelle == nullptr || istInRelevanteFelder(*tabelle, id);
}

inline bool istNichtAusgeschlossen(const RtInternalIdentifier& id, const IValidationStateView& zustand) {
    if (zustand.isExcluded(id)) {
        return false;
    }
    return !zustand.isPartialValidation() || istInRelevanteFelder(zustand.getRelevanzTabelle(), id);
}

// True when the group is marked, or when in a partial run the group identifier with its
// second-to-last index 0 and no sub-area number is not relevant.
inline bool istGruppeNichtRelevant(const RtInternalIdentifier& id, const IValidationStateView& zustand) {
    if (zustand.isGroupMarked(id)) {
        return true;
    }
    RtInternalIdentifier kopie(id);
    std::vector<int32_t> indices = kopie.getIndices();
    if (indices.size() >= 2) {
        indices[indices.size() - 2] = IndexKonstante::BELIEBIG;
        kopie.setIndices(indices);
    }
    kopie.setUsb(IndexKonstante::KEINE);
    return zustand.isPartialValidation() && !istInRelevanteFelder(zustand.getRelevanzTabelle(), kopie);
}

inline bool istFeldRelevant(const RtInternalIdentifier& id, const IValidationStateView& zustand) {
    const RtIndexReference& referenz = id.getReference();
    if (referenz.isNone()) {
        return istNichtAusgeschlossen(id, zustand);
    }
    if (referenz.isIdentifier() && !istNichtAusgeschlossen(*referenz.getIdentifier(), zustand)) {
        return false;
    }
    const RtInternalIdentifier gruppe = zustand.resolveReference(zustand.groupIdentifier(id));
    if (!istNichtAusgeschlossen(gruppe, zustand)) {
        return false;
    }
    const RtInternalIdentifier aufgeloest = zustand.resolveReference(id);
    const std::vector<int32_t>& indices = aufgeloest.getIndices();
    if (std::find(indices.begin(), indices.end(), IndexKonstante::OFFEN) != indices.end() &&
        istGruppeNichtRelevant(gruppe, zustand)) {
        return false;
    }
    return istNichtAusgeschlossen(aufgeloest, zustand);
}

}  // namespace tarvelrules_33_0
