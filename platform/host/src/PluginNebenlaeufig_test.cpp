// Reads and processes the sample documents through the loaded plug-in from several threads at
// once, as a host that serves several requests in parallel does. Run under ThreadSanitizer as
// well, which reports any data race the library has between such calls.
#include <dlfcn.h>

#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <latch>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PluginBibliothek.h"
#include "quba_host/DateiLesen.h"
#include "quba_host/HostDefdaten.h"
#include "quba_host/HostSteuerung.h"
#include "quba_host/HostUmgebung.h"
#include "qubaapi/PluginEntryPoints.h"
#include "testing/HostAttrappe.h"

namespace {

namespace iface = quba::plugin2::iface;

constexpr int THREADS = 8;
constexpr int RUNDEN = 25;

using quba::host::liesDatei;
using quba::host::test::Bibliothek;
using quba::host::test::Fehlertexte;
using quba::host::test::Kontext;
using quba::host::test::RegistryAttrappe;

// A host logger for many threads: counts the messages.
class ZaehlenderLogger : public iface::IHostLogger {
public:
    void log(int, const std::string&) override {
        const std::lock_guard<std::mutex> sperre(mutex_);
        ++anzahl_;
    }
    std::size_t anzahl() {
        const std::lock_guard<std::mutex> sperre(mutex_);
        return anzahl_;
    }

private:
    std::mutex mutex_;
    std::size_t anzahl_ = 0;
};

// What one request gives the host.
struct Ergebnis {
    int gelesen = -1;
    int verarbeitet = -1;
    std::string dokument;
    std::string empfaengerTyp;
    std::string empfaenger;
    bool operator==(const Ergebnis&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ergebnis& e) {
    return out << "read " << e.gelesen << ", process " << e.verarbeitet << ", recipient \"" << e.empfaengerTyp
               << "\" \"" << e.empfaenger << "\", " << e.dokument.size() << " bytes of result document";
}

// One request as the host makes it: a service of its own, read, then process.
Ergebnis verarbeite(iface::DataProcessingGetter getter, const std::string& dokument,
                    const quba::host::HostDefdaten& defdaten) {
    Ergebnis e;
    const std::unique_ptr<iface::ITarvelDataProcessingService> dienst(getter(new Kontext));
    if (!dienst) return e;
    quba::host::HostSteuerung steuerung;
    steuerung.hersteller = "74931";
    quba::qim2::test::AnfrageAttrappe anfrage(dokument);
    anfrage.steuerung = &steuerung;
    e.gelesen = dienst->read(&anfrage, nullptr);
    if (e.gelesen == 0) {
        quba::host::HostDefdaten eigeneDefdaten = defdaten;
        Fehlertexte fehlertexte;
        e.verarbeitet = dienst->process(&anfrage, &eigeneDefdaten, &fehlertexte, e.dokument);
    }
    e.empfaengerTyp = steuerung.empfaengerTyp;
    e.empfaenger = steuerung.empfaenger;
    return e;
}

TEST(PluginNebenlaeufig, AchtThreadsLesenUndVerarbeitenWieEiner) {
    const std::vector<std::string> beispiele = {liesDatei(std::string(BEISPIELE) + "/pemox_2016_zwei_bloecke.xml"),
                                                liesDatei(std::string(BEISPIELE) + "/pemox_2016_druck.xml")};
    const quba::host::HostDefdaten defdaten =
        quba::host::HostDefdaten::ausDatei(std::string(BEISPIELE) + "/defaults.txt");
    xercesc::XMLPlatformUtils::Initialize();
    ZaehlenderLogger logger;
    {
        quba::host::HostDienste host;
        host.logger = [&logger] { return &logger; };
        const quba::host::HostDiensteScope dienste(std::move(host));
        const Bibliothek bibliothek;
        ASSERT_TRUE(bibliothek.geladen()) << dlerror();
        RegistryAttrappe registry;
        ASSERT_TRUE(bibliothek.get<iface::InitializeFunc>(iface::kInitializeName)(&registry));
        const auto getter =
            bibliothek.get<iface::DataProcessingGetter>("quba_plugin_get_dataprocessing_service_pemox");
        ASSERT_NE(getter, nullptr);

        // The threads start together on the freshly loaded library, each sample in a different
        // order, so that first uses meet too.
        std::vector<std::vector<Ergebnis>> ergebnisse(THREADS);
        std::latch start(THREADS);
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                for (int runde = 0; runde < RUNDEN; ++runde) {
                    for (std::size_t b = 0; b < beispiele.size(); ++b) {
                        const std::size_t welches = (b + static_cast<std::size_t>(t)) % beispiele.size();
                        ergebnisse[t].push_back(verarbeite(getter, beispiele[welches], defdaten));
                    }
                }
            });
        }
        for (std::thread& thread : threads) thread.join();

        std::vector<Ergebnis> einzeln;
        for (const std::string& beispiel : beispiele) einzeln.push_back(verarbeite(getter, beispiel, defdaten));
        // Both samples are read and processed to a result document (with or without findings)
        // and a recipient.
        for (const Ergebnis& e : einzeln) {
            EXPECT_EQ(e.gelesen, 0);
            EXPECT_TRUE(e.verarbeitet == 0 || e.verarbeitet == 610001002) << e;
            EXPECT_NE(e.dokument.find("<QubaBearbeiteVorgang"), std::string::npos) << e;
            EXPECT_FALSE(e.empfaenger.empty()) << e;
        }
        for (int t = 0; t < THREADS; ++t) {
            ASSERT_EQ(ergebnisse[t].size(), static_cast<std::size_t>(RUNDEN) * beispiele.size());
            for (std::size_t i = 0; i < ergebnisse[t].size(); ++i) {
                const std::size_t welches = (i + static_cast<std::size_t>(t)) % beispiele.size();
                EXPECT_EQ(ergebnisse[t][i], einzeln[welches]) << "thread " << t << ", request " << i;
            }
        }
    }
    EXPECT_GT(logger.anzahl(), 0u);
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace
