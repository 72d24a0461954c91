// The record layouts of the generated form tables from which the meta data application is
// built: the header record, field records, container records and rule records. The tables are
// constant data of the generated form code; every text is a NUL-terminated ISO-8859-15 string
// and every list ends with the terminator its comment names.
//
// The application copies what it needs; the tables own nothing and are never written.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

// One sort key of a container: field name and order (SortOrder_def as a number).
struct MetaSortSchluesselDefinition {
    const char* feld;  // null ends the list
    int32_t ordnung;
};

// The sort keys of one container path.
struct MetaSortInfoDefinition {
    const char* name;                                // container path; null ends the list
    const MetaSortSchluesselDefinition* schluessel;  // may be null for none
};

// The header record of a data kind.
struct MetaDatenartKopf {
    const char* qzVersion;
    char dezimaltrenner;
    bool zuordnungsSchluessel;                   // together with the next flag: which mapping keys exist
    bool quelldatenart;                          // the data kind is a mapping source
    const char* const* applikationsBedingungen;  // null-terminated; may be null for none
    const MetaSortInfoDefinition* sortInfo;      // ended by a null name; may be null for none
    const char* datenart;
    const char* langName;
    int32_t vz;  // assessment year; 0 for none
    uint16_t vzFuerDatumsErgaenzung;
    const char* appVersion;
    const char* anwendung;
    const char* version;
    const char* branchUrsprung;
    bool vzBasiert;
    int32_t maxAnzahlUSB;  // -1 for none
    const char* qzServletname;
    const char* qzHostname;
    bool feldnamenEindeutig;
    bool teilgenerierung;
    bool mitOberflaeche;
    bool jahressteuer;
    bool encodingUTF8;
};

// One field record. A field table ends with a record whose xpath is null.
struct MetaFeldDefinition {
    int32_t interneFeldnummer;
    int32_t anzahlVordruckPflicht;
    const int32_t* vordruckPflicht;  // first-index values mandatory on the printed form; 0 = every
    int32_t anzahlPflicht;
    const int32_t* pflicht;  // first-index values of the mandatory instances; 0 = every
    const char* uniqueName;
    const char* xpath;
    int32_t maxZeile;
    bool pflichtfeld;
    int32_t formatTyp;
    const void* formatVorgabe;  // descriptor of the layout formatTyp selects
    const char* formatKennzeichen;
    const char* sonderdruck;
    const char* eingefuegtKennzeichen;
    bool ersteSeiteFeld;
    const char* vordruckZeilennummer;
    bool globalesFeld;
    bool transientField;
    const char* kz;  // "i,j,text;..." Kennzahl list
    const char* sb;  // subject-area list, same form
    const char* druckText;
    const char* oberflaechenText;
};

// One container record. The container table ends with a record whose pfad is null.
struct MetaContainerDefinition {
    const char* pfad;
    int32_t maxIndex;              // 0 leaves "MaxIndex" without value
    const char* indexFelder;       // comma-separated element names or paths; "" for none
    int32_t maxUSB;                // -1 for none
    const char* usbIndexFeldPfad;  // read for root containers only; "" for none
    bool flag;                     // shared first instance of Kennzahl and subject-area lookups
};

// A field referenced by a rule, possibly bound through another field's reference.
struct MetaRegelRefFeldDefinition {
    int32_t interneFeldnummer;
    const char* indexListe;  // comma-separated indices; parts that are no numbers are skipped
    int32_t usb;
    const char* referenz;                             // group-key text of the index reference; "" or null for none
    const MetaRegelRefFeldDefinition* verschachtelt;  // reference bound through this entry, or null
};

// One rule record. A rule table ends with a record whose pfadName is null.
struct MetaRegelDefinition {
    const char* name;
    const char* pfadName;
    const char* fehlercode;
    const char* fehlertext;
    const char* regelart;
    int32_t anzahlRefFelder;
    const MetaRegelRefFeldDefinition* refFelder;
    const char* fehlerfeld;  // unique name of the error field
};

}  // namespace tarvelrules_33_0
