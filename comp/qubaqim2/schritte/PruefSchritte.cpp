/*
 * Holds the checks on payload blocks: unique tickets, uniform values across blocks, allowed
 * contents, and a tax number that fits the recipient. Checks on the whole request fetch the list
 * through eigeneListe first, while the others get single blocks or pairs from their caller.
 * CheckSammeldaten drives the comparisons, always with the first block as reference. Failures come
 * back as return codes; some block checks also add an error under the block's ticket.
 */
#include "qubaqim2/PruefSchritte.h"

#include <set>

#include <boost/lexical_cast.hpp>

#include "qubaqim2/HostLog.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "schritte/EigeneListe.h"
#include "util/StringUtil.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

namespace {

const std::string LEERRAUM = " \t\r\n";

std::string inAnfuehrung(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

int CheckNutzdatenTickets::run(iface::IProcessingRequest* request, ProcessingContext*, ProcessingResult*) {
    QIMNutzdatenListe* liste = eigeneListe(request);
    if (liste == nullptr) return RC_FALSCHE_NUTZDATEN;
    if (liste->size() == 0) {
        logge(4, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return RC_INTERN;
    }
    logge(1, "NutzdatenTickets-Checks");
    std::set<std::string> tickets;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->at(i)->getNutzdatenTicket();
        // insert reports false for a ticket already in the set, so the check ends at the first
        // repetition. Two empty tickets count as a repetition too.
        if (!tickets.insert(ticket).second) {
            logge(4, "Nutzdatenticket " + ticket + " kommt mehrfach vor");
            return RC_TICKET_MEHRFACH;
        }
    }
    return 0;
}

int CheckSammeldaten::run(iface::IProcessingRequest* request, ProcessingContext* context, ProcessingResult*) {
    QIMNutzdatenListe* liste = eigeneListe(request);
    if (liste == nullptr) return RC_FALSCHE_NUTZDATEN;
    if (liste->size() == 0) return RC_INTERN;
    logge(1, "Beginne Sammeldaten-Checks");
    int code = 0;
    // Comparing each block with block 0 is enough to prove equality: three blocks need the pairs
    // 0-1 and 0-2. A single block passes without any comparison.
    for (std::size_t i = 1; i < liste->size(); ++i) {
        code = mergeReturnCodes(code, vergleiche_->compare(context, liste->at(0), liste->at(i)));
        if (!shouldContinue(code)) break;
    }
    logge(1, logText("Beende Sammeldaten-Checks, Rueckgabe: ", code));
    return code;
}

int CompareContent::compare(ProcessingContext*, QIMDaten* first, QIMDaten* other) {
    // The member pointer picks the property, so one class compares any string getter. Values are
    // compared exactly, without trimming.
    const std::string& a = (first->*accessor_)();
    const std::string& b = (other->*accessor_)();
    if (a == b) return 0;
    logge(4, "Die angegebenen Werte " + inAnfuehrung(a) + " und: " + inAnfuehrung(b) + " in " + name_ +
                 " sind nicht einheitlich");
    return code_;
}

int CompareBundesland::compare(ProcessingContext* context, QIMDaten* first, QIMDaten* other) {
    const std::string& a = first->getEmpfaenger();
    const std::string& b = other->getEmpfaenger();
    // Reduces a recipient to something comparable. For id "F" that is the state name looked up
    // from the first two digits, so "9198" and "9101" both ask for 91; for other ids it is the
    // recipient itself. Without the lookup data, every "F" recipient yields an empty name and they
    // compare as equal.
    auto bundesland = [&](const QIMDaten& block) {
        if (block.getEmpfaengerId() != "F") return block.getEmpfaenger();
        const int land = boost::lexical_cast<int>(block.getEmpfaenger().substr(0, 2));
        std::string name;
        if (context->getDefdaten() != nullptr) context->getDefdaten()->getBundeslandName(name, land);
        return name;
    };
    try {
        if (bundesland(*first) == bundesland(*other)) return 0;
    } catch (const boost::bad_lexical_cast&) {
        logge(4, "Ein angegebender Empfaenger ist nicht numerisch (" + a + "\" oder: \"" + b + ")");
        return 0;
    }
    logge(4, "Die angegebenen Werte " + inAnfuehrung(a) + " und: " + inAnfuehrung(b) +
                 " im Empfaenger gehoeren nicht zum selben Bundesland");
    return code_;
}

// Fixing the code to RC_FEHLER_GEFUNDEN makes run add the given error id and message to the
// results.
CheckContent::CheckContent(std::string name, Accessor accessor, const std::string& erlaubt, int fehlerId,
                           std::string meldung)
    : name_(std::move(name)),
      accessor_(accessor),
      erlaubt_(util::split(erlaubt, ",:;")),
      fehlerId_(fehlerId),
      meldung_(std::move(meldung)),
      code_(RC_FEHLER_GEFUNDEN) {}

// For checks that only return a code. Pass something other than RC_FEHLER_GEFUNDEN, or run would
// add an error with id 0 and no text.
CheckContent::CheckContent(std::string name, Accessor accessor, const std::string& erlaubt, int code)
    : name_(std::move(name)), accessor_(accessor), erlaubt_(util::split(erlaubt, ",:;")), fehlerId_(0), code_(code) {}

int CheckContent::run(iface::IControlData*, QIMDaten* block, ProcessingContext*, ProcessingResult* results) {
    // Only the block's value is trimmed here, so surrounding blanks and line ends do not cause a
    // mismatch.
    const std::string wert = util::trim((block->*accessor_)(), LEERRAUM);
    for (const std::string& erlaubt : erlaubt_) {
        if (wert == erlaubt) return 0;
    }
    logge(4, inAnfuehrung(name_) + " ist nicht " + util::joinList(erlaubt_));
    if (code_ == RC_FEHLER_GEFUNDEN) results->addError(block->getNutzdatenTicket(), fehlerId_, meldung_);
    return code_;
}

int CheckStNr::run(iface::IControlData*, QIMDaten* block, ProcessingContext*, ProcessingResult* results) {
    const std::string stnr = util::trim(block->getWert(feld_), LEERRAUM);
    // A missing tax number is accepted; this step judges only one that is present.
    if (stnr.empty()) return 0;
    const std::string empfaenger = util::trim(block->getEmpfaenger(), LEERRAUM);
    const std::string empfaengerId = util::trim(block->getEmpfaengerId(), LEERRAUM);
    // With recipient "9198", number "9198011310010" passes and "1111111111111" gives error 80. A
    // number shorter than four characters is compared as it is, since substr from position 0 does
    // not throw. Other recipient ids are not compared.
    if (empfaengerId == "F" && stnr.substr(0, 4) != empfaenger) {
        logge(4, "Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
        results->addError(
            block->getNutzdatenTicket(), 80,
            "Die Landesnummer des Vorsatzes ist unterschiedlich zur Steuernummer des ersten Steuerfalles.");
        return RC_FEHLER_GEFUNDEN;
    }
    return 0;
}

}  // namespace quba::qim2
