// Texts, flags, enumerations and the predefined types.
#include "transformation/WertTransformationen.h"

#include <map>

#include "rules_base/RtUtf8.h"
#include "transformation/FeldEigenschaften.h"

namespace tarvelrules_33_0 {

WertTransformationString::WertTransformationString()
    : WertTransformation(
          {Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG, Konvertierungsart::TRUNCATE}) {}

std::string WertTransformationString::transformiere(const std::string& wert, const Konvertierung& konvertierung,
                                                    const IMetaFeld&, const IMetaFeld& ziel) const {
    // Only TRUNCATE looks at the target; a longer text passes uncut under the other kinds.
    if (konvertierung.art != Konvertierungsart::TRUNCATE) {
        return wert;
    }
    // Read unsigned: a target without maximum (-1) cuts nothing.
    const auto maximum = static_cast<uint32_t>(feldeigenschaft::zahl(ziel, "MaxLaenge"));
    // The unit of "MaxLaenge" depends on this flag. With a maximum of 3, a text of one two-byte
    // character followed by "bcd" keeps three characters (4 bytes) here, but only that character
    // and "b" in the byte branch.
    if (feldeigenschaft::flag(ziel, "EncodingUTF8")) {
        return utf8Length(wert) > maximum ? utf8Substring(wert, 0, maximum) : wert;
    }
    return wert.size() > maximum ? wert.substr(0, maximum) : wert;
}

WertTransformationJa::WertTransformationJa()
    : WertTransformation({Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationJa::transformiere(const std::string& wert, const Konvertierung&, const IMetaFeld& quelle,
                                                const IMetaFeld& ziel) const {
    using namespace feldeigenschaft;
    const std::string typ = text(ziel, "Feldtyp");
    // Only the true value is translated; any other text, and any value for a target of another
    // type, falls through unchanged. The type is tested first, so "WertWahr" is read only for a
    // fitting target.
    if ((typ == "Ja" || typ == "JaNein") && wert == text(quelle, "WertWahr")) {
        return text(ziel, "WertWahr");
    }
    return wert;
}

WertTransformationJaNein::WertTransformationJaNein()
    : WertTransformation({Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationJaNein::transformiere(const std::string& wert, const Konvertierung&,
                                                    const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    using namespace feldeigenschaft;
    // A "Ja" target is not served here, although the transformation for "Ja" does accept a
    // "JaNein" target.
    if (text(ziel, "Feldtyp") != "JaNein") {
        return wert;
    }
    // True is compared before false, so it wins should the source use the same text for both.
    if (wert == text(quelle, "WertWahr")) {
        return text(ziel, "WertWahr");
    }
    if (wert == text(quelle, "WertFalsch")) {
        return text(ziel, "WertFalsch");
    }
    // A text that is neither of the source's two values is passed on rather than refused: "X"
    // stays "X".
    return wert;
}

WertTransformationEnumeration::WertTransformationEnumeration()
    : WertTransformation(
          {Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG, Konvertierungsart::WERTE_ZUORDNUNG}) {}

std::string WertTransformationEnumeration::transformiere(const std::string& wert, const Konvertierung& konvertierung,
                                                         const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    using namespace feldeigenschaft;
    const std::string typ = text(ziel, "Feldtyp");
    // Both conditions must hold before the source is asked for a table, so with NONE the code "01"
    // stays "01" even if an entry for it exists.
    if (konvertierung.art != Konvertierungsart::WERTE_ZUORDNUNG || (typ != "Enumeration" && typ != "String")) {
        return wert;
    }
    // The table is chosen by the target's "Name", so one source field can map differently for each
    // target. antwort has to live to the end of the method, because tabelle refers into it.
    const boost::any antwort = quelle.getWertParams("WertZuordnung", {boost::any(text(ziel, "Name"))});
    const auto& tabelle = boost::any_cast<const std::map<std::string, std::string>&>(antwort);
    const auto it = tabelle.find(wert);
    // A value without an entry is no error and comes back as it is.
    return it == tabelle.end() ? wert : it->second;
}

WertTransformationVordefiniert::WertTransformationVordefiniert()
    : WertTransformation({Konvertierungsart::NONE, Konvertierungsart::KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationVordefiniert::transformiere(const std::string& wert, const Konvertierung&,
                                                          const IMetaFeld&, const IMetaFeld&) const {
    // Neither field is read, whatever the kind; constants are already answered by
    // transformiereWert.
    return wert;
}

}  // namespace tarvelrules_33_0
