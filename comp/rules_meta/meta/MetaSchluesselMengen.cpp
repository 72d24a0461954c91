/*
 * Turns four null-terminated lists of literals into the key sets against which a MetaEntity checks
 * its keys. The lists hold plain pointers to literals and are ready before any dynamic
 * initialisation, so building the sets does not depend on strings defined in other source files.
 * The include is needed for linking: without the extern declarations these namespace-level
 * constants would be local to this file.
 */
#include "meta/MetaSchluesselMengen.h"

namespace tarvelrules_33_0 {

namespace {

// Builds a key set from a null-terminated list of texts; duplicates collapse.
std::set<std::string> baueSchluesselMenge(const char* const* liste) {
    std::set<std::string> menge;
    // Stops at the null pointer and takes no length, so a list without its closing nullptr would
    // be read past its end.
    for (; *liste != nullptr; ++liste) {
        menge.insert(*liste);
    }
    return menge;
}

// Repeats the texts of the KEY_ constants of IMetaAppSicht, except MetaFeldEindeutig, which
// MetaEntity therefore refuses for this set. A new application key has to be entered here as well
// as there, and the expected size in MetaEntity_test rises with it.
const char* const LISTE_MetaDatenartVZApp[] = {"Datenart",
                                               "LangName",
                                               "VZ",
                                               "AppVersion",
                                               "VZFuerDatumsErgaenzung",
                                               "Anwendung",
                                               "Version",
                                               "QZVersion",
                                               "BranchUrsprung",
                                               "Dezimaltrenner",
                                               "VZbasiert",
                                               "MetaContainer",
                                               "ContainerListe",
                                               "ApplikationsBedingungen",
                                               "MetaFeld",
                                               "MetaRegel",
                                               "MaxAnzahlUSB",
                                               "QZServletname",
                                               "QZHostname",
                                               "Feldnamen_Eindeutig",
                                               "MitOberflaeche",
                                               "Teilgenerierung",
                                               "AdditivPflichtfeld",
                                               "AdditivPflichtmenge",
                                               "VordruckPflichtfeld",
                                               "VordruckPflichtmenge",
                                               "PflichtFelder",
                                               "PflichtmengenPruefung",
                                               "Jahressteuer",
                                               "ZuordnungReferenzierteQuellfelder",
                                               "QuellDatenarten",
                                               "ZielDatenart",
                                               "ZuordnungEinfuelldaten",
                                               "ZuordnungBenoetigteZielFelder",
                                               "EinfuelldatenAusVorjahr",
                                               "DatenuebernahmeInnerhalbVonVZ",
                                               "XMLReader",
                                               "XMLWriter",
                                               "SortedData",
                                               "SortInfo",
                                               "IndexFields",
                                               "EncodingUTF8",
                                               nullptr};

// Name, PfadName and MaxIndices are field keys too, while ContainerListe and IndexFields also
// belong to the application. The sets are checked separately, so sharing a text is harmless, but
// removing it here does not remove it there.
const char* const LISTE_MetaContainer[] = {"Name",         "PfadName",    "ContainerListe", "RegelListe",
                                           "FelderListe",  "MaxIndices",  "MaxIndex",       "MaxUSB",
                                           "USBIndexFeld", "IndexFields", nullptr};

// DezimalTrenner and Nachkommastellen are the two keys sumAsText reads; renaming either here
// without changing that function would make a MetaEntity on this set throw on the read.
// VordruckPflichtfeld and EncodingUTF8 also occur in the application list.
const char* const LISTE_MetaFeld[] = {"Name",
                                      "PfadName",
                                      "MaxZeile",
                                      "MaxLaenge",
                                      "MinLaenge",
                                      "Feldtyp",
                                      "Muster",
                                      "Fehlertext",
                                      "Zeilenumbruch",
                                      "Vorzeichen",
                                      "Nachkommastellen",
                                      "MaxNachkommastellen",
                                      "Vorkommastellen",
                                      "NullErlaubt",
                                      "FuehrendeNullen",
                                      "Format",
                                      "KZ",
                                      "SB",
                                      "WertWahr",
                                      "WertFalsch",
                                      "EnumerationWerte",
                                      "DezimalTrenner",
                                      "FormatKennzeichen",
                                      "UniqueName",
                                      "Sonderdruck",
                                      "EingefuegtKennzeichen",
                                      "ErsteSeiteFeld",
                                      "Pflichtfeld",
                                      "VordruckPflichtfeld",
                                      "EnumerationFreitextBezeichnung",
                                      "VordruckZeilennummer",
                                      "MaxIndices",
                                      "EnumerationOberflaechenwerte",
                                      "DruckText",
                                      "OberflaechenText",
                                      "TeilBekanntArt",
                                      "EnumerationCategoryValues",
                                      "NoValueValidation",
                                      "InterneNr",
                                      "Validierung",
                                      "WertZuordnung",
                                      "GlobalesFeld",
                                      "TransientField",
                                      "EncodingUTF8",
                                      nullptr};

// Shares Name, PfadName and Fehlertext with the field list. Fehlercode is found in this list
// alone, which is why the tests use it as a key that a container must refuse.
const char* const LISTE_MetaRegel[] = {
    "Container",  "Name",         "PfadName",  "Fehlercode",    "Fehlertext",
    "Regelart",   "RefVordrucke", "RefFelder", "RefIdentifier", "ReferenzierteFeldIdentifierIntern",
    "Fehlerfeld", nullptr};

}  // namespace

// A MetaEntity keeps the address of its set, so these objects must stay where they are for as long
// as entities use them. Taking the address during static initialisation elsewhere is possible, but
// a lookup at that point may meet a set that is not built yet.
const std::set<std::string> KEYS_MetaDatenartVZApp = baueSchluesselMenge(LISTE_MetaDatenartVZApp);
const std::set<std::string> KEYS_MetaContainer = baueSchluesselMenge(LISTE_MetaContainer);
// The order of entries in the list has no effect, because std::set sorts them; iterating the set
// yields the keys in byte order, with upper-case letters before lower-case ones.
const std::set<std::string> KEYS_MetaFeld = baueSchluesselMenge(LISTE_MetaFeld);
const std::set<std::string> KEYS_MetaRegel = baueSchluesselMenge(LISTE_MetaRegel);

}  // namespace tarvelrules_33_0
