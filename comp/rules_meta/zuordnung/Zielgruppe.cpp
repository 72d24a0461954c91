/*
 * Builds target groups from tables: an entry parses its template text into identifiers, and a
 * group copies the entries of an array up to the end mark.
 */
#include "rules_meta/Zielgruppe.h"

#include "rules_base/RtIdentifierListUtil.h"

namespace tarvelrules_33_0 {

Zieleintrag::Zieleintrag(const std::string& vorlagenText, Konvertierung konvertierung, bool nullStattNegativ,
                         bool leerBeiFehler, IfCondition bedingung, bool nurWennGeaendert)
    : konvertierung(std::move(konvertierung)),
      eintragVorhanden(true),
      nullStattNegativ(nullStattNegativ),
      leerBeiFehler(leerBeiFehler),
      bedingung(std::move(bedingung)),
      nurWennGeaendert(nurWennGeaendert) {
    parseInternalIdentifierList(vorlagenText, vorlagen);
}

Zielgruppe::Zielgruppe(const Zieleintrag* tabelle, bool benutzerEntscheidet)
    : benutzerEntscheidet(benutzerEntscheidet) {
    // The array needs a closing entry with eintragVorhanden false, or the loop runs past its end.
    // A null table gives an empty group.
    for (const Zieleintrag* e = tabelle; e != nullptr && e->eintragVorhanden; ++e) {
        eintraege.push_back(*e);
    }
}

}  // namespace tarvelrules_33_0
