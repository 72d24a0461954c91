// The validation run: construction, the full and the partial run and the mode gate.
#include "rules_runtime/CheckCommand.h"

#include "rules_base/IDaten.h"
#include "rules_base/IErgebnis.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/IFormaleFehlerConstants.h"
#include "rules_runtime/IValidatorIntern.h"
#include "rules_runtime/MainValidatorController.h"
#include "run/FormalePhase.h"

#include <algorithm>

namespace tarvelrules_33_0 {

// Several initialisers read modus_ and not the parameter, so modus_ has to be declared before
// konvInfo_, pruefStatus_, steuernummerDaten_ and formaleFehlerMelden_: members are initialised in
// declaration order, whatever the order here.
CheckCommand::CheckCommand(IValidatorIntern& regelwerk, const ValidierungsModus& modus,
                           const IMetaDataValidierung& meta, ILogger& logger)
    : modus_(modus),
      konvInfo_(meta.getDezimaltrenner(), modus_.getDarstellungsInformation(), meta.getVZJahr()),
      pruefStatus_(meta, modus_, konvInfo_),
      steuernummerDaten_(modus_.getSteuernummerDaten()),
      regelwerk_(regelwerk),
      formaleFehlerMelden_(modus_.getRegelart() != ValidierungsModus::HINWEIS),
      meta_(meta),
      logger_(logger) {}

// Uses the default mode and sets the data at once, so formalePruefung can be called directly,
// without checkAll or check before it.
CheckCommand::CheckCommand(IValidatorIntern& regelwerk, const IMetaDataValidierung& meta, ILogger& logger,
                           const IDaten& daten)
    : CheckCommand(regelwerk, ValidierungsModus(), meta, logger) {
    pruefStatus_.setDaten(daten);
}

CheckCommand::~CheckCommand() = default;

void CheckCommand::checkAll(const IDaten& daten, const Applikationsbedingungen& bedingungen, IErgebnis& ergebnis) {
    const ValidationLogger::Zeitpunkt start = logger_.startTimer();
    // Taken before the formal phase, because the caller's sink may already hold errors and the
    // gate judges only the difference.
    const int32_t vorher = ergebnis.getAnzahl(IErgebnis::WERT_FEHLER);
    // Has to precede the formal phase: meldeFormalenFehler asks these data for the field's path.
    pruefStatus_.setDaten(daten);
    pruefStatus_.setApplikationsbedingungen(bedingungen);
    formalePruefung(nullptr, ergebnis);
    if (regelnLaufen(ergebnis, vorher)) {
        MainValidatorController kontext(ergebnis, pruefStatus_, logger_, modus_, meta_, *this);
        if (logger_.isInfoEnabled()) {
            logger_.info("Starte alleRegeln");
        }
        // The rule set is prepared with the same context it then runs on. An exception from either
        // call leaves checkAll, and the findings made so far stay in the sink.
        regelwerk_.prepare(kontext);
        regelwerk_.checkAll(kontext, modus_);
    }
    if (logger_.isTraceEnabled()) {
        logger_.logElapsed("Die Validierung der neuen Schnittstelle benoetigt ", start);
    }
}

// Follows the sequence of checkAll for a subset of fields, but hands the rule set merged patterns
// through its check instead of calling prepare and checkAll.
void CheckCommand::check(const IDaten& daten, const IdentifierPtrSet& relevante,
                         const Applikationsbedingungen& bedingungen, IErgebnis& ergebnis) {
    const ValidationLogger::Zeitpunkt start = logger_.startTimer();
    const int32_t vorher = ergebnis.getAnzahl(IErgebnis::WERT_FEHLER);
    pruefStatus_.setDaten(daten);
    pruefStatus_.setApplikationsbedingungen(bedingungen);
    pruefStatus_.setRelevanteFelder(relevante);
    // Runs before the formal phase, which needs the set and is also the first step given the sink:
    // unknown fields are only recorded here and reported there.
    const std::set<RtInternalIdentifier> felder = sammleRelevante(relevante);
    formalePruefung(&felder, ergebnis);
    if (logger_.isInfoEnabled()) {
        // The number of formal errors this run reported for the relevant fields.
        const int32_t gefunden = ergebnis.getAnzahl(IErgebnis::WERT_FEHLER) - vorher;
        logger_.info("Ende der formalen Ueberpruefung fuer relevante Felder - " + toString(gefunden) +
                     " Fehler gefunden.");
    }
    if (regelnLaufen(ergebnis, vorher)) {
        std::set<RtInternalIdentifier> intern;
        // The formal phase worked on felder; from here on the rules work on the set translated
        // through the index groups.
        pruefStatus_.getIndexGruppen().translateRelevant(felder, intern);
        pruefStatus_.setRelevanteIdentifikatoren(intern);
        // The value -1 switches the comparison of usbs off.
        if (hoechsteMaxUsb_ != -1) {
            setzeUsbUnvollstaendig(intern);
        }
        const IValidatorIntern::RelevanteMuster muster = baueMuster(intern);
        MainValidatorController kontext(ergebnis, pruefStatus_, logger_, modus_, meta_, *this);
        // Placed after baueMuster, which has by then registered the relevant identifiers and their
        // ancestors in the state.
        kontext.computeRelevantIndexMask();
        regelwerk_.check(kontext, modus_, muster);
    }
    if (logger_.isTraceEnabled()) {
        logger_.logElapsed("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
    }
}

// A null set means a full run without restriction to relevant fields. The set is used by pointer
// and must live until the call returns.
void CheckCommand::formalePruefung(const std::set<RtInternalIdentifier>* relevante, IErgebnis& ergebnis) {
    FormalePhase phase(*this, ergebnis, relevante);
    phase.laufe();
}

void CheckCommand::meldeFormalenFehler(IErgebnis& ergebnis, const IIdentifier& identifier, const std::string& fehlerId,
                                       const std::string& meldung, int32_t kategorie) {
    // With hint rules only, the error is dropped here, so it neither reaches the sink nor counts
    // at the gate.
    if (!formaleFehlerMelden_) {
        return;
    }
    const std::string pfad = pruefStatus_.getDaten().getPfad(identifier);
    if (logger_.isInfoEnabled()) {
        // The log line carries the message with its placeholder still in it; only the text for the
        // sink gets the path in place of "<fieldName>".
        logger_.info("Feld <" + pfad + "> hat formalen Fehler " + fehlerId + ": " + meldung);
    }
    const IdentifierPtrSet felder{&identifier};
    ergebnis.addFehler(IFormaleFehlerConstants::formalePruefung, fehlerId, identifier,
                       replaceAll(meldung, "<fieldName>", pfad), kategorie, felder, IdentifierPtrSet{},
                       IdentifierPtrSet{});
}

// Differs from the overload above in two ways: the kategorie is fixed to WERT_FEHLER and no log
// line is written.
void CheckCommand::meldeFormalenFehler(IErgebnis& ergebnis, const IIdentifier& identifier, const std::string& fehlerId,
                                       const std::string& meldung) {
    if (!formaleFehlerMelden_) {
        return;
    }
    const std::string pfad = pruefStatus_.getDaten().getPfad(identifier);
    const IdentifierPtrSet felder{&identifier};
    ergebnis.addFehler(IFormaleFehlerConstants::formalePruefung, fehlerId, identifier,
                       replaceAll(meldung, "<fieldName>", pfad), IErgebnis::WERT_FEHLER, felder, IdentifierPtrSet{},
                       IdentifierPtrSet{});
}

// The gate between formal phase and rules. It needs the error count taken before the formal phase,
// so it must be asked after that phase and before any rule reports.
bool CheckCommand::regelnLaufen(const IErgebnis& ergebnis, int32_t vorher) {
    switch (modus_.getPruefungsart()) {
        case ValidierungsModus::NUR_FORMAL:
            if (logger_.isInfoEnabled()) {
                logger_.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
            }
            return false;
        // Test identification numbers are reported as errors but tolerated. With two of them and
        // nothing else, 2 > 2 is false and the rules run; one further formal error gives 3 > 2 and
        // stops the run.
        case ValidierungsModus::ABBRUCH_BEI_FORMALEN_FEHLERN:
            // Only what this run reported counts, not what the sink held before it.
            if (ergebnis.getAnzahl(IErgebnis::WERT_FEHLER) - vorher > testIdAnzahl_) {
                if (logger_.isInfoEnabled()) {
                    logger_.info("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
                }
                return false;
            }
            return true;
        // GESAMT lands here, and so does any number that is not a known check kind.
        default:
            return true;
    }
}

// Turns the caller's identifiers into internal ones. Identifiers that become equal internally
// collapse into one entry, and an unknown field is left out of the result, which may therefore be
// empty.
std::set<RtInternalIdentifier> CheckCommand::sammleRelevante(const IdentifierPtrSet& relevante) {
    std::set<RtInternalIdentifier> felder;
    for (const IIdentifier* identifier : relevante) {
        if (!meta_.existiertMetaFeld(identifier->getName())) {
            pruefStatus_.recordMissingField(*identifier);
            continue;
        }
        RtInternalIdentifier intern = toInternerIdentifier(*identifier, meta_);
        // Usb 0 stands for no particular usb, so the field is marked for all of them. This has to
        // happen before the move below, which empties intern.
        if (intern.getUsb() == 0) {
            pruefStatus_.markRelevantInEveryUsb(intern.getName());
        }
        felder.insert(std::move(intern));
    }
    return felder;
}

// Marks the run as incomplete when the relevant identifiers do not cover as many different usbs as
// hoechsteMaxUsb_ says. With 3 as the maximum and usbs 1, 1 and 3, the set holds two values and
// the flag is set. The flag is never cleared here.
void CheckCommand::setzeUsbUnvollstaendig(const std::set<RtInternalIdentifier>& relevante) {
    std::set<int32_t> usbs;
    for (const RtInternalIdentifier& identifier : relevante) {
        // One identifier with usb 0 covers them all, so nothing can be lacking.
        if (identifier.getUsb() == 0) {
            return;
        }
        usbs.insert(identifier.getUsb());
    }
    if (static_cast<int32_t>(usbs.size()) != hoechsteMaxUsb_) {
        pruefStatus_.setUsbUnvollstaendig(true);
    }
}

// Builds one pattern per field name, wide enough to match each relevant identifier of that field.
// Indices {1, 1, 1, 2} and {1, 1, 1, 3} become {1, 1, 1, 0}.
IValidatorIntern::RelevanteMuster CheckCommand::baueMuster(const std::set<RtInternalIdentifier>& relevante) {
    IValidatorIntern::RelevanteMuster muster;
    const bool alleIndizes = meta_.isFeldnamenEindeutig();
    for (const RtInternalIdentifier& identifier : relevante) {
        // Each identifier is registered with its exact indices, including those that are merged
        // below; only the pattern is widened.
        pruefStatus_.registerRelevant(identifier);
        pruefStatus_.registerAncestors(identifier, alleIndizes);
        // emplace keeps an existing entry, so the first identifier of a name supplies the pattern
        // and later ones can only widen it.
        const auto [eintrag, neu] = muster.emplace(identifier.getName(), identifier);
        if (neu) {
            continue;
        }
        // Positions where two relevant identifiers of one field differ match any index.
        RtInternalIdentifier& gespeichert = eintrag->second;
        std::vector<int32_t> indices = gespeichert.getIndices();
        const std::vector<int32_t>& andere = identifier.getIndices();
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // A position the other identifier lacks also becomes 0. A position that is already 0
            // stays 0, so the order of merging does not matter for equally long lists.
            if (i >= andere.size() || indices[i] != andere[i]) {
                indices[i] = 0;
            }
        }
        gespeichert.setIndices(indices);
        // Different usbs widen to 0 in the same way as the indices.
        if (gespeichert.getUsb() != identifier.getUsb()) {
            gespeichert.setUsb(0);
        }
    }
    return muster;
}

}  // namespace tarvelrules_33_0
