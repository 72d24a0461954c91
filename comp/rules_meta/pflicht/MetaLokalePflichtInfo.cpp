/*
 * Evaluates a rule that links two lists of field references, bedingung_ and pflicht_, against a
 * set of identifiers. An index of -1 in a reference is a wildcard whose position the constructor
 * records. A query derives candidate index vectors from the given set, fills the wildcards with
 * one vector at a time and compares the result with the set. Because both lists are filled from
 * the same vector, a match at index 2 adds the other list's fields at index 2 as well.
 */
#include "rules_meta/MetaLokalePflichtInfo.h"

#include <algorithm>
#include <stdexcept>

#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexIterator.h"
#include "rules_meta/IMetaAppSicht.h"

namespace tarvelrules_33_0 {

namespace {

// Marks a wildcard position for which no identifier supplied an index. Both bounds keep this
// value, so the position still has a range to iterate.
constexpr int32_t UNGESETZT = -9;

bool liegtIn(int32_t wert, const IndexBereich& bereich) { return wert >= bereich.first && wert <= bereich.second; }

}  // namespace

// Reads text such as 1-99 into {1, 99}; empty text gives {0, 0}. The order of the two ends is not
// checked, and a number too large for int makes std::stoi throw out_of_range.
IndexBereich parseBereich(const std::string& text) {
    if (text.empty()) {
        return {0, 0};
    }
    // Searching from the second character leaves a leading minus as a sign: -2-5 splits into -2
    // and 5.
    const std::size_t strich = text.find('-', 1);
    if (strich == std::string::npos) {
        throw std::invalid_argument("Ungueltiger Indexbereich '" + text + "'");
    }
    std::size_t gelesen1 = 0;
    std::size_t gelesen2 = 0;
    const std::string teil1 = text.substr(0, strich);
    const std::string teil2 = text.substr(strich + 1);
    const int erster = std::stoi(teil1, &gelesen1);
    const int zweiter = std::stoi(teil2, &gelesen2);
    // std::stoi stops quietly at the first foreign character, so for 1-9x it reads one of two
    // characters; comparing the lengths catches that.
    if (gelesen1 != teil1.size() || gelesen2 != teil2.size()) {
        throw std::invalid_argument("Ungueltiger Indexbereich '" + text + "'");
    }
    return {erster, zweiter};
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaAppSicht& app, std::vector<Feldreferenz> bedingung,
                                             std::vector<Feldreferenz> pflicht, const std::string& bereich1,
                                             const std::string& bereich2)
    : bedingung_(std::move(bedingung)),
      pflicht_(std::move(pflicht)),
      unbedingt_(false),
      bereich1_(parseBereich(bereich1)),
      bereich2_(parseBereich(bereich2)),
      app_(&app),
      meta_(&app.getMetaDataValidierung()) {
    // Has to read the members, since the parameters have been moved from by now. The application
    // is held by address and must outlive this object.
    sammleWildcards(bedingung_);
    sammleWildcards(pflicht_);
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(Unbedingt, const IMetaAppSicht& app, std::vector<Feldreferenz> bedingung,
                                             std::vector<Feldreferenz> pflicht, const std::string& bereich1,
                                             const std::string& bereich2)
    : MetaLokalePflichtInfo(app, std::move(bedingung), std::move(pflicht), bereich1, bereich2) {
    unbedingt_ = true;
}

// Passes an empty condition and an empty second range, which parses to {0, 0}. In an identifier
// with two or more indices, the last one then qualifies only if it is 0.
MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaAppSicht& app, std::vector<Feldreferenz> pflicht,
                                             const std::string& text, const std::string& bereich1)
    : MetaLokalePflichtInfo(app, {}, std::move(pflicht), bereich1, std::string()) {
    text_ = text;
}

void MetaLokalePflichtInfo::sammleWildcards(const std::vector<Feldreferenz>& referenzen) {
    for (const Feldreferenz& r : referenzen) {
        for (std::size_t p = 0; p < r.indices.size(); ++p) {
            if (r.indices[p] == -1) {
                wildcardPositionen_.insert(static_cast<uint32_t>(p));
            }
        }
    }
}

// Replaces wildcards by the entry of v at the same position: indices {1, -1} with v {1, 3} become
// {1, 3}. The usb is filled in only where the reference has -1 and the caller passes a value other
// than 0; otherwise the identifier gets -2.
IdentifierWertMenge MetaLokalePflichtInfo::instanziiere(const std::vector<Feldreferenz>& referenzen,
                                                        const std::vector<int32_t>& v, int32_t usb) const {
    IdentifierWertMenge menge;
    for (const Feldreferenz& r : referenzen) {
        std::vector<int32_t> indices = r.indices;
        for (std::size_t p = 0; p < indices.size(); ++p) {
            if (indices[p] == -1 && p < v.size()) {
                indices[p] = v[p];
            }
        }
        menge.emplace(r.name, std::move(indices), usb != 0 && r.usb == -1 ? usb : -2);
    }
    return menge;
}

// The first index is tested against bereich1_ and the last against bereich2_; those in between
// pass untested. With a single index the first test decides and bereich2_ plays no part.
bool MetaLokalePflichtInfo::qualifiziert(const RtInternalIdentifier& id, uint32_t position) const {
    const std::vector<int32_t>& indices = id.getIndices();
    if (indices.empty()) {
        return false;
    }
    if (position == 0) {
        return liegtIn(indices.front(), bereich1_);
    }
    if (position == indices.size() - 1) {
        return liegtIn(indices.back(), bereich2_);
    }
    return position < indices.size();
}

// For each wildcard position, finds the smallest and largest qualifying index in s and iterates
// between these bounds. With a wildcard at position 1 and qualifying indices {1, 2} and {1, 5},
// the bounds are {1, 2} and {1, 5}. Identifiers count here whatever their name; the comparison
// afterwards sorts out those that do not fit.
std::vector<std::vector<int32_t>> MetaLokalePflichtInfo::indexRaum(const IdentifierWertMenge& s) const {
    if (wildcardPositionen_.empty()) {
        // One vector makes the callers' loops run once; its content is never used, as there is no
        // wildcard to fill.
        return {{1}};
    }
    const std::size_t groesse = *wildcardPositionen_.rbegin() + 1;
    // Positions without a wildcard stay at 1 to 1, so they do not multiply the vectors;
    // instanziiere ignores their value.
    std::vector<int32_t> unten(groesse, 1);
    std::vector<int32_t> oben(groesse, 1);
    for (uint32_t p : wildcardPositionen_) {
        unten[p] = UNGESETZT;
        oben[p] = UNGESETZT;
        bool gesetzt = false;
        for (const RtInternalIdentifier& id : s) {
            if (!qualifiziert(id, p)) {
                continue;
            }
            const int32_t wert = id.getIndices()[p];
            // The first value must replace both bounds. Taking the minimum straight away would
            // keep -9 below real indices.
            if (!gesetzt) {
                unten[p] = oben[p] = wert;
                gesetzt = true;
            } else {
                unten[p] = std::min(unten[p], wert);
                oben[p] = std::max(oben[p], wert);
            }
        }
    }
    std::vector<std::vector<int32_t>> raum;
    IndexIterator it(IndexIteration(std::move(unten), std::move(oben)));
    while (it.hasNext()) {
        raum.push_back(it.next().getIndices());
    }
    return raum;
}

// True if each identifier of b is matched by at least one of a. An empty b counts as covered,
// while an empty a covers only an empty b.
bool MetaLokalePflichtInfo::deckt(const IdentifierWertMenge& a, const IdentifierWertMenge& b,
                                  const IMetaDataValidierung& meta) {
    for (const RtInternalIdentifier& y : b) {
        bool gedeckt = false;
        for (const RtInternalIdentifier& x : a) {
            if (x.matchesWithMaxIndices(y, meta)) {
                gedeckt = true;
                break;
            }
        }
        if (!gedeckt) {
            return false;
        }
    }
    return true;
}

// One matching pair is enough, and it may match in either direction, since matchesWithMaxIndices
// is called from one side at a time. If either set is empty the result is false.
bool MetaLokalePflichtInfo::beruehrt(const IdentifierWertMenge& a, const IdentifierWertMenge& b,
                                     const IMetaDataValidierung& meta) {
    for (const RtInternalIdentifier& x : a) {
        for (const RtInternalIdentifier& y : b) {
            if (x.matchesWithMaxIndices(y, meta) || y.matchesWithMaxIndices(x, meta)) {
                return true;
            }
        }
    }
    return false;
}

void MetaLokalePflichtInfo::ergaenzeBedingtePflicht(const IdentifierWertMenge& s, int32_t usb,
                                                    IdentifierWertMenge& out) const {
    for (const std::vector<int32_t>& v : indexRaum(s)) {
        // The condition must cover s, not the reverse: a single identifier in s that the condition
        // does not match blocks this vector.
        if (deckt(instanziiere(bedingung_, v, usb), s, *meta_)) {
            const IdentifierWertMenge pflicht = instanziiere(pflicht_, v, usb);
            out.insert(pflicht.begin(), pflicht.end());
        }
    }
}

// Works backwards from pflicht_ to bedingung_: a single touch between the filled pflicht_ and s
// adds the condition for that index vector.
void MetaLokalePflichtInfo::ergaenzeAusloesendePflicht(const IdentifierWertMenge& s, int32_t usb,
                                                       IdentifierWertMenge& out) const {
    ergaenzeBedingung(s, usb, out,
                      [this, &s](const IdentifierWertMenge& pflicht) { return beruehrt(pflicht, s, *meta_); });
}

// Stricter than ergaenzeAusloesendePflicht: s has to cover the whole filled pflicht_ before the
// condition is added.
void MetaLokalePflichtInfo::ergaenzeMengenPflicht(const IdentifierWertMenge& s, int32_t usb,
                                                  IdentifierWertMenge& out) const {
    ergaenzeBedingung(s, usb, out,
                      [this, &s](const IdentifierWertMenge& pflicht) { return deckt(s, pflicht, *meta_); });
}

void MetaLokalePflichtInfo::ergaenzeBedingung(const IdentifierWertMenge& s, int32_t usb, IdentifierWertMenge& out,
                                              const std::function<bool(const IdentifierWertMenge&)>& test) const {
    for (const std::vector<int32_t>& v : indexRaum(s)) {
        if (test(instanziiere(pflicht_, v, usb))) {
            const IdentifierWertMenge bedingung = instanziiere(bedingung_, v, usb);
            out.insert(bedingung.begin(), bedingung.end());
        }
    }
}

bool MetaLokalePflichtInfo::vordruckFeldAusgeloest(const IdentifierWertMenge& s, const std::string& text,
                                                   int32_t usb) const {
    // Compared first, so a rule for another text is dismissed before the index vectors are built.
    if (text_ != text) {
        return false;
    }
    for (const std::vector<int32_t>& v : indexRaum(s)) {
        if (beruehrt(s, instanziiere(pflicht_, v, usb), *meta_)) {
            return true;
        }
    }
    return false;
}

// All of pflicht_ must be covered under one and the same index vector. Parts that match s only
// under different vectors do not add up to a complete set.
bool MetaLokalePflichtInfo::mengeVollstaendig(const IdentifierWertMenge& s, int32_t usb) const {
    for (const std::vector<int32_t>& v : indexRaum(s)) {
        if (deckt(s, instanziiere(pflicht_, v, usb), *meta_)) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvelrules_33_0
