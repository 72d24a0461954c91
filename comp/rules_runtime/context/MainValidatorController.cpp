/*
 * Reports what the rules find and evaluates application conditions on their behalf. The caller
 * first names the current rule with setCurrentRule; report and reportException then build a
 * message and pass it to melde, which resolves the identifiers and adds an error or a hint to the
 * result sink. Formal errors bypass melde and also exclude the field from the shared validation
 * state. For a partial validation, computeRelevantIndexMask works out which index positions the
 * relevant identifiers leave open.
 */
#include "rules_runtime/MainValidatorController.h"

#include "rules_base/IErgebnis.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/TemplateIteration.h"
#include "rules_base/UniversalStringTranscoder.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_runtime/IApplikationsBed.h"
#include "rules_runtime/ValidationState.h"
#include "rules_runtime/ValidatorException.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

// The same sentence in two encodings: the u umlaut is two bytes in UTF-8 and the single byte 0xFC
// in ISO-8859-15.
const char* const AUSWERTUNGSFEHLER = "Es trat ein Fehler beim Auswerten der Datenpr\303\274fung auf: ";
const char* const AUSWERTUNGSFEHLER_ISO = "Es trat ein Fehler beim Auswerten der Datenpr\374fung auf: ";

bool enthaeltOffenenIndex(const IIdentifier& identifier) {
    const auto& indices = identifier.getIndices();
    return std::find(indices.begin(), indices.end(), IndexKonstante::OFFEN) != indices.end();
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis& ergebnis_, ValidationState& state_,
                                                 ValidationLogger& logger_, const ValidierungsModus& modus_,
                                                 const IMetaDataValidierung& metaData_,
                                                 IFormalerFehlerMelder& checkCommand)
    : RuntimeController(ergebnis_, state_, logger_, modus_, metaData_), checkCommand_(checkCommand) {}

MainValidatorController::~MainValidatorController() = default;

// These values stay in force until the next call, so every report made in between is filed under
// this rule.
void MainValidatorController::setCurrentRule(const std::string& regel, const int32_t& regelart, int32_t flag) {
    regel_ = regel;
    regelart_ = regelart;
    usbUnveraendert_ = flag != 0;
}

void MainValidatorController::report(const std::string& feld, const IterationState& s, const std::string& fehlerId,
                                     const std::string& meldung) {
    melde(feld, s, fehlerId, expandMessage(meldung, s), IErgebnis::WERT_FEHLER);
}

// The text skips expandMessage, so a '$' inside an exception message is not taken for a
// placeholder.
void MainValidatorController::reportException(const std::string& feld, const IterationState& s,
                                              const std::string& fehlerId, const std::exception& fehler) {
    std::string text = std::string(AUSWERTUNGSFEHLER) + fehler.what();
    if (!metaData.isEncodingUTF8()) {
        try {
            text = UniversalStringTranscoder(false).umkodieren(text);
        } catch (...) {
            // The error's own text is no valid UTF-8 (or has no ISO-8859-15 form): it is kept as
            // it is behind the literal in ISO-8859-15, so that the failure still reaches the sink.
            text = std::string(AUSWERTUNGSFEHLER_ISO) + fehler.what();
        }
    }
    melde(feld, s, fehlerId, text, IErgebnis::WERT_FEHLER);
}

void MainValidatorController::melde(const std::string& feld, const IterationState& s, const std::string& fehlerId,
                                    const std::string& meldung, int32_t kategorie) {
    RtExternalIdentifier identifier = state.resolveToExternal(RtInternalIdentifier::fromIterationState(feld, s));
    // Index 0 of the iteration state is the sub-area. For state {1, 2, 1} the report carries
    // sub-area 1, even if the resolved identifier says 7; a non-zero flag in setCurrentRule keeps
    // the 7.
    if (!usbUnveraendert_ && !s.getIndices().empty()) {
        identifier.setUsb(s.getIndex(0));
    }

    // Holding the references by value merges those that resolve to the same external identifier.
    // The set also owns them: the pointer sets below refer to its elements, so a sink must copy
    // what it wants to keep after the call.
    std::set<RtExternalIdentifier> referenzen;
    for (const RtInternalIdentifier* referenz : metaData.getReferenzierteFelder(regel_)) {
        if (referenz != nullptr) {
            referenzen.insert(state.resolveToExternal(TemplateIteration(*referenz, s).firstInstance()));
        }
    }
    IdentifierPtrSet refFelder;
    IdentifierPtrSet offeneFelder;
    for (const RtExternalIdentifier& referenz : referenzen) {
        refFelder.insert(&referenz);
        // An open reference is listed in both sets, so offeneFelder is a subset of refFelder.
        if (enthaeltOffenenIndex(referenz)) {
            offeneFelder.insert(&referenz);
        }
    }
    const IdentifierPtrSet weitereFelder;

    // Rule kind 0 makes an error; any other value makes a hint.
    if (regelart_ == 0) {
        if (logger.isDebugEnabled()) {
            logger.debug("Fuege Fehler ein");
        }
        ergebnis.addFehler(regel_, fehlerId, identifier, meldung, kategorie, refFelder, weitereFelder, offeneFelder);
    } else {
        if (logger.isDebugEnabled()) {
            logger.debug("Fuege Hinweis ein");
        }
        ergebnis.addHinweis(regel_, fehlerId, identifier, meldung, kategorie, refFelder, weitereFelder, offeneFelder);
    }
    logger.ruleFires(regel_, identifier, state.getDaten());
}

void MainValidatorController::ruleNotEvaluated(const std::string& grund) { logger.ruleNotEvaluated(regel_, grund); }

void MainValidatorController::ruleChecked(const std::string& regel) { logger.ruleChecked(regel); }

void MainValidatorController::throwRuleException(const std::string& meldung) const {
    throw ValidatorException(metaData.getAnwendung(), metaData.getVZ(), metaData.getDatenart(), meldung);
}

// Answers 0 when the condition holds and 2 when it does not. A condition that is not registered,
// or that throws, ends in a ValidatorException instead of a truth value.
Wahrheitswert MainValidatorController::evaluateApplicationCondition(const std::string& name,
                                                                    const RtInternalIdentifier& identifier) {
    // The detour through the external form gives the condition resolved names, such as
    // "/Bogen/Kopf/Name" for "Name", although its interface takes an internal identifier.
    const RtExternalIdentifier extern_ = state.resolveToExternal(identifier);
    const RtInternalIdentifier aufgeloest(extern_.getName(), extern_.getIndices(), extern_.getUsb());

    const auto& bedingungen = state.getApplikationsbedingungen();
    const auto bedingung = bedingungen.find(name);
    if (bedingung == bedingungen.end() || bedingung->second == nullptr) {
        const char* const fuer = metaData.isEncodingUTF8() ? "' f\303\274r Regel '" : "' f\374r Regel '";
        throwRuleException("Applikationsbedingung '" + name + fuer + regel_ + "' fehlt");
    }

    // With an empty index mask the condition receives no relevant identifiers, even if the state
    // holds some. The static set gives the reference something to bind to in that case.
    static const std::set<RtInternalIdentifier> keineRelevanten;
    const std::set<RtInternalIdentifier>& relevante =
        indexMask.isNotEmpty() ? state.getRelevanteIdentifikatoren() : keineRelevanten;
    IdentifierPtrSet ausgeschlossen;
    for (const RtExternalIdentifier& id : state.getAusgeschlossenExtern()) {
        ausgeschlossen.insert(&id);
    }

    // Both handlers only build the text, so logging and the final throw are shared and happen
    // after the foreign exception has been dealt with.
    std::string meldung;
    try {
        return bedingung->second->evaluate(state.getDaten(), aufgeloest, relevante, ausgeschlossen, logger.getLogger())
                   ? 0
                   : 2;
    } catch (const std::exception& fehler) {
        meldung =
            "Applikationsbedingung '" + name + "' in Regel '" + regel_ + "' wirft Exception: '" + fehler.what() + "'.";
    } catch (...) {
        meldung = "Applikationsbedingung '" + name + "' in Regel '" + regel_ + "' wirft unbekannte Exception";
    }
    if (logger.isErrorEnabled()) {
        logger.error(meldung);
    }
    // throwRuleException never returns, which is why no truth value follows here.
    throwRuleException(meldung);
}

// Neither the rule kind nor the referenced fields matter here, because the error goes through
// checkCommand_ straight to the sink.
void MainValidatorController::reportFormalError(const std::string& feld, const IterationState& s,
                                                const std::string& fehlerId, int32_t nummer, int32_t kategorie) {
    const RtInternalIdentifier intern = RtInternalIdentifier::fromIterationState(feld, s);
    const RtExternalIdentifier identifier = state.resolveToExternal(intern);
    const std::string text = waehleFormalenFehlertext(nummer, false, metaData.isEncodingUTF8());
    checkCommand_.meldeFormalenFehler(ergebnis, identifier, fehlerId, text, kategorie);
    // From here on, later questions about this field in the same state treat it as excluded. The
    // internal identifier is used because exclusions are kept in that form.
    state.exclude(intern);
}

// Mask position 0 stands for the sub-area, the last position for the line and those between for
// the container indices. The loop only clears bits, so a single relevant identifier with a fixed
// value is enough to close a position for all of them.
void MainValidatorController::computeRelevantIndexMask() {
    const std::set<RtInternalIdentifier>& relevante = state.getRelevanteIdentifikatoren();
    initIndexMask(relevante);
    for (const RtInternalIdentifier& identifier : relevante) {
        const std::string& name = identifier.getName();
        const bool feld = metaData.existiertEindeutigesFeld(name);
        const std::vector<int32_t>& indices = identifier.getIndices();
        const std::vector<int32_t>& maxima =
            feld ? metaData.getMaxIndices(name) : metaData.getContainerMaxIndices(name);
        // The last index of a field is its line and is handled separately below; a container has
        // no line, so all its indices go through the loop. For a field with {2, 1} only the 2 is
        // looked at here.
        const std::size_t offen = indices.size() - (feld && !indices.empty() ? 1 : 0);
        for (std::size_t i = 0; i < offen; ++i) {
            // An index of 0 leaves the position open, and a position that allows at most one
            // instance has nothing to narrow. Index i belongs to mask position i + 1 because the
            // sub-area comes first.
            if (indexMask.test(i + 1) && i < maxima.size() && maxima[i] > 1 && indices[i] != 0) {
                indexMask.clear(i + 1);
            }
        }
        if (feld && metaData.getMaxZeile(name) > 1 && !indices.empty() && indices.back() != 0) {
            indexMask.clear(indexMask.size() - 1);
        }
        if (identifier.getUsb() != 0 && metaData.getMaxUSB(name) != IndexKonstante::KEINE) {
            indexMask.clear(0);
        }
    }
    // Set even when there are no relevant identifiers: calling this method is what switches the
    // state to partial validation.
    state.setTeilpruefung(true);
}

}  // namespace tarvelrules_33_0
