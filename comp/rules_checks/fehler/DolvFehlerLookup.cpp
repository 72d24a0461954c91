// Alternative wording of the formal error catalogue for the sibling interface.
// This file is UTF-8 and so are the texts.
#include "rules_checks/DolvFehlerLookup.h"

namespace tarvelrules_33_0 {

// Has its own static object, separate from the one of the base class. The call is bound to the
// class it is named on, so this wording is obtained only by asking DolvFehlerLookup for the
// instance.
const DolvFehlerLookup& DolvFehlerLookup::instanz() {
    static const DolvFehlerLookup lookup;
    return lookup;
}

// Rewords selected ids and leaves the rest to the standard catalogue. Ids with the same meaning
// for different field types share a text, such as 20, 32 and 44 for the minimum value.
std::string DolvFehlerLookup::getFormalenFehlertext(int32_t id) const {
    switch (id) {
        case 7:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten.";
        case 8:
        case 10:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein "
                   "Vorzeichen enthalten.";
        case 15:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein.";
        case 16:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein.";
        case 20:
        case 32:
        case 44:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein.";
        case 21:
        case 33:
        case 45:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein.";
        // The standard catalogue has two texts here, depending on whether negative amounts are
        // allowed; this wording drops that distinction.
        case 22:
        case 23:
            return "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten.";
        case 24:
        case 36:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten.";
        case 25:
        case 26:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein "
                   "Vorzeichen enthalten.";
        case 37:
        case 38:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive "
                   "Beträge dürfen kein Vorzeichen enthalten.";
        case 49:
            return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' "
                   "(für Nein) sein.";
        case 50:
            return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein.";
        // The class name in the call is essential: without it the call would come back to this
        // override and recurse without end. Ids outside the catalogue take this path too, so 86
        // throws as in the base class.
        default:
            return DefaultFehlerLookup::getFormalenFehlertext(id);
    }
}

// The key is tested before the base class can treat 0 as no error, so for this one key even 0
// yields a message.
std::string DolvFehlerLookup::getVordefiniertenFehlertext(const std::string& errorKey, int32_t fehlerId) const {
    // Every number of this key, 0 included, gets the sibling interface's text.
    if (errorKey == "ungueltigeBundessteuernummer") {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
    }
    return DefaultFehlerLookup::getVordefiniertenFehlertext(errorKey, fehlerId);
}

}  // namespace tarvelrules_33_0
