/*
 * Assembles the ordered steps for one Datenart in the constructor; run then only starts them.
 * Checks on the request as a whole come first, then a loop over the payload blocks with its own
 * inner step list, and last the steps that fill in the recipient. Steps receive pointers to the
 * validator and its meta data, so the validator must outlive this object.
 */
#include "PemoxProcessingSteps.h"

#include <boost/any.hpp>
#include <boost/make_shared.hpp>

#include "qubaqim2/PruefSchritte.h"
#include "qubaqim2/QimValidator.h"
#include "util/StringUtil.h"

namespace quba::pemox {

namespace iface = plugin2::iface;
using namespace qim2;

namespace {

QIMIdentifier feld(const std::string& name) { return QIMIdentifier(name, {1, 1, 1, 1}); }

// Both loops below put these names into element paths, so they must match the XML spelling
// exactly. "Pemoxbogen" gives "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Steuernummer".
const char* const FAELLE[] = {"Pemoxbogen", "Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung"};

}  // namespace

PemoxProcessingSteps::PemoxProcessingSteps(quba_pemox_2016::IQZValidator* validator, const std::string& datenart)
    : schritte_(datenart + "-Verarbeitung") {
    schritte_.add(boost::make_shared<CheckNutzdatenTickets>());
    schritte_.add(boost::make_shared<CheckPrintWriteAccess>());
    auto vergleiche = boost::make_shared<NutzdatenComparisons>("Pemox-Sammeldaten-Vergleich");
    // Each comparison brings its own return code, which keeps a differing Bundesland
    // distinguishable from a differing header version.
    vergleiche->add(boost::make_shared<CompareBundesland>(RC_LAND_UNGLEICH));
    vergleiche->add(boost::make_shared<CompareContent>("NutzdatenHeader/@version", &QIMDaten::getHeaderVersion,
                                                       RC_HEADER_VERSION_UNGLEICH));
    schritte_.add(boost::make_shared<CheckSammeldaten>(vergleiche));

    const tarvelrules_33_0::IMetaDatenartVZApp& meta = validator->getMeta();
    // A VZ of "2016" gives "201601", the yyyy01 notation named in the message below. A meta value
    // that is not a std::string makes any_cast throw, so construction ends before any step runs.
    const std::string version = util::digitsOnly(boost::any_cast<std::string>(meta.getWert("VZ"))) + "01";
    // The expected art comes from the form's meta data, not from the datenart argument, which only
    // names the pipeline and selects its ending.
    const std::string art = boost::any_cast<std::string>(meta.getWert("Datenart"));
    auto bloecke = boost::make_shared<NutzdatenProcessingSteps>();
    bloecke->add(boost::make_shared<CheckContent>(
        "nutzdatenVersion", &QIMDaten::getNutzdatenVersion, version, 170,
        "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy muss der Jahresangabe "
        "im Steuerfallabschnitt entsprechen."));
    bloecke->add(boost::make_shared<CheckContent>(
        "nutzdatenVersion", &QIMDaten::getArt, art, 150,
        "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt nicht zur Datenart "
        "im Transferheader."));
    bloecke->add(boost::make_shared<CheckContent>("EmpfaengerId", &QIMDaten::getEmpfaengerId, "F", RC_EMPFAENGER_ID));
    for (const char* fall : FAELLE) {
        bloecke->add(boost::make_shared<CheckStNr>(
            feld(std::string("/Anmeldungssteuern/Steuerfall/") + fall + "/Steuernummer")));
    }
    bloecke->add(boost::make_shared<CheckEingefuegtKennzeichen>(&meta));
    bloecke->add(boost::make_shared<QimValidator>(validator));
    // These steps stand behind the checks and the validator; moved ahead, they would handle a
    // block not yet validated.
    for (const char* fall : FAELLE) {
        bloecke->add(boost::make_shared<AnreichernKennzahl09>(
            feld(std::string("/Anmeldungssteuern/Steuerfall/") + fall + "/Kz09")));
    }
    schritte_.add(boost::make_shared<LoopNutzdaten>(bloecke));
    // The match is exact and case-sensitive. This Datenart gets the fixed recipient values "L" and
    // "OP"; any other leaves the recipient to AnreichernEmpfaenger.
    if (datenart == "PemoxDueYOT") {
        schritte_.add(boost::make_shared<AnreichernControlData>(&iface::IControlData::setEmpfaengerTyp, "L"));
        schritte_.add(boost::make_shared<AnreichernControlData>(&iface::IControlData::setEmpfaenger, "OP"));
    } else {
        schritte_.add(boost::make_shared<AnreichernEmpfaenger>());
    }
}

int PemoxProcessingSteps::run(iface::IProcessingRequest* request, ProcessingContext* context,
                              ProcessingResult* results) {
    return schritte_.run(request, context, results);
}

}  // namespace quba::pemox
