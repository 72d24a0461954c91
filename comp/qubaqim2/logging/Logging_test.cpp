/*
 * Checks the logging layer from the adapter down to the host double, which records each message as
 * a pair of level and text. The adapter tests cover the level mapping and the debug switch, with
 * settings that are missing, set, changed later or ignorant of the key. The remaining tests cover
 * TraceScope during an exception and logging without any host logger.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "logging/QimLoggerAdapter.h"
#include "quba_host/HostSettings.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2/TraceScope.h"
#include "testing/HostAttrappe.h"

namespace quba::qim2 {
namespace {

TEST(QimLoggerAdapter, StufenUndPraefix) {
    test::HostAttrappe host;
    QimLoggerAdapter logger(nullptr);
    logger.warn("Achtung");
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.error("e");
    logger.fatal("f");
    // The texts for debug and trace arrive although both levels report as disabled below: the
    // adapter does not filter, it only answers the question.
    const std::vector<std::pair<int, std::string>> erwartet = {{3, "QIM  Achtung"}, {1, "QIM  d"}, {1, "QIM  i"},
                                                               {0, "QIM  t"},       {4, "QIM  e"}, {4, "QIM  f"}};
    EXPECT_EQ(host.meldungen(), erwartet);
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_TRUE(logger.isInfoEnabled() && logger.isWarnEnabled() && logger.isErrorEnabled() && logger.isFatalEnabled());
}

TEST(QimLoggerAdapter, DebugSchalterDerSettings) {
    // The stored key is the scrambled form of a plain key the host knows.
    ASSERT_EQ(host::entschluessele(QimLoggerAdapter::DEBUG_SCHLUESSEL).value_or(""), "QimDebugMode");
    test::HostAttrappe host(true);
    EXPECT_FALSE(QimLoggerAdapter(nullptr).isDebugEnabled());
    host.settings.set("QimDebugMode", "1");
    EXPECT_TRUE(QimLoggerAdapter(nullptr).isDebugEnabled());
    EXPECT_TRUE(QimLoggerAdapter(nullptr).isTraceEnabled());
    host.settings.set("QimDebugMode", "0");
    EXPECT_FALSE(QimLoggerAdapter(nullptr).isDebugEnabled());
}

TEST(QimLoggerAdapter, DebugSchalterGiltAbDemNaechstenAdapter) {
    test::HostAttrappe host(true);
    host.settings.set("QimDebugMode", "1");
    const QimLoggerAdapter an(nullptr);
    host.settings.set("QimDebugMode", "0");
    const QimLoggerAdapter aus(nullptr);
    // Both adapters are asked after the setting went back to 0, so the yes of the first can only
    // come from the value it kept.
    EXPECT_TRUE(an.isDebugEnabled() && an.isTraceEnabled());
    EXPECT_FALSE(aus.isDebugEnabled() || aus.isTraceEnabled());
}

// Settings that write a value but do not know the key.
class UnbekannteSettings : public plugin2::iface::ISettings {
public:
    int getString(const std::string&, std::string& v) override {
        v = "1";
        return 1;
    }
    int getInt(const std::string&, int& v) override {
        v = 1;
        return 1;
    }
    // The adapter reads its switch through getFlag. The return code 1 must outweigh the value 1
    // written beside it.
    int getFlag(const std::string&, int& v) override {
        v = 1;
        return 1;
    }
};

TEST(QimLoggerAdapter, UnbekannterSchluesselIstAus) {
    UnbekannteSettings settings;
    host::HostDienste dienste;
    dienste.settings = [&](plugin2::iface::IPluginContext*) { return &settings; };
    // Declared last and so destroyed first, while settings and dienste, which the lambda and the
    // scope refer to, still exist.
    const host::HostDiensteScope scope(dienste);
    EXPECT_FALSE(QimLoggerAdapter(nullptr).isDebugEnabled());
}

TEST(TraceScope, AusstiegAuchBeiAusnahme) {
    test::HostAttrappe host;
    EXPECT_THROW(
        {
            const TraceScope scope(2, "f");
            logge(1, logText("innen ", 1234567));
            throw std::runtime_error("x");
        },
        std::runtime_error);
    // The exit line is written while the exception unwinds the block. The number appears without
    // digit grouping.
    const std::vector<std::pair<int, std::string>> erwartet = {
        {2, "{{ Einstieg >>f<<"}, {1, "innen 1234567"}, {2, "}} Ausstieg >>f<<"}};
    EXPECT_EQ(host.meldungen(), erwartet);
}

// No host double lives in this test. logge must drop its text, and TraceScope must stay silent
// both on entry and on exit.
TEST(HostLog, OhneLoggerVerworfen) {
    EXPECT_EQ(getLogger(), nullptr);
    logge(4, "geht nirgends hin");
    const TraceScope scope(1, "ohne Logger");
}

}  // namespace
}  // namespace quba::qim2
