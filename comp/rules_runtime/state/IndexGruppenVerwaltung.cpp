/*
 * Maps the usb number of an identifier to an internal group number, and back. The constructor
 * picks one of two modes: without index field names the usb number itself is the value behind a
 * group; with them the value comes from such a field, and usb numbers are bound to groups
 * separately for each key from groupKey. In the second mode recordUsbValue has to run before
 * groupOf, which otherwise finds no binding and sets usbIndexFehler_. New group numbers come from
 * the one counter letzteGruppe_, whatever the key.
 */
#include "rules_runtime/IndexGruppenVerwaltung.h"

#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexKonstante.h"

#include <algorithm>
#include <charconv>

namespace tarvelrules_33_0 {

namespace {

bool hatFeldnamen(const IMetaDataValidierung& meta) {
    const std::vector<std::string>* namen = meta.getFeldnamenListe();
    return namen != nullptr && !namen->empty();
}

// A whole decimal integer (optional sign) that fits 32 bits.
bool leseGanzzahl(const std::string& text, int32_t& wert) {
    const char* anfang = text.data();
    const char* ende = anfang + text.size();
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (anfang != ende && *anfang == '+') {
        ++anfang;
    }
    const auto [stelle, fehler] = std::from_chars(anfang, ende, wert);
    // Comparing stelle with ende rejects trailing text: "4a" parses as 4 but stops at the "a". An
    // overflow is reported through fehler.
    return fehler == std::errc() && stelle == ende && anfang != ende;
}

}  // namespace

IndexGruppenVerwaltung::IndexGruppenVerwaltung(const IMetaDataValidierung& meta)
    : schluesselMitIndex_(hatFeldnamen(meta)), meta_(meta) {}

// For "/Anlage/Zeile/Betrag" the name runs from position 1 to the slash at 7, giving "Anlage".
// With index fields the first index is appended, and a missing or zero index counts as 1, so {0,
// 1} and {1, 4} both give "Anlage$1".
std::string IndexGruppenVerwaltung::groupKey(const RtInternalIdentifier& identifier) const {
    const std::string& pfad = meta_.getPfadName(identifier.getName());
    const std::size_t anfang = (!pfad.empty() && pfad[0] == '/') ? 1 : 0;
    const std::size_t ende = pfad.find('/', anfang);
    std::string schluessel = pfad.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    if (schluesselMitIndex_) {
        const auto& indices = identifier.getIndices();
        const int32_t erster = indices.empty() || indices[0] == 0 ? 1 : indices[0];
        schluessel += '$';
        schluessel += std::to_string(erster);
    }
    return schluessel;
}

// Both maps are written together so that they stay inverse to each other; a known value keeps its
// number under every key.
int32_t IndexGruppenVerwaltung::gruppeFuerWert(int32_t wert) {
    const auto it = wertZuGruppe_.find(wert);
    if (it != wertZuGruppe_.end()) {
        return it->second;
    }
    const int32_t gruppe = ++letzteGruppe_;
    gruppeZuWert_[gruppe] = wert;
    wertZuGruppe_[wert] = gruppe;
    return gruppe;
}

void IndexGruppenVerwaltung::bindeAnSchluessel(const std::string& schluessel, int32_t gruppe, int32_t usb) {
    usbJeGruppe_[schluessel][gruppe] = usb;
    gruppeJeUsb_[schluessel][usb] = gruppe;
}

int32_t IndexGruppenVerwaltung::groupOf(const RtInternalIdentifier& identifier) {
    const int32_t usb = identifier.getUsb();
    // These cases return before any lookup, so they neither use up a group number nor create an
    // entry for the key.
    if (usb == 0 || usb == IndexKonstante::KEINE || meta_.getMaxUSB(identifier.getName()) == IndexKonstante::KEINE) {
        return usb;
    }
    const std::string schluessel = groupKey(identifier);
    std::map<int32_t, int32_t>& gruppen = gruppeJeUsb_[schluessel];
    int32_t gruppe = 0;
    bool gefunden = false;
    // With index fields the same usb can stand for different groups under different keys, so only
    // this key's own bindings count. Otherwise the usb is the value and is looked up across all
    // keys.
    if (schluesselMitIndex_) {
        const auto it = gruppen.find(usb);
        gefunden = it != gruppen.end();
        gruppe = gefunden ? it->second : 0;
    } else {
        const auto it = wertZuGruppe_.find(usb);
        gefunden = it != wertZuGruppe_.end();
        gruppe = gefunden ? it->second : 0;
    }
    if (!gefunden) {
        gruppe = ++letzteGruppe_;
        if (schluesselMitIndex_) {
            // No value is known for this group, so none is stored and usbText gives "0" for it.
            // The binding made below still lets a repeated call return the same number.
            usbIndexFehler_ = true;
        } else {
            gruppeZuWert_[gruppe] = usb;
            wertZuGruppe_[usb] = gruppe;
        }
    }
    if (gruppen.find(usb) == gruppen.end()) {
        bindeAnSchluessel(schluessel, gruppe, usb);
    }
    return gruppe;
}

// Reverse of groupOf: the usb field of the identifier holds a group number here. A group that is
// unknown, or not bound under this key, yields 1.
int32_t IndexGruppenVerwaltung::externalUsb(const RtInternalIdentifier& identifier) const {
    const int32_t gruppe = identifier.getUsb();
    if (gruppe == 0 || gruppe == IndexKonstante::KEINE) {
        return gruppe;
    }
    if (schluesselMitIndex_) {
        const auto schluessel = usbJeGruppe_.find(groupKey(identifier));
        if (schluessel != usbJeGruppe_.end()) {
            const auto it = schluessel->second.find(gruppe);
            if (it != schluessel->second.end()) {
                return it->second;
            }
        }
        return 1;
    }
    const auto it = gruppeZuWert_.find(gruppe);
    return it != gruppeZuWert_.end() ? it->second : 1;
}

void IndexGruppenVerwaltung::recordUsbValue(const RtInternalIdentifier& identifier, const std::string& wert) {
    // The text in wert is not used in this mode; usb 5 with the text "12" makes a group for 5.
    if (!schluesselMitIndex_) {
        bindeAnSchluessel(groupKey(identifier), gruppeFuerWert(identifier.getUsb()), identifier.getUsb());
        return;
    }
    const std::vector<std::string>& namen = *meta_.getFeldnamenListe();
    const std::string& pfad = meta_.getPfadName(identifier.getName());
    const std::string element = pfad.substr(pfad.rfind('/') == std::string::npos ? 0 : pfad.rfind('/') + 1);
    if (std::find(namen.begin(), namen.end(), identifier.getName()) == namen.end() &&
        std::find(namen.begin(), namen.end(), element) == namen.end()) {
        return;
    }
    // A sub-area index value that is no integer cannot name a group; the rules that depend on
    // the sub-area index fields are then not evaluated, like for a value given twice.
    int32_t zahl = 0;
    if (!leseGanzzahl(wert, zahl)) {
        usbIndexFehler_ = true;
        return;
    }
    const std::string schluessel = groupKey(identifier);
    const auto vorhanden = wertZuGruppe_.find(zahl);
    // The same value under another key is fine and shares the group. Under the same key a second
    // binding would overwrite the usb stored for the group, so the first one is kept and only the
    // flag is set.
    if (vorhanden != wertZuGruppe_.end()) {
        const auto gebunden = usbJeGruppe_.find(schluessel);
        if (gebunden != usbJeGruppe_.end() && gebunden->second.count(vorhanden->second) != 0) {
            usbIndexFehler_ = true;
            return;
        }
    }
    bindeAnSchluessel(schluessel, gruppeFuerWert(zahl), identifier.getUsb());
}

// Adds to out without clearing it. As groupOf runs for each entry, this can create groups and set
// usbIndexFehler_.
void IndexGruppenVerwaltung::translateRelevant(const std::set<RtInternalIdentifier>& in,
                                               std::set<RtInternalIdentifier>& out) {
    for (const RtInternalIdentifier& identifier : in) {
        RtInternalIdentifier kopie(identifier);
        kopie.setUsb(groupOf(identifier));
        out.insert(std::move(kopie));
    }
}

std::string IndexGruppenVerwaltung::usbText(int32_t gruppe) const {
    const auto it = gruppeZuWert_.find(gruppe);
    return it != gruppeZuWert_.end() ? std::to_string(it->second) : std::string("0");
}

}  // namespace tarvelrules_33_0
