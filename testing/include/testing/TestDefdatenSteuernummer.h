// Test support (used by *_test.cpp files and test stand-ins of the host only): an in-memory
// IDefdatenSteuernummer with invented Laender, display layouts, tax offices, check-digit
// procedures and never-valid patterns. mitBeispieldaten() gives the set the tests share; the
// setters add or replace entries, so a test can build broken host data of its own.
//
// Header-only and outside the library: the checks tests use it, and so may a stand-in of the
// host. Owns everything it hands out; a reference stays valid until the entry is replaced.
// Questions about an unknown Land throw std::runtime_error, as a host without the Land would
// fail. One thread at a time.
#pragma once

#include "rules_checks/IDefdatenSteuernummer.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarvelrules_33_0::testhilfe {

class TestFormatierung : public IFormatierung {
public:
    TestFormatierung(int32_t stellenFinanzamt, int32_t stellenBezirk, int32_t stellenUnterscheidungsnummer,
                     std::string praefix, std::string nachFinanzamt, std::string nachBezirk, std::string vorPruefziffer)
        : f_(stellenFinanzamt),
          b_(stellenBezirk),
          u_(stellenUnterscheidungsnummer),
          praefix_(std::move(praefix)),
          nachFinanzamt_(std::move(nachFinanzamt)),
          nachBezirk_(std::move(nachBezirk)),
          vorPruefziffer_(std::move(vorPruefziffer)) {}

    int32_t getStellenBezirk() const override { return b_; }
    int32_t getStellenFinanzamt() const override { return f_; }
    int32_t getZusatzzahl() const override { return 0; }
    int32_t getStellenUnterscheidungsnummer() const override { return u_; }
    std::string getPraefix() const override { return praefix_; }
    std::string getTrennerNachFinanzamt() const override { return nachFinanzamt_; }
    std::string getTrennerNachBezirk() const override { return nachBezirk_; }
    std::string getTrennerVorPruefziffer() const override { return vorPruefziffer_; }

private:
    int32_t f_;
    int32_t b_;
    int32_t u_;
    std::string praefix_;
    std::string nachFinanzamt_;
    std::string nachBezirk_;
    std::string vorPruefziffer_;
};

class TestPruefziffernverfahren : public IPruefziffernverfahrenDefinition {
public:
    TestPruefziffernverfahren(std::string name, std::vector<int32_t> faktoren, std::vector<int32_t> summanden = {})
        : name_(std::move(name)), faktoren_(std::move(faktoren)), summanden_(std::move(summanden)) {}

    std::string getName() const override { return name_; }
    std::vector<int32_t> getFaktoren() const override { return faktoren_; }
    std::vector<int32_t> getSummanden() const override { return summanden_; }

private:
    std::string name_;
    std::vector<int32_t> faktoren_;
    std::vector<int32_t> summanden_;
};

class TestFinanzamtAdresse : public IFinanzamtAdresse {
public:
    explicit TestFinanzamtAdresse(std::string name = "") : name_(std::move(name)) {}
    std::string getAdressteil1() const override { return name_; }
    std::string getAdressteil2() const override { return ""; }
    std::string getAdressteil3() const override { return ""; }
    std::string getAdressteil4() const override { return ""; }

private:
    std::string name_;
};

using Negativmuster = std::vector<std::pair<std::string, std::string>>;

class TestDefdatenSteuernummer : public IDefdatenSteuernummer {
public:
    struct Land {
        std::string name;
        TestFormatierung formatierung;
        TestPruefziffernverfahren verfahren;
        Negativmuster negativmuster;
    };

    // Invented data:
    // - Land 91 "Nordland": "198/123/45678", tax offices 9101, 9116 (the federal office), 9198;
    //   "11er-Verfahren"; never valid: district 999 of office 9198.
    // - Land 22 "Mittelland": "12/3456/7890", tax office 2212; "11er-Verfahren-NRW".
    // - Land 33 "Ostland": "N3301-12345-67-8", tax office 3301; "modifiziertes 11er-Verfahren".
    // - Land 44 "Suedland": "0 412 123 4567 8", tax office 4412; "2er-Verfahren".
    // Country codes DE and AT.
    static TestDefdatenSteuernummer mitBeispieldaten() {
        TestDefdatenSteuernummer d;
        d.setzeLand(91, {"Nordland",
                         {3, 3, 4, "", "/", "/", ""},
                         {"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}},
                         {{"91980999[0-9]{5}", "Bezirk 999 wird nicht vergeben"}}});
        d.setzeLand(22, {"Mittelland",
                         {2, 4, 3, "", "/", "/", ""},
                         {"11er-Verfahren-NRW", {3, 2, 1, 7, 0, 6, 5, 4, 3, 2, 1, 2}},
                         {}});
        d.setzeLand(33, {"Ostland",
                         {4, 5, 2, "N", "-", "-", "-"},
                         {"modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 2, 1, 2, 1, 2, 1, 2}},
                         {}});
        d.setzeLand(
            44, {"Suedland",
                 {3, 3, 4, "0 ", " ", " ", " "},
                 {"2er-Verfahren", {0, 0, 0, 0, 0, 512, 256, 128, 64, 32, 16, 8}, {0, 0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3}},
                 {}});
        for (int32_t finanzamt : {9101, 9116, 9198, 2212, 3301, 4412}) {
            d.setzeFinanzamt(finanzamt);
        }
        d.laenderkuerzel_ = {"AT", "DE"};
        return d;
    }

    void setzeLand(int32_t nummer, Land land) {
        laender_.erase(nummer);
        laender_.emplace(nummer, std::move(land));
    }
    void setzeFinanzamt(int32_t finanzamt, const std::string& name = "Finanzamt") {
        finanzaemter_.erase(finanzamt);
        finanzaemter_.emplace(finanzamt, TestFinanzamtAdresse(name));
    }

    const IFormatierung& getFormatierung(int32_t land) override { return gibLand(land).formatierung; }
    bool isGueltigeFinanzamtsnummer(int32_t finanzamt) override { return finanzaemter_.count(finanzamt) != 0; }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int32_t land, int32_t, int32_t) override {
        return gibLand(land).verfahren;
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(int32_t finanzamt) override {
        const auto it = finanzaemter_.find(finanzamt);
        if (it == finanzaemter_.end()) {
            throw std::runtime_error("Finanzamt " + std::to_string(finanzamt) + " unbekannt");
        }
        return it->second;
    }
    std::string getBundeslandName(int32_t land) override { return gibLand(land).name; }
    const Negativmuster& getNegativmuster(int32_t land) override { return gibLand(land).negativmuster; }
    bool isGueltigesLaenderkuerzel(const std::string& kuerzel) override { return laenderkuerzel_.count(kuerzel) != 0; }

private:
    Land& gibLand(int32_t land) {
        const auto it = laender_.find(land);
        if (it == laender_.end()) {
            throw std::runtime_error("Land " + std::to_string(land) + " unbekannt");
        }
        return it->second;
    }

    std::map<int32_t, Land> laender_;
    std::map<int32_t, TestFinanzamtAdresse> finanzaemter_;
    std::set<std::string> laenderkuerzel_;
};

}  // namespace tarvelrules_33_0::testhilfe
