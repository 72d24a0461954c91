/*
 * Runs the rule engine over one block and turns its findings into result entries and a single
 * return code. QimValidator::run builds the mode, the logger and a QimErgebnisAdapter for this one
 * call, prepares the registered conditions and starts a full or a partial check. The engine
 * reports each finding to the adapter, which passes it to the results and keeps counters of its
 * own. After the check those counters alone decide between errors found, hints found and success.
 */
#include "qubaqim2/QimValidator.h"

#include <stdexcept>
#include <vector>

#include <boost/any.hpp>

#include "logging/QimLoggerAdapter.h"
#include "qubaqim2/DefdatenSteuernummerImpl.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2/QIMErklDaten.h"
#include "qubaqim2/QIMIdentifier.h"
#include "rules_meta/IMetaContainer.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_runtime/ValidatorException.h"
#include "rules_runtime/ValidierungsModus.h"
#include "util/StringUtil.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;
namespace tr = tarvelrules_33_0;

namespace {

// The usb value of a field that has none. It is set on collected fields and left out of result
// entries.
constexpr int32_t OHNE_USB = -2;

// Deletes the identifiers of a set of relevant fields when the check has returned or thrown.
struct FelderFreigabe {
    // A reference to the caller's set, so identifiers added after the guard was created are
    // deleted as well.
    tr::IdentifierPtrSet& felder;
    ~FelderFreigabe() {
        for (const tr::IIdentifier* feld : felder) delete feld;
        felder.clear();
    }
};

}  // namespace

// Control data and block may both be null: the suppression is then off and the ticket stays empty.
// The results are used without a check and must exist.
QimErgebnisAdapter::QimErgebnisAdapter(const iface::IControlData* controlData, const QIMDaten* block,
                                       ProcessingResult* results, bool feldnamenEindeutig)
    : feldnamenEindeutig_(feldnamenEindeutig),
      testIdWeglassen_(controlData != nullptr && controlData->isTestIdNummerSuppressed()),
      block_(block),
      results_(results) {}

// Builds the entry for one finding from the block's ticket and the field's position. A column that
// has no value stays an empty string.
ResultEntry QimErgebnisAdapter::makeEntry(const std::string& regel, const std::string& id,
                                          const tr::IIdentifier& identifier, const std::string& meldung) const {
    ResultEntry entry;
    entry.nutzdatenticket = block_ == nullptr ? std::string() : block_->getNutzdatenTicket();
    const std::string& name = identifier.getName();
    const std::size_t strich = name.rfind('/');
    // If field names are unique, the last path part is enough: "/A/B/Name" becomes "Name".
    // Otherwise, or without a slash, the full name is kept.
    entry.feldidentifikator = feldnamenEindeutig_ && strich != std::string::npos ? name.substr(strich + 1) : name;
    const std::vector<int32_t>& indices = identifier.getIndices();
    if (!indices.empty()) {
        entry.mehrfachzeilenindex = util::toString(indices.back());
        entry.lfdNrVordruck = util::toString(indices.front());
    }
    const int32_t usb = identifier.getUsb();
    // INT32_MIN is written as "-2", while a real -2 leaves the column empty, so the two remain
    // distinguishable in the output.
    if (usb == INT32_MIN) {
        entry.untersachbereich = "-2";
    } else if (usb != OHNE_USB) {
        entry.untersachbereich = util::toString(usb);
    }
    // The cast gives null for a null block and for other kinds of block, whose entries then carry
    // no private number.
    if (const auto* erkl = dynamic_cast<const QIMErklDaten*>(block_))
        entry.privateKennnummer = erkl->getPrivateKennnummer(identifier);
    entry.regelName = regel;
    entry.id = id;
    entry.text = meldung;
    return entry;
}

bool QimErgebnisAdapter::addHinweis(const std::string& regel, const std::string& id, const tr::IIdentifier& identifier,
                                    const std::string& meldung, int32_t kategorie,
                                    const tr::IdentifierPtrSet& refFelder, const tr::IdentifierPtrSet&,
                                    const tr::IdentifierPtrSet&) {
    // Moves the arguments into the order of the shorter overload and drops the last two field
    // sets. The class name in front makes this a direct call, so an override in a derived class is
    // not used.
    return QimErgebnisAdapter::addHinweis(regel, id, identifier, refFelder, meldung, kategorie);
}

bool QimErgebnisAdapter::addFehler(const std::string& regel, const std::string& id, const tr::IIdentifier& identifier,
                                   const std::string& meldung, int32_t kategorie, const tr::IdentifierPtrSet& refFelder,
                                   const tr::IdentifierPtrSet&, const tr::IdentifierPtrSet&) {
    return QimErgebnisAdapter::addFehler(regel, id, identifier, refFelder, meldung, kategorie);
}

bool QimErgebnisAdapter::addHinweis(const std::string& regel, const std::string& id, const tr::IIdentifier& identifier,
                                    const tr::IdentifierPtrSet&, const std::string& meldung, int32_t) {
    // An entry the result set would not keep is only counted.
    if (results_->keepsNextHint()) {
        results_->addHintEntry(makeEntry(regel, id, identifier, meldung));
    } else {
        results_->countHint();
    }
    // Counted whether or not the entry was kept, so a limit on stored hints does not affect the
    // return code of the run.
    ++hinweise_;
    return true;
}

bool QimErgebnisAdapter::addFehler(const std::string& regel, const std::string& id, const tr::IIdentifier& identifier,
                                   const tr::IdentifierPtrSet&, const std::string& meldung, int32_t kategorie) {
    // Leaves before anything is stored or counted. If this is the only finding, the run ends as if
    // there had been none.
    if (testIdWeglassen_ && id == "testIDNummer") return true;
    if (results_->keepsNextError()) {
        results_->addErrorEntry(makeEntry(regel, id, identifier, meldung));
    } else {
        results_->countError();
    }
    // Only these two categories are counted. An error of another category would reach the results
    // but not the return code of the run.
    if (kategorie == tr::IErgebnis::AUSLASSUNGS_FEHLER) ++auslassungsFehler_;
    if (kategorie == tr::IErgebnis::WERT_FEHLER) ++wertFehler_;
    return true;
}

int32_t QimErgebnisAdapter::getAnzahl(int32_t kategorie) const {
    if (kategorie == tr::IErgebnis::AUSLASSUNGS_FEHLER) return auslassungsFehler_;
    if (kategorie == tr::IErgebnis::WERT_FEHLER) return wertFehler_;
    return 0;
}

// Without a hint list only errors are checked, even if no error list was requested either. Both
// lists together give ALLE, a hint list alone gives HINWEIS.
int QimValidator::regelart(const iface::IControlData& controlData) {
    if (!controlData.isHintListRequested()) return tr::ValidierungsModus::FEHLER;
    return controlData.isErrorListRequested() ? tr::ValidierungsModus::ALLE : tr::ValidierungsModus::HINWEIS;
}

// Walks the container tree from the given name downwards and collects the first-page fields of
// every level. The set receives identifiers made with new, which the caller has to delete. A
// missing container or field is logged and skipped, so the rest of the tree is still collected.
void QimValidator::collectContainerFields(const std::string& name, const tr::IMetaDatenartVZApp& meta,
                                          tr::IdentifierPtrSet& felder) {
    const boost::any antwort = meta.getWertParams("MetaContainer", {boost::any(name)});
    const auto* container = antwort.empty() ? nullptr : boost::any_cast<const tr::IMetaContainer*>(antwort);
    if (container == nullptr) {
        logge(4, "Unerwarteter Fehler: MetaContainer f\374r Kontext " + name + " ist NULL.");
        return;
    }
    const boost::any& eigene = container->getWert("FelderListe");
    if (!eigene.empty()) {
        for (const tr::IMetaFeld* feld : boost::any_cast<std::vector<const tr::IMetaFeld*>>(eigene)) {
            if (feld == nullptr) {
                logge(4, "Unerwarteter Fehler: MetaFeld in Kontext " + name + " ist NULL.");
            } else if (boost::any_cast<bool>(feld->getWert("ErsteSeiteFeld"))) {
                auto* identifier = new QIMIdentifier(boost::any_cast<std::string>(feld->getWert("PfadName")), {0, 0});
                identifier->setUsb(OHNE_USB);
                // insert refuses an identifier equal to one already in the set. The set does not
                // take that object, so it is deleted here.
                if (!felder.insert(identifier).second) delete identifier;
            }
        }
    }
    const boost::any& unter = container->getWert("ContainerListe");
    if (!unter.empty()) {
        for (const tr::IMetaContainer* kind : boost::any_cast<std::vector<const tr::IMetaContainer*>>(unter)) {
            if (kind == nullptr) {
                logge(4, "Unerwarteter Fehler: MetaContainer in Kontext " + name + " ist NULL.");
            } else {
                // Passes on the path name and not the pointer, so the child is looked up again
                // through the metadata like the starting container.
                collectContainerFields(boost::any_cast<std::string>(kind->getWert("PfadName")), meta, felder);
            }
        }
    }
}

void QimValidator::addApplikationsbedingung(const std::string& name,
                                            boost::shared_ptr<QimApplikationsbedingung> bedingung) {
    if (bedingung == nullptr) throw std::invalid_argument("Applikationsbedingung " + name + " ohne Objekt");
    // Shared ownership is kept here because the map below stores bare pointers for the engine.
    // Registering a name twice replaces the map entry, but the earlier object stays alive in this
    // list.
    bedingungsEigner_.push_back(bedingung);
    applikationsbedingungen_[name] = bedingung.get();
}

int QimValidator::run(iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
                      ProcessingResult* results) {
    QimLoggerAdapter logger(context->getPluginContext());
    DefdatenSteuernummerImpl defdaten(context->getDefdaten());
    tr::ValidierungsModus modus;
    // The mode keeps this address. The object is declared before the mode and so outlives it.
    modus.setSteuernummerDaten(&defdaten);
    modus.setRegelart(regelart(*controlData));
    const tr::IMetaDatenartVZApp& meta = validator_->getMeta();
    const boost::any& eindeutig = meta.getWert("Feldnamen_Eindeutig");
    QimErgebnisAdapter adapter(controlData, block, results, boost::any_cast<bool>(eindeutig));
    // Must come before the check: it gives the conditions the block, context and adapter of this
    // run. The adapter is a local object, so what they were given in an earlier run is no longer
    // valid.
    for (const auto& bedingung : bedingungsEigner_) bedingung->init(controlData, block, context, &adapter);
    try {
        if (controlData->isPartialCheckRequested()) {
            tr::IdentifierPtrSet felder;
            // Declared after the set and so destroyed before it, also when the check throws.
            const FelderFreigabe freigabe{felder};
            collectContainerFields("/ESt1A", meta, felder);
            validator_->check(*block, felder, applikationsbedingungen_, adapter, modus, logger);
        } else {
            validator_->checkAll(*block, applikationsbedingungen_, adapter, modus, logger);
        }
    } catch (const tr::ValidatorException& e) {
        // A failed call is reported as an internal error, although findings made before the
        // exception are already in the results.
        logge(4, std::string("Aufruf des Validators scheiterte: ") + e.what());
        return RC_INTERN;
    }
    // Errors take precedence: with 1 error and 5 hints the run returns RC_FEHLER_GEFUNDEN, and the
    // hints appear only in the results.
    const int fehler =
        adapter.getAnzahl(tr::IErgebnis::AUSLASSUNGS_FEHLER) + adapter.getAnzahl(tr::IErgebnis::WERT_FEHLER);
    if (fehler > 0) {
        logge(2, logText("Es wurden ", fehler, " Plausibilisierungsfehler gefunden"));
        return RC_FEHLER_GEFUNDEN;
    }
    if (adapter.getHinweisAnzahl() >= 1) {
        logge(2, logText("Es wurden ", adapter.getHinweisAnzahl(), " Hinweise gefunden"));
        return RC_HINWEISE_GEFUNDEN;
    }
    logge(1, "Beende Validierung: Keine Fehler gefunden");
    return 0;
}

}  // namespace quba::qim2
