/*
 * Checks and converts values of one predefined field type, selected by the type name given at
 * construction. The format rules come from the verifier that FeldtypVordefiniertFactory returns
 * for that name; the code here decides when a tax number is converted first, which error key
 * belongs to a type and how a conversion message is reported. pruefe runs the whole chain of
 * conversion, verifiziere and error report, while konvertiere offers the conversion alone and in
 * both directions.
 */
#include "rules_checks/VordefinierterFeldtyp.h"

#include "rules_checks/FeldtypVordefiniertFactory.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"
#include "vordefiniert/FeldtypNamen.h"

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

// The text "null" counts as no message just like an empty one, so pruefe goes on with the
// converted value in both cases.
bool keineMeldung(const std::string& meldung) { return meldung.empty() || meldung == "null"; }

}  // namespace

// A name without an entry in the error key map is accepted here; the gap shows only when
// getFehlerSchluessel is called and throws.
VordefinierterFeldtyp::VordefinierterFeldtyp(std::string typName)
    : typName_(std::move(typName)),
      fehlerSchluessel_{
          {feldtyp::BIC, IFormaleFehlerConstants::ungueltigeBIC},
          {feldtyp::BUNDESFINANZAMTSNUMMER, IFormaleFehlerConstants::ungueltigeBundesfinanzamtsnummer},
          {feldtyp::BUNDESSTEUERNUMMER, IFormaleFehlerConstants::ungueltigeBundessteuernummer},
          {feldtyp::DATUM_MMJJ, IFormaleFehlerConstants::ungueltigesDatumMMJJ},
          {feldtyp::DATUM_TTMMJJ, IFormaleFehlerConstants::ungueltigesDatumTTMMJJ},
          {feldtyp::EMAIL, IFormaleFehlerConstants::ungueltigeEmail},
          {feldtyp::IBAN, IFormaleFehlerConstants::ungueltigeIBAN},
          {feldtyp::IDNR, IFormaleFehlerConstants::ungueltigeIDNummer},
          {feldtyp::LAENDERKUERZEL, IFormaleFehlerConstants::ungueltigesLaenderkuerzel},
          {feldtyp::USTIDNR, IFormaleFehlerConstants::ungueltigeUStIDNr},
          {feldtyp::STEUERNUMMER, IFormaleFehlerConstants::ungueltigeSteuernummer},
          {feldtyp::DEUTSCHE_USTIDNR, IFormaleFehlerConstants::ungueltigeDeutscheUStIDNr},
          {feldtyp::VERFAHRENSKENNUNG, IFormaleFehlerConstants::ungueltigeVerfahrenskennung},
          {feldtyp::REGISTRIERUNGSNUMMER, IFormaleFehlerConstants::ungueltigeRegistrierungsnummer},
      },
      finanzamtTypen_{feldtyp::STEUERNUMMER, feldtyp::BUNDESFINANZAMTSNUMMER, feldtyp::BUNDESSTEUERNUMMER,
                      feldtyp::LAENDERKUERZEL} {}

bool VordefinierterFeldtyp::istSteuernummerTyp() const {
    return typName_ == feldtyp::STEUERNUMMER || typName_ == feldtyp::BUNDESSTEUERNUMMER;
}

KonvertierungsErgebnis VordefinierterFeldtyp::konvertiere(const std::string& wert,
                                                          const KonvertierungsInformation& konv, bool zurueck,
                                                          IDefdatenSteuernummer* defdaten) const {
    // This test comes before the type test, so an empty value of any type comes back unchanged but
    // with a message. pruefe calls the verifier directly and does not pass through here.
    if (wert.empty()) {
        return {wert, "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (istSteuernummerTyp() && konv.isKonvertiereSteuernummer()) {
        const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getFeldtyp(typName_);
        return zurueck ? verifier.konvertiereZurueck(wert, defdaten) : verifier.konvertiere(wert, defdaten);
    }
    // Other types, and tax numbers with conversion switched off, pass through unchanged; the empty
    // message marks success.
    return {wert, ""};
}

const std::string& VordefinierterFeldtyp::getFehlerSchluessel() const {
    const auto it = fehlerSchluessel_.find(typName_);
    if (it == fehlerSchluessel_.end()) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return it->second;
}

VordefiniertPruefErgebnis VordefinierterFeldtyp::pruefe(const PruefKontext& kontext) const {
    std::string wert = kontext.wert;
    IDefdatenSteuernummer* defdaten = kontext.defdatenSteuernummer;
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getFeldtyp(typName_);

    // The sibling interface checks the tax-office types elsewhere.
    if (kontext.dolvTexte && finanzamtTypen_.count(typName_) != 0) {
        return VordefiniertPruefErgebnis::ausPruefErgebnis(0);
    }

    // The verifier must see the converted value, while error reports must still carry the context
    // as the caller gave it. Hence the copy is changed and kontext goes to meldeFormalenFehler.
    PruefKontext kopie = kontext;
    if (istSteuernummerTyp() && kontext.konvertierung().isKonvertiereSteuernummer()) {
        const KonvertierungsErgebnis konvertiert = verifier.konvertiere(wert, defdaten);
        if (!keineMeldung(konvertiert.second)) {
            const std::string meldung = kontext.encodingUTF8 ? konvertiert.second : nachIso885915(konvertiert.second);
            // istSteuernummerTyp admits just two types, so whatever is not STEUERNUMMER here is
            // BUNDESSTEUERNUMMER. A third type added there would need its own key here.
            const std::string& schluessel = typName_ == feldtyp::STEUERNUMMER
                                                ? IFormaleFehlerConstants::ungueltigeSteuernummer
                                                : IFormaleFehlerConstants::ungueltigeBundessteuernummer;
            return VordefiniertPruefErgebnis::ausPruefErgebnis(meldeFormalenFehler(schluessel, meldung, kontext));
        }
        wert = konvertiert.first;
        kopie.wert = wert;
    }

    const VordefiniertPruefErgebnis ergebnis = verifiziere(kopie);
    // A leading zero is reported only after verification returned id 0, so a number that fails
    // verification keeps its own result. The empty test protects wert[0].
    if (typName_ == feldtyp::IDNR && !wert.empty() && wert[0] == '0' && ergebnis.verifierId == 0) {
        const std::string meldung = waehleFormalenFehlertext(85, kontext.dolvTexte, kontext.encodingUTF8);
        return VordefiniertPruefErgebnis::ausPruefErgebnis(
            meldeFormalenFehler(IFormaleFehlerConstants::testIDNummer, meldung, kontext));
    }
    return ergebnis;
}

// Hands the value over exactly as it stands in the context. A tax number that needs conversion has
// to come through pruefe, which puts the converted value into its copy first.
VordefiniertPruefErgebnis VordefinierterFeldtyp::verifiziere(const PruefKontext& kontext) const {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getFeldtyp(typName_);
    return VordefiniertPruefErgebnis::ausVerifierId(verifier.verifiziere(kontext.wert, kontext.defdatenSteuernummer));
}

}  // namespace tarvelrules_33_0
