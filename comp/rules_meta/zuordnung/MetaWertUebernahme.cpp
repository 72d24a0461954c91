/*
 * Unpacks a list of untyped parameters, then sorts every value of the source data into one of two
 * results: an instruction that maps an identifier to a copy of itself, or an entry in the caller's
 * map of refused values. A value is accepted when its field exists, the field's validation does
 * not throw and its indices stay within the field's maxima. New objects are held by unique_ptr
 * while the results are built and are released to the caller at the very end.
 */
#include "zuordnung/MetaWertUebernahme.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "beschreibung/MetaFeld.h"
#include "rules_base/IDaten.h"
#include "rules_base/IDatenIterator.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_checks/IDefdatenSteuernummer.h"
#include "rules_meta/IMetaAppSicht.h"
#include "rules_meta/MetaZuordnung.h"

namespace tarvelrules_33_0 {

namespace {

using WertMap = std::map<const IIdentifier*, std::string>;
using Anweisungen = std::vector<std::vector<IMetaZuordnung*>>;

const std::string PRAEFIX = " zusaetzlich zum Schluessel uebergebene Parameter muss vom Typ ";

// The pointer the parameter holds; the tax-number data may be null (the checks then accept every
// tax number), the data and the maps may not.
template <typename T>
T parameterAls(const boost::any& wert, const std::string& meldung, bool nullErlaubt = false) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so the error
    // can name the parameter. The type must match exactly: a pointer to a derived class stored as
    // such is refused, and callers have to cast it to the interface first.
    const T* zeiger = boost::any_cast<T>(&wert);
    if (zeiger == nullptr) {
        throw std::runtime_error(meldung);
    }
    if (*zeiger == nullptr && !nullErlaubt) {
        throw std::runtime_error("Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.");
    }
    return *zeiger;
}

// Indices count from 1 up to the maximum at the same position. With maxima {1, 5} the indices {1,
// 5} fit, while {0, 1}, {1, 6} and the shorter {1} do not.
bool passtInMaxima(const IIdentifier& id, const MetaFeld& feld, const IMetaDataValidierung& meta) {
    const auto& maxIndices = boost::any_cast<const std::vector<int32_t>&>(feld.getWert(MetaFeld::KEY_MaxIndices));
    const std::vector<int32_t>& indices = id.getIndices();
    if (indices.size() != maxIndices.size()) {
        return false;
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] <= 0 || indices[i] > maxIndices[i]) {
            return false;
        }
    }
    const int32_t maxUSB = getMaxUSB(boost::any_cast<const std::string&>(feld.getWert(MetaFeld::KEY_UniqueName)), meta);
    // A maximum of -2 accepts only an identifier that carries -2 itself. Any other maximum is an
    // upper limit: with 3, the values 1 to 3 pass, and 0, 4 and -2 fail.
    if (maxUSB == -2) {
        return id.getUsb() == -2;
    }
    return id.getUsb() >= 1 && id.getUsb() <= maxUSB;
}

bool wirdAngenommen(const IMetaAppSicht& app, const IIdentifier& id, const std::string& wert,
                    IDefdatenSteuernummer* defdaten) {
    const MetaFeld* feld = app.findeFeld(id.getName());
    if (feld == nullptr) {
        return false;
    }
    try {
        // The returned value is ignored, since a refusal shows as a std::runtime_error. Exceptions
        // of other kinds are not caught here and end the whole transfer.
        feld->getWertParams(MetaFeld::KEY_Validierung, {boost::any(wert), boost::any(defdaten)});
    } catch (const std::runtime_error&) {
        return false;
    }
    return passtInMaxima(id, *feld, app.getMetaDataValidierung());
}

Anweisungen uebertrage(const IMetaAppSicht& app, const IDaten& daten, IDefdatenSteuernummer* defdaten,
                       WertMap& abgelehnt) {
    // Everything created stays owned here until the result and the receiving map are complete.
    std::vector<std::unique_ptr<IMetaZuordnung>> besitz;
    std::vector<std::pair<std::unique_ptr<IIdentifier>, std::string>> abgelehntBesitz;
    for (std::unique_ptr<IDatenIterator> it = daten.iterator(); it->hasNext(); it->next()) {
        const IIdentifier& id = it->getIdentifier();
        std::string wert = it->getWert();
        if (!wirdAngenommen(app, id, wert, defdaten)) {
            // Cloned because the caller's map keeps the key after the iterator is gone.
            abgelehntBesitz.emplace_back(id.clone(), std::move(wert));
            continue;
        }
        MetaZuordnung::EigeneIdentifier quelle;
        // Source and target each get their own clone, as the instruction takes ownership of both
        // and one object cannot have two owners.
        quelle.push_back(id.clone());
        std::vector<std::pair<MetaZuordnung::EigeneIdentifier, std::string>> ziele(1);
        ziele[0].first.push_back(id.clone());
        ziele[0].second = std::move(wert);
        besitz.push_back(std::make_unique<MetaZuordnung>(std::move(quelle), std::move(ziele), false, 1));
    }
    // The result holds plain pointers while besitz still owns the objects, so an exception up to
    // the release below deletes them.
    Anweisungen ergebnis;
    ergebnis.reserve(besitz.size());
    for (std::unique_ptr<IMetaZuordnung>& z : besitz) {
        ergebnis.push_back({z.get()});
    }
    // The keys compare by address, so two refused values with equal identifiers both stay: each
    // has its own clone.
    WertMap neu;
    for (const auto& [id, wert] : abgelehntBesitz) {
        neu.emplace(id.get(), wert);
    }
    abgelehnt.insert(neu.begin(), neu.end());
    for (auto& eintrag : abgelehntBesitz) {
        // Releasing cannot throw. From here the receiving map and the returned lists hold the only
        // pointers, and the caller must delete the objects.
        eintrag.first.release();
    }
    for (std::unique_ptr<IMetaZuordnung>& z : besitz) {
        z.release();
    }
    return ergebnis;
}

}  // namespace

boost::any uebernehmeWerte(const IMetaAppSicht& app, const std::string& schluessel,
                           const std::vector<boost::any>& parameter) {
    // The key is not checked further: every key but this one is handled in the form with three
    // parameters.
    const bool vorjahr = schluessel == IMetaAppSicht::KEY_EinfuelldatenAusVorjahr;
    if (vorjahr && parameter.size() != 4) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 4 sein");
    }
    if (!vorjahr && parameter.size() != 3) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 3 sein.");
    }
    // Runs before the type checks, so an empty parameter is reported as null and not as a wrong
    // type.
    for (const boost::any& p : parameter) {
        if (p.empty()) {
            throw std::runtime_error("Die zum Schluessel uebergebenen Parameter duerfen nicht null sein.");
        }
    }
    IDaten* daten = parameterAls<IDaten*>(parameter[0], "Der erste" + PRAEFIX + "IDaten* sein.");
    IDefdatenSteuernummer* defdaten = nullptr;
    WertMap* abgelehnt = nullptr;
    if (vorjahr) {
        parameterAls<WertMap*>(parameter[1], "Der zweite" + PRAEFIX + "std::map<PIIdentifier, std::string>* sein.");
        defdaten = parameterAls<IDefdatenSteuernummer*>(parameter[2],
                                                        "Der dritte" + PRAEFIX + "IDefdatenSteuernummer* sein.", true);
        abgelehnt =
            parameterAls<WertMap*>(parameter[3], "Der vierte" + PRAEFIX + "std::map<PIIdentifier, std::string>* sein.");
    } else {
        defdaten = parameterAls<IDefdatenSteuernummer*>(parameter[1],
                                                        "Der zweite" + PRAEFIX + "IDefdatenSteuernummer sein.", true);
        const std::string ordinal = "dritte";
        abgelehnt = parameterAls<WertMap*>(parameter[2],
                                           "Der " + ordinal + PRAEFIX + "std::map<PIIdentifier, std::string>* sein.");
    }
    return uebertrage(app, *daten, defdaten, *abgelehnt);
}

}  // namespace tarvelrules_33_0
