/*
 * Checks the trace gating, line format and timing of ValidationLogger, and that ErgebnisWrapper
 * records results as well as passing them on. Both are wrapped around a target, a ProtokollLogger
 * or an ErgebnisFacade, and the tests call the wrapper and then read the lines or entries that
 * reached the target. The logger's level flags are switched in the middle of tests, so the order
 * of calls and switches matters.
 */
#include "rules_base/ValidationLogger.h"

#include "rules_base/DatenImpl.h"
#include "rules_base/ErgebnisFacade.h"
#include "rules_base/ErgebnisWrapper.h"
#include "rules_base/RtExternalIdentifier.h"
#include "testing/ProtokollLogger.h"
#include "util/Clock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

using testhilfe::ProtokollLogger;

// Data whose path lookup must not be asked.
class KeinPfad : public DatenImpl {
public:
    // Turns an unwanted path lookup into a test failure: ruleFires must find out that trace is off
    // before it asks the data for a path.
    std::string getPfad(const IIdentifier&) const override { throw std::logic_error("getPfad gerufen"); }
};

// A clock whose steady time advances 250 microseconds on every reading; its date is fixed.
class SchrittUhr : public quba::util::IClock {
public:
    quba::util::LocalDateTime now() const override { return {2016, 6, 15, 12, 0, 0, 0}; }
    std::chrono::steady_clock::time_point steadyNow() const override {
        // Advances before returning, so the first reading is 250 and the second 500. The counter
        // is mutable because the clock interface reads through const methods.
        schritte_ += 250;
        return std::chrono::steady_clock::time_point(std::chrono::microseconds(schritte_));
    }

private:
    mutable int64_t schritte_ = 0;
};

TEST(ValidationLoggerTest, RuleMessagesOnlyWithTrace) {
    ProtokollLogger logger;
    ValidationLogger v(logger);
    const RtExternalIdentifier id("A/B", {1, 2}, -2);
    KeinPfad ohnePfad;
    // With trace off even the messages logged at info level must stay away, and the timer stays
    // empty so that logElapsed has nothing to report.
    v.ruleFires("/R", id, ohnePfad);
    v.ruleChecked("/R");
    v.ruleNotEvaluated("/R", "Grund");
    v.logElapsed("L", v.startTimer());
    EXPECT_TRUE(logger.zeilen.empty());
    EXPECT_FALSE(v.startTimer().has_value());

    logger.traceAn = true;
    // From here a path is really needed, so an ordinary DatenImpl replaces the throwing one.
    DatenImpl daten;
    v.ruleFires("/R", id, daten);
    v.ruleChecked("/R");
    v.ruleNotEvaluated("/R", "Grund");
    // The info lines appear although infoAn was not set: the trace flag alone decides about rule
    // messages, whatever level they are written at.
    EXPECT_EQ(logger.zeilen, (std::vector<std::string>{"info: Regel '/R' feuert fuer '/[]/A[1]/B[2]'",
                                                       "trace: Regel '/R' wird geprueft.",
                                                       "info: Regel </R> wird nicht ausgewertet. Grund"}));
}

TEST(ValidationLoggerTest, ElapsedLines) {
    ProtokollLogger logger;
    logger.traceAn = true;
    ValidationLogger v(logger);
    const auto start = v.startTimer();
    EXPECT_TRUE(start.has_value());
    v.logElapsed("L", start);
    // A count of 1 is left out of the label, giving "L: ", while a count of 3 gives "L(3): ".
    v.logElapsedCount("L", 1, start);
    v.logElapsedCount("L", 3, start);
    // An empty start time, as startTimer gives while trace is off, still yields a line once trace
    // is on, with 0 as its duration.
    v.logElapsed("Ohne Start", ValidationLogger::Zeitpunkt());
    ASSERT_EQ(logger.zeilen.size(), 4u);
    EXPECT_TRUE(logger.zeilen[0].rfind("trace: L: ", 0) == 0) << logger.zeilen[0];
    EXPECT_TRUE(logger.zeilen[1].rfind("trace: L: ", 0) == 0) << logger.zeilen[1];
    EXPECT_TRUE(logger.zeilen[2].rfind("trace: L(3): ", 0) == 0) << logger.zeilen[2];
    EXPECT_EQ(logger.zeilen[3], "trace: Ohne Start: 0 microsec");
    for (const auto& zeile : logger.zeilen) {
        EXPECT_EQ(zeile.substr(zeile.size() - 9), " microsec");
        // The search starts at 7, behind the prefix "trace: ", so it finds the colon after the
        // label. The digit must follow that colon; the 3 in "L(3)" therefore does not count as the
        // duration.
        EXPECT_NE(zeile.find_first_of("0123456789", zeile.find(": ", 7)), std::string::npos);
    }
}

TEST(ValidationLoggerTest, ElapsedTimeIsTheSteadyClocksDifference) {
    const SchrittUhr uhr;
    // The override must be in place before startTimer reads the clock. The clock is declared first
    // and so outlives the override.
    const quba::util::ClockOverride ueberschrieben(uhr);
    ProtokollLogger logger;
    logger.traceAn = true;
    ValidationLogger v(logger);
    // startTimer reads 250 and the log call reads 500, hence 250 microseconds. One more reading in
    // between would show as 500.
    v.logElapsedCount("L", 3, v.startTimer());
    EXPECT_EQ(logger.zeilen, (std::vector<std::string>{"trace: L(3): 250 microsec"}));
}

TEST(ValidationLoggerTest, LevelsForwardToTheLogger) {
    ProtokollLogger logger;
    ValidationLogger v(logger);
    logger.debugAn = true;
    logger.infoAn = true;
    EXPECT_TRUE(v.isDebugEnabled());
    EXPECT_TRUE(v.isInfoEnabled());
    EXPECT_FALSE(v.isWarnEnabled());
    EXPECT_FALSE(v.isTraceEnabled());
    // Messages are forwarded without a level check: the warning arrives although isWarnEnabled has
    // just returned false.
    v.info("i");
    v.warn("w");
    v.error("e");
    EXPECT_EQ(logger.zeilen, (std::vector<std::string>{"info: i", "warn: w", "error: e"}));
}

TEST(ErgebnisWrapperTest, RecordsAndForwards) {
    ErgebnisFacade ziel;
    ErgebnisWrapper wrapper(ziel);
    const RtExternalIdentifier id("A/B", {1, 2}, 3);
    const IdentifierPtrSet leer;
    EXPECT_TRUE(wrapper.addFehler("/R1", "100", id, "Fehler", IErgebnis::WERT_FEHLER, leer, leer, leer));
    EXPECT_TRUE(wrapper.addHinweis("/R2", "200", id, "Hinweis", IErgebnis::AUSLASSUNGS_FEHLER, leer, leer, leer));
    ASSERT_EQ(wrapper.getEintraege().size(), 2u);
    EXPECT_TRUE(wrapper.getEintraege()[0].istFehler);
    EXPECT_FALSE(wrapper.getEintraege()[1].istFehler);
    EXPECT_EQ(wrapper.getEintraege()[1].regel, "/R2");
    EXPECT_EQ(wrapper.getEintraege()[1].identifier, id);
    ASSERT_EQ(ziel.getEintraege().size(), 2u);
    EXPECT_EQ(ziel.getEintraege()[0].meldung, "Fehler");
    // The count is per error kind: the second entry has a different kind and is not included.
    EXPECT_EQ(wrapper.getAnzahl(IErgebnis::WERT_FEHLER), 1);
}

}  // namespace
}  // namespace tarvelrules_33_0
