// Test doubles of the host for the plug-in layer's tests, benchmark and fuzz entry: a request
// over a transfer document, a progress recorder and a host that installs a keeping logger,
// optional settings and the recorder behind the host factories for its lifetime.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "quba_host/HostDateien.h"
#include "quba_host/HostSettings.h"
#include "quba_host/HostUmgebung.h"
#include "quba_host/StreamLogger.h"
#include "qubaapi/IProcessingRequest.h"

namespace quba::qim2::test {

namespace iface = quba::plugin2::iface;

class AnfrageAttrappe : public iface::IProcessingRequest {
public:
    explicit AnfrageAttrappe(std::string dokument) : dokument_(std::move(dokument)) {}

    const std::string& getTransferDocument() const override { return dokument_; }
    iface::IControlData* getControlData() override { return steuerung; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(iface::INutzdaten* nutzdaten) override { nutzdaten_.reset(nutzdaten); }
    void setDatenTeil(const char* start, std::size_t laenge) override {
        datenTeil = start;
        datenTeilLaenge = laenge;
        ++datenTeilAufrufe;
    }

    iface::IControlData* steuerung = nullptr;

    // The DatenTeil text handed over, "" when none was.
    std::string datenTeilText() const { return datenTeil == nullptr ? "" : std::string(datenTeil, datenTeilLaenge); }

    const char* datenTeil = nullptr;
    std::size_t datenTeilLaenge = 0;
    int datenTeilAufrufe = 0;

private:
    std::string dokument_;
    std::unique_ptr<iface::INutzdaten> nutzdaten_;
};

using Meldung = std::tuple<int, int, int>;

class FortschrittAttrappe : public iface::IProgressReporter {
public:
    explicit FortschrittAttrappe(std::vector<Meldung>& meldungen) : meldungen_(meldungen) {}
    void report(int art, int aktuell, int gesamt) override { meldungen_.emplace_back(art, aktuell, gesamt); }

private:
    std::vector<Meldung>& meldungen_;
};

// The host for one test: a keeping logger always, settings and progress reporter when asked.
class HostAttrappe {
public:
    explicit HostAttrappe(bool mitSettings = false, bool mitFortschritt = false, bool mitDateien = false)
        : logger_(nullptr, 0), scope_(dienste(mitSettings, mitFortschritt, mitDateien)) {
        logger_.setKeep(true);
    }

    quba::host::HostSettings settings;
    std::vector<Meldung> fortschritt;

    // The texts logged at `level` (-1: every level), in order.
    std::vector<std::string> texte(int level = -1) const {
        std::vector<std::string> ergebnis;
        for (const auto& [l, t] : logger_.messages()) {
            if (level < 0 || l == level) ergebnis.push_back(t);
        }
        return ergebnis;
    }
    const std::vector<std::pair<int, std::string>>& meldungen() const { return logger_.messages(); }
    bool enthaelt(int level, const std::string& text) const {
        for (const auto& [l, t] : logger_.messages()) {
            if (l == level && t == text) return true;
        }
        return false;
    }

private:
    quba::host::HostDienste dienste(bool mitSettings, bool mitFortschritt, bool mitDateien) {
        quba::host::HostDienste d;
        if (mitDateien) {
            d.filePath = [](iface::IPluginContext*) { return new quba::host::HostFilePath; };
            d.fileSystem = [](iface::IPluginContext*) { return new quba::host::HostFileSystemObject; };
        }
        d.logger = [this] { return &logger_; };
        if (mitSettings) d.settings = [this](iface::IPluginContext*) { return &settings; };
        if (mitFortschritt) {
            d.progress = [this](iface::IPluginContext*) { return new FortschrittAttrappe(fortschritt); };
        }
        return d;
    }

    quba::host::StreamLogger logger_;
    quba::host::HostDiensteScope scope_;
};

}  // namespace quba::qim2::test
