/*
 * Describes one form field and answers each key from one of three sources: the application for the
 * decimal separator, the field's format definition for format keys, and its own stored properties
 * for the rest. Some answers are derived, such as the mandatory flags and the lengths; they are
 * computed on first request under call_once and kept in the object, so the returned references
 * stay valid and concurrent readers are possible. The constructor already reads the application's
 * encoding, and berechneMaxIndices has to follow once the containers are known.
 */
#include "beschreibung/MetaFeld.h"

#include <algorithm>

#include "beschreibung/MetaContainer.h"
#include "beschreibung/MetaText.h"
#include "meta/MetaSchluesselMengen.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/RtUtf8.h"
#include "rules_checks/FormatDefinitionFactory.h"
#include "rules_checks/FormatDefinitionString.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_meta/IMetaAppSicht.h"
#include "rules_meta/MetaTabellen.h"

#include <boost/lexical_cast.hpp>

namespace tarvelrules_33_0 {

const std::string MetaFeld::KEY_Name = "Name";
const std::string MetaFeld::KEY_UniqueName = "UniqueName";
const std::string MetaFeld::KEY_PfadName = "PfadName";
const std::string MetaFeld::KEY_MaxZeile = "MaxZeile";
const std::string MetaFeld::KEY_Pflichtfeld = "Pflichtfeld";
const std::string MetaFeld::KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
const std::string MetaFeld::KEY_KZ = "KZ";
const std::string MetaFeld::KEY_SB = "SB";
const std::string MetaFeld::KEY_Validierung = "Validierung";
const std::string MetaFeld::KEY_FormatKennzeichen = "FormatKennzeichen";
const std::string MetaFeld::KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
const std::string MetaFeld::KEY_Sonderdruck = "Sonderdruck";
const std::string MetaFeld::KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
const std::string MetaFeld::KEY_VordruckZeilennummer = "VordruckZeilennummer";
const std::string MetaFeld::KEY_DruckText = "DruckText";
const std::string MetaFeld::KEY_OberflaechenText = "OberflaechenText";
const std::string MetaFeld::KEY_GlobalesFeld = "GlobalesFeld";
const std::string MetaFeld::KEY_TransientField = "TransientField";
const std::string MetaFeld::KEY_EncodingUTF8 = "EncodingUTF8";
const std::string MetaFeld::KEY_MaxIndices = "MaxIndices";
const std::string MetaFeld::KEY_DezimalTrenner = "DezimalTrenner";
const std::string MetaFeld::KEY_MinLaenge = "MinLaenge";
const std::string MetaFeld::KEY_MaxLaenge = "MaxLaenge";
const std::string MetaFeld::KEY_Feldtyp = "Feldtyp";
const std::string MetaFeld::KEY_EnumerationWerte = "EnumerationWerte";
const std::string MetaFeld::KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
const std::string MetaFeld::KEY_NoValueValidation = "NoValueValidation";
const std::string MetaFeld::KEY_WertWahr = "WertWahr";
const std::string MetaFeld::KEY_WertFalsch = "WertFalsch";
const std::string MetaFeld::KEY_WertZuordnung = "WertZuordnung";
const std::string MetaFeld::KEY_WertTransformation = "WertTransformation";

namespace {

// The keys answered from the format definition.
const std::set<std::string>& formatSchluessel() {
    // Decides the route in MetaFeld::getWert: a key listed here is never looked up in the stored
    // properties. A new format key must be added here, or it will be searched for in the wrong
    // place.
    static const std::set<std::string> schluessel = {"MinLaenge",        "MaxLaenge",
                                                     "Feldtyp",          "Muster",
                                                     "Fehlertext",       "Zeilenumbruch",
                                                     "Nachkommastellen", "MaxNachkommastellen",
                                                     "Vorzeichen",       "Vorkommastellen",
                                                     "NullErlaubt",      "FuehrendeNullen",
                                                     "Format",           "Zusatzpruefung",
                                                     "WertWahr",         "WertFalsch",
                                                     "EnumerationWerte", "EnumerationOberflaechenwerte",
                                                     "TeilBekanntArt",   "EnumerationCategoryValues",
                                                     "NoValueValidation"};
    return schluessel;
}

std::vector<uint32_t> liste(int32_t anzahl, const int32_t* werte) {
    std::vector<uint32_t> ergebnis;
    // A null pointer gives an empty list whatever the count says.
    for (int32_t i = 0; werte != nullptr && i < anzahl; ++i) {
        ergebnis.push_back(static_cast<uint32_t>(werte[i]));
    }
    return ergebnis;
}

// The number 0 in a list is what makes the mandatory flag true; a list that is empty or holds only
// other numbers gives false.
bool enthaeltNull(const boost::any& wert) {
    const auto& werte = boost::any_cast<const std::vector<uint32_t>&>(wert);
    return std::find(werte.begin(), werte.end(), 0u) != werte.end();
}

}  // namespace

// Reads entries of the form number,number,text separated by semicolons. "1,2,81;1,3,82" gives
// (1,2) -> "81" and (1,3) -> "82".
IndexTextMap parseIndexTextListe(const std::string& text) {
    IndexTextMap ergebnis;
    if (text.empty()) {
        return ergebnis;
    }
    std::vector<std::string> eintraege;
    split(text, ';', eintraege);
    for (const std::string& eintrag : eintraege) {
        std::vector<std::string> teile;
        split(eintrag, ',', teile);
        // A text that itself contains a comma splits into more than three parts, so its entry is
        // dropped whole.
        if (teile.size() != 3) {
            continue;
        }
        try {
            const auto schluessel =
                std::make_pair(boost::lexical_cast<uint32_t>(teile[0]), boost::lexical_cast<uint32_t>(teile[1]));
            // When a pair of numbers occurs twice, the later entry wins.
            ergebnis[schluessel] = teile[2];
        } catch (const boost::bad_lexical_cast&) {
            // An entry whose numbers cannot be read is skipped like one of the wrong shape.
        }
    }
    return ergebnis;
}

// Keeps a pointer to the application, which therefore has to outlive the field.
MetaFeld::MetaFeld(const IMetaAppSicht& app, const MetaFeldDefinition& d)
    : app_(&app), format_(createFormatDefinition(d.formatTyp, d.formatVorgabe)), eigenschaften_(KEYS_MetaFeld) {
    const std::string xpath = text(d.xpath);
    const std::size_t slash = xpath.rfind('/');
    // "/F/G/Betrag" gives "Betrag"; a path without a slash is taken as the name itself.
    name_ = slash == std::string::npos ? xpath : xpath.substr(slash + 1);
    nameWert_ = name_;
    eigenschaften_.setWert(KEY_Name, name_);
    eigenschaften_.setWert(KEY_UniqueName, text(d.uniqueName));
    eigenschaften_.setWert(KEY_PfadName, xpath);
    eigenschaften_.setWert(KEY_MaxZeile, d.maxZeile);
    // This key and the next hold the raw number lists here, while callers of getWert see a bool
    // derived from them.
    eigenschaften_.setWert(KEY_Pflichtfeld, liste(d.anzahlPflicht, d.pflicht));
    eigenschaften_.setWert(KEY_VordruckPflichtfeld, liste(d.anzahlVordruckPflicht, d.vordruckPflicht));
    eigenschaften_.setWert(KEY_KZ, parseIndexTextListe(text(d.kz)));
    eigenschaften_.setWert(KEY_SB, parseIndexTextListe(text(d.sb)));
    eigenschaften_.setWert(KEY_Validierung, d.interneFeldnummer);
    eigenschaften_.setWert(KEY_FormatKennzeichen, text(d.formatKennzeichen));
    eigenschaften_.setWert(KEY_EingefuegtKennzeichen, text(d.eingefuegtKennzeichen));
    eigenschaften_.setWert(KEY_Sonderdruck, text(d.sonderdruck));
    eigenschaften_.setWert(KEY_ErsteSeiteFeld, d.ersteSeiteFeld);
    eigenschaften_.setWert(KEY_VordruckZeilennummer, text(d.vordruckZeilennummer));
    eigenschaften_.setWert(KEY_DruckText, text(d.druckText));
    eigenschaften_.setWert(KEY_OberflaechenText, text(d.oberflaechenText));
    eigenschaften_.setWert(KEY_GlobalesFeld, d.globalesFeld);
    eigenschaften_.setWert(KEY_TransientField, d.transientField);
    // Copied once, so the application must have its encoding value in place before it creates
    // fields; a missing value makes the cast throw.
    eigenschaften_.setWert(KEY_EncodingUTF8, boost::any_cast<bool>(app.getWert(IMetaAppSicht::KEY_EncodingUTF8)));
}

MetaFeld::~MetaFeld() = default;

const std::set<std::string>& MetaFeld::getSchluessel() const { return eigenschaften_.getSchluessel(); }

// Walks the path from the top and looks up each prefix that ends before a slash. For "/F/G/Betrag"
// with maxima 1 for "/F" and 9 for "/F/G" and a MaxZeile of 1, the result is {1, 9, 1}.
void MetaFeld::berechneMaxIndices(const IMetaAppSicht& app) {
    const std::string& xpath = boost::any_cast<const std::string&>(eigenschaften_.getWert(KEY_PfadName));
    std::vector<int32_t> maxIndices;
    // The search starts at 1 to step over the leading slash. The last path part is the field
    // itself and is not looked up as a container.
    for (std::size_t pos = xpath.find('/', 1); pos != std::string::npos; pos = xpath.find('/', pos + 1)) {
        if (const MetaContainer* container = app.findeContainer(xpath.substr(0, pos))) {
            const boost::any& maxIndex = container->getWert(MetaContainer::KEY_MaxIndex);
            // Containers without a maximum add no entry, as do prefixes that name no container, so
            // the list can be shorter than the path is deep.
            if (!maxIndex.empty()) {
                maxIndices.push_back(boost::any_cast<int32_t>(maxIndex));
            }
        }
    }
    maxIndices.push_back(boost::any_cast<int32_t>(eigenschaften_.getWert(KEY_MaxZeile)));
    eigenschaften_.setWert(KEY_MaxIndices, maxIndices);
}

const std::string& MetaFeld::getFeldtyp() const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string keiner;
    if (format_ == nullptr) {
        return keiner;
    }
    const boost::any& typ = format_->getWert(KEY_Feldtyp);
    return typ.empty() ? keiner : boost::any_cast<const std::string&>(typ);
}

bool MetaFeld::istSteuernummernTyp() const {
    const std::string& typ = getFeldtyp();
    return typ == "Steuernummer" || typ == "Laenderkuerzel" || typ == "Bundesfinanzamtsnummer" ||
           typ == "Bundessteuernummer";
}

std::size_t MetaFeld::textLaenge(const std::string& t) const {
    // size() counts bytes, so a two-byte UTF-8 letter would count twice; with the flag set,
    // utf8Length decides instead.
    return boost::any_cast<bool>(eigenschaften_.getWert(KEY_EncodingUTF8)) ? utf8Length(t) : t.size();
}

// The order of the checks matters. The mandatory keys must be caught before the stored properties
// are asked, or the caller would get the raw lists; category values and lengths must be caught
// before the general format lookup at the end.
const boost::any& MetaFeld::getWert(const std::string& schluessel) const {
    if (schluessel == KEY_DezimalTrenner) {
        return app_->getWert(IMetaAppSicht::KEY_Dezimaltrenner);
    }
    if (schluessel == KEY_Name) {
        return nameWert_;
    }
    if (schluessel == KEY_Pflichtfeld) {
        // If the computation throws, call_once leaves the flag unset and the next call tries
        // again.
        std::call_once(pflichtfeldFlag_,
                       [this] { pflichtfeld_ = enthaeltNull(eigenschaften_.getWert(KEY_Pflichtfeld)); });
        return pflichtfeld_;
    }
    if (schluessel == KEY_VordruckPflichtfeld) {
        std::call_once(vordruckPflichtfeldFlag_, [this] {
            vordruckPflichtfeld_ = enthaeltNull(eigenschaften_.getWert(KEY_VordruckPflichtfeld));
        });
        return vordruckPflichtfeld_;
    }
    if (formatSchluessel().count(schluessel) == 0) {
        // Keys that no branch above knows also end up here, so the stored properties decide how an
        // unknown key is answered.
        return eigenschaften_.getWert(schluessel);
    }
    if (schluessel == KEY_EnumerationCategoryValues) {
        std::call_once(kategorieFlag_, [this] {
            if (getFeldtyp() == FormatDefinitionString::ART_ENUMERATION) {
                kategorieWerte_ = format_->getWert(KEY_EnumerationCategoryValues);
            } else {
                // Other field types get an empty map rather than an empty any, so callers can cast
                // without asking for the type first.
                kategorieWerte_ = std::map<std::string, FormatDefinitionString::Kategorien>();
            }
        });
        return kategorieWerte_;
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        return getLaenge(schluessel);
    }
    // A field without a format answers its format keys with this shared empty value.
    static const boost::any leer;
    return format_ == nullptr ? leer : format_->getWert(schluessel);
}

// The length source depends on the field type: enumerations measure their values, string formats
// are asked through their getters, and other formats answer by key.
const boost::any& MetaFeld::getLaenge(const std::string& schluessel) const {
    const bool minimum = schluessel == KEY_MinLaenge;
    const std::string& typ = getFeldtyp();
    if (typ == FormatDefinitionString::ART_ENUMERATION) {
        // One flag covers both lengths, since a single pass yields them together. The values "1",
        // "12" and "1234" give 1 and 4; an empty list gives 0 and 0.
        std::call_once(enumerationLaengenFlag_, [this] {
            const auto& werte =
                boost::any_cast<const std::vector<std::string>&>(format_->getWert(KEY_EnumerationWerte));
            int32_t kuerzeste = 0;
            int32_t laengste = 0;
            for (std::size_t i = 0; i < werte.size(); ++i) {
                const auto laenge = static_cast<int32_t>(textLaenge(werte[i]));
                // The first value seeds the minimum; starting from 0, the result could never rise
                // above 0.
                kuerzeste = i == 0 ? laenge : std::min(kuerzeste, laenge);
                laengste = std::max(laengste, laenge);
            }
            enumerationMinLaenge_ = kuerzeste;
            enumerationMaxLaenge_ = laengste;
        });
        return minimum ? enumerationMinLaenge_ : enumerationMaxLaenge_;
    }
    if (typ == FormatDefinitionString::ART_STRING) {
        // The cast is unchecked and relies on this type name being reported only by a
        // FormatDefinitionString.
        const auto& string = static_cast<const FormatDefinitionString&>(*format_);
        if (minimum) {
            // Wraps the getter's plain result in an any member, because the caller receives a
            // reference. Minimum and maximum have separate flags, as each is fetched only when
            // asked for.
            std::call_once(stringMinLaengeFlag_, [this, &string] { stringMinLaenge_ = string.getMinLaenge(); });
            return stringMinLaenge_;
        }
        std::call_once(stringMaxLaengeFlag_, [this, &string] { stringMaxLaenge_ = string.getMaxLaenge(); });
        return stringMaxLaenge_;
    }
    static const boost::any leer;
    return format_ == nullptr ? leer : format_->getWert(schluessel);
}

// Finds the text for a pair of indices. When the top container carries the flag, its valid indices
// share the texts stored for index 1: with a maximum of 5, (3,2) is looked up as (1,2), while
// (0,2) and (6,2) stay as they are.
const std::string& MetaFeld::getIndexText(const std::string& schluessel, uint32_t index1, uint32_t index2) const {
    static const std::string leer;
    const std::string& xpath = boost::any_cast<const std::string&>(eigenschaften_.getWert(KEY_PfadName));
    const std::size_t zweiter = xpath.find('/', 1);
    // The top container is the first path part: "/F/G/Betrag" gives "/F".
    const MetaContainer* top = app_->findeContainer(zweiter == std::string::npos ? xpath : xpath.substr(0, zweiter));
    std::pair<uint32_t, uint32_t> key(index1, index2);
    if (top != nullptr) {
        // The top container must have a maximum at this point; an empty value makes the cast
        // throw.
        const int32_t maxIndex = boost::any_cast<int32_t>(top->getWert(MetaContainer::KEY_MaxIndex));
        // Widening to 64 bits keeps the comparison signed. Compared directly, a negative maximum
        // would turn into a huge unsigned number and let each index from 1 up to it pass.
        if (index1 >= 1 && static_cast<int64_t>(index1) <= maxIndex && top->isFlagGesetzt()) {
            key.first = 1;
        }
    }
    // Works only for keys that hold an IndexTextMap, which are KZ and SB.
    const auto& texte = boost::any_cast<const IndexTextMap&>(eigenschaften_.getWert(schluessel));
    const auto it = texte.find(key);
    // A missing pair yields a reference to the static empty string, so callers cannot tell it from
    // a stored empty text.
    return it == texte.end() ? leer : it->second;
}

const std::string& MetaFeld::getKennzahl(uint32_t index1, uint32_t index2) const {
    return getIndexText(KEY_KZ, index1, index2);
}

// Follows the same index rule as getKennzahl, but reads the SB texts.
const std::string& MetaFeld::getSB(uint32_t index1, uint32_t index2) const {
    return getIndexText(KEY_SB, index1, index2);
}

}  // namespace tarvelrules_33_0
