/*
 * Checks the filtering result sink and the logger adapter against real or recording counterparts.
 * The logger tests redirect the standard error stream into a string, so they can compare exactly
 * what was written, including that nothing was.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

#include "rules_base/ErgebnisFacade.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_meta/DolvErgebnisImpl.h"
#include "rules_meta/DolvLoggerImpl.h"
#include "testing/ProtokollLogger.h"

using namespace tarvelrules_33_0;

namespace {

// Sends std::cerr into a text for the life of the object.
class FehlerstromUmleitung {
public:
    // rdbuf installs the new buffer and returns the old one. This relies on text being declared
    // before alt_, so that it is already constructed here.
    FehlerstromUmleitung() : alt_(std::cerr.rdbuf(text.rdbuf())) {}
    // The destructor body runs before text is destroyed, so std::cerr never keeps a pointer to a
    // dead buffer.
    ~FehlerstromUmleitung() { std::cerr.rdbuf(alt_); }
    std::ostringstream text;

private:
    std::streambuf* alt_;
};

}  // namespace

TEST(DolvErgebnisImplTest, DropsOnlyTheExactTestIdentificationNumber) {
    ErgebnisFacade inner;
    DolvErgebnisImpl ergebnis(inner);
    const RtExternalIdentifier id("Kz81", {1, 1}, -2);
    const IdentifierPtrSet leer;
    ergebnis.addFehler("formalePruefung", "testIDNummer", id, "m", 1, leer, leer, leer);
    ergebnis.addHinweis("formalePruefung", "testIDNummer", id, "m", 1, leer, leer, leer);
    // Both reports above used category 1, so zero shows that the error and the hint were dropped.
    EXPECT_EQ(ergebnis.getAnzahl(1), 0);
    // Differs from the filtered id only in its capital T, and must therefore pass.
    ergebnis.addFehler("formalePruefung", "TestIDNummer", id, "m", 1, leer, leer, leer);
    ergebnis.addHinweis("regel", "110085000", id, "h", 0, leer, leer, leer);
    EXPECT_EQ(ergebnis.getAnzahl(1), 1);
    EXPECT_EQ(ergebnis.getAnzahl(0), 1);
    ASSERT_EQ(inner.getEintraege().size(), 2u);
    EXPECT_EQ(inner.getEintraege()[0].fehlerId, "TestIDNummer");
    EXPECT_EQ(inner.getEintraege()[1].meldung, "h");
}

TEST(DolvLoggerImplTest, WithoutOuterLoggerWritesWarnErrorAndFatalToStandardError) {
    FehlerstromUmleitung umleitung;
    DolvLoggerImpl logger(nullptr);
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    // The first three calls leave no trace because their levels are off by default.
    EXPECT_EQ(umleitung.text.str(), "WARN::w\nERROR::e\nFATAL::f\n");
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isWarnEnabled());
}

TEST(DolvLoggerImplTest, ForwardsEverythingToTheOuterLoggerAndKeepsItsLevels) {
    FehlerstromUmleitung umleitung;
    testhilfe::ProtokollLogger outer;
    outer.infoAn = true;
    outer.traceAn = true;
    DolvLoggerImpl logger(&outer);
    outer.traceAn = false;  // asked once, at construction
    logger.debug("d");
    logger.warn("w");
    // "warn: w" arrives although isWarnEnabled() is false below: forwarding does not depend on the
    // copied levels.
    EXPECT_EQ(outer.zeilen, (std::vector<std::string>{"debug: d", "warn: w"}));
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isTraceEnabled());
    // The outer logger's answer replaces the default, which would be true.
    EXPECT_FALSE(logger.isWarnEnabled());
    EXPECT_TRUE(logger.isErrorEnabled());
    EXPECT_TRUE(logger.isFatalEnabled());
    EXPECT_EQ(umleitung.text.str(), "");
}
