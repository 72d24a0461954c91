/*
 * Adds rule messages and time measurements to a logger it holds by reference and does not own. The
 * rule and timer methods do nothing unless trace is enabled, which spares building their texts;
 * the plain level methods forward without a check. A measurement starts with startTimer, whose
 * result goes to one of the logElapsed methods.
 */
#include "rules_base/ValidationLogger.h"

#include "rules_base/IDaten.h"
#include "rules_base/ILogger.h"
#include "rules_base/RtStringUtil.h"
#include "util/Clock.h"

namespace tarvelrules_33_0 {

namespace {

std::string mikrosekundenSeit(const ValidationLogger::Zeitpunkt& start) {
    // No start time exists if trace was off when the timer started; if it was switched on since,
    // the output is "0".
    if (!start) return "0";
    const auto dauer = quba::util::currentClock().steadyNow() - *start;
    return toString(static_cast<int64_t>(std::chrono::duration_cast<std::chrono::microseconds>(dauer).count()));
}

}  // namespace

ValidationLogger::ValidationLogger(ILogger& logger) : logger_(logger) {}

void ValidationLogger::ruleNotEvaluated(const std::string& regel, const std::string& grund) {
    if (!logger_.isTraceEnabled()) return;
    // Needs trace to be enabled, yet is written at info level.
    logger_.info("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
}

void ValidationLogger::ruleFires(const std::string& regel, const IIdentifier& identifier, const IDaten& daten) {
    if (!logger_.isTraceEnabled()) return;
    // DatenImpl's getPfad throws for an identifier without indices, so such a call fails only
    // while trace is on.
    logger_.info("Regel '" + regel + "' feuert fuer '" + daten.getPfad(identifier) + "'");
}

void ValidationLogger::ruleChecked(const std::string& regel) {
    if (!logger_.isTraceEnabled()) return;
    logger_.trace("Regel '" + regel + "' wird geprueft.");
}

void ValidationLogger::info(const std::string& text) { logger_.info(text); }
void ValidationLogger::trace(const std::string& text) { logger_.trace(text); }
void ValidationLogger::debug(const std::string& text) { logger_.debug(text); }
void ValidationLogger::error(const std::string& text) { logger_.error(text); }
void ValidationLogger::fatal(const std::string& text) { logger_.fatal(text); }
void ValidationLogger::warn(const std::string& text) { logger_.warn(text); }

bool ValidationLogger::isDebugEnabled() const { return logger_.isDebugEnabled(); }
bool ValidationLogger::isTraceEnabled() const { return logger_.isTraceEnabled(); }
bool ValidationLogger::isInfoEnabled() const { return logger_.isInfoEnabled(); }
bool ValidationLogger::isWarnEnabled() const { return logger_.isWarnEnabled(); }
bool ValidationLogger::isErrorEnabled() const { return logger_.isErrorEnabled(); }
bool ValidationLogger::isFatalEnabled() const { return logger_.isFatalEnabled(); }

ValidationLogger::Zeitpunkt ValidationLogger::startTimer() {
    // Skips reading the clock when nothing would be logged.
    if (!logger_.isTraceEnabled()) return std::nullopt;
    return quba::util::currentClock().steadyNow();
}

void ValidationLogger::logElapsed(const std::string& label, const Zeitpunkt& start) {
    if (!logger_.isTraceEnabled()) return;
    logger_.trace(label + ": " + mikrosekundenSeit(start) + " microsec");
}

void ValidationLogger::logElapsedCount(const std::string& label, int64_t anzahl, const Zeitpunkt& start) {
    if (!logger_.isTraceEnabled()) return;
    // Only a count of 1 is left out: label X gives "X" for 1, "X(3)" for 3 and "X(0)" for 0.
    const std::string beschriftung = anzahl == 1 ? label : label + "(" + toString(anzahl) + ")";
    logger_.trace(beschriftung + ": " + mikrosekundenSeit(start) + " microsec");
}

}  // namespace tarvelrules_33_0
