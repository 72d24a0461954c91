// The key constants of the meta data application.
#include "rules_meta/MetaDatenartVZApp.h"

namespace tarvelrules_33_0 {

// These strings are built during static initialisation, so a static object in another source file
// must not read them in its own initialiser: the order between source files is not fixed. Apart
// from KEY_MetaFeldUnique, each text equals the constant's name without its KEY_ prefix.
const std::string MetaDatenartVZApp::KEY_Datenart = "Datenart";
const std::string MetaDatenartVZApp::KEY_LangName = "LangName";
const std::string MetaDatenartVZApp::KEY_VZ = "VZ";
const std::string MetaDatenartVZApp::KEY_AppVersion = "AppVersion";
const std::string MetaDatenartVZApp::KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
const std::string MetaDatenartVZApp::KEY_Anwendung = "Anwendung";
const std::string MetaDatenartVZApp::KEY_Version = "Version";
const std::string MetaDatenartVZApp::KEY_QZVersion = "QZVersion";
const std::string MetaDatenartVZApp::KEY_BranchUrsprung = "BranchUrsprung";
// Spelled with a small t, unlike the field key "DezimalTrenner". MetaFeld::getWert maps the one to
// the other, and since keys are compared exactly the two spellings are not interchangeable.
const std::string MetaDatenartVZApp::KEY_Dezimaltrenner = "Dezimaltrenner";
const std::string MetaDatenartVZApp::KEY_VZbasiert = "VZbasiert";
const std::string MetaDatenartVZApp::KEY_MetaContainer = "MetaContainer";
const std::string MetaDatenartVZApp::KEY_ContainerListe = "ContainerListe";
const std::string MetaDatenartVZApp::KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
const std::string MetaDatenartVZApp::KEY_MetaFeld = "MetaFeld";
// The text differs from the constant's name: callers ask for "MetaFeldEindeutig", while the
// message about a missing parameter names KEY_MetaFeldUnique.
const std::string MetaDatenartVZApp::KEY_MetaFeldUnique = "MetaFeldEindeutig";
const std::string MetaDatenartVZApp::KEY_MetaRegel = "MetaRegel";
const std::string MetaDatenartVZApp::KEY_MaxAnzahlUSB = "MaxAnzahlUSB";
const std::string MetaDatenartVZApp::KEY_QZServletname = "QZServletname";
const std::string MetaDatenartVZApp::KEY_QZHostname = "QZHostname";
const std::string MetaDatenartVZApp::KEY_Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
const std::string MetaDatenartVZApp::KEY_MitOberflaeche = "MitOberflaeche";
const std::string MetaDatenartVZApp::KEY_Teilgenerierung = "Teilgenerierung";
const std::string MetaDatenartVZApp::KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
const std::string MetaDatenartVZApp::KEY_AdditivPflichtmenge = "AdditivPflichtmenge";
// A field answers the same key text with a bool, the application with a vector of
// MetaLokalePflichtInfo, so the type for any_cast depends on the object asked.
const std::string MetaDatenartVZApp::KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
const std::string MetaDatenartVZApp::KEY_VordruckPflichtmenge = "VordruckPflichtmenge";
const std::string MetaDatenartVZApp::KEY_PflichtFelder = "PflichtFelder";
const std::string MetaDatenartVZApp::KEY_PflichtmengenPruefung = "PflichtmengenPruefung";
const std::string MetaDatenartVZApp::KEY_Jahressteuer = "Jahressteuer";
const std::string MetaDatenartVZApp::KEY_ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";
const std::string MetaDatenartVZApp::KEY_QuellDatenarten = "QuellDatenarten";
const std::string MetaDatenartVZApp::KEY_ZielDatenart = "ZielDatenart";
const std::string MetaDatenartVZApp::KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
const std::string MetaDatenartVZApp::KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
const std::string MetaDatenartVZApp::KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
const std::string MetaDatenartVZApp::KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";
const std::string MetaDatenartVZApp::KEY_XMLReader = "XMLReader";
const std::string MetaDatenartVZApp::KEY_XMLWriter = "XMLWriter";
// Needs getWertParams with at least the data and the result object; plain getWert throws for it.
const std::string MetaDatenartVZApp::KEY_SortedData = "SortedData";
const std::string MetaDatenartVZApp::KEY_SortInfo = "SortInfo";
// A bool on the application, but a pointer to a vector of fields on a container, although both
// keys have the same text.
const std::string MetaDatenartVZApp::KEY_IndexFields = "IndexFields";
const std::string MetaDatenartVZApp::KEY_EncodingUTF8 = "EncodingUTF8";

} // namespace tarvelrules_33_0
