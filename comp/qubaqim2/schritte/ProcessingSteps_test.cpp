/*
 * Checks how step lists merge codes, when they stop, and what they log and report. A single step
 * class with preset answers stands in for all three kinds of step, and its call counter shows how
 * far a list got. The tests go from plain lists to the loop over blocks and end with counting
 * steps by type name.
 */
#include "qubaqim2/ProcessingSteps.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "qubaqim2/QIMNutzdatenListe.h"
#include "testing/HostAttrappe.h"

namespace quba::qim2 {
namespace {

// A step answering fixed codes, one per call (the last one repeated), and counting its calls.
class FesterSchritt : public IProcessingStep, public INutzdatenProcessingStep, public INutzdatenComparison {
public:
    explicit FesterSchritt(std::vector<int> codes) : codes_(std::move(codes)) {}
    int run(plugin2::iface::IProcessingRequest*, ProcessingContext*, ProcessingResult*) override { return naechster(); }
    int run(plugin2::iface::IControlData*, QIMDaten*, ProcessingContext*, ProcessingResult*) override {
        return naechster();
    }
    int compare(ProcessingContext*, QIMDaten*, QIMDaten*) override { return naechster(); }
    int countOfType(const std::string&) const override { return 0; }

    // Shared by all three interfaces, so a step placed in three lists reaches 3 only if each of
    // them ran it.
    int aufrufe = 0;

private:
    int naechster() {
        // The index is capped at the last entry: {610001002, 0} answers 610001002 once and then 0
        // for every further call. codes_ must not be empty, because size() - 1 would wrap around.
        const int code = codes_[std::min<std::size_t>(static_cast<std::size_t>(aufrufe), codes_.size() - 1)];
        ++aufrufe;
        return code;
    }
    std::vector<int> codes_;
};

TEST(ProcessingSteps, CodesVereinigenUndAnhalten) {
    struct Fall {
        std::vector<int> codes;
        int erwartet;
        int gelaufen;
    };
    // An empty list yields 0. After 610001002 or 610001003 the list goes on and the first of them
    // is kept; 610001866 replaces the earlier code and stops the list, so the third step is not
    // run.
    const Fall faelle[] = {
        {{}, 0, 0},
        {{610001002, 610001003, 0}, 610001002, 3},
        {{610001003, 0}, 610001003, 2},
        {{610001002, 610001866, 0}, 610001866, 2},
    };
    for (const Fall& f : faelle) {
        test::HostAttrappe host;
        ProcessingSteps liste("Liste");
        // Left without a name on purpose of the log check below, which expects no lines from this
        // list.
        NutzdatenProcessingSteps bloecke;
        NutzdatenComparisons vergleiche("Vergleiche");
        std::vector<boost::shared_ptr<FesterSchritt>> schritte;
        for (int code : f.codes) {
            schritte.push_back(boost::make_shared<FesterSchritt>(std::vector<int>{code}));
            liste.add(schritte.back());
            bloecke.add(schritte.back());
            vergleiche.add(schritte.back());
        }
        EXPECT_EQ(liste.run(nullptr, nullptr, nullptr), f.erwartet);
        EXPECT_EQ(bloecke.run(nullptr, nullptr, nullptr, nullptr), f.erwartet);
        EXPECT_EQ(vergleiche.compare(nullptr, nullptr, nullptr), f.erwartet);
        int gelaufen = 0;
        // Counts the steps reached by all three lists. As each list holds the same steps and must
        // stop at the same place, this equals the number run by any one of them.
        for (const auto& s : schritte) gelaufen += s->aufrufe == 3 ? 1 : 0;
        EXPECT_EQ(gelaufen, f.gelaufen);
        EXPECT_EQ(host.texte(1),
                  (std::vector<std::string>{"Beginne Verarbeitung von Liste", "Beende Verarbeitung von Liste",
                                            "Beginne Vergleiche",
                                            "Beende Vergleiche, Ergebnis: " + std::to_string(f.erwartet)}));
    }
}

TEST(LoopNutzdaten, UeberAlleBloeckeMitFortschritt) {
    struct Fall {
        int bloecke;
        std::vector<int> codes;
        int erwartet;
        std::vector<test::Meldung> berichte;
    };
    // Even an empty list sends the closing report, here 0 of 0. In the last case the second block
    // halts the loop, so the report for 2 of 4 and 3 of 4 is missing but 4 of 4 still comes.
    const Fall faelle[] = {
        {0, {0}, 0, {{30, 0, 0}}},
        {3, {610001002, 0}, 610001002, {{30, 0, 3}, {30, 1, 3}, {30, 2, 3}, {30, 3, 3}}},
        {4, {0, 610001866}, 610001866, {{30, 0, 4}, {30, 1, 4}, {30, 4, 4}}},
    };
    for (const Fall& f : faelle) {
        test::HostAttrappe host(false, true);
        test::AnfrageAttrappe anfrage("");
        auto* liste = new QIMNutzdatenListe;
        for (int i = 0; i < f.bloecke; ++i) liste->add(boost::make_shared<QIMDaten>());
        anfrage.setNutzdaten(liste);
        // One step serves all blocks, so its codes are handed out in block order.
        auto schritt = boost::make_shared<FesterSchritt>(f.codes);
        auto bloecke = boost::make_shared<NutzdatenProcessingSteps>();
        bloecke->add(schritt);
        LoopNutzdaten schleife(bloecke);
        ProcessingContext kontext(nullptr, nullptr, nullptr);
        EXPECT_EQ(schleife.run(&anfrage, &kontext, nullptr), f.erwartet);
        EXPECT_EQ(host.fortschritt, f.berichte);
    }
    test::HostAttrappe host(false, true);
    // No payload is set, so the loop must return before it creates a reporter or touches a block.
    test::AnfrageAttrappe ohne("");
    LoopNutzdaten schleife(boost::make_shared<NutzdatenProcessingSteps>());
    ProcessingContext kontext(nullptr, nullptr, nullptr);
    EXPECT_EQ(schleife.run(&ohne, &kontext, nullptr), 610001017);
    EXPECT_TRUE(host.enthaelt(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"));
    EXPECT_TRUE(host.fortschritt.empty());
}

TEST(ProcessingSteps, CountOfType) {
    const std::string name = "quba::qim2::LoopNutzdaten";
    auto schleife = boost::make_shared<LoopNutzdaten>(boost::make_shared<NutzdatenProcessingSteps>());
    EXPECT_EQ(schleife->countOfType(name), 1);
    ProcessingSteps liste("L");
    liste.add(schleife);
    EXPECT_EQ(liste.countOfType(name), 1);
    // The list passes the question on to its steps and does not count itself.
    EXPECT_EQ(liste.countOfType("quba::qim2::ProcessingSteps"), 0);
}

}  // namespace
}  // namespace quba::qim2
