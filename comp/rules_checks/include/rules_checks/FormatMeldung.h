// The reporting steps shared by every format check: choosing the catalogue text of a formal
// error (default or sibling-interface wording, re-encoded to ISO-8859-15 unless the form is
// UTF-8), filling the field placeholders, and handing the formal error to the result sink with the
// rule name "formalePruefung" and kategorie 1.
//
// Free functions without state; the catalogues are process-wide constants. Re-encoding needs the
// XML parser platform initialised, as the host does once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class IErgebnis;
class IIdentifier;
struct PruefKontext;

// Catalogue text of a formal error id (0 to 85); throws for an id outside the catalogue.
std::string waehleFormalenFehlertext(int32_t id, bool dolvTexte, bool encodingUTF8);
// Catalogue text of a predefined-type error; throws for a combination outside the catalogue.
std::string waehleVordefiniertenFehlertext(const std::string& errorKey, int32_t fehlerId, bool dolvTexte,
                                           bool encodingUTF8);
// A UTF-8 text in ISO-8859-15.
std::string nachIso885915(const std::string& utf8);

// The path of the context's field instance, as the payload names it.
std::string getFeldname(const PruefKontext& kontext);
// Every "<fieldName>" replaced by the field path.
std::string ersetzeFeldname(const std::string& text, const PruefKontext& kontext);
// For messages of the form's tables: "$Feld.Wert$" becomes the value, "$Feld$" the path between
// dollar signs.
std::string ersetzeFeldPlatzhalter(const std::string& text, const PruefKontext& kontext);

// Fills the field path into the message and reports it; answers 2 for "testIDNummer", else 1.
int32_t meldeFormalenFehler(const std::string& errorId, const std::string& meldung, const PruefKontext& kontext);
// Reports unless nurPruefen (or without a sink); answers 2 for "testIDNummer", else 1.
int32_t fuegeFormalenFehlerHinzu(IErgebnis* ergebnis, const std::string& errorId, const IIdentifier* identifier,
                                 const std::string& meldung, bool nurPruefen);

// Length of a value: code points when the form is UTF-8, else bytes.
std::size_t textLaenge(const std::string& wert, bool encodingUTF8);

// The length test of strings and e-mail addresses: shorter than a positive minimum reports id 46
// "stringZuKurz", longer than a maximum of at least 1 id 47 "stringZuLang"; otherwise 0.
int32_t pruefeTextLaenge(const PruefKontext& kontext, int32_t minLaenge, int32_t maxLaenge);

// Every occurrence of the placeholder replaced by the decimal text of the number.
std::string ersetzeZahl(const std::string& text, const std::string& platzhalter, int64_t zahl);

}  // namespace tarvelrules_33_0
