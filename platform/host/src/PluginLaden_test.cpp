// Loads the plug-in library as a host does: only through dlopen and the exported names.
#include <dlfcn.h>
#include <malloc.h>

#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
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

const std::set<std::string> EINSTIEGE = {"quba_plugin2_initialize",
                                         "quba_plugin_get_dataprocessing_service_pemox",
                                         "quba_plugin_get_processinginformation_service_pemox",
                                         "quba_plugin_get_schema_resolver_service_pemox",
                                         "quba_plugin_get_selectlistservice_pemox",
                                         "quba_plugin_get_types",
                                         "getQubaSharedLibFileversion",
                                         "getQubaSharedLibProductversion"};

using quba::host::test::Bibliothek;
using quba::host::test::Fehlertexte;
using quba::host::test::Kontext;
using quba::host::test::RegistryAttrappe;
using quba::host::test::Registrierung;

class ZaehlenderKontext : public iface::IPluginContext {
public:
    explicit ZaehlenderKontext(int& geloescht) : geloescht_(geloescht) {}
    ~ZaehlenderKontext() override { ++geloescht_; }

private:
    int& geloescht_;
};

TEST(PluginLaden, NurDieAchtEinstiegeSindExportiert) {
    const std::unique_ptr<FILE, int (*)(FILE*)> nm(popen("nm -D --defined-only " PLUGIN_PFAD, "r"), pclose);
    ASSERT_TRUE(nm);
    std::set<std::string> definiert;
    char zeile[4096];
    while (std::fgets(zeile, sizeof zeile, nm.get()) != nullptr) {
        std::istringstream felder(zeile);
        std::string adresse, art, name;
        felder >> adresse >> art >> name;
        definiert.insert(name);
    }
    EXPECT_EQ(definiert, EINSTIEGE);
    const Bibliothek bibliothek;
    ASSERT_TRUE(bibliothek.geladen()) << dlerror();
    for (const std::string& name : EINSTIEGE) EXPECT_NE(bibliothek.get<void*>(name.c_str()), nullptr) << name;
}

TEST(PluginLaden, VersionenTypenUndRegistrierung) {
    const Bibliothek bibliothek;
    ASSERT_TRUE(bibliothek.geladen()) << dlerror();
    char puffer[32] = "";
    EXPECT_STREQ(bibliothek.get<iface::VersionFunc>(iface::kProductVersionName)(puffer), "29, 3, 2, 0");
    EXPECT_STREQ(bibliothek.get<iface::VersionFunc>(iface::kFileVersionName)(puffer), "2019, 1, 27, 0");
    // A null buffer gets nothing written and null back.
    EXPECT_EQ(bibliothek.get<iface::VersionFunc>(iface::kFileVersionName)(nullptr), nullptr);
    EXPECT_EQ(bibliothek.get<iface::VersionFunc>(iface::kProductVersionName)(nullptr), nullptr);

    std::vector<int> typen = {5};
    bibliothek.get<iface::TypesFunc>(iface::kTypesName)(typen);
    EXPECT_EQ(typen, (std::vector<int>{5, 2}));

    // Without a registry there is nothing to register with.
    EXPECT_FALSE(bibliothek.get<iface::InitializeFunc>(iface::kInitializeName)(nullptr));
    RegistryAttrappe registry;
    ASSERT_TRUE(bibliothek.get<iface::InitializeFunc>(iface::kInitializeName)(&registry));
    EXPECT_EQ(registry.versionen, (std::vector<std::string>{"29, 3, 2, 0", "2019, 1, 27, 0", "28.0.0.0"}));
    ASSERT_EQ(registry.registrierungen.size(), 4u);
    const std::vector<std::pair<int, std::string>> erwartet = {
        {1, "quba_plugin_get_selectlistservice_pemox"},
        {4, "quba_plugin_get_processinginformation_service_pemox"},
        {7, "quba_plugin_get_schema_resolver_service_pemox"},
        {2, "quba_plugin_get_dataprocessing_service_pemox"}};
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const Registrierung& r = registry.registrierungen[i];
        EXPECT_EQ(r.typ, erwartet[i].first);
        EXPECT_EQ(r.getter, erwartet[i].second);
        EXPECT_EQ(r.plugin, "Pemox_2016");
        EXPECT_EQ(r.eigenschaften.at("QIM Runtime-Version"), "33_0");
        EXPECT_EQ(r.eigenschaften.count("Druckvorlage-Information"), r.typ == 2 ? 1u : 0u);
        EXPECT_NE(bibliothek.get<void*>(r.getter.c_str()), nullptr);
    }
    EXPECT_EQ(registry.registrierungen[3].eigenschaften.at("Druckvorlage-Information"), "2016_Pemox.xml*3.1");
    EXPECT_EQ(registry.registrierungen[0].eigenschaften,
              (std::map<std::string, std::string>{{"Label-Information", "3.1"},
                                                  {"Datenart", "Pemox"},
                                                  {"Veranlagungszeitraum", "2016"},
                                                  {"QIM Runtime-Version", "33_0"}}));
}

TEST(PluginLaden, DienstobjekteLoeschenIhrenKontextEinmal) {
    const Bibliothek bibliothek;
    ASSERT_TRUE(bibliothek.geladen()) << dlerror();
    int geloescht = 0;
    {
        auto* kontext = new ZaehlenderKontext(geloescht);
        std::unique_ptr<iface::ITarvelDataProcessingService> dienst(
            bibliothek.get<iface::DataProcessingGetter>("quba_plugin_get_dataprocessing_service_pemox")(kontext));
        EXPECT_EQ(dienst->getPluginContext(), kontext);
        EXPECT_EQ(dienst->getPluginContextConst(), kontext);
        int irgendwas = 0;
        EXPECT_EQ(dienst->reservedOperation2(&irgendwas, nullptr), 610001018);
        EXPECT_EQ(dienst->reservedOperation3(nullptr, &irgendwas, nullptr), 610001018);
        std::string ergebnis;
        // A request without control data is refused, the text left as it is.
        EXPECT_EQ(dienst->process(nullptr, nullptr, nullptr, ergebnis), 610001032);
        EXPECT_EQ(ergebnis, "");
        // Without a request nothing is printed.
        EXPECT_EQ(dienst->print(nullptr, nullptr, nullptr), 610001001);
    }
    EXPECT_EQ(geloescht, 1);
    {
        std::unique_ptr<iface::IProcessingInfoService> info(bibliothek.get<iface::ProcessingInfoGetter>(
            "quba_plugin_get_processinginformation_service_pemox")(new ZaehlenderKontext(geloescht)));
        std::string wert;
        for (const auto& [schluessel, erwartet] :
             std::map<std::string, std::string>{{"verfahren", "TarvelAnmeldung"},
                                                {"datenArt", "Pemox"},
                                                {"allowNonAuthenticatedTransmission", "false"},
                                                {"allowAuthenticatedTransmission", "true"},
                                                {"allowPrinting", "true"},
                                                {"isBetaVersion", "false"}}) {
            ASSERT_TRUE(info->getProperty(schluessel, wert)) << schluessel;
            EXPECT_EQ(wert, erwartet) << schluessel;
        }
        std::unique_ptr<iface::ISchemaResolverService> schemata(bibliothek.get<iface::SchemaResolverGetter>(
            "quba_plugin_get_schema_resolver_service_pemox")(new ZaehlenderKontext(geloescht)));
        EXPECT_EQ(schemata->getVerfahrenVersion(), "TarvelAnmeldung_V3.10");
        std::unique_ptr<iface::ISelectListService> listen(bibliothek.get<iface::SelectListGetter>(
            "quba_plugin_get_selectlistservice_pemox")(new ZaehlenderKontext(geloescht)));
        // The form has no open enumeration field.
        std::string dokument;
        EXPECT_EQ(listen->getSelectList("", dokument), 610001008);
        EXPECT_EQ(dokument, "");
    }
    EXPECT_EQ(geloescht, 4);
}

TEST(PluginLaden, WirdEntladen) {
    {
        const Bibliothek bibliothek;
        ASSERT_TRUE(bibliothek.geladen()) << dlerror();
        RegistryAttrappe registry;
        bibliothek.get<iface::InitializeFunc>(iface::kInitializeName)(&registry);
    }
    // Nothing of the library keeps it loaded once the last handle is closed.
    void* nochDa = dlopen(PLUGIN_PFAD, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(nochDa, nullptr);
    if (nochDa != nullptr) dlclose(nochDa);
}

// Bytes the program holds on the heap now.
std::size_t belegterSpeicher() { return mallinfo2().uordblks; }

// Initialises the loaded library, reads and processes the sample (so the rule set runs and
// builds its templates) and frees what the library made.
void verarbeite(const Bibliothek& bibliothek, const std::string& beispiel) {
    RegistryAttrappe registry;
    ASSERT_TRUE(bibliothek.get<iface::InitializeFunc>(iface::kInitializeName)(&registry));
    const std::unique_ptr<iface::ITarvelDataProcessingService> dienst(
        bibliothek.get<iface::DataProcessingGetter>("quba_plugin_get_dataprocessing_service_pemox")(new Kontext));
    ASSERT_TRUE(dienst);
    quba::host::HostSteuerung steuerung;
    steuerung.hersteller = "74931";
    quba::qim2::test::AnfrageAttrappe anfrage(beispiel);
    anfrage.steuerung = &steuerung;
    ASSERT_EQ(dienst->read(&anfrage, nullptr), 0);
    quba::host::HostDefdaten defdaten;
    Fehlertexte fehlertexte;
    std::string ergebnis;
    EXPECT_EQ(dienst->process(&anfrage, &defdaten, &fehlertexte, ergebnis), 610001002);
    EXPECT_NE(ergebnis.find("<FehlerRegelpruefung>"), std::string::npos);
}

// Loads the library, uses it and unloads it, each on a thread of its own: the library's
// per-thread data hold it loaded until the thread that made them has ended, and the allocator
// counts memory freed on a thread as in use until that thread has ended (its per-thread cache).
void ladeVerarbeiteEntlade(const std::string& beispiel) {
    std::unique_ptr<Bibliothek> bibliothek;
    std::thread([&] {
        bibliothek = std::make_unique<Bibliothek>();
        ASSERT_TRUE(bibliothek->geladen()) << dlerror();
        verarbeite(*bibliothek, beispiel);
    }).join();
    std::thread([&] {
        bibliothek.reset();
        void* nochDa = dlopen(PLUGIN_PFAD, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ(nochDa, nullptr);
        if (nochDa != nullptr) dlclose(nochDa);
    }).join();
}

TEST(PluginLaden, WiederholtesLadenLaesstNichtsZurueck) {
    const std::string beispiel = quba::host::liesDatei(std::string(BEISPIELE) + "/pemox_2016_zwei_bloecke.xml");
    xercesc::XMLPlatformUtils::Initialize();
    // One heap for every thread, so that the count below covers the threads' memory too.
    mallopt(M_ARENA_MAX, 1);
    for (int i = 0; i < 2; ++i) ladeVerarbeiteEntlade(beispiel);
    const std::size_t vorher = belegterSpeicher();
    constexpr int ZYKLEN = 20;
    for (int i = 0; i < ZYKLEN; ++i) ladeVerarbeiteEntlade(beispiel);
    const std::size_t nachher = belegterSpeicher();
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizer's runtime keeps memory of its own for every library loaded; its leak check
    // at exit reports what the cycles lost instead. (ThreadSanitizer's allocator is not the one
    // mallinfo2 counts.)
    static_cast<void>(vorher);
    static_cast<void>(nachher);
#else
    // The allocator keeps a few freed blocks per thread that it still counts, so the count moves
    // by some hundred bytes between cycles; a leak of one object a cycle adds up far beyond that.
    EXPECT_LT(nachher, vorher + 1024) << ZYKLEN << " Zyklen: " << vorher << " -> " << nachher << " Bytes";
#endif
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace
