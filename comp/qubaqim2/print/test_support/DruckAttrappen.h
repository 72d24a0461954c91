// Test doubles of the print framework and the plug-in's print data for the print classes'
// tests: a format state with the three scopes and a data set service over a value map, print
// data with control and defaults data, and a host logger that keeps what it is sent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quba_host/HostUmgebung.h"
#include "quba_host/StreamLogger.h"
#include "qubaapi/IControlData.h"
#include "qubaapi/IDefdaten.h"
#include "qubaapi/IPrintDaten.h"
#include "qubaapi/print2/DataSetServiceQUBADataImpl.h"
#include "qubaapi/print2/FormatState.h"

namespace quba::print2::test {

namespace iface = plugin2::iface;

// Control data whose answers a test sets through the public members; the getters read them at each
// call, so a change takes effect even after the object has been handed over. By default the case
// is unsigned, no preview and without transmission time, test flag or hash code.
class SteuerdatenAttrappe : public iface::IControlData {
public:
    std::string datenart = "Pemox", stempel, hersteller = "H", testmerker, hashcode, versandart = "V", fusstext;
    bool signiert = false, vorschau = false, teilpruefung = false;
    std::string getDatenart() const override { return datenart; }
    std::string getUebermittlungszeitpunkt() const override { return stempel; }
    std::string getHersteller() const override { return hersteller; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }
    // Both receiver setters drop their argument, so a test cannot observe them here.
    void setEmpfaengerTyp(const std::string&) override {}
    void setEmpfaenger(const std::string&) override {}
    // The request and text flags without a member are fixed: printing is requested, lists and
    // success texts are not.
    bool isErrorListRequested() const override { return false; }
    bool isPrintRequested() const override { return true; }
    bool isErfolgTextFlagA() const override { return false; }
    bool isErfolgTextFlagB() const override { return false; }
    bool isHintListRequested() const override { return false; }
    bool isVorschau() const override { return vorschau; }
    bool isPartialCheckRequested() const override { return teilpruefung; }
    std::string getPdfFileName() const override { return ""; }
    std::string getFusstext() const override { return fusstext; }
    bool isTestIdNummerSuppressed() const override { return false; }
};

// Converts "9198011310010" to "9198/0113/1001/0"; knows office "9198".
class DefdatenAttrappe : public iface::IDefdaten {
public:
    int konvertiereSteuernummer(const std::string& s, std::string& anzeige) override {
        // Only the length is checked, not that the characters are digits. On failure the result is
        // 1 and anzeige keeps what the caller had in it.
        if (s.size() != 13) return 1;
        // Cuts at 4, 8 and 12, which leaves parts of 4, 4, 4 and 1 characters; the length check
        // above keeps these positions inside the text.
        anzeige = s.substr(0, 4) + "/" + s.substr(4, 4) + "/" + s.substr(8, 4) + "/" + s.substr(12);
        return 0;
    }
    int getFinanzamtAdresse(const std::string& nummer, std::string& name, std::string& zusatz, std::string&,
                            std::string&, std::string&, int) override {
        // Any other office number answers 1 and writes nothing. On success only name and zusatz
        // are filled, the three unnamed texts stay as passed.
        if (nummer != "9198") return 1;
        name = "Finanzamt Musterstadt";
        zusatz = "Nord";
        return 0;
    }
    bool isGueltigeBundesfinanzamtsnummer(int) override { return true; }
    int getBundeslandName(std::string&, int) override { return 1; }
    iface::IDefFormatierung* getFormatierung(int) override { return nullptr; }
    iface::IDefPruefziffernverfahren* getPruefziffernverfahren(int, int, int) override { return nullptr; }
    std::vector<std::pair<std::string, std::string>> getTextpaare(int) override { return {}; }
    bool isGueltigesLaenderkuerzel(const std::string&) override { return true; }
};

// Values by field name; every identifier of a name reads the same value.
class DruckdatenAttrappe : public iface::IPrintDaten {
public:
    // Keyed by field name, while oberflaeche below is keyed by the stored value.
    std::map<std::string, std::string> werte;
    std::map<std::string, std::string> oberflaeche;
    // These pointers are not owned: what a test assigns must outlive its use through this object.
    // Left null, they stand for print data without control data, defaults data or data block.
    iface::IControlData* control = nullptr;
    iface::IDefdaten* defdaten = nullptr;
    const iface::INutzdatenblock* block = nullptr;

    // Reads the name through id, which must therefore not be null. A name without an entry gives
    // an empty text, the same as an entry that is empty.
    std::string getWert(const iface::IPrintIdentifier* id) const override {
        const auto it = werte.find(id->getName());
        return it == werte.end() ? "" : it->second;
    }
    iface::IPrintDatenIterator* getIterator() const override { return nullptr; }
    std::string getPfad(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getKennzahl(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getFeldtyp(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getSachbereich(const iface::IPrintIdentifier*) const override { return ""; }
    // Ignores the field and looks up the value only. With A mapped to "Anzeige A" that text comes
    // back; an unmapped B comes back as B.
    std::string getOberflaechenwert(const std::string&, const std::string& wert) const override {
        const auto it = oberflaeche.find(wert);
        return it == oberflaeche.end() ? wert : it->second;
    }
    std::string getSonderdruck(const iface::IPrintIdentifier*) const override { return ""; }
    std::string getFormat(const iface::IPrintIdentifier*) const override { return ""; }
    int getNachkommastellen(const iface::IPrintIdentifier*) const override { return -1; }
    bool isErsteSeiteFeld(const iface::IPrintIdentifier*) const override { return false; }
    bool reservedQuery() const override { return false; }
    bool isFeldnamenEindeutig() const override { return false; }
    iface::IControlData* getControlData() const override { return control; }
    iface::IDefdaten* getDefdaten() const override { return defdaten; }
    const iface::INutzdatenblock* getNutzdatenblock() const override { return block; }
    // Answers false without touching the output pointer, so callers take their path for a missing
    // iterator.
    bool getIteratorAt(const std::string&, std::shared_ptr<iface::IPrintDatenIterator>&) const override {
        return false;
    }
    bool hasWert(const std::string&) const override { return false; }
    bool getPfadName(const std::string&, std::string&) const override { return false; }
    int getBlockIndex() const override { return 0; }
    int getBlockCount() const override { return 1; }
    std::string getPdfFileName() const override { return ""; }
    void setNoMetaTexts(int) override {}
};

// A data set service with fields from a map. It shares ownership of the fields but not of the
// print data, which must outlive it and may be null to play a service without any.
class DienstAttrappe : public DataSetServiceQUBADataImpl {
public:
    explicit DienstAttrappe(iface::IPrintDaten* d) : daten(d) {}
    iface::IPrintDaten* daten;
    std::map<std::string, BaseIntrusivePtr<DataField>> felder;
    BaseIntrusivePtr<DataField> aktuell;  // the field being laid out

    // Makes a new field each time and replaces the entry of the same identifier. A pointer fetched
    // earlier keeps the old field with its old value. Only identifier and value are set; a test
    // that needs more fills the field through felder.
    void setze(const std::string& id, const std::string& wert) {
        BaseIntrusivePtr<DataField> f(new DataField);
        f->identifier = id;
        f->wert = wert;
        felder[id] = f;
    }
    iface::IPrintDaten* getPrintDaten() override { return daten; }
    // An unknown identifier answers false and leaves out as it was. A known one hands out the
    // shared field itself, so changes made by the caller remain visible in later lookups.
    bool getDataField(const std::string& id, BaseIntrusivePtr<DataField>& out) override {
        const auto it = felder.find(id);
        if (it == felder.end()) return false;
        out = it->second;
        return true;
    }
    BaseIntrusivePtr<DataField> getCurrentDataField() override { return aktuell; }
};

// A format state whose scopes and service are public pointers. A test can reset one to null to
// play a missing scope, or fill the variables before the call and read them afterwards.
class ZustandAttrappe : public FormatState {
public:
    // Has to be declared before block: members are initialised in declaration order, and block is
    // built with this pointer.
    std::shared_ptr<FormatStateVariables> globals = std::make_shared<FormatStateVariables>("global", 1);
    std::shared_ptr<FormatStateVariables> block = std::make_shared<FormatStateVariables>("block", 2, globals);
    std::shared_ptr<FormatStateVariables> lokal;
    std::shared_ptr<DataSetServiceQUBADataImpl> dienst;

    // The depth argument is ignored. Until a test sets lokal, local variables are those of the
    // block, so what is written locally then appears in the block scope.
    std::shared_ptr<FormatStateVariables> getLocalVariables(int) override { return lokal ? lokal : block; }
    std::shared_ptr<FormatStateVariables> getVariables(int scope) override {
        // Scope 1 is global and 2 is block; any other number gives null, even when lokal is set.
        return scope == 1 ? globals : scope == 2 ? block : nullptr;
    }
    std::shared_ptr<FormatStateService> getService(const std::string& name) override {
        // Only the data set service is known by name, and it too is null until a test assigns
        // dienst.
        return name == DataSetServiceQUBADataImplName ? dienst : nullptr;
    }
};

// A keeping host logger behind factory 8 for the test's lifetime.
class LogAttrappe {
public:
    // The services passed to scope_ point back to this object, so it must stay where it was built
    // and not be copied or moved. Keeping is switched on before the test body runs, and the
    // queries below read the kept messages.
    LogAttrappe() : logger_(nullptr, 0), scope_(dienste()) { logger_.setKeep(true); }
    bool enthaelt(int level, const std::string& text) const {
        for (const auto& [l, t] : logger_.messages()) {
            // Level and text must both match exactly; a part of a message or a higher level does
            // not count.
            if (l == level && t == text) return true;
        }
        return false;
    }
    // The texts sent at that level, in order.
    std::vector<std::string> zeilen(int level) const {
        std::vector<std::string> out;
        for (const auto& [l, t] : logger_.messages()) {
            if (l == level) out.push_back(t);
        }
        return out;
    }
    std::size_t anzahl(int level) const {
        std::size_t n = 0;
        // Counts this level only, not the ones above it.
        for (const auto& m : logger_.messages()) n += m.first == level ? 1 : 0;
        return n;
    }

private:
    // Runs while scope_ is being initialised, when logger_ already exists. The lambda hands out
    // the address of the member, so ownership stays here.
    host::HostDienste dienste() {
        host::HostDienste d;
        d.logger = [this] { return &logger_; };
        return d;
    }
    // The order of these two members matters: the logger is built first and destroyed last, so the
    // scope never refers to a logger that is gone.
    host::StreamLogger logger_;
    host::HostDiensteScope scope_;
};

}  // namespace quba::print2::test
