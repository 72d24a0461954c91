/*
 * Sorts the repeated groups of a data object by configured keys and returns a new object. sort()
 * asks the subclass for the keys and for its verdict on the data; then baueBaum() turns the flat
 * entries into a tree of group nodes, sortiere() orders the tree in place and schreibe() flattens
 * it again. A node holds just its own instance number, so a group that moves takes its fields and
 * nested groups along.
 */
#include "rules_runtime/AbstractSorter.h"

#include "rules_base/DatenImpl.h"
#include "rules_base/IDaten.h"
#include "rules_base/IDatenIterator.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtStringUtil.h"

#include <algorithm>
#include <stdexcept>

namespace tarvelrules_33_0 {

namespace {

// The node of the instance in the list, appended when it is not there yet.
DataGroupNode& instanz(std::vector<DataGroupNode>& liste, const std::string& pfad, int32_t index) {
    for (DataGroupNode& knoten : liste) {
        if (knoten.name == pfad && knoten.index == index) {
            return knoten;
        }
    }
    // The returned reference holds until the list grows again, since emplace_back may move the
    // nodes.
    return liste.emplace_back(pfad, index);
}

}  // namespace

// Ownership depends on the outcome: data that isValid() turns down comes back as the same object,
// while a completed sort deletes the input and returns a new one. An exception leaves the input
// with the caller.
IDaten* AbstractSorter::sort(IDaten* daten, IErgebnis& ergebnis, ILogger* logger) {
    if (daten == nullptr) {
        return nullptr;
    }
    const SortInfoMap& info = getSortInfo();
    if (!isValid(info, *daten, ergebnis, logger)) {
        return daten;
    }
    DataGroupMap baum = baueBaum(*daten);
    afterBuild(baum);
    sortiere(baum, info);
    auto sortiert = std::make_unique<DatenImpl>();
    schreibe(baum, {}, *sortiert);
    // Only now the caller's object goes: from here on the caller owns the result only.
    delete daten;
    return sortiert.release();
}

DataGroupMap AbstractSorter::baueBaum(const IDaten& daten) const {
    DataGroupMap wurzel;
    for (std::unique_ptr<IDatenIterator> it = daten.iterator(); it->hasNext(); it->next()) {
        const IIdentifier& id = it->getIdentifier();
        const std::string& name = id.getName();
        const std::vector<int32_t>& indices = id.getIndices();
        // The tree has no node to hold an entry outside every group level.
        if (indices.size() < 2) {
            throw std::runtime_error("Entity '" + name + "' has fewer than two indices and cannot be sorted.");
        }
        std::vector<std::string> teile;
        // substr(1) drops the leading slash, so "/F/Pos" gives F and Pos; on an empty name it
        // would throw out_of_range.
        split(name.empty() ? name : name.substr(1), '/', teile);
        if (teile.size() + 1 < indices.size()) {
            throw std::runtime_error("Entity '" + name + "' has more indices than its path has levels.");
        }
        DataGroupMap* aktuell = &wurzel;
        DataGroupNode* letzter = nullptr;
        std::string pfad;
        // All indices but the last select group instances: /F/Pos/Name[1,4,1] walks to /F number
        // 1, then /F/Pos number 4, and leaves 1 as the line of the field.
        for (std::size_t k = 0; k + 1 < indices.size(); ++k) {
            pfad += "/" + teile[k];
            letzter = &instanz((*aktuell)[pfad], pfad, indices[k]);
            aktuell = &letzter->gruppen;
        }
        const std::string wert = it->getWert();
        if (meta_.existiertMetaFeld(name)) {
            // Every line keeps its own entry; a second value of the same line is dropped.
            letzter->felder.emplace(std::make_pair(name, indices.back()), DataFieldNode(name, indices.back(), wert));
        } else if (meta_.existiertMetaContainer(name)) {
            // A container's last index is its own instance number, so its node hangs below
            // letzter. With several texts for one instance, the last non-empty one stays.
            DataGroupNode& knoten = instanz(letzter->gruppen[name], name, indices.back());
            if (!wert.empty()) {
                knoten.text = wert;
            }
        } else {
            throw std::runtime_error("Entity '" + name + "' was not found in the generated code.");
        }
    }
    return wurzel;
}

// A list without sort keys keeps its order and numbers, but its children are still visited because
// keys may exist further down.
void AbstractSorter::sortiere(DataGroupMap& gruppen, const SortInfoMap& info) {
    for (auto& [pfad, liste] : gruppen) {
        const auto schluessel = info.find(pfad);
        if (schluessel != info.end() && !schluessel->second.empty()) {
            std::sort(liste.begin(), liste.end(), DataGroupNodeComparator(pfad, schluessel->second, meta_));
            renumberGroups(liste);
        }
        for (DataGroupNode& knoten : liste) {
            sortiere(knoten.gruppen, info);
        }
    }
}

void AbstractSorter::schreibe(const DataGroupMap& gruppen, const std::vector<int32_t>& praefix, DatenImpl& ziel) {
    for (const auto& [pfad, liste] : gruppen) {
        for (const DataGroupNode& knoten : liste) {
            // The indices are rebuilt from the nodes on the way down, so a new parent number
            // reaches every entry below it.
            std::vector<int32_t> indices = praefix;
            indices.push_back(knoten.index);
            if (!knoten.text.empty()) {
                ziel.setWert(RtExternalIdentifier(knoten.name, indices, -2), knoten.text);
            }
            for (const auto& [schluessel, feld] : knoten.felder) {
                std::vector<int32_t> feldIndices = indices;
                feldIndices.push_back(feld.zeile);
                ziel.setWert(RtExternalIdentifier(feld.name, std::move(feldIndices), -2), feld.wert);
            }
            schreibe(knoten.gruppen, indices, ziel);
        }
    }
}

}  // namespace tarvelrules_33_0
