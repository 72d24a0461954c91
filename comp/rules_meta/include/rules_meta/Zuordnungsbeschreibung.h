// Zuordnungsbeschreibung: one generated mapping description of a source data kind: its source
// field groups, the alternative target group lists, the fields the mapping needs in the target,
// and per group how it is spread over repetitions and where its repetition index stands.
// erzeugeRegeln asks the source data kind which target group lists apply and builds one rule per
// list.
//
// Owns its source identifiers and the needed target identifiers; the target meta data and the
// source meta data (set once after construction) are not owned. Built once from constant tables,
// read-only afterwards; safe to read from several threads. The constructor throws what parsing
// the identifier lists throws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules_base/IIdentifier.h"
#include "rules_meta/Zuordnungsregel.h"

namespace tarvelrules_33_0 {

class IMetaDatenartVZApp;
class IQuellDatenart;

class Zuordnungsbeschreibung {
public:
    // quellListenTexte: one identifier list text per group, ended by a null pointer.
    // zielgruppenTabellen: anzahlZielgruppenListen arrays of anzahlGruppen target groups each.
    // wiederholungsarten and indexPositionen: anzahlGruppen entries each.
    Zuordnungsbeschreibung(int32_t nummer, const char* const* quellListenTexte,
                           const Zielgruppe* const* zielgruppenTabellen, const char* benoetigteZielfelder1,
                           const char* benoetigteZielfelder2, int32_t anzahlZielgruppenListen, int32_t anzahlGruppen,
                           const IMetaDatenartVZApp* zielMeta, bool wertInJedeWiederholung,
                           const int32_t* wiederholungsarten, const int32_t* indexPositionen);
    Zuordnungsbeschreibung(const Zuordnungsbeschreibung&) = delete;
    Zuordnungsbeschreibung& operator=(const Zuordnungsbeschreibung&) = delete;
    ~Zuordnungsbeschreibung();

    void setQuellMeta(const IMetaDatenartVZApp* quellMeta) { quellMeta_ = quellMeta; }

    // A new rule vector owned by the caller, or null when the selection applies no target group
    // list. Throws std::out_of_range when the selection names a list the description lacks.
    std::unique_ptr<std::vector<Zuordnungsregel>> erzeugeRegeln(const ZuordnungsWerte& quellWerte,
                                                                const ZuordnungsWerte& zielWerte,
                                                                const IQuellDatenart& quelle) const;

    int32_t getNummer() const { return nummer_; }
    const std::vector<std::vector<std::unique_ptr<IIdentifier>>>& getQuellListen() const { return quellListen_; }
    const std::vector<std::unique_ptr<IIdentifier>>& getBenoetigteZielfelder1() const { return benoetigt1_; }
    const std::vector<std::unique_ptr<IIdentifier>>& getBenoetigteZielfelder2() const { return benoetigt2_; }
    // Whether some source field of the description has the name of an identifier among names.
    template <typename Namen>
    bool istAnwendbar(const Namen& namen) const {
        for (const auto& gruppe : quellListen_) {
            for (const auto& id : gruppe) {
                if (namen.count(id->getName()) != 0) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    int32_t nummer_;
    std::vector<std::vector<std::unique_ptr<IIdentifier>>> quellListen_;
    std::vector<std::vector<Zielgruppe>> zielgruppenListen_;
    const IMetaDatenartVZApp* quellMeta_ = nullptr;
    const IMetaDatenartVZApp* zielMeta_;
    std::vector<std::unique_ptr<IIdentifier>> benoetigt1_;
    std::vector<std::unique_ptr<IIdentifier>> benoetigt2_;
    bool wertInJedeWiederholung_;
    std::vector<int32_t> wiederholungsarten_;
    std::vector<int32_t> indexPositionen_;
};

}  // namespace tarvelrules_33_0
