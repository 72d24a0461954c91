/*
 * Builds the select list document in two layers: getSelectList catches exceptions and restores the
 * caller's text, liesAuswahlListen does the work. With an identifier one field is looked up;
 * without one the container tree is first flattened into a list of fields. Both ways feed one
 * writer that appends to the caller's text, and the growth of that text decides whether there was
 * anything to list.
 */
#include "SelectListService.h"

#include <utility>
#include <vector>

#include "AusnahmeGrenze.h"
#include "AuswahlListenWriter.h"
#include "PluginIdentitaet.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2/TraceScope.h"
#include "rules_meta/IMetaContainer.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/RtMetaFeldUtil.h"

namespace quba::qim2 {

namespace meta = tarvelrules_33_0;

namespace {

constexpr int RC_KEINE_LISTEN = 610001008;
constexpr int RC_INTERNER_FEHLER = 610001032;
const std::string OFFENE_ENUMERATION = "NichtAbgeschlosseneEnumeration";

std::string getFeldtyp(const meta::IMetaFeld& feld) {
    const boost::any& typ = feld.getWert("Feldtyp");
    return typ.empty() ? std::string() : boost::any_cast<std::string>(typ);
}

// Called for open enumerations, whose values have to be present: an empty property throws
// boost::bad_any_cast here instead of giving an empty list.
std::vector<std::string> werte(const meta::IMetaFeld& feld) {
    return boost::any_cast<std::vector<std::string>>(feld.getWert("EnumerationWerte"));
}

// The fields of the container, then depth first those of its sub-containers; null entries of
// either list are skipped.
void collectFelder(const meta::IMetaContainer& container, std::vector<const meta::IMetaFeld*>& felder) {
    const boost::any& eigene = container.getWert("FelderListe");
    if (!eigene.empty()) {
        // The cast yields a copy of the vector that lives as long as the loop; the pointers in it
        // are not owned.
        for (const meta::IMetaFeld* feld : boost::any_cast<std::vector<const meta::IMetaFeld*>>(eigene)) {
            if (feld != nullptr) felder.push_back(feld);
        }
    }
    const boost::any& unter = container.getWert("ContainerListe");
    if (!unter.empty()) {
        for (const meta::IMetaContainer* kind : boost::any_cast<std::vector<const meta::IMetaContainer*>>(unter)) {
            if (kind != nullptr) collectFelder(*kind, felder);
        }
    }
}

}  // namespace

SelectListService::SelectListService(const IFormularFront& validator, std::unique_ptr<plugin2::iface::IPluginContext> kontext)
    : BasePluginService(std::move(kontext)), meta_(validator.getMeta()) {}

int SelectListService::getSelectList(const std::string& feldkennung, std::string& document) {
    const std::size_t vorher = document.size();
    // The code alone cannot tell whether to roll back: 610001032 is the fallback after an
    // exception, but also a regular answer for a field without identifier, and then the lists
    // already written stay.
    bool fertig = false;
    const int code = ohneAusnahme("SelectListService::getSelectList()", RC_INTERNER_FEHLER, [&] {
        const int c = liesAuswahlListen(feldkennung, document);
        fertig = true;
        return c;
    });
    // No half-written document after an exception.
    if (!fertig && document.size() > vorher) document.resize(vorher);
    return code;
}

int SelectListService::liesAuswahlListen(const std::string& feldkennung, std::string& document) {
    const TraceScope trace(2, "quba::qim2::SelectListService::getSelectList");
    if (meta_ == nullptr) {
        logge(4, "Keine Meta-Daten des Formulars vorhanden.");
        return RC_NICHT_UNTERSTUETZT;
    }
    const std::size_t vorher = document.size();
    AuswahlListenWriter writer(document);
    if (!feldkennung.empty()) {
        const meta::IMetaFeld* feld = meta::getMetaFeld(feldkennung, *meta_);
        if (feld == nullptr) {
            logge(1, "Keine Informationen zu Feld " + feldkennung + " gefunden.");
            writer.finish();
            return RC_KEINE_LISTEN;
        }
        // A field of another type adds nothing and ends in the size comparison below with
        // 610001008.
        if (getFeldtyp(*feld) == OFFENE_ENUMERATION) writer.addAuswahlListe(feldkennung, werte(*feld));
    } else {
        // Names count as unique unless the form says otherwise. With false the path name
        // identifies a field, for example "/Anmeldungssteuern/DatenLieferant/Zahlweg" instead of
        // "Zahlweg".
        const boost::any& eindeutigWert = meta_->getWert("Feldnamen_Eindeutig");
        const bool eindeutig = eindeutigWert.empty() || boost::any_cast<bool>(eindeutigWert);
        std::vector<const meta::IMetaFeld*> felder;
        const boost::any& wurzeln = meta_->getWert("ContainerListe");
        if (!wurzeln.empty()) {
            for (const meta::IMetaContainer* container :
                 boost::any_cast<std::vector<const meta::IMetaContainer*>>(wurzeln)) {
                if (container != nullptr) collectFelder(*container, felder);
            }
        }
        for (const meta::IMetaFeld* feld : felder) {
            const boost::any& kennung = feld->getWert(eindeutig ? "Name" : "PfadName");
            // Checked before the field type, so an ordinary field without identifier ends the
            // listing too. finish() runs first, so that the lists gathered up to here remain in
            // the text.
            if (kennung.empty()) {
                logge(4, "Keine Informationen zu Feld Feldkennung gefunden.");
                writer.finish();
                return RC_INTERNER_FEHLER;
            }
            if (getFeldtyp(*feld) == OFFENE_ENUMERATION) {
                writer.addAuswahlListe(boost::any_cast<std::string>(kennung), werte(*feld));
            }
        }
    }
    // The comparison below relies on the writer adding no text when it was given no list; a bare
    // frame would count as a result.
    writer.finish();
    // Whether anything was written, not whether the text is empty: the host may pass a text
    // that already holds something.
    if (document.size() == vorher) {
        logge(2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return RC_KEINE_LISTEN;
    }
    return 0;
}

}  // namespace quba::qim2
