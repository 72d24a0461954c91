/*
 * Finds a placeholder's letter in a text and maps the input letters J, M and T to the shared
 * placeholder objects.
 */
#include "rules_checks/DatumsPlatzhalter.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

bool DatumsPlatzhalter::kommtVorIn(const std::string& text) const { return text.find(buchstabe) != std::string::npos; }

const DatumsPlatzhalter& platzhalterFuer(char buchstabe) {
    switch (buchstabe) {
        case 'J':
            return DatumsPlatzhalter::JAHR;
        case 'M':
            return DatumsPlatzhalter::MONAT;
        case 'T':
            return DatumsPlatzhalter::TAG;
        // Lower-case letters land here too.
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + buchstabe);
    }
}

}  // namespace tarvelrules_33_0
