// One mapping run: the active indices of every rule, the evaluation of every source group into
// target entries, the merging of summed instructions and the dropping of groups without a value.
// The collector owns every instruction until the run hands them out, so a failure deletes them.
#include "rules_meta/Zuordnungsregel.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>

#include <boost/any.hpp>

#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtIdentifierListUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/RtUtf8.h"
#include "rules_meta/IMetaDatenartVZApp.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/MetaZuordnung.h"
#include "rules_meta/RtMetaFeldUtil.h"
#include "rules_meta/RtZuordnungUtil.h"
#include "transformation/FeldEigenschaften.h"
#include "transformation/WertTransformation.h"

namespace tarvelrules_33_0 {

namespace {

using Eigene = MetaZuordnung::EigeneIdentifier;
using Ziele = std::vector<std::pair<Eigene, std::string>>;

// Aggregation modes of a source group.
constexpr int MODUS_VERBINDEN = 0;  // values joined by blanks, cut to the target's length
constexpr int MODUS_SUMME = 1;      // the sum, converted
constexpr int MODUS_ERSTER = 2;     // the first value, converted

// Files the instructions of the whole run under the index they were made for. Because the map is
// sorted, ausfuehren hands them out by ascending index, and within one index in the order in which
// the rules and their groups were evaluated.
struct Sammler {
    explicit Sammler(const IMetaDatenartVZApp* meta) : zielMeta(meta) {}

    // The identifiers and target entries are taken over by move, so a caller that still needs them
    // has to clone them first, as the VERTEILT case does. The first instruction for an id creates
    // its list.
    void erfasse(Eigene quellen, Ziele ziele, bool benutzerEntscheidet, int32_t id) {
        gruppen[id].push_back(
            std::make_unique<MetaZuordnung>(std::move(quellen), std::move(ziele), benutzerEntscheidet, id));
    }

    // Comes from the first rule of the run and is needed only when sums are merged; a null pointer
    // goes unnoticed until feldIn throws for it.
    const IMetaDatenartVZApp* zielMeta;
    std::map<int32_t, std::vector<std::unique_ptr<IMetaZuordnung>>> gruppen;
};

// The value maps are keyed by internal identifiers, so the key is rebuilt from name, indices and
// usb. The result points into the map and is null when there is no entry; an entry with empty text
// still gives a pointer.
const std::string* wertVon(const ZuordnungsWerte& werte, const IIdentifier& id) {
    const auto it = werte.find(RtInternalIdentifier(id.getName(), id.getIndices(), id.getUsb()));
    return it == werte.end() ? nullptr : &it->second;
}

// Missing meta data and an unknown name end in the same exception, so callers may use the
// reference without a check.
const IMetaFeld& feldIn(const IMetaDatenartVZApp* meta, const std::string& name) {
    const IMetaFeld* feld = meta == nullptr ? nullptr : getMetaFeld(name, *meta);
    if (feld == nullptr) {
        throw std::runtime_error("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    return *feld;
}

Eigene gesetzt(const std::vector<RtInternalIdentifier>& vorlagen, int32_t index, int32_t position) {
    // Must come before the cast below: converted to std::size_t, -1 would become a huge position.
    if (position < 0) {
        throw std::runtime_error("Ungueltige Indexposition " + toString(position));
    }
    Eigene ids;
    toExternalIdentifiers(vorlagen, index, static_cast<std::size_t>(position), ids);
    return ids;
}

// Counterpart of gesetzt for groups whose sources are not tied to one active index: the templates'
// own indices are kept.
Eigene wieGeschrieben(const std::vector<RtInternalIdentifier>& vorlagen) {
    Eigene ids;
    for (const RtInternalIdentifier& v : vorlagen) {
        ids.push_back(std::make_unique<RtExternalIdentifier>(v.getName(), v.getIndices(), v.getUsb()));
    }
    return ids;
}

// The identifiers are held by unique_ptr, so a plain copy of the list is impossible and each one
// is cloned. The copy shares nothing with the original, which may then be moved away.
Ziele klone(const Ziele& ziele) {
    Ziele kopie;
    for (const auto& [ids, text] : ziele) {
        Eigene neu;
        for (const auto& id : ids) {
            neu.push_back(id->clone());
        }
        kopie.emplace_back(std::move(neu), text);
    }
    return kopie;
}

// Narrows the rule's candidate indices to those for which source values were passed. With
// candidates 1, 2, 3 and values at 1 and 3, the list becomes 1, 3. It may end up empty, and
// ausfuehren then skips the rule.
void bestimmeAktiveIndizes(Zuordnungsregel& regel, const ZuordnungsWerte& quellWerte) {
    // A source value without an index at the group's position adds nothing.
    auto sammle = [&](std::size_t gruppe, std::set<int32_t>& indizes) {
        const int32_t position = regel.indexPositionen.at(gruppe);
        for (const RtInternalIdentifier& vorlage : regel.quellVorlagen[gruppe]) {
            // Only the name is compared and the text is not looked at, so an empty value makes its
            // index count too.
            for (const auto& [id, wert] : quellWerte) {
                if (id.getName() == vorlage.getName() && position >= 0 &&
                    static_cast<std::size_t>(position) < id.getIndices().size()) {
                    indizes.insert(id.getIndices()[static_cast<std::size_t>(position)]);
                }
            }
        }
    };
    // A group without target entries produces nothing, so its sources must not make an index
    // active. The flag selects either the ANFANGSINDEX groups or all other kinds.
    auto gruppeZaehlt = [&](std::size_t gruppe, bool anfangsindex) {
        return !regel.zielgruppen->at(gruppe).eintraege.empty() &&
               (regel.wiederholungsarten.at(gruppe) == ANFANGSINDEX) == anfangsindex;
    };
    std::set<int32_t> gefunden;
    for (std::size_t i = 0; i < regel.quellVorlagen.size(); ++i) {
        if (gruppeZaehlt(i, false)) {
            sammle(i, gefunden);
        }
    }
    // ANFANGSINDEX groups have a say only when the other groups found nothing, and then they
    // contribute a single index, the smallest: values at 2 and 5 activate 2 alone. If 2 is not
    // among the candidates, the rule stays without an active index.
    if (gefunden.empty()) {
        std::set<int32_t> anfang;
        for (std::size_t i = 0; i < regel.quellVorlagen.size(); ++i) {
            if (gruppeZaehlt(i, true)) {
                sammle(i, anfang);
            }
        }
        if (!anfang.empty()) {
            gefunden.insert(*anfang.begin());
        }
    }
    std::vector<int32_t> aktiv;
    // Running over the candidates rather than over the found set keeps the rule's own order, on
    // which front() relies later as the first index.
    for (const int32_t kandidat : regel.aktiveIndizes) {
        if (gefunden.count(kandidat) != 0) {
            aktiv.push_back(kandidat);
        }
    }
    // The rule itself is changed, so a second run with the same object would start from the
    // narrowed list.
    regel.aktiveIndizes = std::move(aktiv);
}

// Evaluates the groups of one rule and keeps only references, so the rule and both value maps must
// outlive it. werteAus chooses sources and repetitions, bewerte builds the target entries, and
// aggregiert and eintragsWert supply their text.
class Gruppenauswertung {
public:
    Gruppenauswertung(const Zuordnungsregel& regel, const ZuordnungsWerte& quellWerte, const ZuordnungsWerte& zielWerte)
        : regel_(regel), quellWerte_(quellWerte), zielWerte_(zielWerte) {}

    void werteAus(std::size_t gruppe, int32_t kleinsterIndex, Sammler& sammler) const;

private:
    Ziele bewerte(const Zielgruppe& gruppe, const Eigene& quellen, int modus) const;
    std::string aggregiert(const Eigene& quellen, int modus) const;
    std::string eintragsWert(const std::string& wert, const Eigene& quellen, int modus,
                             const Zieleintrag& eintrag) const;

    const Zuordnungsregel& regel_;
    const ZuordnungsWerte& quellWerte_;
    const ZuordnungsWerte& zielWerte_;
};

void Gruppenauswertung::werteAus(std::size_t i, int32_t kleinsterIndex, Sammler& sammler) const {
    const Zielgruppe& gruppe = regel_.zielgruppen->at(i);
    if (gruppe.eintraege.empty()) {
        return;
    }
    const std::vector<RtInternalIdentifier>& vorlagen = regel_.quellVorlagen[i];
    const int32_t position = regel_.indexPositionen.at(i);
    const int32_t art = regel_.wiederholungsarten.at(i);
    const std::vector<int32_t>& aktiv = regel_.aktiveIndizes;
    // Needs at least one active index; ausfuehren skips rules without one before it gets here.
    const int32_t erster = aktiv.front();
    const bool entscheidet = gruppe.benutzerEntscheidet;
    // The number of source templates decides, not the number of values present: one template or
    // none takes the first value, which is then converted, while two or more are joined without
    // conversion. SUMME overrides both.
    const int modus = art == SUMME ? MODUS_SUMME : (vorlagen.size() <= 1 ? MODUS_ERSTER : MODUS_VERBINDEN);
    switch (art) {
        case ANFANGSINDEX: {
            Eigene quellen = gesetzt(vorlagen, erster, position);
            // Evaluated before the next statement moves the sources away. The other cases keep the
            // same order.
            Ziele ziele = bewerte(gruppe, quellen, modus);
            sammler.erfasse(std::move(quellen), std::move(ziele), entscheidet, erster);
            break;
        }
        case JEDER_INDEX:
            for (const int32_t index : aktiv) {
                Eigene quellen = gesetzt(vorlagen, index, position);
                Ziele ziele = bewerte(gruppe, quellen, modus);
                sammler.erfasse(std::move(quellen), std::move(ziele), entscheidet, index);
            }
            break;
        // Gives every distinct active index an instruction with the sources as written. Without
        // wertInJedeWiederholung the value appears once, at the smallest index of the run: for
        // active 2, 3 and smallest 2, index 2 gets the value and 3 an empty text; if another rule
        // starts at 1, both stay empty here.
        case VERTEILT: {
            Eigene quellen = wieGeschrieben(vorlagen);
            const bool mitWert = regel_.wertInJedeWiederholung || erster == kleinsterIndex;
            // Evaluating with an empty source list is the way to get the target entries with empty
            // text: aggregiert finds no value and eintragsWert returns before it touches the
            // sources.
            Ziele ziele = mitWert ? bewerte(gruppe, quellen, modus) : bewerte(gruppe, Eigene(), modus);
            // Has to be cloned before the next line moves the entries out; each further repetition
            // then takes its own clone of this one.
            const Ziele vorlage = regel_.wertInJedeWiederholung ? klone(ziele) : Ziele();
            sammler.erfasse(std::move(quellen), std::move(ziele), entscheidet, erster);
            for (std::size_t k = 1; k < aktiv.size(); ++k) {
                Ziele weitere = regel_.wertInJedeWiederholung ? klone(vorlage) : bewerte(gruppe, Eigene(), modus);
                // A repeated first index would otherwise get a second instruction.
                if (aktiv[k] != erster) {
                    sammler.erfasse(wieGeschrieben(vorlagen), std::move(weitere), entscheidet, aktiv[k]);
                }
            }
            break;
        }
        // Only rules whose first active index is the smallest of the whole run write this group; a
        // rule starting later leaves it out.
        case EINMALIG:
            if (erster == kleinsterIndex) {
                Eigene quellen = wieGeschrieben(vorlagen);
                Ziele ziele = bewerte(gruppe, quellen, modus);
                sammler.erfasse(std::move(quellen), std::move(ziele), entscheidet, erster);
            }
            break;
        // Gathers the sources of all active indices into one instruction, filed under the first of
        // them. Sums from several rules are brought together afterwards by fasseSummenZusammen.
        case SUMME: {
            Eigene quellen;
            for (const int32_t index : aktiv) {
                for (auto& id : gesetzt(vorlagen, index, position)) {
                    quellen.push_back(std::move(id));
                }
            }
            Ziele ziele = bewerte(gruppe, quellen, modus);
            sammler.erfasse(std::move(quellen), std::move(ziele), entscheidet, erster);
            break;
        }
        default:
            throw std::runtime_error("Unbekannte Wiederholungsart " + toString(art));
    }
}

// The value is aggregated once for the group, while condition, conversion and comparison with the
// present target value run for each entry. The result can be empty when every entry was unchanged.
Ziele Gruppenauswertung::bewerte(const Zielgruppe& gruppe, const Eigene& quellen, int modus) const {
    const std::string wert = aggregiert(quellen, modus);
    Ziele ziele;
    for (const Zieleintrag& eintrag : gruppe.eintraege) {
        Eigene ids;
        for (const RtInternalIdentifier& vorlage : eintrag.vorlagen) {
            std::vector<int32_t> indices = vorlage.getIndices();
            // Only the first index of -1 is filled in: with zielIndex 3, the indices -1, 1 become
            // 3, 1. Any further -1 stays as it is.
            const auto offen = std::find(indices.begin(), indices.end(), -1);
            if (offen != indices.end()) {
                *offen = regel_.zielIndex;
            }
            ids.push_back(
                std::make_unique<RtExternalIdentifier>(vorlage.getName(), std::move(indices), vorlage.getUsb()));
        }
        std::string text = eintragsWert(wert, quellen, modus, eintrag);
        if (eintrag.nurWennGeaendert && !ids.empty()) {
            const std::string* bisher = wertVon(zielWerte_, *ids.front());
            // An empty new text equals a target that is absent or empty. So new "a" over old "a"
            // is dropped, and so is empty over absent, but empty over old "a" is kept, because it
            // changes the target. Only the entry's first target identifier is compared.
            const bool unveraendert =
                !text.empty() ? bisher != nullptr && *bisher == text : bisher == nullptr || bisher->empty();
            if (unveraendert) {
                continue;
            }
        }
        ziele.emplace_back(std::move(ids), std::move(text));
    }
    return ziele;
}

std::string Gruppenauswertung::aggregiert(const Eigene& quellen, int modus) const {
    std::vector<std::string> werte;
    for (const auto& id : quellen) {
        const std::string* wert = wertVon(quellWerte_, *id);
        // Skipping empty values keeps the joined text free of double blanks: "a", "" and "b" give
        // "a b". In first-value mode it means the first value that has text.
        if (wert != nullptr && !isNullOrEmpty(*wert)) {
            werte.push_back(*wert);
        }
    }
    if (werte.empty()) {
        return std::string();
    }
    if (modus == MODUS_VERBINDEN) {
        return join(werte, ' ');
    }
    if (modus == MODUS_SUMME) {
        // The field of the first source governs the sum, even if that source has no value itself.
        // front() is valid here, since a value was found and the list therefore has an element.
        return sumAsText(feldIn(regel_.quellMeta, quellen.front()->getName()), werte);
    }
    return werte.front();
}

std::string Gruppenauswertung::eintragsWert(const std::string& wert, const Eigene& quellen, int modus,
                                            const Zieleintrag& eintrag) const {
    // Returns before the condition is tested and before quellen.front() is used, so an empty value
    // meets no condition and an empty source list does no harm.
    if (isNullOrEmpty(wert)) {
        return wert;
    }
    if (!eintrag.bedingung.istErfuellt(wert)) {
        // An unmet condition yields an entry with empty text, not a missing entry; bewerte drops
        // it only if the entry asks for changes alone and the target is already empty.
        return std::string();
    }
    if (eintrag.vorlagen.empty()) {
        throw std::runtime_error("Zieleintrag ohne Zielfeld");
    }
    const IMetaFeld& ziel = feldIn(regel_.zielMeta, eintrag.vorlagen.front().getName());
    if (modus == MODUS_VERBINDEN) {
        // Read unsigned: a target without maximum (-1) cuts nothing.
        const auto maximum = static_cast<uint32_t>(feldeigenschaft::zahl(ziel, "MaxLaenge"));
        // feldIn has already thrown if zielMeta were null. With the setting absent or false, the
        // length is counted in bytes: a maximum of 5 cuts "hallo welt" to "hallo".
        const boost::any& utf8 = regel_.zielMeta->getWert("EncodingUTF8");
        if (!utf8.empty() && boost::any_cast<bool>(utf8)) {
            return utf8Length(wert) > maximum ? utf8Substring(wert, 0, maximum) : wert;
        }
        return wert.size() > maximum ? wert.substr(0, maximum) : wert;
    }
    const IMetaFeld& quelle = feldIn(regel_.quellMeta, quellen.front()->getName());
    // An unknown conversion kind ends the run, whatever the entry's flag says.
    const std::string& art = konvertierungsartAlsText(eintrag.konvertierung.art);
    try {
        // The order of the five parameters is fixed by the key: value, target field, kind of
        // conversion, its additional value, and the flag for zero instead of a negative result.
        // Each must have exactly the type stored here, because boost::any does not convert.
        const boost::any text = quelle.getWertParams(
            "WertTransformation", {boost::any(wert), boost::any(&ziel), boost::any(art),
                                   boost::any(eintrag.konvertierung.wert), boost::any(eintrag.nullStattNegativ)});
        return boost::any_cast<std::string>(text);
    } catch (const std::runtime_error&) {
        // Covers std::runtime_error only; other exceptions leave the run whatever the entry says.
        if (eintrag.leerBeiFehler) {
            return std::string();
        }
        throw;
    }
}

// The target field's name when the instruction maps the source field name onto exactly one
// target entry, else null.
const std::string* bildetAb(const IMetaZuordnung& zuordnung, const std::string& quellName) {
    // The first source identifier stands for the whole instruction; further ones are not compared.
    // Callers copy or compare the returned name at once instead of keeping the pointer.
    const auto& quellen = getQuelleinheit(zuordnung);
    if (quellen.empty() || quellen.front()->getName() != quellName) {
        return nullptr;
    }
    const auto& ziele = getZieleinheit(zuordnung);
    if (ziele.size() != 1 || ziele.front().first.empty()) {
        return nullptr;
    }
    return &ziele.front().first.front()->getName();
}

// Joins the instructions from one source field into the same target field when several exist, for
// example because several rules each made a sum. They are recognised by their names alone, not by
// the repetition kind that created them.
void fasseSummenZusammen(Sammler& sammler, const std::string& quellName) {
    // Copied in a separate pass, because the merging below replaces and erases the instructions
    // these names are read from.
    std::set<std::string> zielNamen;
    for (const auto& [id, liste] : sammler.gruppen) {
        for (const auto& z : liste) {
            if (const std::string* ziel = bildetAb(*z, quellName)) {
                zielNamen.insert(*ziel);
            }
        }
    }
    for (const std::string& zielName : zielNamen) {
        struct Fund {
            int32_t gruppe;
            std::size_t position;
            const IMetaZuordnung* zuordnung;
        };
        // Collected anew for each target name, since merging the previous one may have shifted
        // positions. The entries follow the map's order, so the first belongs to the smallest
        // group.
        std::vector<Fund> funde;
        for (const auto& [id, liste] : sammler.gruppen) {
            for (std::size_t k = 0; k < liste.size(); ++k) {
                const std::string* ziel = bildetAb(*liste[k], quellName);
                if (ziel != nullptr && *ziel == zielName) {
                    funde.push_back({id, k, liste[k].get()});
                }
            }
        }
        if (funde.size() < 2) {
            continue;
        }
        // Per distinct largest index, the first source identifier with it, in index order.
        std::map<int32_t, const IIdentifier*> nachIndex;
        std::vector<std::string> texte;
        for (const Fund& f : funde) {
            for (const IIdentifier* id : getQuelleinheit(*f.zuordnung)) {
                // emplace keeps an existing entry: sources with largest indices 1, 2, 2 leave two
                // identifiers, the second of them the one met first.
                nachIndex.emplace(maxIndex(*id), id);
            }
            texte.push_back(getZieleinheit(*f.zuordnung).front().second);
        }
        Eigene quellen;
        for (const auto& [index, id] : nachIndex) {
            quellen.push_back(id->clone());
        }
        const IMetaFeld& feld = feldIn(sammler.zielMeta, zielName);
        const std::string summe = sumAsText(feld, texte);
        // The return value is ignored, so the validation can stop the run only by throwing. Up to
        // this point the collector is unchanged.
        feld.getWertParams("Validierung", {boost::any(summe)});
        Ziele ziele(1);
        // Cloned because the instruction that owns this identifier is destroyed when the merged
        // one takes its place.
        ziele.front().first.push_back(getZieleinheit(*funde.front().zuordnung).front().first.front()->clone());
        ziele.front().second = summe;
        const int32_t gruppe = funde.front().gruppe;
        auto zusammen = std::make_unique<MetaZuordnung>(std::move(quellen), std::move(ziele), false, gruppe);
        // The first summed instruction of each group: replaced in the first group, removed in the others.
        std::set<int32_t> erledigt;
        for (const Fund& f : funde) {
            if (!erledigt.insert(f.gruppe).second) {
                continue;
            }
            // From here on the pointers in funde may dangle, as replacing and erasing delete
            // instructions; only group and position are still read. One change per group keeps the
            // stored position valid.
            auto& liste = sammler.gruppen[f.gruppe];
            if (f.gruppe == gruppe) {
                liste[f.position] = std::move(zusammen);
            } else {
                // May leave an empty list in the map, which entferneLeereGruppen removes.
                liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(f.position));
            }
        }
    }
}

// One entry with text saves its whole group, including instructions whose text is empty. Groups
// that have only empty texts, no entries or no instructions go.
void entferneLeereGruppen(Sammler& sammler) {
    for (auto it = sammler.gruppen.begin(); it != sammler.gruppen.end();) {
        bool mitWert = false;
        for (const auto& z : it->second) {
            for (const auto& ziel : getZieleinheit(*z)) {
                mitWert = mitWert || !isNullOrEmpty(ziel.second);
            }
        }
        // erase returns the following position; advancing an iterator after its element was erased
        // would be undefined.
        it = mitWert ? std::next(it) : sammler.gruppen.erase(it);
    }
}

}  // namespace

// Appends to out, which is left untouched for an empty rule list and until everything that
// evaluates has succeeded. The rules are not const because their active indices are narrowed in
// place.
void ausfuehren(std::vector<Zuordnungsregel>& regeln, const ZuordnungsWerte& quellWerte,
                const ZuordnungsWerte& zielWerte, std::vector<IMetaZuordnung*>& out) {
    if (regeln.empty()) {
        return;
    }
    // All rules must be narrowed before the smallest index is taken, as the once-only groups of
    // each rule depend on it.
    for (Zuordnungsregel& regel : regeln) {
        bestimmeAktiveIndizes(regel, quellWerte);
    }
    Sammler sammler(regeln.front().zielMeta);
    int32_t kleinster = std::numeric_limits<int32_t>::max();
    for (const Zuordnungsregel& regel : regeln) {
        if (!regel.aktiveIndizes.empty()) {
            kleinster = std::min(kleinster, regel.aktiveIndizes.front());
        }
    }
    for (const Zuordnungsregel& regel : regeln) {
        if (regel.aktiveIndizes.empty()) {
            continue;
        }
        const Gruppenauswertung auswertung(regel, quellWerte, zielWerte);
        for (std::size_t i = 0; i < regel.quellVorlagen.size(); ++i) {
            auswertung.werteAus(i, kleinster, sammler);
        }
    }
    // The first rule alone tells which groups are sums, and the first template of such a group
    // names the source field.
    const Zuordnungsregel& erste = regeln.front();
    for (std::size_t i = 0; i < erste.quellVorlagen.size(); ++i) {
        if (erste.wiederholungsarten.at(i) == SUMME && !erste.quellVorlagen[i].empty()) {
            fasseSummenZusammen(sammler, erste.quellVorlagen[i].front().getName());
        }
    }
    // Has to follow the merging, which can leave groups without instructions.
    entferneLeereGruppen(sammler);
    std::size_t anzahl = 0;
    for (const auto& [id, liste] : sammler.gruppen) {
        anzahl += liste.size();
    }
    // Reserving first means push_back cannot fail for lack of memory after release, when neither
    // the collector nor the caller's list would own the instruction.
    out.reserve(out.size() + anzahl);
    for (auto& [id, liste] : sammler.gruppen) {
        for (auto& z : liste) {
            out.push_back(z.release());
        }
    }
}

}  // namespace tarvelrules_33_0
