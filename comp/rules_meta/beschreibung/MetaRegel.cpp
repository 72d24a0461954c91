/*
 * Turns one rule record into a keyed property set that the query methods read from. The
 * constructor resolves each referenced field number through the application view, which must
 * already be able to answer field lookups. For each field found it collects the field description
 * and an identifier made by a recursive helper. Identifiers are owned in one container and exposed
 * through a set of plain pointers, so both must change together.
 */
#include "beschreibung/MetaRegel.h"

#include "beschreibung/MetaFeld.h"
#include "beschreibung/MetaText.h"
#include "meta/MetaSchluesselMengen.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IMetaAppSicht.h"
#include "rules_meta/MetaTabellen.h"

#include <boost/lexical_cast.hpp>

namespace tarvelrules_33_0 {

const std::string MetaRegel::KEY_Container = "Container";
const std::string MetaRegel::KEY_Name = "Name";
const std::string MetaRegel::KEY_PfadName = "PfadName";
const std::string MetaRegel::KEY_Fehlercode = "Fehlercode";
const std::string MetaRegel::KEY_Fehlertext = "Fehlertext";
const std::string MetaRegel::KEY_Regelart = "Regelart";
const std::string MetaRegel::KEY_RefVordrucke = "RefVordrucke";
const std::string MetaRegel::KEY_RefFelder = "RefFelder";
const std::string MetaRegel::KEY_RefIdentifier = "RefIdentifier";
const std::string MetaRegel::KEY_ReferenzierteFeldIdentifierIntern = "ReferenzierteFeldIdentifierIntern";
const std::string MetaRegel::KEY_Fehlerfeld = "Fehlerfeld";

MetaRegel::MetaRegel(const IMetaAppSicht& app, const MetaRegelDefinition& definition)
    : eigenschaften_(KEYS_MetaRegel), name_(text(definition.name)) {
    eigenschaften_.setWert(KEY_Name, name_);
    eigenschaften_.setWert(KEY_PfadName, text(definition.pfadName));
    eigenschaften_.setWert(KEY_Fehlercode, text(definition.fehlercode));
    eigenschaften_.setWert(KEY_Fehlertext, text(definition.fehlertext));
    eigenschaften_.setWert(KEY_Regelart, text(definition.regelart));
    std::vector<const IMetaFeld*> felder;
    // A null table counts as having no entries, whatever anzahlRefFelder says.
    for (int32_t i = 0; definition.refFelder != nullptr && i < definition.anzahlRefFelder; ++i) {
        const MetaRegelRefFeldDefinition& eintrag = definition.refFelder[i];
        const IMetaFeld* feld = app.findeFeldNachNummer(eintrag.interneFeldnummer);
        // An unknown field number drops the entry from both collections, and it also keeps a null
        // identifier out of the pointer set.
        if (feld == nullptr) {
            continue;
        }
        std::unique_ptr<RtInternalIdentifier> id = baueIdentifier(app, eintrag);
        // Ownership is kept only if the set took the pointer; otherwise the new identifier dies at
        // the end of this pass. Moving the unique_ptr leaves the object's address unchanged, so
        // the stored pointer stays valid.
        if (referenzierteIdentifier_.insert(id.get()).second) {
            identifierBesitz_.push_back(std::move(id));
        }
        // This runs for repeated identifiers too: two entries with equal identifiers give two
        // fields here but one identifier.
        felder.push_back(feld);
    }
    std::map<std::string, std::vector<const IMetaFeld*>> refFelder;
    refFelder[std::string()] = felder;
    eigenschaften_.setWert(KEY_RefFelder, refFelder);
    eigenschaften_.setWert(KEY_ReferenzierteFeldIdentifierIntern, referenzierteIdentifier_);
    // The cast fixes the stored type, because boost::any_cast matches types exactly and would not
    // convert a MetaFeld pointer.
    eigenschaften_.setWert(KEY_Fehlerfeld, static_cast<const IMetaFeld*>(app.findeFeld(text(definition.fehlerfeld))));
}

std::unique_ptr<RtInternalIdentifier> MetaRegel::baueIdentifier(const IMetaAppSicht& app,
                                                                const MetaRegelRefFeldDefinition& eintrag) const {
    const IMetaFeld* feld = app.findeFeldNachNummer(eintrag.interneFeldnummer);
    if (feld == nullptr) {
        return nullptr;
    }
    std::vector<int32_t> indices;
    std::vector<std::string> teile;
    split(text(eintrag.indexListe), ',', teile);
    for (const std::string& teil : teile) {
        try {
            // lexical_cast also rejects blanks and values beyond int32_t, so "1,x,3" yields the
            // indices 1 and 3.
            indices.push_back(boost::lexical_cast<int32_t>(teil));
        } catch (const boost::bad_lexical_cast&) {
            // Parts that are no numbers are skipped.
        }
    }
    RtIndexReference referenz;
    std::unique_ptr<RtInternalIdentifier> verschachtelt;
    if (eintrag.verschachtelt != nullptr) {
        // The recursion ends at an entry without a nested one or with an unknown field number.
        verschachtelt = baueIdentifier(app, *eintrag.verschachtelt);
    }
    // A nested identifier wins over the reference text, which serves as fallback when the nested
    // field is not found.
    if (verschachtelt != nullptr) {
        referenz = RtIndexReference(*verschachtelt);
    } else if (!text(eintrag.referenz).empty()) {
        referenz = RtIndexReference(text(eintrag.referenz));
    }
    // any_cast throws boost::bad_any_cast if "UniqueName" holds no std::string, which ends the
    // rule's construction.
    return std::make_unique<RtInternalIdentifier>(boost::any_cast<const std::string&>(feld->getWert("UniqueName")),
                                                  std::move(indices), eintrag.usb, std::string(), std::move(referenz));
}

const std::set<std::string>& MetaRegel::getSchluessel() const { return eigenschaften_.getSchluessel(); }

const boost::any& MetaRegel::getWert(const std::string& schluessel) const { return eigenschaften_.getWert(schluessel); }

// Parameters are ignored; the result is a copy of the stored value.
boost::any MetaRegel::getWertParams(const std::string& schluessel, const std::vector<boost::any>&) const {
    return getWert(schluessel);
}

}  // namespace tarvelrules_33_0
