// DefdatenSteuernummerImpl: the host's defaults data (IDefdaten) in the form the formal checks
// of tax numbers read them (IDefdatenSteuernummer), with the three value classes that carry the
// host's answers.
//
// Each operation that answers a reference refills that one member and returns it: the reference
// lives as long as the adapter, its content is replaced by the next call of the same operation.
// A null formatting or procedure object from the host gives an empty answer; the tax-office
// address is emptied before each call and stays empty when the host does not know the office.
// Does not own the defaults data, which must outlive it (may be null: every answer is then
// empty or false). Not thread-safe.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qubaapi/IDefdaten.h"
#include "rules_checks/IDefdatenSteuernummer.h"

namespace quba::qim2 {

class FormatierungImpl : public tarvelrules_33_0::IFormatierung {
public:
    int32_t getStellenBezirk() const override { return zahlen[0]; }
    int32_t getStellenFinanzamt() const override { return zahlen[1]; }
    int32_t getZusatzzahl() const override { return zahlen[2]; }
    int32_t getStellenUnterscheidungsnummer() const override { return zahlen[3]; }
    std::string getPraefix() const override { return texte[0]; }
    std::string getTrennerNachFinanzamt() const override { return texte[1]; }
    std::string getTrennerNachBezirk() const override { return texte[2]; }
    std::string getTrennerVorPruefziffer() const override { return texte[3]; }

    int32_t zahlen[4] = {0, 0, 0, 0};
    std::string texte[4];
};

class FinanzamtAdresseImpl : public tarvelrules_33_0::IFinanzamtAdresse {
public:
    std::string getAdressteil1() const override { return teile[0]; }
    std::string getAdressteil2() const override { return teile[1]; }
    std::string getAdressteil3() const override { return teile[2]; }
    std::string getAdressteil4() const override { return teile[3]; }

    std::string teile[4];
};

class PruefziffernverfahrenDefinitionImpl : public tarvelrules_33_0::IPruefziffernverfahrenDefinition {
public:
    std::string getName() const override { return name; }
    std::vector<int32_t> getFaktoren() const override { return faktoren; }
    std::vector<int32_t> getSummanden() const override { return summanden; }

    std::string name;
    std::vector<int32_t> faktoren;
    std::vector<int32_t> summanden;
};

class DefdatenSteuernummerImpl : public tarvelrules_33_0::IDefdatenSteuernummer {
public:
    explicit DefdatenSteuernummerImpl(plugin2::iface::IDefdaten* defdaten) : defdaten_(defdaten) {}

    const tarvelrules_33_0::IFormatierung& getFormatierung(int32_t land) override;
    bool isGueltigeFinanzamtsnummer(int32_t finanzamt) override;
    const tarvelrules_33_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int32_t land, int32_t finanzamt,
                                                                                       int32_t bezirk) override;
    const tarvelrules_33_0::IFinanzamtAdresse& getFinanzamtAdresse(int32_t finanzamt) override;
    std::string getBundeslandName(int32_t land) override;
    const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int32_t land) override;
    bool isGueltigesLaenderkuerzel(const std::string& laenderkuerzel) override;

private:
    plugin2::iface::IDefdaten* defdaten_;
    std::vector<std::pair<std::string, std::string>> textpaare_;
    FormatierungImpl formatierung_;
    FinanzamtAdresseImpl adresse_;
    PruefziffernverfahrenDefinitionImpl verfahren_;
};

}  // namespace quba::qim2
