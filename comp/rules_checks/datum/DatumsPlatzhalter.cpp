#include "DatumsPlatzhalter.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

const DatumsPlatzhalter DatumsPlatzhalter::JAHR{'y', "0000"};
const DatumsPlatzhalter DatumsPlatzhalter::MONAT{'M', "00"};
const DatumsPlatzhalter DatumsPlatzhalter::TAG{'d', "00"};
const std::string JAHR_TOKEN = "yyyy";

bool DatumsPlatzhalter::kommtVorIn(const std::string& text) const {
    return text.find(buchstabe) != std::string::npos;
}

const DatumsPlatzhalter& platzhalterFuer(char buchstabe) {
    switch (buchstabe) {
        case 'J':
            return DatumsPlatzhalter::JAHR;
        case 'M':
            return DatumsPlatzhalter::MONAT;
        case 'T':
            return DatumsPlatzhalter::TAG;
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + buchstabe);
    }
}

}  // namespace tarvelrules_33_0
