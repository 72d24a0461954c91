// The generated format descriptors: constant records of the form's tables, one layout per format
// code, from which createFormatDefinition builds the format definitions. Texts are
// null-terminated byte strings in the form's encoding (null reads as empty); lists of texts end
// with a null entry, and an absent list is a null pointer.
//
// Plain aggregates for constant initialisation; read-only, owned by the form's tables.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

// Code 0: numbers and amounts.
struct FormatVorgabeZahl {
    bool vorzeichen;
    bool nullErlaubt;
    bool fuehrendeNullen;
    int32_t vorkommastellen;      // -1 none
    int32_t nachkommastellen;     // -1 none
    int32_t maxNachkommastellen;  // -1: as nachkommastellen
    int32_t minLaengePruefung;    // -1 none
    int32_t minLaenge;
    int32_t maxLaengePruefung;  // -1 none
    int32_t maxLaenge;
    int32_t art;  // 0 a plain number, otherwise an amount
    const char* minWert;
    const char* maxWert;
};

// Code 1: strings.
struct FormatVorgabeString {
    int32_t minLaengePruefung;  // -1 none
    int32_t maxLaengePruefung;  // -1 none
    int32_t minLaenge;
    int32_t maxLaenge;
    const char* muster;
    const char* fehlertext;
    bool zeilenumbruch;
    bool noValueValidation;
};

// Code 2: dates. 'T' and 'J' in the format stand for day and year.
struct FormatVorgabeDatum {
    const char* datumsformat;
    bool ab1900;
    int32_t teilBekanntArt;
};

// Code 3: date ranges.
struct FormatVorgabeDatumBereich {
    const char* datumsformat;
    bool ab1900;
    const char* bereichTrenner;
    int32_t bereichsModus;
};

// Code 4: yes flags.
struct FormatVorgabeJa {
    const char* wahrWert;
};

// Code 5: yes/no flags.
struct FormatVorgabeJaNein {
    const char* wahrWert;
    const char* falschWert;
};

// Code 6: predefined field types.
struct FormatVorgabeVordefiniert {
    int32_t minLaengePruefung;  // -1 none
    int32_t maxLaengePruefung;  // -1 none
    const char* typName;
};

// Code 7: closed enumerations. kategorieWerte holds one row of values per enumeration value,
// one entry per category key.
struct FormatVorgabeEnumeration {
    const char* fehlertext;
    const char* const* werte;
    const char* const* oberflaechenwerte;
    const char* const* kategorieSchluessel;
    const char* const* kategorieWerte;
};

// Code 8: open enumerations.
struct FormatVorgabeOffeneEnumeration {
    int32_t maxLaenge;
    const char* const* werte;
};

}  // namespace tarvelrules_33_0
