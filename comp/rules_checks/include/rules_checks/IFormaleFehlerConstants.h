// IFormaleFehlerConstants: second base of the formal error catalogues. It carries
// the error id texts that every formal error report names as its error id (the
// second argument of the report); "formalePruefung" is also the rule name of every
// formal error.
//
// The texts are process-wide constants created when the library loads and only
// read afterwards; they are safe to read from any thread.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

// Gives each formal error a fixed text that a report can carry as its id, one string object per
// error, with nothing computed and no state per object. Each member is spelled exactly like the
// text it holds, so a rename has to change both sides to keep that pairing. A catalogue inherits
// these texts alongside the numbers of IFeldtypVordefiniertFehlerIds and can use both unqualified.
// That works only while the two bases share no member name, because a name found in both would be
// ambiguous in the derived class.
class IFormaleFehlerConstants {
public:
    // Virtual because this is one of several bases: deleting a catalogue through a pointer to this
    // type must still run the derived destructor.
    virtual ~IFormaleFehlerConstants() = default;

    // A std::string member cannot be constexpr here like the numeric ids, so it is built during
    // static initialization. Being inline, it is one object for all source files that include the
    // header, and it is initialized before any ordinary namespace-scope object defined below the
    // include. A static table built from these texts can therefore rely on them.
    inline static const std::string datumFalsch{"datumFalsch"};
    inline static const std::string datumBereichDatumFalsch{"datumBereichDatumFalsch"};
    inline static const std::string datumBereichFormatFalsch{"datumBereichFormatFalsch"};
    // The year is only part of the text. No limit is stored here, so editing this string does not
    // move any bound that a check applies.
    inline static const std::string datumBereichAnfangVor1960{"datumBereichAnfangVor1960"};
    inline static const std::string datumBereichEndeNachVZPlusEins{"datumBereichEndeNachVZPlusEins"};
    inline static const std::string datumBereichEndeVorAnfang{"datumBereichEndeVorAnfang"};
    inline static const std::string datumBereichUmfasstMehrAlsEinJahr{"datumBereichUmfasstMehrAlsEinJahr"};
    inline static const std::string datumBereichNichtGueltig{"datumBereichNichtGueltig"};
    inline static const std::string datumBereichTrennerFehlt{"datumBereichTrennerFehlt"};
    inline static const std::string datumFormatFalsch{"datumFormatFalsch"};
    inline static const std::string falscheAnzahlIndices{"falscheAnzahlIndices"};
    inline static const std::string feldJaFalsch{"feldJaFalsch"};
    inline static const std::string feldJaNeinFalsch{"feldJaNeinFalsch"};
    inline static const std::string feldLeer{"feldLeer"};
    inline static const std::string feldUnbekannt{"feldUnbekannt"};
    inline static const std::string fuehrendesBlank{"fuehrendesBlank"};
    inline static const std::string uniqueIndex{"uniqueIndex"};
    inline static const std::string keinUsbAngegeben{"keinUsbAngegeben"};
    inline static const std::string zuGrosseKontextnummer{"zuGrosseKontextnummer"};
    inline static const std::string zuKleineKontextnummer{"zuKleineKontextnummer"};
    inline static const std::string zuGrosseLfdNummer{"zuGrosseLfdNummer"};
    inline static const std::string zuKleineLfdNummer{"zuKleineLfdNummer"};
    inline static const std::string nachfolgendesBlank{"nachfolgendesBlank"};
    inline static const std::string zahlNullEnthaeltVorzeichen{"zahlNullEnthaeltVorzeichen"};
    inline static const std::string mandatoryField{"mandatoryField"};
    inline static const std::string stringFalschesMuster{"stringFalschesMuster"};
    inline static const std::string stringMitNewline{"stringMitNewline"};
    // PruefKontext decides what a length counts: with encodingUTF8 set it is code points,
    // otherwise bytes. "Käse" in UTF-8 has length 4 in the first case and 5 in the second.
    inline static const std::string stringZuKurz{"stringZuKurz"};
    inline static const std::string stringZuLang{"stringZuLang"};
    inline static const std::string usbAngegebenBeiMaxUsbNull{"usbAngegebenBeiMaxUsbNull"};
    inline static const std::string zuGrosserUsb{"zuGrosserUsb"};
    inline static const std::string zuKleinerUsb{"zuKleinerUsb"};
    inline static const std::string wertZuLang{"wertZuLang"};
    inline static const std::string zahlMitPlus{"zahlMitPlus"};
    inline static const std::string zahlMitVorzeichen{"zahlMitVorzeichen"};
    inline static const std::string zahlFalscheAnzahlNachkommastellen{"zahlFalscheAnzahlNachkommastellen"};
    inline static const std::string zahlHatDezimalTrenner{"zahlHatDezimalTrenner"};
    inline static const std::string zahlHatFuehrendeNullen{"zahlHatFuehrendeNullen"};
    inline static const std::string zahlIstNull{"zahlIstNull"};
    inline static const std::string zahlHatUngueltigeZeichen{"zahlHatUngueltigeZeichen"};
    inline static const std::string zahlOhneDezimalTrenner{"zahlOhneDezimalTrenner"};
    inline static const std::string zahlZuvieleVorkommastellen{"zahlZuvieleVorkommastellen"};
    inline static const std::string zahlZuGross{"zahlZuGross"};
    inline static const std::string zahlZuKlein{"zahlZuKlein"};
    inline static const std::string zahlZuKurz{"zahlZuKurz"};
    inline static const std::string zahlZuLang{"zahlZuLang"};
    inline static const std::string zuGrosseZeile{"zuGrosseZeile"};
    inline static const std::string zuKleineZeile{"zuKleineZeile"};
    // One constant serves as error id and as rule name, so changing its text changes both.
    inline static const std::string formalePruefung{"formalePruefung"};
    inline static const std::string pflichtFeldNichtVorhanden{"pflichtFeldNichtVorhanden"};
    inline static const std::string pflichtFeldPruefung{"pflichtFeldPruefung"};
    inline static const std::string stelligkeitZuLang{"stelligkeitZuLang"};
    // Kept apart from ungueltigeIDNummer because a test identification number is a result of its
    // own, PRUEFUNG_TEST_ID_NUMMER (2), and not PRUEFUNG_FORMALER_FEHLER (1).
    inline static const std::string testIDNummer{"testIDNummer"};
    // The two short date types have a text each, although their verifiers share the single number
    // 401. The number alone therefore cannot tell which of the two texts applies.
    inline static const std::string ungueltigesDatumMMJJ{"ungueltigesDatumMMJJ"};
    inline static const std::string ungueltigesDatumTTMMJJ{"ungueltigesDatumTTMMJJ"};
    inline static const std::string ungueltigesLaenderkuerzel{"ungueltigesLaenderkuerzel"};
    inline static const std::string ungueltigeBIC{"ungueltigeBIC"};
    inline static const std::string ungueltigeBundesfinanzamtsnummer{"ungueltigeBundesfinanzamtsnummer"};
    inline static const std::string ungueltigeBundessteuernummer{"ungueltigeBundessteuernummer"};
    inline static const std::string ungueltigeDeutscheUStIDNr{"ungueltigeDeutscheUStIDNr"};
    inline static const std::string ungueltigeEmail{"ungueltigeEmail"};
    // Here one text stands against several verifier numbers: 601 to 604 tell apart structure,
    // country code, country format and check digit.
    inline static const std::string ungueltigeIBAN{"ungueltigeIBAN"};
    inline static const std::string ungueltigeIDNummer{"ungueltigeIDNummer"};
    inline static const std::string ungueltigeRegistrierungsnummer{"ungueltigeRegistrierungsnummer"};
    inline static const std::string ungueltigeSteuernummer{"ungueltigeSteuernummer"};
    inline static const std::string ungueltigeUStIDNr{"ungueltigeUStIDNr"};
    inline static const std::string ungueltigeVerfahrenskennung{"ungueltigeVerfahrenskennung"};
    inline static const std::string wertNurLeerzeichen{"wertNurLeerzeichen"};
    // The only text that begins with a capital letter. String comparison is case-sensitive, so a
    // lookup with a small z finds nothing.
    inline static const std::string ZeichenNichtImZeichensatz{"ZeichenNichtImZeichensatz"};
};

}  // namespace tarvelrules_33_0
