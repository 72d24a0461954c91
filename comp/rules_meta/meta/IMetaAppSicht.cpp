// The key constants of the meta data application.
#include "rules_meta/IMetaAppSicht.h"

namespace tarvelrules_33_0 {

// Defines the texts that name the values of the meta data application. A key check such as the one
// in MetaEntity compares the whole text, so a letter changed here makes the key unknown unless the
// literal list behind KEYS_MetaDatenartVZApp changes with it; the compiler does not tie the two
// together. The strings are set up during static initialisation, whose order across source files
// is not fixed, so static initialisers elsewhere cannot count on them being filled.
const std::string IMetaAppSicht::KEY_Datenart = "Datenart";
const std::string IMetaAppSicht::KEY_LangName = "LangName";
const std::string IMetaAppSicht::KEY_VZ = "VZ";
const std::string IMetaAppSicht::KEY_AppVersion = "AppVersion";
const std::string IMetaAppSicht::KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
const std::string IMetaAppSicht::KEY_Anwendung = "Anwendung";
const std::string IMetaAppSicht::KEY_Version = "Version";
const std::string IMetaAppSicht::KEY_QZVersion = "QZVersion";
const std::string IMetaAppSicht::KEY_BranchUrsprung = "BranchUrsprung";
// Written with a small t. The field key DezimalTrenner, which sumAsText reads, is a different key,
// because lookups are case-sensitive.
const std::string IMetaAppSicht::KEY_Dezimaltrenner = "Dezimaltrenner";
const std::string IMetaAppSicht::KEY_VZbasiert = "VZbasiert";
const std::string IMetaAppSicht::KEY_MetaContainer = "MetaContainer";
const std::string IMetaAppSicht::KEY_ContainerListe = "ContainerListe";
const std::string IMetaAppSicht::KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
const std::string IMetaAppSicht::KEY_MetaFeld = "MetaFeld";
// The one constant here whose text differs from its name after KEY_. The text is also not in
// KEYS_MetaDatenartVZApp, so a MetaEntity built on that set throws for it.
const std::string IMetaAppSicht::KEY_MetaFeldUnique = "MetaFeldEindeutig";
const std::string IMetaAppSicht::KEY_MetaRegel = "MetaRegel";
const std::string IMetaAppSicht::KEY_MaxAnzahlUSB = "MaxAnzahlUSB";
const std::string IMetaAppSicht::KEY_QZServletname = "QZServletname";
const std::string IMetaAppSicht::KEY_QZHostname = "QZHostname";
const std::string IMetaAppSicht::KEY_Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
const std::string IMetaAppSicht::KEY_MitOberflaeche = "MitOberflaeche";
const std::string IMetaAppSicht::KEY_Teilgenerierung = "Teilgenerierung";
const std::string IMetaAppSicht::KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
const std::string IMetaAppSicht::KEY_AdditivPflichtmenge = "AdditivPflichtmenge";
// KEYS_MetaFeld holds the same text, so the key alone does not tell whether an application or a
// field is being asked.
const std::string IMetaAppSicht::KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
const std::string IMetaAppSicht::KEY_VordruckPflichtmenge = "VordruckPflichtmenge";
const std::string IMetaAppSicht::KEY_PflichtFelder = "PflichtFelder";
const std::string IMetaAppSicht::KEY_PflichtmengenPruefung = "PflichtmengenPruefung";
const std::string IMetaAppSicht::KEY_Jahressteuer = "Jahressteuer";
const std::string IMetaAppSicht::KEY_ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";
const std::string IMetaAppSicht::KEY_QuellDatenarten = "QuellDatenarten";
const std::string IMetaAppSicht::KEY_ZielDatenart = "ZielDatenart";
const std::string IMetaAppSicht::KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
const std::string IMetaAppSicht::KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
const std::string IMetaAppSicht::KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
const std::string IMetaAppSicht::KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";
const std::string IMetaAppSicht::KEY_XMLReader = "XMLReader";
const std::string IMetaAppSicht::KEY_XMLWriter = "XMLWriter";
const std::string IMetaAppSicht::KEY_SortedData = "SortedData";
const std::string IMetaAppSicht::KEY_SortInfo = "SortInfo";
const std::string IMetaAppSicht::KEY_IndexFields = "IndexFields";
const std::string IMetaAppSicht::KEY_EncodingUTF8 = "EncodingUTF8";

}  // namespace tarvelrules_33_0
