// The meta data of a source data kind of the field mapping: built from an application record and
// field tables only.
#include "rules_meta/MetaDatenartVZApp.h"

#include <stdexcept>

#include "beschreibung/MetaContainer.h"
#include "beschreibung/MetaFeld.h"
#include "beschreibung/MetaRegel.h"
#include "meta/MetaSchluesselMengen.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IXMLReader.h"
#include "rules_meta/IXMLWriter.h"
#include "rules_meta/MetaApplikationsDefinition.h"
#include "rules_meta/MetaTabellen.h"
#include "validierung/MetaDataValidierungIntern.h"

namespace tarvelrules_33_0 {

namespace {

// Entries are separated by semicolons and may carry a value after an equals sign. The text
// "A=1;B;;A=2" gives A with "1" and B with an empty value: the empty entry is skipped, and emplace
// keeps the first A.
std::map<std::string, std::string> parseReferenzierteQuellfelder(const std::string& text) {
    std::map<std::string, std::string> felder;
    if (text.empty()) {
        return felder;
    }
    std::vector<std::string> eintraege;
    split(text, ';', eintraege);
    for (const std::string& eintrag : eintraege) {
        if (eintrag.empty()) {
            continue;
        }
        // Only the first equals sign divides, so "A=b=c" maps A to "b=c". Without one, substr(0,
        // npos) takes the whole entry as the name.
        const std::size_t gleich = eintrag.find('=');
        felder.emplace(eintrag.substr(0, gleich),
                       gleich == std::string::npos ? std::string() : eintrag.substr(gleich + 1));
    }
    return felder;
}

}  // namespace

// Parameters and members share their names; inside the parentheses the name means the parameter,
// so each move takes from the argument. The field list is parsed once here and kept as a map.
MetaApplikationsDefinition::MetaApplikationsDefinition(std::string datenart, std::string langName, int32_t vz,
                                                       std::string appVersion, std::string version,
                                                       std::string branchUrsprung, bool vzBasiert, char dezimaltrenner,
                                                       bool encodingUTF8, const std::string& referenzierteQuellfelder)
    : datenart(std::move(datenart)),
      langName(std::move(langName)),
      vz(vz),
      appVersion(std::move(appVersion)),
      version(std::move(version)),
      branchUrsprung(std::move(branchUrsprung)),
      vzBasiert(vzBasiert),
      dezimaltrenner(dezimaltrenner),
      encodingUTF8(encodingUTF8),
      referenzierteQuellfelder(parseReferenzierteQuellfelder(referenzierteQuellfelder)) {}

// Creates neither containers nor rules, so fields are not attached to an owner and container or
// rule lookups return null. The quelle pointer is used again by later key queries and has to stay
// valid until then.
MetaDatenartVZApp::MetaDatenartVZApp(const MetaApplikationsDefinition& definition, const IMetaDatenartVZApp* zielMeta,
                                     const IQuellDatenart* quelle, const MetaFeldDefinition* const* feldTabellen)
    : eigenschaften_(KEYS_MetaDatenartVZApp),
      quellMeta_(quelle),
      quelldatenart_(true),
      zuordnungsSchluessel_(false),
      feldnamenEindeutig_(false),
      vzDatum_(2000, 1, 1) {
    // The application and the last part are empty, but their underscores stay, which keeps the
    // shape of the other constructor's identity: datenart "X" with vz 2020 gives "_X_2020_".
    identitaet_ = "_" + definition.datenart + "_" +
                  (definition.vzBasiert ? toString(definition.vz) : definition.appVersion) + "_";
    eigenschaften_.setWert(KEY_EncodingUTF8, definition.encodingUTF8);
    // Same table layout as in baueFelder, but without the steps for mandatory fields, top
    // containers and unique paths. findeFeldEindeutig therefore always falls back to the name
    // index here.
    for (const MetaFeldDefinition* const* t = feldTabellen; t != nullptr && *t != nullptr; ++t) {
        for (const MetaFeldDefinition* d = *t; d->xpath != nullptr; ++d) {
            auto neu = std::make_unique<MetaFeld>(*this, *d);
            MetaFeld* feld = neu.get();
            const std::string& uniqueName =
                boost::any_cast<const std::string&>(feld->getWert(MetaFeld::KEY_UniqueName));
            if (!felderNachPfad_.emplace(d->xpath, std::move(neu)).second) {
                throw std::invalid_argument("Feld <" + std::string(d->xpath) + "> mehrfach definiert");
            }
            // A repeated number or unique name overwrites the earlier entry, as only the path is
            // checked for duplicates.
            felderNachNummer_[d->interneFeldnummer] = feld;
            felderNachUniqueName_[uniqueName] = feld;
            formatDefinitionen_[uniqueName] = feld->getFormatDefinition();
            // Without containers a field's maximum indices are its maximum line alone.
            feld->berechneMaxIndices(*this);
        }
    }
    eigenschaften_.setWert(KEY_Datenart, definition.datenart);
    eigenschaften_.setWert(KEY_LangName, definition.langName);
    // A year of 0 leaves the key unset. The appVersion below is stored even if empty, unlike in
    // the constructor for header tables.
    if (definition.vz != 0) {
        eigenschaften_.setWert(KEY_VZ, toString(definition.vz));
    }
    eigenschaften_.setWert(KEY_AppVersion, definition.appVersion);
    eigenschaften_.setWert(KEY_VZbasiert, definition.vzBasiert);
    eigenschaften_.setWert(KEY_Version, definition.version);
    eigenschaften_.setWert(KEY_BranchUrsprung, definition.branchUrsprung);
    eigenschaften_.setWert(KEY_Dezimaltrenner, definition.dezimaltrenner);
    eigenschaften_.setWert(KEY_ZuordnungReferenzierteQuellfelder, definition.referenzierteQuellfelder);
    // These keys get an empty string rather than no value, so a cast to std::string still works
    // for callers.
    for (const std::string* leer : {&KEY_Anwendung, &KEY_QZVersion, &KEY_QZHostname, &KEY_QZServletname}) {
        eigenschaften_.setWert(*leer, std::string());
    }
    eigenschaften_.setWert(KEY_QuellDatenarten, boost::any());
    // The pointer is stored with its interface type, so a null zielMeta still yields a typed value
    // and not an empty one.
    eigenschaften_.setWert(KEY_ZielDatenart, zielMeta);
    // These keys have no value in this kind, so a reader must test for empty before casting. For
    // KEY_MetaRegel and KEY_MetaContainer getWert throws before it reaches the entry.
    for (const std::string* leer :
         {&KEY_ContainerListe, &KEY_MetaRegel, &KEY_MetaContainer, &KEY_ApplikationsBedingungen, &KEY_MaxAnzahlUSB}) {
        eigenschaften_.setWert(*leer, boost::any());
    }
    // The switches are stored as real bool values, so a cast to bool succeeds and yields false.
    for (const std::string* aus :
         {&KEY_Feldnamen_Eindeutig, &KEY_MitOberflaeche, &KEY_Teilgenerierung, &KEY_Jahressteuer}) {
        eigenschaften_.setWert(*aus, false);
    }
    eigenschaften_.setWert(KEY_XMLReader, static_cast<IXMLReader*>(nullptr));
    eigenschaften_.setWert(KEY_XMLWriter, static_cast<IXMLWriter*>(nullptr));
    // The validation view reads both; this kind has neither sort information nor index fields.
    eigenschaften_.setWert(KEY_SortInfo, sortInfo_);
    eigenschaften_.setWert(KEY_IndexFields, false);
    // The index name list and the two maximum maps are passed by address although this constructor
    // puts nothing into them. The fixed date from the initialiser list reaches only the
    // validation; no key is set for it here.
    validierung_ = std::make_unique<MetaDataValidierungIntern>(*this, definition.dezimaltrenner, &usbIndexFeldNamen_,
                                                               definition.vz, &vzDatum_, quelldatenart_,
                                                               &maxUSBNachName_, &maxZeileNachName_);
    // Because quelldatenart_ is true, nothing is erased and the complete key set remains, whatever
    // zuordnungsSchluessel_ says.
    berechneSchluessel();
}

}  // namespace tarvelrules_33_0
