/*
 * Evaluates the mandatory-field rules for two keys: which fields a set of filled fields requires,
 * and whether one set satisfies the obligations of another. Both entry points first convert the
 * pointer sets to internal identifiers with unique names, then analysiere condenses each set to
 * its containers, common first index and sub-area number. Contradictory sub-area numbers end
 * either evaluation with an empty result. After that, the per-field lists and the rules stored
 * under the application's keys are combined into sets of identifiers. Only pflichtFelder converts
 * back to field paths and hands newly allocated identifiers to the caller.
 */
#include "pflicht/PflichtAuswertung.h"

#include <memory>
#include <stdexcept>

#include "beschreibung/MetaFeld.h"
#include "rules_base/IdentifierZeigerMenge.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_meta/IMetaAppSicht.h"
#include "rules_meta/MetaLokalePflichtInfo.h"

namespace tarvelrules_33_0 {

namespace {

// What both keys need to know about a set of identifiers.
struct Mengeneigenschaften {
    // First path parts of the fields; a name without a field contributes an empty string, which
    // counts as a container of its own.
    std::set<std::string> containerNamen;
    // The first index shared by the whole set, or 0 when the identifiers differ in it or have
    // none.
    int32_t ersterIndex = 0;
    // The value -2 means that no identifier carried a number. Otherwise this is the last number
    // seen, which is the common one as long as usbEinheitlich holds.
    int32_t usb = -2;
    bool usbEinheitlich = true;

    // An empty set has no container and therefore answers false, so callers may dereference
    // begin() after a true answer.
    bool inEinemContainer() const { return containerNamen.size() == 1; }
};

// The reference points into the field's store, so it may be used only while the field lives. The
// cast requires that the IMetaFeld is in fact a MetaFeld.
const std::vector<uint32_t>& rohListe(const IMetaFeld& feld, const std::string& schluessel) {
    // The raw lists are kept in the field's store; getWert answers only whether they hold 0.
    return boost::any_cast<const std::vector<uint32_t>&>(static_cast<const MetaFeld&>(feld).getRohWert(schluessel));
}

std::size_t anzahlIndices(const IMetaFeld& feld) {
    return boost::any_cast<const std::vector<int32_t>&>(feld.getWert(MetaFeld::KEY_MaxIndices)).size();
}

const std::string& eindeutigerName(const IMetaFeld& feld) {
    return boost::any_cast<const std::string&>(feld.getWert(MetaFeld::KEY_UniqueName));
}

RtInternalIdentifier identifierMitErstemIndex(const IMetaFeld& feld, int32_t erster, int32_t usb) {
    // At least one position is created, even for a field without maximum indices, because front()
    // needs an element. Three positions and first index 2 give {2,0,0}.
    std::vector<int32_t> indices(std::max<std::size_t>(anzahlIndices(feld), 1), 0);
    indices.front() = erster;
    return RtInternalIdentifier(eindeutigerName(feld), std::move(indices), usb);
}

// Paths and short names of one field end up under the same unique name, so later comparisons by
// name work and duplicates collapse. The first unknown name aborts the conversion.
IdentifierWertMenge zuInternenIdentifiern(const IMetaAppSicht& app, const IdentifierPtrSet& menge) {
    const IMetaDataValidierung& meta = app.getMetaDataValidierung();
    IdentifierWertMenge ergebnis;
    for (const IIdentifier* id : menge) {
        if (!meta.existiertMetaFeld(id->getName())) {
            throw std::invalid_argument("Feld <" + id->getName() + "> in Regelmenge nicht definiert");
        }
        ergebnis.emplace(meta.getEindeutigerName(id->getName()), id->getIndices(), id->getUsb());
    }
    return ergebnis;
}

Mengeneigenschaften analysiere(const IMetaAppSicht& app, const IdentifierWertMenge& menge) {
    Mengeneigenschaften e;
    bool erstes = true;
    int32_t ersteUsb = -2;
    for (const RtInternalIdentifier& id : menge) {
        const MetaFeld* feld = app.findeFeld(id.getName());
        e.containerNamen.insert(feld == nullptr ? std::string()
                                                : getErsterPfadteil(boost::any_cast<const std::string&>(
                                                      feld->getWert(MetaFeld::KEY_PfadName))));
        const int32_t erster = id.getIndices().empty() ? 0 : id.getIndices().front();
        if (erstes) {
            e.ersterIndex = erster;
            e.usb = id.getUsb();
            erstes = false;
        } else {
            // Once the value is 0 it stays 0: first indices 1, 2, 1 set it to 1, then 0, and the
            // last 1 differs from 0 again.
            if (erster != e.ersterIndex) {
                e.ersterIndex = 0;
            }
            if (id.getUsb() != -2) {
                e.usb = id.getUsb();
            }
        }
        // Identifiers with -2 are compatible with any number. The numbers -2, 1, -2 give the
        // common number 1, while 1, -2, 2 are not uniform, because ersteUsb still holds 1 when 2
        // arrives.
        if (id.getUsb() != -2) {
            if (ersteUsb != -2 && ersteUsb != id.getUsb()) {
                e.usbEinheitlich = false;
            }
            ersteUsb = id.getUsb();
        }
    }
    return e;
}

// Each value of a field's list becomes the first index of its own identifier, so a list {0,1} on a
// field with two positions yields {0,0} and {1,0}.
IdentifierWertMenge statischePflicht(const IMetaAppSicht& app) {
    IdentifierWertMenge menge;
    for (const IMetaFeld* feld : app.getPflichtfelder()) {
        for (uint32_t v : rohListe(*feld, MetaFeld::KEY_Pflichtfeld)) {
            menge.insert(identifierMitErstemIndex(*feld, static_cast<int32_t>(v), -2));
        }
    }
    return menge;
}

void ergaenzeVordruckPflicht(const IMetaAppSicht& app, const std::string& container, int32_t c, int32_t usb,
                             IdentifierWertMenge& out) {
    for (const IMetaFeld* feld : app.getVordruckPflichtfelder(container)) {
        const std::vector<uint32_t>& liste = rohListe(*feld, MetaFeld::KEY_VordruckPflichtfeld);
        // Without a common first index every listed value is required. With one, a field counts
        // only if its list contains 0, meaning any index, or that index: for c = 3 the list {0}
        // adds first index 3, and {1,2} adds nothing.
        if (c == 0) {
            for (uint32_t v : liste) {
                out.insert(identifierMitErstemIndex(*feld, static_cast<int32_t>(v), usb));
            }
        } else if (std::find(liste.begin(), liste.end(), 0u) != liste.end() ||
                   std::find(liste.begin(), liste.end(), static_cast<uint32_t>(c)) != liste.end()) {
            out.insert(identifierMitErstemIndex(*feld, c, usb));
        }
    }
}

const std::vector<MetaLokalePflichtInfo>& regeln(const IMetaAppSicht& app, const std::string& schluessel) {
    return app.getLokalePflichtInfos(schluessel);
}

boost::any berechnePflichtFelder(const IMetaAppSicht& app, const IdentifierPtrSet& gefuellt) {
    const IdentifierWertMenge s = zuInternenIdentifiern(app, gefuellt);
    const Mengeneigenschaften e = analysiere(app, s);
    // Checked before any rule is evaluated, since the rules below are given one sub-area number
    // for the whole set.
    if (s.empty() || !e.usbEinheitlich) {
        return boost::any();
    }
    IdentifierWertMenge r;
    for (const MetaLokalePflichtInfo& regel : regeln(app, IMetaAppSicht::KEY_AdditivPflichtfeld)) {
        regel.ergaenzeBedingtePflicht(s, e.usb, r);
    }
    // Within one container its own mandatory fields apply, with the set's first index and number.
    // Otherwise the application-wide fields are added, and these carry the number -2.
    if (e.inEinemContainer()) {
        ergaenzeVordruckPflicht(app, *e.containerNamen.begin(), e.ersterIndex, e.usb, r);
    } else {
        const IdentifierWertMenge statisch = statischePflicht(app);
        r.insert(statisch.begin(), statisch.end());
    }
    // The new identifiers stay owned here until the result is complete.
    std::vector<std::unique_ptr<IIdentifier>> besitz;
    IdentifierPtrSet menge;
    for (const RtInternalIdentifier& id : r) {
        const MetaFeld* feld = app.findeFeld(id.getName());
        if (feld == nullptr) {
            throw std::invalid_argument("Feld <" + id.getName() + "> in Regelmenge nicht definiert");
        }
        besitz.push_back(std::make_unique<RtExternalIdentifier>(
            boost::any_cast<const std::string&>(feld->getWert(MetaFeld::KEY_PfadName)), id.getIndices(), id.getUsb()));
        // Dropping an identifier the set refused keeps besitz and the set in step; releasing it
        // later would leak it, as no pointer to it would reach the caller.
        if (!menge.insert(besitz.back().get()).second) {
            besitz.pop_back();
        }
    }
    // The copy into the result can throw, so it must come before the release loop. Until then
    // besitz frees everything on an exception; from then on the caller owns the identifiers.
    boost::any ergebnis(menge);
    for (std::unique_ptr<IIdentifier>& id : besitz) {
        id.release();
    }
    return ergebnis;
}

// Tries the ways in which b can satisfy a one after another and stops at the first success. The
// caller has already ensured that a covers b and that neither set is empty.
bool pruefePflichtmenge(const IMetaAppSicht& app, const IdentifierWertMenge& a, const Mengeneigenschaften& ea,
                        const IdentifierWertMenge& b, const Mengeneigenschaften& eb) {
    const IMetaDataValidierung& meta = app.getMetaDataValidierung();
    // Together with the caller's check this means that the sets cover each other.
    if (MetaLokalePflichtInfo::deckt(b, a, meta)) {
        return true;
    }
    for (const RtInternalIdentifier& statisch : statischePflicht(app)) {
        for (const RtInternalIdentifier& id : b) {
            // A single matching static field is enough. Only the first and last index count: a
            // required {1,0,0} is met by {1,5,0}, but not by {1,5,1}.
            if (id.getName() == statisch.getName() && !id.getIndices().empty() &&
                id.getIndices().front() == statisch.getIndices().front() &&
                id.getIndices().back() == statisch.getIndices().back()) {
                return true;
            }
        }
    }
    for (const MetaLokalePflichtInfo& regel : regeln(app, IMetaAppSicht::KEY_AdditivPflichtmenge)) {
        // Unconditional rules are tested without a sub-area number, in contrast to the container
        // rules below, which receive the number of b.
        if (regel.istUnbedingt() && regel.mengeVollstaendig(b, -2)) {
            return true;
        }
    }
    // Container rules apply only when all of a lies in one container, whose name is compared with
    // the text of the rule.
    if (ea.inEinemContainer()) {
        const std::string& g = *ea.containerNamen.begin();
        for (const MetaLokalePflichtInfo& regel : regeln(app, IMetaAppSicht::KEY_VordruckPflichtmenge)) {
            if (regel.getText() == g && regel.mengeVollstaendig(b, eb.usb)) {
                return true;
            }
        }
        for (const MetaLokalePflichtInfo& regel : regeln(app, IMetaAppSicht::KEY_VordruckPflichtfeld)) {
            if (regel.vordruckFeldAusgeloest(b, g, eb.usb)) {
                return true;
            }
        }
    }
    // Collects what the rules derive from b, using the sub-area number of a so that the result can
    // be compared with a. The last word is whether this collection covers a.
    IdentifierWertMenge p;
    for (const MetaLokalePflichtInfo& regel : regeln(app, IMetaAppSicht::KEY_AdditivPflichtfeld)) {
        regel.ergaenzeAusloesendePflicht(b, ea.usb, p);
    }
    for (const MetaLokalePflichtInfo& regel : regeln(app, IMetaAppSicht::KEY_AdditivPflichtmenge)) {
        regel.ergaenzeMengenPflicht(b, ea.usb, p);
    }
    return MetaLokalePflichtInfo::deckt(p, a, meta);
}

}  // namespace

boost::any pflichtFelder(const IMetaAppSicht& app, const std::vector<boost::any>& parameter) {
    if (parameter.empty()) {
        return boost::any();
    }
    // A wrong parameter type, an unknown field name and a failing rule all end in the same empty
    // result, so the caller cannot tell them apart from an empty input set.
    try {
        return berechnePflichtFelder(app, boost::any_cast<const IdentifierPtrSet&>(parameter[0]));
    } catch (const std::exception&) {
        return boost::any();
    }
}

boost::any pflichtmengenPruefung(const IMetaAppSicht& app, const std::vector<boost::any>& parameter) {
    if (parameter.size() != 2) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    }
    // Both sets are converted before either is tested for emptiness, so an unknown name throws
    // even when the other set is empty.
    const IdentifierWertMenge a = zuInternenIdentifiern(app, boost::any_cast<const IdentifierPtrSet&>(parameter[0]));
    const IdentifierWertMenge b = zuInternenIdentifiern(app, boost::any_cast<const IdentifierPtrSet&>(parameter[1]));
    const Mengeneigenschaften ea = analysiere(app, a);
    const Mengeneigenschaften eb = analysiere(app, b);
    if (a.empty() || b.empty() || !ea.usbEinheitlich || !eb.usbEinheitlich ||
        !MetaLokalePflichtInfo::deckt(a, b, app.getMetaDataValidierung())) {
        return boost::any();
    }
    // From here on the result holds a bool; false means the check was carried out and failed,
    // whereas the empty result above means that it did not apply.
    return boost::any(pruefePflichtmenge(app, a, ea, b, eb));
}

}  // namespace tarvelrules_33_0
