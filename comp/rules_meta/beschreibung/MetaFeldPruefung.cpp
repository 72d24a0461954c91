// The checking and converting operations of a field description: the parameter keys, the
// single-value check, the display lengths and the conversion between display and internal form.
#include "beschreibung/MetaFeld.h"

#include <stdexcept>

#include "beschreibung/FormalUngueltigException.h"
#include "rules_base/DatenImpl.h"
#include "rules_base/ErgebnisFacade.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/LoggerImpl.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/ValidationLogger.h"
#include "rules_checks/DarstellungsInformation.h"
#include "rules_checks/FormatDefinitionDatum.h"
#include "rules_checks/FormatDefinitionDatumBereich.h"
#include "rules_checks/FormatDefinitionString.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"
#include "rules_meta/IMetaAppSicht.h"
#include "transformation/WertTransformation.h"

namespace tarvelrules_33_0 {

namespace {

// The value comes back as a copy. A key whose value is empty or not a std::string makes the cast
// throw boost::bad_any_cast.
std::string feldText(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<const std::string&>(entity.getWert(schluessel));
}

// The constant text of a conversion (a text, or nothing) and its flag (a bool, or false).
std::string parameterText(const boost::any& wert) {
    // The pointer form of any_cast yields null instead of throwing, so an empty value or one of
    // another type simply becomes "".
    const auto* text = boost::any_cast<std::string>(&wert);
    return text == nullptr ? std::string() : *text;
}

bool parameterFlag(const boost::any& wert) {
    const auto* flag = boost::any_cast<bool>(&wert);
    return flag != nullptr && *flag;
}

}  // namespace

// Works in two stages that fail with different messages: the transformation itself, then the
// acceptance of its result by the target. Both messages name fields by their path, and the second
// quotes the transformed text, not the input.
std::string MetaFeld::transformiereWert(const std::string& wert, const IMetaFeld& ziel, const std::string& artText,
                                        const std::string& parameterText, bool nullStattNegativ) const {
    std::string text;
    try {
        // Choosing the transformation and parsing the conversion kind sit inside the try as well,
        // so a std::exception from either ends in the same message as a failed transformation, and
        // its own text is dropped.
        const WertTransformation& transformation = getWertTransformation(getFeldtyp());
        const Konvertierung konvertierung(konvertierungsartAusText(artText), parameterText, nullStattNegativ);
        // The namespace qualifier is needed: inside the class the member of the same name hides
        // the free function.
        text = tarvelrules_33_0::transformiereWert(transformation, wert, konvertierung, *this, ziel);
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + feldText(*this, KEY_PfadName) +
                                 "' ins Zielfeld '" + feldText(ziel, KEY_PfadName) + "' transformiert werden.");
    }
    // For a tax-number type of this field the target is not asked. Otherwise acceptance means that
    // the target's check returns without throwing; its return value is ignored, so an answer such
    // as VALID_TYPE_NICHT_GEPRUEFT also counts as accepted.
    bool angenommen = istSteuernummernTyp();
    if (!angenommen) {
        try {
            ziel.getWertParams(KEY_Validierung, {boost::any(text)});
            angenommen = true;
        } catch (const std::exception&) {
            angenommen = false;
        }
    }
    // An empty result is refused even when the target accepted it or was not asked.
    if (!angenommen || text.empty()) {
        throw std::runtime_error("Der Wert '" + text + "' ist fuer das Zielfeld '" + feldText(ziel, KEY_PfadName) +
                                 "' nicht gueltig.");
    }
    return text;
}

int32_t MetaFeld::getJahr() const {
    const boost::any& vz = app_->getWert(IMetaAppSicht::KEY_VZ);
    // A missing value and an empty text both fall back to 2000, which keeps toInt from ever seeing
    // an empty text.
    if (vz.empty() || boost::any_cast<const std::string&>(vz).empty()) {
        return 2000;
    }
    return toInt(boost::any_cast<const std::string&>(vz));
}

boost::any MetaFeld::getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_WertZuordnung) {
        using Zuordnung = std::map<std::string, std::string>;
        if (parameter.empty()) {
            return Zuordnung();
        }
        const auto& tabelle = app_->getWertZuordnungen();
        // The table is keyed by field path and parameter joined with ";". An unknown combination
        // gives an empty map, just like a call without parameters, so callers need not handle a
        // missing entry.
        const auto it = tabelle.find(feldText(*this, KEY_PfadName) + ";" + boost::any_cast<std::string>(parameter[0]));
        return it == tabelle.end() ? Zuordnung() : it->second;
    }
    if (schluessel == KEY_Validierung) {
        return pruefeEinzelwert(parameter);
    }
    if (schluessel == KEY_WertTransformation) {
        // The checks run left to right, so the size test protects the element accesses and the
        // type test protects the dereference of the target pointer. The last two parameters are
        // not checked here, because their helpers turn another type into "" or false.
        if (parameter.size() < 5 || boost::any_cast<std::string>(&parameter[0]) == nullptr ||
            boost::any_cast<const IMetaFeld*>(&parameter[1]) == nullptr ||
            *boost::any_cast<const IMetaFeld*>(&parameter[1]) == nullptr ||
            boost::any_cast<std::string>(&parameter[2]) == nullptr) {
            throw std::runtime_error(
                "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
                "KonvertierungsInformation] beinhalten.");
        }
        return transformiereWert(
            *boost::any_cast<std::string>(&parameter[0]), **boost::any_cast<const IMetaFeld*>(&parameter[1]),
            *boost::any_cast<std::string>(&parameter[2]), parameterText(parameter[3]), parameterFlag(parameter[4]));
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        if (parameter.size() > 1) {
            throw std::runtime_error(
                "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
        }
        const std::string& typ = getFeldtyp();
        // The prefixes also cover "DatumBereich" and "JaNein". For other types, or without a
        // parameter, control falls through to the plain getWert at the end, so a parameter of
        // whatever type is ignored there.
        if (parameter.size() == 1 && (startsWith(typ, "Datum") || startsWith(typ, "Ja"))) {
            const auto* darstellung = boost::any_cast<DarstellungsInformation>(&parameter[0]);
            if (darstellung == nullptr) {
                throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            }
            return getAnzeigeLaenge(schluessel, *darstellung);
        }
    }
    return getWert(schluessel);
}

// Expects a field type starting with "Datum" or "Ja", as getWertParams ensures. The exact names
// "Ja", "JaNein" and "DatumBereich" are handled first; what remains must have a
// FormatDefinitionDatum, or the reference cast throws std::bad_cast.
boost::any MetaFeld::getAnzeigeLaenge(const std::string& schluessel, const DarstellungsInformation& darstellung) const {
    const bool maximum = schluessel == KEY_MaxLaenge;
    const KonvertierungsInformation k(app_->getMetaDataValidierung().getDezimaltrenner(), darstellung, getJahr());
    const std::string& typ = getFeldtyp();
    const std::string& nullText = DarstellungsInformation::nullText();
    if (typ == "Ja") {
        // The null text marks a setting that was not given, so the stored length applies.
        if (k.getWertWahr() == nullText) {
            return getWert(schluessel);
        }
        // There is only one text to show, so minimum and maximum are equal: "wahr" gives 4 for
        // both keys. The cast matters because any_cast needs the exact type, and callers read an
        // int32_t.
        return static_cast<int32_t>(textLaenge(k.getWertWahr()));
    }
    if (typ == "JaNein") {
        // Each text is replaced on its own, so one may come from the settings and the other from
        // the field. With "ja" and "nein" the lengths are 2 and 4, giving 2 as minimum and 4 as
        // maximum.
        const std::string wahr = k.getWertWahr() == nullText ? feldText(*this, KEY_WertWahr) : k.getWertWahr();
        const std::string falsch = k.getWertFalsch() == nullText ? feldText(*this, KEY_WertFalsch) : k.getWertFalsch();
        const auto n = static_cast<int32_t>(textLaenge(wahr));
        const auto m = static_cast<int32_t>(textLaenge(falsch));
        return maximum ? std::max(n, m) : std::min(n, m);
    }
    if (typ == "DatumBereich") {
        const auto& bereich = dynamic_cast<const FormatDefinitionDatumBereich&>(*format_);
        return maximum ? k.getMaxDatumBereichLaenge(bereich.getDatumsformat(), bereich.getBereichTrenner())
                       : k.getMinDatumBereichLaenge(bereich.getDatumsformat(), bereich.getBereichTrenner());
    }
    const auto& datum = dynamic_cast<const FormatDefinitionDatum&>(*format_);
    return maximum ? k.getMaxDatumLaenge(datum.getDatumsformat()) : k.getMinDatumLaenge(datum.getDatumsformat());
}

int32_t MetaFeld::pruefeMit(const std::string& wert, const IIdentifier& identifier,
                            const KonvertierungsInformation& konv, IDefdatenSteuernummer* defdaten,
                            ErgebnisFacade& ergebnis) const {
    // Without a format definition there is nothing to check against, so every value counts as
    // valid and no error is recorded.
    if (format_ == nullptr) {
        return PRUEFUNG_GUELTIG;
    }
    const IMetaDataValidierung& meta = app_->getMetaDataValidierung();
    // Data, loggers and context are created anew for each call, so checks share none of them. The
    // context holds only pointers to them, which end with this call; findings outlive it through
    // the caller's ErgebnisFacade.
    DatenImpl daten;
    LoggerImpl basisLogger;
    ValidationLogger logger(basisLogger);
    PruefKontext kontext;
    kontext.wert = wert;
    kontext.identifier = &identifier;
    kontext.ergebnis = &ergebnis;
    kontext.nurPruefen = false;
    kontext.konvertierungsInformation = &konv;
    kontext.defdatenSteuernummer = defdaten;
    kontext.logger = &logger;
    kontext.daten = &daten;
    kontext.dolvTexte = meta.istQuelldatenartKennung();
    kontext.encodingUTF8 = meta.isEncodingUTF8();
    return format_->pruefe(kontext, meta);
}

boost::any MetaFeld::pruefeEinzelwert(const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    const std::string wert = boost::any_cast<std::string>(parameter[0]);
    IDefdatenSteuernummer* defdaten =
        parameter.size() > 1 ? boost::any_cast<IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    // The answer holds a ValidType, not a bool, so a caller can tell "not checked" from "valid" by
    // its type. Casting it to bool by value would throw.
    if (defdaten == nullptr && istSteuernummernTyp()) {
        return VALID_TYPE_NICHT_GEPRUEFT;
    }
    const std::string pfad = feldText(*this, KEY_PfadName);
    const RtExternalIdentifier identifier(pfad, {1, 1}, 1);
    const KonvertierungsInformation konv(app_->getMetaDataValidierung().getDezimaltrenner(), DarstellungsInformation(),
                                         getJahr());
    ErgebnisFacade ergebnis;
    // Only a formal error is turned into an exception; any other result of the format check ends
    // in true. The collected entries are not used for the message.
    if (pruefeMit(wert, identifier, konv, defdaten, ergebnis) == PRUEFUNG_FORMALER_FEHLER) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfad + "' nicht gueltig.");
    }
    return true;
}

std::string MetaFeld::pruefeWert(const std::string& wert, const KonvertierungsInformation& konv,
                                 IDefdatenSteuernummer* defdaten) const {
    const RtExternalIdentifier identifier(name_, {1, 1}, -2);
    ErgebnisFacade ergebnis;
    // A message is returned only if the check ends in a formal error and an entry was recorded.
    // Unlike pruefeEinzelwert, this neither throws for an invalid value nor skips tax-number types
    // without definition data.
    if (pruefeMit(wert, identifier, konv, defdaten, ergebnis) == PRUEFUNG_FORMALER_FEHLER &&
        !ergebnis.getEintraege().empty()) {
        return ergebnis.getEintraege().front().meldung;
    }
    return std::string();
}

std::string MetaFeld::convert(const std::string& wert, const DarstellungsInformation& darstellung, bool zurDarstellung,
                              IDefdatenSteuernummer* defdaten) const {
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format_.get());
    // The cast of a null format is null too, so both cases can be tested together. The value then
    // returns untouched, with its line breaks and without a check.
    if (format_ == nullptr || (string != nullptr && string->isNoValueValidation())) {
        return wert;
    }
    const KonvertierungsInformation k(app_->getMetaDataValidierung().getDezimaltrenner(), darstellung, getJahr());
    // Check, conversion and error message all use the joined text, so "a\r\nb" is reported as
    // "a\nb".
    const std::string v = wert.empty() ? wert : replaceAll(wert, "\r\n", "\n");
    std::string t;
    std::string meldung;
    // The check must match the form the value arrives in. Towards the display it is still
    // internal, so the display settings must not influence the check; in the other direction it
    // was entered under those settings and is checked with them.
    if (zurDarstellung) {
        const KonvertierungsInformation ohneDarstellung(app_->getMetaDataValidierung().getDezimaltrenner(),
                                                        DarstellungsInformation(), getJahr());
        meldung = pruefeWert(v, ohneDarstellung, defdaten);
    } else {
        // This type is converted before it is checked, so an exception from its conversion reaches
        // the caller ahead of any FormalUngueltigException. The result is kept in t but returned
        // only if the check passes.
        if (getFeldtyp() == "Steuernummer") {
            t = format_->konvertiere(v, k, false, defdaten);
        }
        meldung = pruefeWert(v, k, defdaten);
    }
    if (!meldung.empty()) {
        throw FormalUngueltigException("Der Wert '" + v +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + meldung);
    }
    // An empty t means that no early conversion took place or that it gave an empty text; in both
    // cases the conversion runs now.
    return t.empty() ? format_->konvertiere(v, k, zurDarstellung, defdaten) : t;
}

}  // namespace tarvelrules_33_0
