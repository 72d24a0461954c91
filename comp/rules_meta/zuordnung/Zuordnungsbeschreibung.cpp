/*
 * Turns the tables of one assignment description into rules that can be run. The constructor
 * parses the identifier texts and copies the target groups, repetition kinds and index positions
 * into members. erzeugeRegeln then asks the source data type which target-group lists fit the
 * given values and builds one rule for each candidate entry. The rules point into this object's
 * target-group lists, so it must outlive them.
 */
#include "rules_meta/Zuordnungsbeschreibung.h"

#include "rules_base/RtIdentifierListUtil.h"
#include "rules_meta/IQuellDatenart.h"

namespace tarvelrules_33_0 {

namespace {

// A null text gives an empty list, so callers can pass optional texts straight through.
std::vector<std::unique_ptr<IIdentifier>> identifierListe(const char* text) {
    std::vector<std::unique_ptr<IIdentifier>> liste;
    if (text != nullptr) {
        parseExternalIdentifierList(text, liste);
    }
    return liste;
}

}  // namespace

Zuordnungsbeschreibung::Zuordnungsbeschreibung(int32_t nummer, const char* const* quellListenTexte,
                                               const Zielgruppe* const* zielgruppenTabellen,
                                               const char* benoetigteZielfelder1, const char* benoetigteZielfelder2,
                                               int32_t anzahlZielgruppenListen, int32_t anzahlGruppen,
                                               const IMetaDatenartVZApp* zielMeta, bool wertInJedeWiederholung,
                                               const int32_t* wiederholungsarten, const int32_t* indexPositionen)
    : nummer_(nummer),
      zielMeta_(zielMeta),
      benoetigt1_(identifierListe(benoetigteZielfelder1)),
      benoetigt2_(identifierListe(benoetigteZielfelder2)),
      wertInJedeWiederholung_(wertInJedeWiederholung) {
    // The text table has no count: a null entry ends it, and a null table means no source groups.
    for (const char* const* t = quellListenTexte; t != nullptr && *t != nullptr; ++t) {
        quellListen_.push_back(identifierListe(*t));
    }
    // The range constructor copies anzahlGruppen entries from each table: 2 lists of 3 groups
    // become two vectors of three.
    for (int32_t k = 0; k < anzahlZielgruppenListen; ++k) {
        zielgruppenListen_.emplace_back(zielgruppenTabellen[k], zielgruppenTabellen[k] + anzahlGruppen);
    }
    // Both arrays run parallel to the groups, entry i belonging to group i, and must hold
    // anzahlGruppen entries.
    for (int32_t i = 0; i < anzahlGruppen; ++i) {
        wiederholungsarten_.push_back(wiederholungsarten[i]);
        indexPositionen_.push_back(indexPositionen[i]);
    }
}

Zuordnungsbeschreibung::~Zuordnungsbeschreibung() { quellMeta_ = nullptr; }

// Without candidates the result is a null pointer, not an empty vector, so callers must test it
// before use.
std::unique_ptr<std::vector<Zuordnungsregel>> Zuordnungsbeschreibung::erzeugeRegeln(
    const ZuordnungsWerte& quellWerte, const ZuordnungsWerte& zielWerte, const IQuellDatenart& quelle) const {
    const Zuordnungsauswahl auswahl = quelle.waehleZielgruppen(nummer_, quellWerte, zielWerte);
    if (auswahl.kandidaten.empty()) {
        return nullptr;
    }
    // The source templates do not depend on the chosen list, so they are built once and copied
    // into each rule.
    std::vector<std::vector<RtInternalIdentifier>> vorlagen;
    for (const auto& gruppe : quellListen_) {
        std::vector<RtInternalIdentifier>& intern = vorlagen.emplace_back();
        for (const auto& id : gruppe) {
            intern.emplace_back(id->getName(), id->getIndices(), id->getUsb());
        }
    }
    auto regeln = std::make_unique<std::vector<Zuordnungsregel>>();
    for (const auto& [liste, kandidaten] : auswahl.kandidaten) {
        Zuordnungsregel regel;
        regel.quellMeta = quellMeta_;
        regel.zielMeta = zielMeta_;
        regel.quellVorlagen = vorlagen;
        // at() throws std::out_of_range for an unknown list number; a negative one becomes a huge
        // index and throws too.
        regel.zielgruppen = &zielgruppenListen_.at(static_cast<std::size_t>(liste));
        regel.wertInJedeWiederholung = wertInJedeWiederholung_;
        regel.wiederholungsarten = wiederholungsarten_;
        regel.aktiveIndizes = kandidaten;
        regel.zielIndex = auswahl.zielIndex;
        regel.indexPositionen = indexPositionen_;
        regeln->push_back(std::move(regel));
    }
    return regeln;
}

}  // namespace tarvelrules_33_0
