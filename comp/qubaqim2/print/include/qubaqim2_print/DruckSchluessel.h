// The print keys: names of print variables, component variables and constant values that the
// print classes and the page description share. Global constants initialised at load.
#pragma once

#include <string>

namespace quba::print2 {

extern const std::string KEY_MZI_AKTUELL;            // "mzibereich.aktuellerMZI"
extern const std::string KEY_USB_AKTUELL;            // "untersachbereich.aktuellerUSB"
extern const std::string PREFIX_FELD;                // "feld."
extern const std::string KEY_EXPORTMODUS;            // "exportModus"
extern const std::string WERT_MAPPING;               // "MAPPING"
extern const std::string WERT_DURCHREICHEN;          // "DURCHREICHEN"
extern const std::string KEY_VERANLAGUNGSZEITRAUM;   // "export.meta.veranlagungszeitraum"
extern const std::string KEY_DEBUG_VARIABLE;         // "QubaPrintDebugVariable"
extern const std::string KEY_IST_ERSTE_SEITE_DRUCK;  // "export.ist_erste_seite_druck"
extern const std::string KEY_ANMELDETYP;             // "export.steuerfall.anmeldetyp"
extern const std::string KEY_ANMELDUNGSZEITRAUM;     // "export.anmeldungszeitraum"
extern const std::string KEY_STEUERNUMMER;           // "export.steuernummer"
extern const std::string KEY_UNTERFALLART;           // "export.meta.unterfallart"
extern const std::string KEY_BETRIEBSMODUS_EXPORT;   // "export.qubaprint.betriebsmodus"
extern const std::string KEY_BETRIEBSMODUS;          // "quba.betriebsmodus"
extern const std::string WERT_CLIENT;                // "client"
extern const std::string WERT_SERVER;                // "server"
extern const std::string WERT_UNBEKANNT;             // "unbekannt"
extern const std::string KEY_IST_SIGNIERT;           // "export.steuerfall.istSigniert"
extern const std::string KEY_IST_TESTFALL;           // "export.steuerfall.istTestfall"
extern const std::string KEY_TESTMERKER;             // "datensatz.testmerker"
extern const std::string WERT_JA;                    // "ja"
extern const std::string WERT_JA_STEUERNAMEN;        // "ja", used by the tax-names export
extern const std::string WERT_NEIN;                  // "nein"
extern const std::string KEY_DRUCKMODUS_HINWEIS;     // "export.druckmodus.hinweis"
extern const std::string KEY_HASHCODE;               // "export.hashcode"
extern const std::string KEY_UEBERMITTLUNG_DATUM;    // "export.meta.datenuebermittlung.datum"
extern const std::string KEY_UEBERMITTLUNG_ZEIT;     // "export.meta.datenuebermittlung.zeit"
extern const std::string KEY_FUSSTEXT;               // "export.meta.fusstext"
extern const std::string KEY_PROGRAMMVERSION;        // "export.meta.programmversion"
extern const std::string KEY_STPFL_NAME_OPTIONAL;    // "stpfl.name.optional"
extern const std::string KEY_STPFL1_VORNAME;         // "feldid.stpfl1.vorname"
extern const std::string KEY_STPFL1_NACHNAME;        // "feldid.stpfl1.nachname"
extern const std::string KEY_STPFL2_VORNAME;         // "feldid.stpfl2.vorname"
extern const std::string KEY_STPFL2_NACHNAME;        // "feldid.stpfl2.nachname"
extern const std::string KEY_PREFIX_STEUERNUMMER;    // "prefix.steuernummer"

}  // namespace quba::print2
