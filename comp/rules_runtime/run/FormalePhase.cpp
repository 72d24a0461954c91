/*
 * Checks the entries of the run's data in one walk and gathers those that pass in a table, which
 * goes to the run state only after the walk. A known field passes index, sub-area, relevance,
 * length and content checks in that order, and the first failure ends the entry. The hand-over
 * sorts the table, drops later duplicates, records the sub-area values and only then asks for
 * groups and stores. Names of unknown fields are collected on the way and reported last. The
 * table's keys point at names they don't own, so those strings must stay in place until the
 * hand-over is done.
 */
#include "run/FormalePhase.h"

#include "rules_base/FeldFragen.h"
#include "rules_base/IDaten.h"
#include "rules_base/IErgebnis.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/RtUtf8.h"
#include "rules_checks/FormatDefinitionString.h"
#include "rules_checks/FormatEigenschaften.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_checks/PruefKontext.h"
#include "rules_runtime/CheckCommand.h"
#include "run/FeldWerteIteratorWrapper.h"

#include <boost/any.hpp>

#include <algorithm>
#include <utility>

namespace tarvelrules_33_0 {

namespace {

using K = IFormaleFehlerConstants;

// Formal error numbers of the catalogue.
constexpr int32_t ZU_KLEINE_LFD_NUMMER = 66;
constexpr int32_t ZU_GROSSE_LFD_NUMMER = 67;
constexpr int32_t ZU_KLEINE_ZEILE = 68;
constexpr int32_t ZU_GROSSE_ZEILE = 69;
constexpr int32_t ZU_KLEINER_USB = 70;
constexpr int32_t ZU_GROSSER_USB = 71;
constexpr int32_t KEIN_USB_ANGEGEBEN = 72;
constexpr int32_t USB_BEI_MAX_USB_NULL = 73;
constexpr int32_t FELD_LEER = 74;
constexpr int32_t WERT_ZU_LANG = 75;
constexpr int32_t FUEHRENDES_BLANK = 76;
constexpr int32_t NACHFOLGENDES_BLANK = 77;
constexpr int32_t FELD_UNBEKANNT = 78;
constexpr int32_t ZEICHEN_NICHT_IM_ZEICHENSATZ = 79;
constexpr int32_t FALSCHE_ANZAHL_INDICES = 80;
constexpr int32_t ZU_KLEINE_KONTEXTNUMMER = 81;
constexpr int32_t ZU_GROSSE_KONTEXTNUMMER = 82;

// dynamic_cast of a null pointer gives null, so a field without a format definition answers false
// here and goes on to the value checks.
bool istNoValueValidation(const IFormatDefinition* format) {
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format);
    return text != nullptr && text->isNoValueValidation();
}

// The pointer form of any_cast gives null instead of throwing when the entry holds another type;
// such a format counts as no enumeration.
bool istEnumeration(const IFormatDefinition& format) {
    const std::string* typ = boost::any_cast<std::string>(&format.getWert(formatschluessel::FELDTYP));
    return typ != nullptr && *typ == FormatDefinitionString::ART_ENUMERATION;
}

}  // namespace

// A null set and an empty set both mean that no filter applies. The identifiers are grouped by
// name, so that istRelevant has to try only the patterns of the entry's own name.
FormalePhase::FormalePhase(CheckCommand& lauf, IErgebnis& ergebnis, const std::set<RtInternalIdentifier>* relevante)
    : lauf_(lauf),
      ergebnis_(ergebnis),
      meta_(lauf.meta_),
      mitFilter_(relevante != nullptr && !relevante->empty()),
      utf8_(lauf.meta_.isEncodingUTF8()),
      dolvTexte_(lauf.meta_.istQuelldatenartKennung()) {
    if (mitFilter_) {
        for (const RtInternalIdentifier& identifier : *relevante) {
            filter_[identifier.getName()].insert(identifier);
        }
    }
    for (const uint16_t zeichen : meta_.getErlaubteZeichen()) {
        // Codes from 256 up don't fit the table; zeichenErlaubt looks them up in the full set,
        // which only the UTF-8 branch can need.
        if (zeichen < erlaubtKlein_.size()) {
            erlaubtKlein_[zeichen] = true;
        }
    }
}

void FormalePhase::laufe() {
    ValidationLogger& logger = lauf_.logger_;
    if (logger.isDebugEnabled()) {
        logger.debug("Starte die formale Pruefung");
    }
    const ValidationLogger::Zeitpunkt start = logger.startTimer();
    const IDaten& daten = lauf_.pruefStatus_.getDaten();
    for (FeldWerteIteratorWrapper it(&logger.getLogger(), daten.iterator()); it.hasNext(); it.next()) {
        const IIdentifier& h = it.current();
        const FeldAuskunft* auskunft = meta_.getFeldAuskunft(h.getName());
        // A null answer from the combined lookup does not mean that the field is unknown, so
        // existiertMetaFeld is asked before the entry is treated as a container or as missing.
        if (auskunft != nullptr || meta_.existiertMetaFeld(h.getName())) {
            pruefeFeld(h, it, auskunft);
        } else if (meta_.existiertMetaContainer(h.getName()) && !meta_.isFeldnamenEindeutig()) {
            uebernimmContainer(h);
        } else {
            lauf_.pruefStatus_.recordMissingField(h);
        }
    }
    // The order counts: the values reach the state before finishExclusions runs, and the unknown
    // fields come last, so their errors stand behind those found during the walk.
    uebergibWerte();
    lauf_.pruefStatus_.finishExclusions();
    meldeUnbekannteFelder();
    if (logger.isTraceEnabled()) {
        logger.logElapsed("Die formale Pruefung benoetigt ", start);
    }
}

// Failures of the index and sub-area checks are reported and the entry is dropped without
// excludeValue; failures of the value itself also exclude the entry in the state. An entry that is
// not relevant is dropped without either.
void FormalePhase::pruefeFeld(const IIdentifier& h, const FeldWerteIteratorWrapper& it, const FeldAuskunft* auskunft) {
    // Must stay a reference to a string owned by the meta data: speichere keeps its address in the
    // table's key. A copy in a local variable would leave that pointer dangling once this method
    // returns.
    const std::string& eindeutig =
        auskunft != nullptr ? *auskunft->eindeutigerName : meta_.getEindeutigerName(h.getName());
    const FeldFragen feld(meta_, eindeutig, auskunft);
    if (!pruefeIndices(h, feld.maxIndices())) {
        return;
    }
    const int32_t maxUsb = feld.maxUsb();
    if (!pruefeUsb(h, maxUsb)) {
        return;
    }
    ValidationState& state = lauf_.pruefStatus_;
    const IDaten& daten = state.getDaten();
    ValidationLogger& logger = lauf_.logger_;
    if (logger.isTraceEnabled()) {
        logger.trace("Field == " + daten.getPfad(h));
    }
    // Asked only after the index and sub-area checks, so their errors are reported for fields
    // outside the filter too.
    if (mitFilter_ && !istRelevant(RtInternalIdentifier(eindeutig, h.getIndices(), h.getUsb()))) {
        return;
    }
    const bool mitUsb = maxUsb != IndexKonstante::KEINE;
    const IFormatDefinition* format = feld.format();
    // Such a field is stored as "X" in both texts without its value being read, so an empty or
    // overlong value passes here.
    if (auskunft != nullptr ? auskunft->ohneWertpruefung : istNoValueValidation(format)) {
        speichere(eindeutig, h, "X", "X", mitUsb, auskunft);
        return;
    }
    std::string wert = it.currentWert();
    // The limit itself is already too long: 99999 characters pass, 100000 do not. The length is
    // taken before line breaks are shortened below.
    if (textLaenge(wert, utf8_) >= MAX_WERTLAENGE) {
        melde(h, WERT_ZU_LANG, K::wertZuLang, {}, true);
        state.excludeValue(h);
        return;
    }
    if (wert.find("\r\n") != std::string::npos) {
        wert = replaceAll(wert, "\r\n", "\n");
    }
    // Asked this late because a field without value check never needs a format. For the others its
    // absence is an error in the form, not in the data, so it ends the walk with an exception
    // instead of a report.
    if (format == nullptr) {
        throw std::logic_error("Feld <" + eindeutig + "> hat keine Formatdefinition");
    }
    const int32_t ergebnis = pruefeEinzelwert(wert, h, *format);
    if (ergebnis == PRUEFUNG_FORMALER_FEHLER) {
        state.excludeValue(h);
        return;
    }
    // A test identification number is a valid value: it is counted and then converted and stored
    // like the others.
    if (ergebnis == PRUEFUNG_TEST_ID_NUMMER) {
        ++lauf_.testIdAnzahl_;
    }
    std::string konvertiert = format->konvertiere(wert, lauf_.konvInfo_, false, lauf_.steuernummerDaten_);
    speichere(eindeutig, h, std::move(wert), std::move(konvertiert), mitUsb, auskunft);
}

// A container entry gets the index check only: no sub-area check, no filter, no format. An empty
// value is passed over without a report, and a filled one is stored unconverted, the same text
// twice.
void FormalePhase::uebernimmContainer(const IIdentifier& h) {
    if (!pruefeIndices(h, meta_.getContainerMaxIndices(h.getName()))) {
        return;
    }
    const std::string wert = lauf_.pruefStatus_.getDaten().getWert(h);
    if (!wert.empty()) {
        // The name is copied into a deque because the key keeps its address: adding at the end of
        // a deque leaves references to the elements already there valid, which a growing vector
        // would not.
        const std::string& name = containerNamen_.emplace_back(h.getName());
        werte_.push_back(Eintrag{Schluessel{&name, h.getIndices(), h.getUsb(), -1}, wert, wert, nullptr, false});
    }
}

// Position decides the error: the first index is the running number, the last the line, those
// between are context numbers. All lower bounds are tested before any maximum, so {2, 0, 1}
// against maxima {1, 1, 1} reports the context number 0 and not the running number 2. Only the
// first fault found is reported.
bool FormalePhase::pruefeIndices(const IIdentifier& h, const std::vector<int32_t>& maxima) {
    const std::vector<int32_t>& indices = h.getIndices();
    if (indices.size() != maxima.size()) {
        melde(h, FALSCHE_ANZAHL_INDICES, K::falscheAnzahlIndices,
              {{"<fieldPathName>", h.getName()},
               {"<numberOfIndicesSpecified>", toString(static_cast<int64_t>(indices.size()))},
               {"<numberOfIndicesExpected>", toString(static_cast<int64_t>(maxima.size()))}},
              true);
        return false;
    }
    if (indices.empty()) {
        return true;
    }
    // Needs the return above: on an empty list the unsigned subtraction would wrap around. With a
    // single index the loops below don't run, so it is judged as a running number only.
    const std::size_t letzte = indices.size() - 1;
    if (indices[0] < 1) {
        melde(h, ZU_KLEINE_LFD_NUMMER, K::zuKleineLfdNummer, {}, false);
        return false;
    }
    for (std::size_t i = 1; i < indices.size(); ++i) {
        if (indices[i] >= 1) {
            continue;
        }
        if (i == letzte) {
            melde(h, ZU_KLEINE_ZEILE, K::zuKleineZeile, {}, false);
        } else {
            // The group is named by the path up to position i: index 1 of
            // /Anmeldungssteuern/DatenLieferant/Name gives /Anmeldungssteuern/DatenLieferant.
            melde(h, ZU_KLEINE_KONTEXTNUMMER, K::zuKleineKontextnummer,
                  {{"<groupName>", prefixUpTo(h.getName(), i)}, {"<groupIndexSpecified>", toString(indices[i])}},
                  false);
        }
        return false;
    }
    if (indices[0] > maxima[0]) {
        melde(h, ZU_GROSSE_LFD_NUMMER, K::zuGrosseLfdNummer, {}, true);
        return false;
    }
    for (std::size_t i = 1; i < indices.size(); ++i) {
        if (indices[i] <= maxima[i]) {
            continue;
        }
        if (i == letzte) {
            melde(h, ZU_GROSSE_ZEILE, K::zuGrosseZeile, {}, true);
        } else {
            melde(h, ZU_GROSSE_KONTEXTNUMMER, K::zuGrosseKontextnummer,
                  {{"<groupName>", prefixUpTo(h.getName(), i)},
                   {"<groupIndexSpecified>", toString(indices[i])},
                   {"<maxGroupIndex>", toString(maxima[i])}},
                  true);
        }
        return false;
    }
    return true;
}

bool FormalePhase::pruefeUsb(const IIdentifier& h, int32_t maxUsb) {
    // Raised before the entry's own number is judged, so that an entry refused below still counts
    // towards the run's highest maximum.
    if (maxUsb > lauf_.hoechsteMaxUsb_) {
        lauf_.hoechsteMaxUsb_ = maxUsb;
    }
    const int32_t usb = h.getUsb();
    if (maxUsb == IndexKonstante::KEINE) {
        if (usb != IndexKonstante::KEINE) {
            melde(h, USB_BEI_MAX_USB_NULL, K::usbAngegebenBeiMaxUsbNull, {}, true);
            return false;
        }
        return true;
    }
    // Has to come before the test for less than 1, or a missing number, -2 in the tests, would be
    // reported as too small. With a maximum of 3, 0 is too small, 3 passes and 4 is too large.
    if (usb == IndexKonstante::KEINE) {
        melde(h, KEIN_USB_ANGEGEBEN, K::keinUsbAngegeben, {}, true);
        return false;
    }
    if (usb < 1) {
        melde(h, ZU_KLEINER_USB, K::zuKleinerUsb, {}, false);
        return false;
    }
    if (usb > maxUsb) {
        melde(h, ZU_GROSSER_USB, K::zuGrosserUsb, {}, true);
        return false;
    }
    return true;
}

// The general checks come first and stop at the first fault, so the format definition only sees
// text that is not empty, has no blank at either end and, save for the enumeration case, holds
// allowed characters only.
int32_t FormalePhase::pruefeEinzelwert(const std::string& wert, const IIdentifier& h, const IFormatDefinition& format) {
    if (wert.empty()) {
        melde(h, FELD_LEER, K::feldLeer, {}, true);
        return PRUEFUNG_FORMALER_FEHLER;
    }
    // Only when the run converts enumerations and the field is one does the character check fall
    // away; the format check still judges the value.
    const bool ohneZeichenpruefung = lauf_.konvInfo_.isKonvertiereEnumerationen() && istEnumeration(format);
    if (!ohneZeichenpruefung && !zeichenErlaubt(wert)) {
        melde(h, ZEICHEN_NICHT_IM_ZEICHENSATZ, K::ZeichenNichtImZeichensatz, {}, true);
        return PRUEFUNG_FORMALER_FEHLER;
    }
    if (startsWithBlank(wert)) {
        melde(h, FUEHRENDES_BLANK, K::fuehrendesBlank, {}, true);
        return PRUEFUNG_FORMALER_FEHLER;
    }
    if (endsWithBlank(wert)) {
        melde(h, NACHFOLGENDES_BLANK, K::nachfolgendesBlank, {}, true);
        return PRUEFUNG_FORMALER_FEHLER;
    }
    PruefKontext kontext;
    kontext.wert = wert;
    kontext.identifier = &h;
    kontext.ergebnis = &ergebnis_;
    // A run that reports no formal errors has the format definition check only, matching the early
    // return in melde.
    kontext.nurPruefen = !lauf_.formaleFehlerMelden_;
    kontext.konvertierungsInformation = &lauf_.konvInfo_;
    kontext.defdatenSteuernummer = lauf_.steuernummerDaten_;
    kontext.logger = &lauf_.logger_;
    kontext.daten = &lauf_.pruefStatus_.getDaten();
    kontext.dolvTexte = dolvTexte_;
    kontext.encodingUTF8 = utf8_;
    return format.pruefe(kontext, meta_);
}

bool FormalePhase::zeichenErlaubt(const std::string& wert) const {
    if (!utf8_) {
        for (const char c : wert) {
            // Without the cast a char above 127 may be negative where char is signed and would
            // index outside the table: byte 0xFC has to read as 252, not -4.
            if (!erlaubtKlein_[static_cast<unsigned char>(c)]) {
                return false;
            }
        }
        return true;
    }
    const ErlaubteZeichen& erlaubt = meta_.getErlaubteZeichen();
    std::size_t position = 0;
    while (position < wert.size()) {
        // An invalid sequence decodes to the replacement code and does not move on: it fails the
        // test unless the form allows that code, and then the walk stops at it.
        const std::size_t vorher = position;
        const uint16_t zeichen = utf8Decode(position, wert);
        // Codes below 256 are answered by the array, the others by the set: 228 reads the array,
        // 8364 asks the set.
        const bool ok = zeichen < erlaubtKlein_.size() ? erlaubtKlein_[zeichen] : erlaubt.count(zeichen) != 0;
        if (!ok) {
            return false;
        }
        if (position == vorher) {
            return true;
        }
    }
    return true;
}

bool FormalePhase::istRelevant(const RtInternalIdentifier& k) const {
    if (!mitFilter_) {
        return true;
    }
    const auto eintrag = filter_.find(k.getName());
    if (eintrag == filter_.end()) {
        return false;
    }
    // The ordered lookup settles an exact hit cheaply. Only then are the patterns tried one by
    // one, since a pattern such as indices {1, 1, 1, 0} can match an identifier it is not equal
    // to.
    if (eintrag->second.count(k) != 0) {
        return true;
    }
    for (const RtInternalIdentifier& muster : eintrag->second) {
        if (muster.matches(k)) {
            return true;
        }
    }
    return false;
}

// Only the address of the unique name is kept, so it must outlive the table. Without a lookup
// result the place is -1, which makes vor compare the texts of the names.
void FormalePhase::speichere(const std::string& eindeutig, const IIdentifier& h, std::string&& wert,
                             std::string&& konvertiert, bool mitUsb, const FeldAuskunft* auskunft) {
    const int32_t rang = auskunft != nullptr ? auskunft->rang : -1;
    werte_.push_back(Eintrag{Schluessel{&eindeutig, h.getIndices(), h.getUsb(), rang}, std::move(wert),
                             std::move(konvertiert), auskunft, mitUsb});
}

void FormalePhase::uebergibWerte() {
    ValidationState& state = lauf_.pruefStatus_;
    IndexGruppenVerwaltung& gruppen = state.getIndexGruppen();
    // In key order, and of entries with equal keys the first that came.
    std::vector<Eintrag*> folge;
    folge.reserve(werte_.size());
    for (Eintrag& eintrag : werte_) {
        // Pointers are sorted instead of the entries, which leaves the table in walk order for the
        // loop over it below. They hold because nothing is added to the table any more.
        folge.push_back(&eintrag);
    }
    // Must be stable: entries with equal keys keep the order in which they came, so the first of
    // them stays in front and is the one kept.
    std::stable_sort(folge.begin(), folge.end(),
                     [](const Eintrag* a, const Eintrag* b) { return vor(a->schluessel, b->schluessel); });
    for (std::size_t i = 1; i < folge.size(); ++i) {
        // In sorted order a neighbour that is not strictly smaller is equal. Of three equal
        // entries the first stays and the other two go, the third being compared with the dropped
        // second. Equal keys arise when a field is given both by its path and by its unique name.
        folge[i]->bleibt = vor(folge[i - 1]->schluessel, folge[i]->schluessel);
    }
    // The sub-area values of the kept fields, in the order they came. Nothing of the walk reads
    // the index groups, so they are recorded here rather than during it.
    for (const Eintrag& eintrag : werte_) {
        // Runs ahead of the loop below, which moves indices and texts out of the entries, and
        // completes the recording before the first groupOf call.
        if (eintrag.bleibt && eintrag.mitUsb) {
            const Schluessel& k = eintrag.schluessel;
            gruppen.recordUsbValue(RtInternalIdentifier(*k.name, k.indices, k.usb), eintrag.konvertiert);
        }
    }
    // Identifiers and texts move into the state instead of being copied.
    for (Eintrag* eintrag : folge) {
        if (!eintrag->bleibt) {
            continue;
        }
        Schluessel& k = eintrag->schluessel;
        RtInternalIdentifier intern(*k.name, std::move(k.indices), k.usb);
        // The sub-area number of the stored identifier is what groupOf answers. Duplicates were
        // judged before this, on the numbers given in the data.
        intern.setUsb(gruppen.groupOf(intern));
        state.storeValue(std::move(intern), std::move(eintrag->wert), std::move(eintrag->konvertiert),
                         eintrag->auskunft);
    }
    werte_.clear();
    containerNamen_.clear();
    // Comes after the last storeValue, so it works on the full set of stored values.
    state.completeGroupIndexFields();
}

void FormalePhase::meldeUnbekannteFelder() {
    for (const auto& [name, h] : lauf_.pruefStatus_.getUnbekannteFelder()) {
        // The report stands for the field as a whole: the number of indices is kept but each is
        // set to 0, and a given sub-area number becomes 0 too. {1, 1, 1, 2} is reported as {0, 0,
        // 0, 0}.
        const int32_t usb = h.getUsb() == IndexKonstante::KEINE ? IndexKonstante::KEINE : 0;
        const RtExternalIdentifier unbekannt(name, std::vector<int32_t>(h.getIndices().size(), 0), usb);
        melde(unbekannt, FELD_UNBEKANNT, K::feldUnbekannt, {}, true);
    }
}

// The number picks the text and fehlerId names the error, so callers must pass a matching pair. In
// a run without formal reports nothing happens here, yet the callers still refuse the entry.
// mitLog is false only for the lower-bound checks of indices and sub-area.
void FormalePhase::melde(const IIdentifier& h, int32_t nummer, const std::string& fehlerId,
                         const Ersetzungen& ersetzungen, bool mitLog) {
    if (!lauf_.formaleFehlerMelden_) {
        return;
    }
    std::string meldung = waehleFormalenFehlertext(nummer, dolvTexte_, utf8_);
    for (const auto& [platzhalter, text] : ersetzungen) {
        // A placeholder that is not in the list stays in the text handed on; <fieldName>, for one,
        // is still unreplaced in the log line the tests expect.
        meldung = replaceAll(meldung, platzhalter, text);
    }
    if (mitLog) {
        lauf_.meldeFormalenFehler(ergebnis_, h, fehlerId, meldung, IErgebnis::WERT_FEHLER);
    } else {
        lauf_.meldeFormalenFehler(ergebnis_, h, fehlerId, meldung);
    }
}

}  // namespace tarvelrules_33_0
