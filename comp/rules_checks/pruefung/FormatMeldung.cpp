/*
 * Picks the text of a formal error, fills in its placeholders and reports it to the result object
 * of the check context. The text comes from one of two catalogues and passes through nachIso885915
 * unless the form is in UTF-8. meldeFormalenFehler then inserts the field path, and
 * fuegeFormalenFehlerHinzu makes the report and gives the number that its callers hand back.
 * pruefeTextLaenge runs this whole path for the two length limits and gives 0 when the value keeps
 * both.
 */
#include "rules_checks/FormatMeldung.h"

#include "rules_base/IDaten.h"
#include "rules_base/IErgebnis.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/RtUtf8.h"
#include "rules_base/UniversalStringTranscoder.h"
#include "rules_checks/DefaultFehlerLookup.h"
#include "rules_checks/DolvFehlerLookup.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/PruefKontext.h"

namespace tarvelrules_33_0 {
namespace {

const DefaultFehlerLookup& katalog(bool dolvTexte) {
    if (dolvTexte) {
        return DolvFehlerLookup::instanz();
    }
    return DefaultFehlerLookup::instanz();
}

std::string imFormularEncoding(const std::string& utf8, bool encodingUTF8) {
    return encodingUTF8 ? utf8 : nachIso885915(utf8);
}

}  // namespace

std::string nachIso885915(const std::string& utf8) {
    if (utf8.empty()) {
        return utf8;
    }
    const UniversalStringTranscoder transcoder(false);
    return transcoder.umkodieren(utf8);
}

std::string waehleFormalenFehlertext(int32_t id, bool dolvTexte, bool encodingUTF8) {
    return imFormularEncoding(katalog(dolvTexte).getFormalenFehlertext(id), encodingUTF8);
}

std::string waehleVordefiniertenFehlertext(const std::string& errorKey, int32_t fehlerId, bool dolvTexte,
                                           bool encodingUTF8) {
    return imFormularEncoding(katalog(dolvTexte).getVordefiniertenFehlertext(errorKey, fehlerId), encodingUTF8);
}

// Without a payload or an identifier the name is empty, so the placeholders that use it are still
// replaced and no null pointer is followed.
std::string getFeldname(const PruefKontext& kontext) {
    if (kontext.daten == nullptr || kontext.identifier == nullptr) {
        return "";
    }
    return kontext.daten->getPfad(*kontext.identifier);
}

std::string ersetzeFeldname(const std::string& text, const PruefKontext& kontext) {
    return replaceAll(text, "<fieldName>", getFeldname(kontext));
}

// The path keeps its dollar signs: for the path /A/B the placeholder $Feld$ becomes $/A/B$, and
// without a path it becomes $$.
std::string ersetzeFeldPlatzhalter(const std::string& text, const PruefKontext& kontext) {
    const std::string mitWert = replaceAll(text, "$Feld.Wert$", kontext.wert);
    std::string feld = "$";
    feld += getFeldname(kontext);
    feld += '$';
    return replaceAll(mitWert, "$Feld$", feld);
}

int32_t meldeFormalenFehler(const std::string& errorId, const std::string& meldung, const PruefKontext& kontext) {
    return fuegeFormalenFehlerHinzu(kontext.ergebnis, errorId, kontext.identifier, ersetzeFeldname(meldung, kontext),
                                    kontext.nurPruefen);
}

// The return value does not depend on whether a report was made: with nurPruefen set, or without a
// result object or identifier, the caller still gets 2 for testIDNummer and 1 for any other error
// id.
int32_t fuegeFormalenFehlerHinzu(IErgebnis* ergebnis, const std::string& errorId, const IIdentifier* identifier,
                                 const std::string& meldung, bool nurPruefen) {
    if (!nurPruefen && ergebnis != nullptr && identifier != nullptr) {
        const IdentifierPtrSet felder{identifier};
        ergebnis->addFehler(IFormaleFehlerConstants::formalePruefung, errorId, *identifier, meldung,
                            IErgebnis::WERT_FEHLER, felder, IdentifierPtrSet{}, IdentifierPtrSet{});
    }
    return errorId == IFormaleFehlerConstants::testIDNummer ? 2 : 1;
}

// Bytes can stand for characters only in a single-byte encoding. In UTF-8 an umlaut takes two
// bytes, so wert.size() would count it twice.
std::size_t textLaenge(const std::string& wert, bool encodingUTF8) {
    return encodingUTF8 ? utf8Length(wert) : wert.size();
}

// A minimum of 0 or less and a maximum below 1 switch their limit off. Both limits are inclusive:
// with 3 and 5, lengths 3 to 5 pass, 2 is too short and 6 too long. The first broken limit
// returns, so there is at most one report.
int32_t pruefeTextLaenge(const PruefKontext& kontext, int32_t minLaenge, int32_t maxLaenge) {
    const auto laenge = static_cast<int64_t>(textLaenge(kontext.wert, kontext.encodingUTF8));
    if (minLaenge > 0 && laenge < minLaenge) {
        const std::string meldung = waehleFormalenFehlertext(46, kontext.dolvTexte, kontext.encodingUTF8);
        return meldeFormalenFehler(IFormaleFehlerConstants::stringZuKurz,
                                   ersetzeZahl(meldung, "<minLength>", minLaenge), kontext);
    }
    if (maxLaenge >= 1 && laenge > maxLaenge) {
        const std::string meldung = waehleFormalenFehlertext(47, kontext.dolvTexte, kontext.encodingUTF8);
        return meldeFormalenFehler(IFormaleFehlerConstants::stringZuLang,
                                   ersetzeZahl(meldung, "<maxLength>", maxLaenge), kontext);
    }
    return 0;
}

std::string ersetzeZahl(const std::string& text, const std::string& platzhalter, int64_t zahl) {
    return replaceAll(text, platzhalter, toString(zahl));
}

}  // namespace tarvelrules_33_0
