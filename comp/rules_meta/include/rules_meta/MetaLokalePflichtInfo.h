// MetaLokalePflichtInfo: one local mandatory-field rule of a form: when the fields of the
// condition are present, the required fields are mandatory, or a set of fields must be
// complete. The rule is evaluated over a set of filled field instances, once per index vector of
// the index space that the set spans at the rule's wildcard positions.
//
// A copyable value (the application keeps the four lists by value). The application and its
// validation view are not owned and must outlive the rule. Read-only after construction; every
// evaluation builds its own sets, so concurrent evaluations are safe.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules_base/RtInternalIdentifier.h"
#include "rules_meta/Feldreferenz.h"

namespace tarvelrules_33_0 {

class IMetaDataValidierung;
class IMetaAppSicht;

using IdentifierWertMenge = std::set<RtInternalIdentifier>;
using IndexBereich = std::pair<int32_t, int32_t>;

class MetaLokalePflichtInfo {
public:
    // Selects the constructor of an unconditional rule.
    struct Unbedingt {};

    MetaLokalePflichtInfo(const IMetaAppSicht& app, std::vector<Feldreferenz> bedingung,
                          std::vector<Feldreferenz> pflicht, const std::string& bereich1, const std::string& bereich2);
    MetaLokalePflichtInfo(Unbedingt, const IMetaAppSicht& app, std::vector<Feldreferenz> bedingung,
                          std::vector<Feldreferenz> pflicht, const std::string& bereich1, const std::string& bereich2);
    // A rule without condition references for the container named by text.
    MetaLokalePflichtInfo(const IMetaAppSicht& app, std::vector<Feldreferenz> pflicht, const std::string& text,
                          const std::string& bereich1);

    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    // Unconditional and without condition references.
    bool istUnbedingt() const { return unbedingt_ && bedingung_.empty(); }

    // When the condition covers S, the required references are added to out.
    void ergaenzeBedingtePflicht(const IdentifierWertMenge& s, int32_t usb, IdentifierWertMenge& out) const;
    // When the required references touch S, the condition references are added to out.
    void ergaenzeAusloesendePflicht(const IdentifierWertMenge& s, int32_t usb, IdentifierWertMenge& out) const;
    // When S covers the required references, the condition references are added to out.
    void ergaenzeMengenPflicht(const IdentifierWertMenge& s, int32_t usb, IdentifierWertMenge& out) const;
    // The rule belongs to container text and S touches its required references.
    bool vordruckFeldAusgeloest(const IdentifierWertMenge& s, const std::string& text, int32_t usb) const;
    // S covers the required references for some index vector.
    bool mengeVollstaendig(const IdentifierWertMenge& s, int32_t usb) const;

    // The index vectors of an evaluation over S, in iteration order.
    std::vector<std::vector<int32_t>> indexRaum(const IdentifierWertMenge& s) const;
    const std::set<uint32_t>& getWildcardPositionen() const { return wildcardPositionen_; }
    const IndexBereich& getBereich1() const { return bereich1_; }
    const IndexBereich& getBereich2() const { return bereich2_; }
    const std::vector<Feldreferenz>& getPflicht() const { return pflicht_; }

    // Every identifier of b is matched (with maximum indices) by some identifier of a.
    static bool deckt(const IdentifierWertMenge& a, const IdentifierWertMenge& b, const IMetaDataValidierung& meta);
    // Some identifier of a matches one of b or the other way round.
    static bool beruehrt(const IdentifierWertMenge& a, const IdentifierWertMenge& b, const IMetaDataValidierung& meta);

private:
    IdentifierWertMenge instanziiere(const std::vector<Feldreferenz>& referenzen, const std::vector<int32_t>& v,
                                     int32_t usb) const;
    // For every index vector whose instantiated required references pass the test, adds the
    // instantiated condition references to out.
    void ergaenzeBedingung(const IdentifierWertMenge& s, int32_t usb, IdentifierWertMenge& out,
                           const std::function<bool(const IdentifierWertMenge&)>& test) const;
    bool qualifiziert(const RtInternalIdentifier& id, uint32_t position) const;
    void sammleWildcards(const std::vector<Feldreferenz>& referenzen);

    std::vector<Feldreferenz> bedingung_;
    std::vector<Feldreferenz> pflicht_;
    bool unbedingt_;
    IndexBereich bereich1_;
    IndexBereich bereich2_;
    std::string text_;
    std::set<uint32_t> wildcardPositionen_;
    const IMetaAppSicht* app_;
    const IMetaDataValidierung* meta_;
};

// "a-b" as (a, b); "" gives (0, 0). Throws std::invalid_argument for another text.
IndexBereich parseBereich(const std::string& text);

}  // namespace tarvelrules_33_0
