#include "qubaqim2_print/Bedingung_nichtFuerFABestimmt.h"

#include <gtest/gtest.h>

#include "qubaapi/print2/PrintNames.h"
#include "test_support/DruckAttrappen.h"

namespace quba::print2 {
namespace {

TEST(Bedingung_nichtFuerFABestimmt, Faelle) {
    struct Fall {
        const char* betriebsmodus;
        const char* typ;
        int druckmodus;  // -1: not set
        const char* signiert;
        bool antwort;
    };
    const std::vector<Fall> faelle = {
        {"client", nullptr, 1, nullptr, true}, {"client", nullptr, 1, "nein", true},
        {"client", nullptr, 2, "nein", false}, {"client", nullptr, 2, "ja", true},
        {"server", nullptr, 1, "ja", false},   {nullptr, nullptr, 3, nullptr, true},
        {"client", "FZD", 1, "ja", false},     {"client", "KEeU", 1, nullptr, true},
        {"client", nullptr, -1, "ja", true},   {"client", nullptr, 2, nullptr, false},
    };
    test::DruckdatenAttrappe daten;
    for (const Fall& f : faelle) {
        test::LogAttrappe log;
        test::ZustandAttrappe zustand;
        zustand.dienst = std::make_shared<test::DienstAttrappe>(&daten);
        auto& g = *zustand.globals;
        if (f.betriebsmodus) g.setStringVariable("export.qubaprint.betriebsmodus", f.betriebsmodus);
        if (f.typ) g.setStringVariable("export.dokument.typ", f.typ);
        if (f.druckmodus >= 0) g.setIntVariable(QUBAPRINT2_CONTEXT_PRINT_MODE, f.druckmodus);
        if (f.signiert) g.setStringVariable("export.steuerfall.istSigniert", f.signiert);
        BaseIntrusivePtr<Bedingung_nichtFuerFABestimmt> b(new Bedingung_nichtFuerFABestimmt);
        EXPECT_EQ(b->evaluate(&zustand, nullptr), f.antwort) << (f.betriebsmodus ? f.betriebsmodus : "-") << " "
                                                             << f.druckmodus << " " << (f.signiert ? f.signiert : "-");
        if (!f.betriebsmodus) {
            EXPECT_EQ(log.anzahl(4), 1u);
        }
    }
    test::LogAttrappe log;
    test::ZustandAttrappe ohneDienst;
    BaseIntrusivePtr<Bedingung_nichtFuerFABestimmt> b(new Bedingung_nichtFuerFABestimmt);
    EXPECT_FALSE(b->evaluate(&ohneDienst, nullptr));
    EXPECT_TRUE(log.enthaelt(4,
                             "Kann Service DataSetServiceQUBADataImpl zum Zugriff auf QUBAData nicht auffinden - "
                             "Bedingung wird ignoriert"));
}

}  // namespace
}  // namespace quba::print2
