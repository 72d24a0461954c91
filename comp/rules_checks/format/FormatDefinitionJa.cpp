/*
 * Handles a field whose single valid entry is a fixed "yes" text. The text comes from the
 * descriptor, but the conversion settings can replace it for display, and pruefe then accepts just
 * the replacement.
 */
#include "rules_checks/FormatDefinitionJa.h"

#include "rules_base/RtStringUtil.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"

namespace tarvelrules_33_0 {

// The word "null" in a setting means that nothing was configured. The result refers to one of the
// two arguments, so both must outlive its use.
const std::string& darstellungsWert(const std::string& einstellung, const std::string& eigenerWert) {
    return einstellung == "null" ? eigenerWert : einstellung;
}

FormatDefinitionJa::FormatDefinitionJa(const FormatVorgabeJa& vorgabe)
    : wahrWert_(vorgabe.wahrWert == nullptr ? std::string() : std::string(vorgabe.wahrWert)) {
    const auto laenge = static_cast<int32_t>(wahrWert_.size());
    eigenschaften_.setze(formatschluessel::MIN_LAENGE, laenge);
    eigenschaften_.setze(formatschluessel::MAX_LAENGE, laenge);
    eigenschaften_.setze(formatschluessel::FELDTYP, std::string("Ja"));
    eigenschaften_.setze(formatschluessel::WERT_WAHR, wahrWert_);
}

int32_t FormatDefinitionJa::pruefe(const PruefKontext& kontext, const IMetaDataValidierung&) const {
    const std::string& wahr = darstellungsWert(kontext.konvertierung().getWertWahr(), wahrWert_);
    // An exact comparison: case and blanks count, and an empty value fails unless the expected
    // text is empty too.
    if (kontext.wert == wahr) {
        return PRUEFUNG_GUELTIG;
    }
    const std::string meldung = waehleFormalenFehlertext(50, kontext.dolvTexte, kontext.encodingUTF8);
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaFalsch, replaceAll(meldung, "<trueValue>", wahr),
                               kontext);
}

const boost::any& FormatDefinitionJa::getWert(const std::string& schluessel) const {
    return eigenschaften_.get(schluessel);
}

std::string FormatDefinitionJa::getDefaultWert(const IMetaDataValidierung&, const DarstellungsInformation&) const {
    return "";
}

std::string FormatDefinitionJa::konvertiere(const std::string& text, const KonvertierungsInformation& konv,
                                            bool zurDarstellung, IDefdatenSteuernummer*) const {
    // Beyond this point the text is not compared with anything, because there is only one value it
    // could stand for.
    if (text.empty() || konv.getWertWahr() == "null") {
        return text;
    }
    return zurDarstellung ? konv.getWertWahr() : wahrWert_;
}

// With one possible value there is nothing to order, so all texts count as equal.
int32_t FormatDefinitionJa::vergleiche(const std::string&, const std::string&) const { return 0; }

}  // namespace tarvelrules_33_0
