// The enrichment steps: Kennzahl 09 into the block, the recipient into the control data.
#include "qubaqim2/HostLog.h"
#include "qubaqim2/PruefSchritte.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "util/StringUtil.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

namespace {

// Builds identifiers with the same index list throughout, so that lookups and writes below address
// the same occurrence.
QIMIdentifier feld(const std::string& name) { return QIMIdentifier(name, {1, 1, 1, 1}); }

}  // namespace

// Takes the manufacturer id out of the field and compares it with the one in the control data,
// filling adviser and client fields on the way. A missing or malformed field ends the step with 0;
// only differing ids produce an error. The fields are written before the comparison, so they stay
// in the block even when the ids differ.
int AnreichernKennzahl09::run(iface::IControlData* controlData, QIMDaten* block, ProcessingContext*,
                              ProcessingResult* results) {
    if (!block->containsIdentifier(feld_)) {
        logge(1,
              "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in TarvelRules "
              "geprueft worden ist");
        return 0;
    }
    const std::string erwartet = controlData->getHersteller();
    const std::string kz09 = block->getWert(feld_);
    std::string herstellerId;
    // A value of exactly five characters is the id itself. Anything else must split into six
    // parts: "12345*Kanzlei**030*1234*Muster" gives id 12345, adviser name Kanzlei, no
    // description, telephone 0301234 and client Muster.
    if (kz09.size() == 5) {
        herstellerId = kz09;
    } else {
        const std::vector<std::string> teile = util::split(kz09, "*");
        if (teile.size() != 6) {
            logge(4, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
            return 0;
        }
        herstellerId = teile[0];
        static const QIMIdentifier beraterName = feld("/Anmeldungssteuern/Steuerfall/Berater/Name");
        static const QIMIdentifier beraterBezeichnung = feld("/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung");
        static const QIMIdentifier beraterTelefon = feld("/Anmeldungssteuern/Steuerfall/Berater/Telefon");
        static const QIMIdentifier mandantName = feld("/Anmeldungssteuern/Steuerfall/Mandant/Name");
        // An adviser field already in the block is kept, even if it is empty, and empty parts are
        // not written.
        if (!block->containsIdentifier(beraterName) && !teile[1].empty()) block->setWert(beraterName, teile[1]);
        if (!block->containsIdentifier(beraterBezeichnung) && !teile[2].empty()) {
            block->setWert(beraterBezeichnung, teile[2]);
        }
        if (!block->containsIdentifier(beraterTelefon) && !(teile[3].empty() && teile[4].empty())) {
            block->setWert(beraterTelefon, teile[3] + teile[4]);
        }
        // Unlike the adviser fields, a client name that is present but empty is filled too.
        if (!teile[5].empty() && (!block->containsIdentifier(mandantName) || block->getWert(mandantName).empty())) {
            block->setWert(mandantName, teile[5]);
        }
    }
    if (herstellerId == erwartet) return 0;
    results->addError(block->getNutzdatenTicket(), 89,
                      "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 (Satz2) "
                      "unterscheiden sich.");
    return RC_FEHLER_GEFUNDEN;
}

// The first block alone decides the recipient for the whole request, so the list must not be
// empty.
int AnreichernEmpfaenger::run(iface::IProcessingRequest* request, ProcessingContext* context, ProcessingResult*) {
    auto* liste = dynamic_cast<QIMNutzdatenListe*>(request->getNutzdaten());
    if (liste == nullptr || liste->size() == 0) {
        logge(4, "Es liegen keine Nutzdaten vor");
        return RC_INTERN;
    }
    const QIMDaten& erster = *liste->at(0);
    iface::IControlData* steuerung = request->getControlData();
    if (erster.getEmpfaengerId() == "F") {
        // For id "F" the first two characters select the state: "9198" looks up 91. Text that is
        // no number falls back to 0 instead of throwing.
        const int land = util::toIntOrDefault(erster.getEmpfaenger().substr(0, 2), 0);
        std::string name;
        // Without this data the name stays empty, and the empty name is still written to the
        // control data.
        if (context->getDefdaten() != nullptr) context->getDefdaten()->getBundeslandName(name, land);
        steuerung->setEmpfaenger(name);
    } else {
        steuerung->setEmpfaenger(erster.getEmpfaenger());
    }
    steuerung->setEmpfaengerTyp("L");
    return 0;
}

// Calls the stored setter with the stored value, so one class can serve different control data
// properties.
int AnreichernControlData::run(iface::IProcessingRequest* request, ProcessingContext*, ProcessingResult*) {
    (request->getControlData()->*setter_)(wert_);
    return 0;
}

}  // namespace quba::qim2
