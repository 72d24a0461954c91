/*
 * Defines the texts behind the print keys, which code uses by constant and the page description by
 * spelling, so a changed text here must be changed there too. Including the header is necessary: a
 * const at namespace scope is local to its source file unless an extern declaration comes first,
 * and without it other files would not link.
 */
#include "qubaqim2_print/DruckSchluessel.h"

namespace quba::print2 {

// These strings are constructed at load, in no fixed order relative to globals of other source
// files, so a global initialiser elsewhere must not read them.
const std::string KEY_MZI_AKTUELL = "mzibereich.aktuellerMZI";
const std::string KEY_USB_AKTUELL = "untersachbereich.aktuellerUSB";
const std::string PREFIX_FELD = "feld.";
const std::string KEY_EXPORTMODUS = "exportModus";
const std::string WERT_MAPPING = "MAPPING";
const std::string WERT_DURCHREICHEN = "DURCHREICHEN";
const std::string KEY_VERANLAGUNGSZEITRAUM = "export.meta.veranlagungszeitraum";
const std::string KEY_DEBUG_VARIABLE = "QubaPrintDebugVariable";
const std::string KEY_IST_ERSTE_SEITE_DRUCK = "export.ist_erste_seite_druck";
const std::string KEY_ANMELDETYP = "export.steuerfall.anmeldetyp";
const std::string KEY_ANMELDUNGSZEITRAUM = "export.anmeldungszeitraum";
const std::string KEY_STEUERNUMMER = "export.steuernummer";
const std::string KEY_UNTERFALLART = "export.meta.unterfallart";
const std::string KEY_BETRIEBSMODUS_EXPORT = "export.qubaprint.betriebsmodus";
const std::string KEY_BETRIEBSMODUS = "quba.betriebsmodus";
const std::string WERT_CLIENT = "client";
const std::string WERT_SERVER = "server";
const std::string WERT_UNBEKANNT = "unbekannt";
const std::string KEY_IST_SIGNIERT = "export.steuerfall.istSigniert";
const std::string KEY_IST_TESTFALL = "export.steuerfall.istTestfall";
const std::string KEY_TESTMERKER = "datensatz.testmerker";
const std::string WERT_JA = "ja";
// Same text as WERT_JA but a separate constant: changing one leaves the other as it is.
const std::string WERT_JA_STEUERNAMEN = "ja";
const std::string WERT_NEIN = "nein";
const std::string KEY_DRUCKMODUS_HINWEIS = "export.druckmodus.hinweis";
const std::string KEY_HASHCODE = "export.hashcode";
const std::string KEY_UEBERMITTLUNG_DATUM = "export.meta.datenuebermittlung.datum";
const std::string KEY_UEBERMITTLUNG_ZEIT = "export.meta.datenuebermittlung.zeit";
const std::string KEY_FUSSTEXT = "export.meta.fusstext";
const std::string KEY_PROGRAMMVERSION = "export.meta.programmversion";
const std::string KEY_STPFL_NAME_OPTIONAL = "stpfl.name.optional";
const std::string KEY_STPFL1_VORNAME = "feldid.stpfl1.vorname";
const std::string KEY_STPFL1_NACHNAME = "feldid.stpfl1.nachname";
const std::string KEY_STPFL2_VORNAME = "feldid.stpfl2.vorname";
const std::string KEY_STPFL2_NACHNAME = "feldid.stpfl2.nachname";
const std::string KEY_PREFIX_STEUERNUMMER = "prefix.steuernummer";

}  // namespace quba::print2
