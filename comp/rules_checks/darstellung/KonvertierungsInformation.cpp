/*
 * Holds the settings ready for use: the constructor validates and caches them, and the methods
 * answer from these values or pass dates on to DatumDarstellung. Date texts and the display format
 * go through konvertiertDaten() first and come back unchanged when it says no. The separator,
 * length and standard-display queries skip that test, since DatumDarstellung itself falls back to
 * the internal format and separator when nothing is set.
 */
#include "rules_checks/KonvertierungsInformation.h"

#include "darstellung/UngueltigeDarstellungsInformationException.h"

namespace tarvelrules_33_0 {

using Info = DarstellungsInformation;

// darstellung_ must be declared before datumDarstellung_, because members are built in declaration
// order and the second reads the first. The decimal separator starts as that of the form and stays
// so unless a setting replaces it.
KonvertierungsInformation::KonvertierungsInformation(char formDezimalTrenner,
                                                     const DarstellungsInformation& darstellung, int32_t vzJahr)
    : darstellung_(darstellung),
      datumDarstellung_(darstellung_, vzJahr),
      formDezimalTrenner_(formDezimalTrenner),
      dezimalTrenner_(formDezimalTrenner) {
    // hatWert is used instead of a comparison with "null", so a setting stored as the text "null"
    // is rejected as an invalid separator and not taken as unset.
    if (darstellung_.hatWert(Info::DEZIMAL_TRENNER)) {
        const std::string& wert = darstellung_.getWert(Info::DEZIMAL_TRENNER);
        if (wert != "." && wert != ",") {
            throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + wert +
                                                             "' in Darstellungsinformation.");
        }
        dezimalTrenner_ = wert[0];
        // A separate flag, because a setting equal to the form's separator leaves dezimalTrenner_
        // unchanged.
        dezimalTrennerGesetzt_ = true;
    }
    wertWahr_ = darstellung_.getWert(Info::WERT_WAHR);
    wertFalsch_ = darstellung_.getWert(Info::WERT_FALSCH);
    // Just the exact text "j" turns these two on; "J" or a typing error counts as off and raises
    // no exception.
    konvertiereSteuernummer_ = darstellung_.getWert(Info::KONVERTIERE_STEUERNUMMER) == "j";
    konvertiereEnumerationen_ = darstellung_.getWert(Info::KONVERTIERE_ENUMERATIONEN) == "j";
}

std::string KonvertierungsInformation::datumZurInternenForm(const std::string& text, const std::string& f,
                                                            bool teilbekannt) const {
    // Without conversion the text is not parsed, so even "kein Datum" comes back. With it, a text
    // that does not fit throws std::runtime_error.
    return konvertiertDaten() ? datumDarstellung_.zurInternenForm(text, f, teilbekannt, datumDarstellung_.getVzJahr())
                              : text;
}

std::string KonvertierungsInformation::datumZurDarstellungsform(const std::string& text, const std::string& f,
                                                                bool teilbekannt) const {
    return konvertiertDaten()
               ? datumDarstellung_.zurDarstellungsform(text, f, teilbekannt, datumDarstellung_.getVzJahr())
               : text;
}

std::string KonvertierungsInformation::datumBereichZurInternenForm(const std::string& text, const std::string& f,
                                                                   const std::string& internerTrenner,
                                                                   int32_t bereichsModus) const {
    return konvertiertDaten() ? datumDarstellung_.bereichZurInternenForm(text, f, internerTrenner, bereichsModus)
                              : text;
}

std::string KonvertierungsInformation::datumBereichZurDarstellungsform(const std::string& text, const std::string& f,
                                                                       const std::string& internerTrenner,
                                                                       int32_t bereichsModus) const {
    return konvertiertDaten() ? datumDarstellung_.bereichZurDarstellungsform(text, f, internerTrenner, bereichsModus)
                              : text;
}

std::string KonvertierungsInformation::getDatumsDarstellungsformat(const std::string& f) const {
    return konvertiertDaten() ? datumDarstellung_.getDarstellungsformat(f) : f;
}

// The result may refer to the argument itself, so it must not be kept longer than internerTrenner
// lives.
const std::string& KonvertierungsInformation::getDatumBereichTrenner(const std::string& internerTrenner) const {
    return datumDarstellung_.getBereichTrenner(internerTrenner);
}

bool KonvertierungsInformation::isStandardDatumsdarstellung(const std::string& format) const {
    return datumDarstellung_.isStandardDarstellung(format);
}

int32_t KonvertierungsInformation::getMaxDatumLaenge(const std::string& f) const {
    return datumDarstellung_.getMaxDatumLaenge(f);
}

int32_t KonvertierungsInformation::getMinDatumLaenge(const std::string& f) const {
    return datumDarstellung_.getMinDatumLaenge(f);
}

int32_t KonvertierungsInformation::getMaxDatumBereichLaenge(const std::string& f,
                                                            const std::string& internerTrenner) const {
    return datumDarstellung_.getMaxDatumBereichLaenge(f, internerTrenner);
}

int32_t KonvertierungsInformation::getMinDatumBereichLaenge(const std::string& f,
                                                            const std::string& internerTrenner) const {
    return datumDarstellung_.getMinDatumBereichLaenge(f, internerTrenner);
}

// Looks up the general value, not one stored for a field; a missing key yields "null".
const std::string& KonvertierungsInformation::getDarstellungsWert(const std::string& schluessel) const {
    return darstellung_.getWert(schluessel);
}

}  // namespace tarvelrules_33_0
