// The target side of a mapping description, as the generated tables give it: a Zieleintrag names
// the target fields (templates whose index -1 receives the rule's target index), the conversion,
// its flags and a condition; a Zielgruppe is the list of target entries of one source group,
// with the flag that lets the user decide. Wiederholungsart says how a source group is spread
// over repetitions.
//
// Built once from constant tables and read-only afterwards; safe to read from several threads.
// The table constructor throws what parsing the templates throws (boost::bad_lexical_cast,
// std::invalid_argument).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules_base/RtInternalIdentifier.h"
#include "rules_meta/IfCondition.h"
#include "rules_meta/Konvertierung.h"

namespace tarvelrules_33_0 {

enum Wiederholungsart : int32_t {
    ANFANGSINDEX = 0,  // one instruction for the rule's first active index
    JEDER_INDEX = 1,   // one instruction per active index
    VERTEILT = 2,      // the value to the first active index, copies or empty values to the others
    EINMALIG = 3,      // one instruction, only for the rule with the smallest first index
    SUMME = 4,         // one instruction over the sum of all active indices
};

struct Zieleintrag {
    // The record that ends a table: no templates, NONE, all flags false, condition code 6.
    Zieleintrag() = default;
    // vorlagenText: identifier list "name[i,j];name2[k]".
    Zieleintrag(const std::string& vorlagenText, Konvertierung konvertierung, bool nullStattNegativ, bool leerBeiFehler,
                IfCondition bedingung, bool nurWennGeaendert);

    std::vector<RtInternalIdentifier> vorlagen;
    Konvertierung konvertierung;
    bool eintragVorhanden = false;
    bool nullStattNegativ = false;
    bool leerBeiFehler = false;  // a conversion error gives an empty value
    IfCondition bedingung;
    bool nurWennGeaendert = false;  // dropped when it would not change the target
};

struct Zielgruppe {
    Zielgruppe() = default;
    // The entries of the table up to the first record without eintragVorhanden.
    Zielgruppe(const Zieleintrag* tabelle, bool benutzerEntscheidet);

    std::vector<Zieleintrag> eintraege;
    bool benutzerEntscheidet = false;
};

}  // namespace tarvelrules_33_0
