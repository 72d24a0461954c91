// Test and benchmark support: a small form built from tables in the generated layout (header,
// field table, container table, empty rule table) and a rule set written in the generated rule
// frame over it.
//
// Form "Pruefformular": /Anmeldungssteuern holds Erstellungsdatum, the sender area DatenLieferant
// (Name, Ort) and the case Steuerfall/Pemoxbogen with Jahr, Zeitraum, Steuernummer, Kz09, a field
// Bemerkung that is stored unchecked (NoValueValidation), a long text Text and the amounts
// Kz10 .. Kz100; every element occurs once. The root container /Anlage lies on sheets with up to
// three sub-areas, its field Nr numbers them and Wert is a plain text: 102 fields. The form is ISO-8859-15 with ',' as
// decimal separator and the assessment year 2016.
//
// Rule set: Erstellungsdatum_Pflichtfeld and Name_Pflichtfeld (required fields), then per
// instance of /Anmeldungssteuern the hint Pemox_Zeitraum_Dezember, Pemox_Laenge_Kz09 (length
// rule), Pemox_Steuernummer_Pflichtfeld (required field of the area) and the 30 pair rules
// Pemox_KzA_B_Gemeinsam for Kz10/Kz11 .. Kz68/Kz69: 35 rules. The name of the rule of every
// finding is also recorded in `gelaufen`. The area list of the Pemoxbogen holds its container
// and all its 95 fields unless the rule set is made with fewer (the first ones in table order),
// which lets a benchmark give it the length of the real form's area list.
//
// The meta data application is built on first use and lives until the process ends; built
// once, read-only afterwards. The XML parser platform must be initialised before use.
#pragma once

#include "rules_base/DatenImpl.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexIteration.h"
#include "rules_base/IndexIterator.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/VectorBuilder.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_meta/MetaDatenartVZApp.h"
#include "rules_meta/MetaTabellen.h"
#include "rules_runtime/IValidatorIntern.h"
#include "rules_runtime/MainValidatorController.h"
#include "rules_runtime/ValidierungsModus.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvelrules_33_0::pruefformular {

inline const std::string STEUERFALL = "/Anmeldungssteuern/Steuerfall/Pemoxbogen/";
constexpr int ERSTE_KZ = 10;
constexpr int LETZTE_KZ = 100;
constexpr int PAARE = 30;

inline const FormatVorgabeString TEXT_KURZ{-1, 45, 1, 45, "", "", false, false};
inline const FormatVorgabeString TEXT_LANG{-1, -1, 1, 200000, "", "", true, false};
inline const FormatVorgabeString TEXT_UNGEPRUEFT{-1, 10, 1, 10, "", "", false, true};
inline const FormatVorgabeZahl JAHR{false, false, false, 4, 0, 0, 4, 4, 4, 4, 0, "", ""};
inline const FormatVorgabeZahl BETRAG{true, true, false, 12, 2, 2, -1, 1, -1, 16, 1, "", ""};

inline MetaFeldDefinition feld(int32_t nummer, const char* name, const char* pfad, int32_t typ, const void* vorgabe) {
    return MetaFeldDefinition{nummer, 0,  nullptr, 0,     nullptr, name,  pfad,  1,  false, typ, vorgabe,
                              "",     "", "",      false, "",      false, false, "", "",    "",  ""};
}

// The field table: fixed fields, then the amounts, ended by the terminator.
inline const MetaFeldDefinition* feldTabelle() {
    static std::deque<std::string> texte;
    static std::vector<MetaFeldDefinition> tabelle;
    if (!tabelle.empty()) {
        return tabelle.data();
    }
    auto dauerhaft = [](const std::string& text) { return texte.emplace_back(text).c_str(); };
    struct Fest {
        const char* name;
        const char* pfad;
        int32_t typ;
        const void* vorgabe;
    };
    const Fest feste[] = {
        {"Erstellungsdatum", "/Anmeldungssteuern/Erstellungsdatum", 1, &TEXT_KURZ},
        {"Name", "/Anmeldungssteuern/DatenLieferant/Name", 1, &TEXT_KURZ},
        {"Ort", "/Anmeldungssteuern/DatenLieferant/Ort", 1, &TEXT_KURZ},
        {"Jahr", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Jahr", 0, &JAHR},
        {"Zeitraum", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Zeitraum", 1, &TEXT_KURZ},
        {"Steuernummer", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Steuernummer", 1, &TEXT_KURZ},
        {"Kz09", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz09", 1, &TEXT_KURZ},
        {"Bemerkung", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Bemerkung", 1, &TEXT_UNGEPRUEFT},
        {"Text", "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Text", 1, &TEXT_LANG},
        {"Nr", "/Anlage/Nr", 1, &TEXT_KURZ},
        {"Wert", "/Anlage/Wert", 1, &TEXT_KURZ},
    };
    for (const Fest& f : feste) {
        tabelle.push_back(feld(static_cast<int32_t>(tabelle.size()), f.name, f.pfad, f.typ, f.vorgabe));
    }
    for (int kz = ERSTE_KZ; kz <= LETZTE_KZ; ++kz) {
        const std::string name = "Kz" + std::to_string(kz);
        tabelle.push_back(
            feld(static_cast<int32_t>(tabelle.size()), dauerhaft(name), dauerhaft(STEUERFALL + name), 0, &BETRAG));
    }
    tabelle.push_back(MetaFeldDefinition{});
    tabelle.back().formatTyp = 9;
    return tabelle.data();
}

inline const MetaContainerDefinition CONTAINER[] = {
    {"/Anmeldungssteuern", 1, "", -1, "", false},
    {"/Anmeldungssteuern/DatenLieferant", 1, "", -1, "", false},
    {"/Anmeldungssteuern/Steuerfall", 1, "", -1, "", false},
    {"/Anmeldungssteuern/Steuerfall/Pemoxbogen", 1, "", -1, "", false},
    {"/Anlage", 1, "", 3, "/Anlage/Nr", false},
    {nullptr, 0, nullptr, -1, nullptr, false},
};

inline const MetaRegelDefinition REGELN[] = {{nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};

inline const MetaDatenartKopf KOPF{"1.0", ',',  false, false,  nullptr, nullptr, "Pemox", "Pruefformular",
                                   2016,  2016, "",    "Quba", "1",     "",      true,    3,
                                   "",    "",   true,  false,  false,   false,   false};

// The form's meta data application with the allowed characters set.
inline MetaDatenartVZApp& app() {
    static const std::unique_ptr<MetaDatenartVZApp> instanz = [] {
        static const MetaFeldDefinition* const felder[] = {feldTabelle(), nullptr};
        static const MetaRegelDefinition* const regeln[] = {REGELN, nullptr};
        auto a = std::make_unique<MetaDatenartVZApp>(KOPF, felder, regeln, CONTAINER);
        ErlaubteZeichen zeichen{'\n', '\r'};
        for (uint16_t c = 0x20; c < 0x7F; ++c) zeichen.insert(c);
        for (uint16_t c = 0xA0; c <= 0xFF; ++c) zeichen.insert(c);
        a->getMetaDataValidierung().setErlaubteZeichen(zeichen);
        return a;
    }();
    return *instanz;
}

inline const IMetaDataValidierung& meta() { return app().getMetaDataValidierung(); }

// A payload identifier of a field under /Anmeldungssteuern/Steuerfall/Pemoxbogen.
inline RtExternalIdentifier steuerfall(const std::string& name) {
    return RtExternalIdentifier(STEUERFALL + name, {1, 1, 1, 1}, -2);
}

// A complete, valid block of all fields under /Anmeldungssteuern: 100 values.
inline void fuelleBlock(DatenImpl& daten) {
    daten.setWert(RtExternalIdentifier("/Anmeldungssteuern/Erstellungsdatum", {1, 1}, -2), "20160412");
    daten.setWert(RtExternalIdentifier("/Anmeldungssteuern/DatenLieferant/Name", {1, 1, 1}, -2), "Muster GmbH");
    daten.setWert(RtExternalIdentifier("/Anmeldungssteuern/DatenLieferant/Ort", {1, 1, 1}, -2), "Berlin");
    daten.setWert(steuerfall("Jahr"), "2016");
    daten.setWert(steuerfall("Zeitraum"), "04");
    daten.setWert(steuerfall("Steuernummer"), "9198011310010");
    daten.setWert(steuerfall("Kz09"), "12345");
    daten.setWert(steuerfall("Bemerkung"), "frei");
    daten.setWert(steuerfall("Text"), "Zeile 1\nZeile 2");
    for (int kz = ERSTE_KZ; kz <= LETZTE_KZ; ++kz) {
        daten.setWert(steuerfall("Kz" + std::to_string(kz)), std::to_string(kz * 13) + ",50");
    }
}

// The rule set. Rule methods follow the generated frame: register the rule, build the iteration
// and the templates, evaluate the condition steps in order (a 2 ends the evaluation) and report,
// or report an evaluation error with the first state of the iteration.
class Regelwerk : public IValidatorIntern {
public:
    using Templates = std::vector<RtIdentifierTemplate>;

    static constexpr int BEREICHSFELDER = 4 + (LETZTE_KZ - ERSTE_KZ + 1);

    // bereichsFelder: the number of fields in the area list, 1 to BEREICHSFELDER.
    explicit Regelwerk(int bereichsFelder = BEREICHSFELDER) : bereichsFelder_(bereichsFelder) {
        if (bereichsFelder < 1 || bereichsFelder > BEREICHSFELDER) {
            throw std::invalid_argument("Die Bereichsliste hat 1 bis " + std::to_string(BEREICHSFELDER) + " Felder.");
        }
    }

    // Names of the rules that reported, in order.
    std::vector<std::string> gelaufen;
    int32_t prepareAufrufe = 0;

    void prepare(MainValidatorController&) override { ++prepareAufrufe; }

    void checkAll(MainValidatorController& c, const ValidierungsModus& modus) override {
        const int32_t art = modus.getRegelart();
        if (art < 0 || art > 2) {
            throw std::runtime_error("Regelart " + std::to_string(art) + " wird nicht unterstuetzt.");
        }
        std::vector<int32_t> wurzel{0};
        if (art != ValidierungsModus::HINWEIS) {
            Erstellungsdatum_Pflichtfeld(c, wurzel);
            Name_Pflichtfeld(c, wurzel);
        }
        if (c.existsInstance("Anmeldungssteuern", 0, 0) == 2) {
            return;
        }
        std::vector<int32_t> instanz{1};
        if (c.existsInstance("Anmeldungssteuern", 1, 0) == 2) {
            return;
        }
        if (art != ValidierungsModus::FEHLER) {
            Pemox_Zeitraum_Dezember(c, instanz);
        }
        if (art != ValidierungsModus::HINWEIS) {
            Pemox_Laenge_Kz09(c, instanz);
            Pemox_Steuernummer_Pflichtfeld(c, instanz);
            for (int paar = 0; paar < PAARE; ++paar) {
                gemeinsam(c, ERSTE_KZ + 2 * paar);
            }
        }
    }

    // Partial run: the rules whose error field is a requested field.
    void check(MainValidatorController& c, const ValidierungsModus& modus, const RelevanteMuster& muster) override {
        const int32_t art = modus.getRegelart();
        for (const auto& [name, identifier] : muster) {
            std::vector<int32_t> indices = identifier.getIndices();
            if (art != ValidierungsModus::HINWEIS) {
                if (name == "Erstellungsdatum") Erstellungsdatum_Pflichtfeld(c, indices);
                if (name == "Name") Name_Pflichtfeld(c, indices);
                if (name == "Kz09") Pemox_Laenge_Kz09(c, indices);
                if (name == "Steuernummer") Pemox_Steuernummer_Pflichtfeld(c, indices);
                for (int paar = 0; paar < PAARE; ++paar) {
                    if (name == "Kz" + std::to_string(ERSTE_KZ + 2 * paar)) gemeinsam(c, ERSTE_KZ + 2 * paar);
                }
            }
            if (art != ValidierungsModus::FEHLER && name == "Zeitraum") {
                Pemox_Zeitraum_Dezember(c, indices);
            }
        }
    }

    void Erstellungsdatum_Pflichtfeld(MainValidatorController& c, std::vector<int32_t>&) {
        int32_t regelart = 0;
        c.setCurrentRule("/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", regelart, 0);
        const IndexIteration iteration({-2, 1, 1}, {-2, 1, 1});
        const RtIdentifierTemplate t0 = feldTemplate("Erstellungsdatum", 2);
        const Templates l0 = VectorBuilder<RtIdentifierTemplate>(1).add(t0).get();
        try {
            for (IndexIterator it = iteration.iterator(); it.hasNext();) {
                const IterationState s = it.next();
                if (c.allEmpty(s, l0) == 2) continue;
                melde(c, "Erstellungsdatum_Pflichtfeld", "Erstellungsdatum", s, "110085001",
                      "Bitte machen Sie Angaben im Feld '$Erstellungsdatum@-2@1@1$'.");
            }
        } catch (const std::runtime_error& fehler) {
            c.reportException("Erstellungsdatum", iteration.firstStateOrDefault(), "110085001", fehler);
        }
    }

    void Name_Pflichtfeld(MainValidatorController& c, std::vector<int32_t>&) {
        int32_t regelart = 0;
        c.setCurrentRule("/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld", regelart, 0);
        const IndexIteration iteration({-2, 1, 1, 1}, {-2, 1, 1, 1});
        const Templates l0 = VectorBuilder<RtIdentifierTemplate>(1).add(feldTemplate("Name", 3)).get();
        try {
            for (IndexIterator it = iteration.iterator(); it.hasNext();) {
                const IterationState s = it.next();
                if (c.allEmpty(s, l0) == 2) continue;
                melde(c, "Name_Pflichtfeld", "Name", s, "110085002",
                      "Bitte machen Sie Angaben im Feld '$Name@-2@1@1@1$'.");
            }
        } catch (const std::runtime_error& fehler) {
            c.reportException("Name", iteration.firstStateOrDefault(), "110085002", fehler);
        }
    }

    void Pemox_Zeitraum_Dezember(MainValidatorController& c, std::vector<int32_t>&) {
        int32_t regelart = 1;
        c.setCurrentRule("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Pemox_Zeitraum_Dezember", regelart, 0);
        const IndexIteration iteration({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
        const RtIdentifierTemplate t0 = feldTemplate("Zeitraum", 4);
        const Templates l0 = VectorBuilder<RtIdentifierTemplate>(1).add(t0).get();
        try {
            for (IndexIterator it = iteration.iterator(); it.hasNext();) {
                const IterationState s = it.next();
                if (c.allFilled(s, l0) == 2) continue;
                if (c.compareStrings(Vergleichsoperator(3), c.getString(s, t0), "12") == 2) continue;
                melde(c, "Pemox_Zeitraum_Dezember", "Zeitraum", s, "11085140",
                      "Der Zeitraum '$Zeitraum@-2@1@1@1@1.Wert$' ist der letzte des Jahres.");
            }
        } catch (const std::runtime_error& fehler) {
            c.reportException("Zeitraum", iteration.firstStateOrDefault(), "11085140", fehler);
        }
    }

    void Pemox_Laenge_Kz09(MainValidatorController& c, std::vector<int32_t>&) {
        int32_t regelart = 0;
        c.setCurrentRule("/Anmeldungssteuern/Steuerfall/Pemox_Laenge_Kz09", regelart, 0);
        const IndexIteration iteration({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
        const RtIdentifierTemplate kz09 = feldTemplate("Kz09", 4);
        const Templates lieferant =
            VectorBuilder<RtIdentifierTemplate>(2).add(feldTemplate("Name", 3)).add(feldTemplate("Ort", 3)).get();
        const Templates bereich = bereichsliste();
        try {
            for (IndexIterator it = iteration.iterator(); it.hasNext();) {
                const IterationState s = it.next();
                if (c.anyFilled(s, lieferant) == 2) continue;
                if (c.compareNumbers(Vergleichsoperator(1), c.valueLength(s, kz09), QIMRationalNumber("5")) == 2)
                    continue;
                if (c.anyFilled(s, bereich) == 2) continue;
                melde(c, "Pemox_Laenge_Kz09", "Kz09", s, "110085046",
                      "Das Feld '$Kz09@-2@1@1@1@1$' darf nur die 5-stellige HerstellerID beinhalten.");
            }
        } catch (const std::runtime_error& fehler) {
            c.reportException("Kz09", iteration.firstStateOrDefault(), "110085046", fehler);
        }
    }

    void Pemox_Steuernummer_Pflichtfeld(MainValidatorController& c, std::vector<int32_t>&) {
        int32_t regelart = 0;
        c.setCurrentRule("/Anmeldungssteuern/Steuerfall/Pemoxbogen/Pemox_Steuernummer_Pflichtfeld", regelart, 0);
        const IndexIteration iteration({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
        const Templates l0 = VectorBuilder<RtIdentifierTemplate>(1).add(feldTemplate("Steuernummer", 4)).get();
        const Templates bereich = bereichsliste();
        try {
            for (IndexIterator it = iteration.iterator(); it.hasNext();) {
                const IterationState s = it.next();
                if (c.allEmpty(s, l0) == 2) continue;
                if (c.anyFilled(s, bereich) == 2) continue;
                melde(c, "Pemox_Steuernummer_Pflichtfeld", "Steuernummer", s, "110085044",
                      "Bitte machen Sie Angaben im Feld '$Steuernummer@-2@1@1@1@1$'.");
            }
        } catch (const std::runtime_error& fehler) {
            c.reportException("Steuernummer", iteration.firstStateOrDefault(), "110085044", fehler);
        }
    }

    // Pemox_KzA_B_Gemeinsam with B = A + 1.
    void gemeinsam(MainValidatorController& c, int a) {
        const std::string kzA = "Kz" + std::to_string(a);
        const std::string kzB = "Kz" + std::to_string(a + 1);
        const std::string regel = "Pemox_" + kzA + "_" + std::to_string(a + 1) + "_Gemeinsam";
        int32_t regelart = 0;
        c.setCurrentRule("/Anmeldungssteuern/Steuerfall/Pemoxbogen/" + regel, regelart, 0);
        const IndexIteration iteration({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
        const Templates paar =
            VectorBuilder<RtIdentifierTemplate>(2).add(feldTemplate(kzA, 4)).add(feldTemplate(kzB, 4)).get();
        const Templates bereich = bereichsliste();
        const std::string fehlerId = std::to_string(110085100 + a);
        try {
            for (IndexIterator it = iteration.iterator(); it.hasNext();) {
                const IterationState s = it.next();
                if (c.fillingDiffers(s, paar) == 2) continue;
                if (c.anyFilled(s, bereich) == 2) continue;
                melde(
                    c, regel, kzA, s, fehlerId,
                    "Die Felder '$" + kzA + "@-2@1@1@1@1$' und '$" + kzB + "@-2@1@1@1@1$' sind gemeinsam einzugeben.");
            }
        } catch (const std::runtime_error& fehler) {
            c.reportException(kzA, iteration.firstStateOrDefault(), fehlerId, fehler);
        }
    }

private:
    // A field template as generated code writes it: one temporary builder chain with an
    // index(1) per element of the field's path.
    static RtIdentifierTemplate feldTemplate(const std::string& name, int ebenen) {
        switch (ebenen) {
            case 2:
                return RtIdentifierTemplateBuilder().name(name).isField(1).usb(-2).index(1).index(1).build();
            case 3:
                return RtIdentifierTemplateBuilder().name(name).isField(1).usb(-2).index(1).index(1).index(1).build();
            case 4:
                return RtIdentifierTemplateBuilder()
                    .name(name)
                    .isField(1)
                    .usb(-2)
                    .index(1)
                    .index(1)
                    .index(1)
                    .index(1)
                    .build();
            default:
                throw std::logic_error("Das Testformular hat nur Felder auf zwei bis vier Ebenen.");
        }
    }

    // "Kz<kz>", made once: generated rules name their fields by literals, so the benchmark
    // should not measure number formatting in their place.
    static const std::string& kzName(int kz) {
        static const std::vector<std::string> namen = [] {
            std::vector<std::string> n;
            for (int k = ERSTE_KZ; k <= LETZTE_KZ; ++k) n.push_back("Kz" + std::to_string(k));
            return n;
        }();
        return namen[static_cast<std::size_t>(kz - ERSTE_KZ)];
    }

    // The area list of the Pemoxbogen: its container, then its fields in table order. It stands
    // for the temporary chain VectorBuilder<...>(n).add(...)...get() of a generated rule, whose
    // get moves the items out, so the loop's builder is moved out the same way.
    Templates bereichsliste() const {
        VectorBuilder<RtIdentifierTemplate> b(static_cast<std::size_t>(1 + bereichsFelder_));
        b.add(RtIdentifierTemplateBuilder()
                  .name("/Anmeldungssteuern/Steuerfall/Pemoxbogen")
                  .isField(0)
                  .usb(-2)
                  .index(1)
                  .index(1)
                  .index(1)
                  .build());
        static const char* const FEST[] = {"Jahr", "Zeitraum", "Steuernummer", "Kz09"};
        for (int i = 0; i < bereichsFelder_; ++i) {
            b.add(i < 4 ? feldTemplate(FEST[i], 4) : feldTemplate(kzName(ERSTE_KZ + i - 4), 4));
        }
        return std::move(b).get();
    }

    void melde(MainValidatorController& c, const std::string& regel, const std::string& feld, const IterationState& s,
               const std::string& fehlerId, const std::string& meldung) {
        gelaufen.push_back(regel);
        c.report(feld, s, fehlerId, meldung);
    }

    int bereichsFelder_;
};

}  // namespace tarvelrules_33_0::pruefformular
