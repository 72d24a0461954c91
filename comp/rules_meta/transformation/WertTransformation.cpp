// The conversion kinds' texts, the registry of the transformation instances and the entry that
// callers use.
#include "transformation/WertTransformation.h"

#include <map>
#include <stdexcept>

#include <boost/algorithm/string/predicate.hpp>

#include "transformation/FeldEigenschaften.h"
#include "transformation/WertTransformationen.h"

namespace tarvelrules_33_0 {

namespace {

// The position of a text is the number of its kind: 0 is RUNDEN, 3 is TRUNCATE and 11 is NONE. The
// order must match the constants of Konvertierungsart, and NONE must stay last because the
// functions below use it as the upper bound.
const std::string ARTEN_TEXTE[] = {"RUNDEN",
                                   "AUFRUNDEN",
                                   "ABRUNDEN",
                                   "TRUNCATE",
                                   "VORZEICHEN_WECHSEL",
                                   "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
                                   "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
                                   "RUNDEN_UND_VORZEICHEN_WECHSEL",
                                   "WERTE_ZUORDNUNG",
                                   "FOLGE_JAHR",
                                   "KONSTANTE_ZUORDNUNG",
                                   "NONE"};

// Field types that are treated alike share one instance, as BIC and IBAN do. The table holds plain
// pointers, which stay valid because the instances are static too.
const std::map<std::string, const WertTransformation*>& nachFeldtyp() {
    static const WertTransformationString STRING;
    static const WertTransformationZahl ZAHL;
    static const WertTransformationDatum DATUM;
    static const WertTransformationDatumBereich DATUM_BEREICH;
    static const WertTransformationJa JA;
    static const WertTransformationJaNein JA_NEIN;
    static const WertTransformationEnumeration ENUMERATION;
    static const WertTransformationVordefiniert VORDEFINIERT;
    static const std::map<std::string, const WertTransformation*> tabelle = {
        {"String", &STRING},
        {"NichtAbgeschlosseneEnumeration", &STRING},
        {"Zahl", &ZAHL},
        {"GeldBetragOhneCent", &ZAHL},
        {"GeldBetragMitCent", &ZAHL},
        {"Datum", &DATUM},
        {"DatumBereich", &DATUM_BEREICH},
        {"Ja", &JA},
        {"JaNein", &JA_NEIN},
        {"Enumeration", &ENUMERATION},
        {"EMail", &VORDEFINIERT},
        {"BIC", &VORDEFINIERT},
        {"IBAN", &VORDEFINIERT},
        {"Bundesfinanzamtsnummer", &VORDEFINIERT},
        {"Laenderkuerzel", &VORDEFINIERT},
        {"Steuernummer", &VORDEFINIERT},
        {"UStIdNr", &VORDEFINIERT},
        {"DATUM_MMJJ", &VORDEFINIERT},
        {"DATUM_TTMMJJ", &VORDEFINIERT},
        {"Bundessteuernummer", &VORDEFINIERT},
        {"deutscheUStIdNr", &VORDEFINIERT},
        {"Verfahrenskennung", &VORDEFINIERT},
        {"Registrierungsnummer", &VORDEFINIERT},
        {"IDNr", &VORDEFINIERT},
    };
    return tabelle;
}

// The instances are built at load, before any caller can ask; the function-local statics keep
// a caller from another translation unit's load-time code safe as well.
[[maybe_unused]] const auto& GELADEN = nachFeldtyp();

}  // namespace

WertTransformation::~WertTransformation() = default;

int32_t konvertierungsartAusText(const std::string& text) {
    // An empty text means no conversion. Case does not matter, so "runden" gives 0, but blanks are
    // not trimmed and " RUNDEN" ends in the exception.
    if (text.empty() || boost::algorithm::iequals(text, ARTEN_TEXTE[Konvertierungsart::NONE])) {
        return Konvertierungsart::NONE;
    }
    // Stops before NONE, which the test above has already covered.
    for (int32_t art = 0; art < Konvertierungsart::NONE; ++art) {
        if (boost::algorithm::iequals(text, ARTEN_TEXTE[art])) {
            return art;
        }
    }
    throw std::runtime_error("Die Konvertierungsart '" + text + "' wird nicht unterstuetzt.");
}

const std::string& konvertierungsartAlsText(int32_t art) {
    // The bounds must be tested before the array access. NONE itself is valid, so 11 passes and 12
    // throws.
    if (art < 0 || art > Konvertierungsart::NONE) {
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    }
    return ARTEN_TEXTE[art];
}

const WertTransformation& getWertTransformation(const std::string& feldtyp) {
    // Unlike the conversion kinds, field types are matched with exact case: "IBAN" is found,
    // "iban" throws. The returned reference may be kept, as the instance lives until the program
    // ends.
    const auto it = nachFeldtyp().find(feldtyp);
    if (it == nachFeldtyp().end()) {
        throw std::runtime_error("Der Feldtyp '" + feldtyp + "' wird nicht unterstuetzt.");
    }
    return *it->second;
}

std::string transformiereWert(const WertTransformation& transformation, const std::string& wert,
                              const Konvertierung& konvertierung, const IMetaFeld& quelle, const IMetaFeld& ziel) {
    // A constant replaces the value whatever the field type is, so this test comes before the
    // question of which kinds the transformation supports. The input value and both fields are
    // ignored.
    if (konvertierung.art == Konvertierungsart::KONSTANTE_ZUORDNUNG) {
        return konvertierung.wert;
    }
    // Each transformation names the kinds it can do, so on this path transformiere sees no others.
    // A number outside the known range also lands here, but then konvertierungsartAlsText throws
    // its own error while the message is being built.
    if (transformation.getKonvertierungsarten().count(konvertierung.art) == 0) {
        throw std::runtime_error("Die Konvertierungsart '" + konvertierungsartAlsText(konvertierung.art) +
                                 "' wird fuer das Feld '" + feldeigenschaft::text(quelle, "Name") +
                                 "' nicht unterstuetzt\n");
    }
    return transformation.transformiere(wert, konvertierung, quelle, ziel);
}

}  // namespace tarvelrules_33_0
