// Shared set-up of the rule-context tests: a small form in the meta data stand-in, a run state
// filled through its storing operations, a recording logger and template helpers.
#pragma once

#include "rules_base/DatenImpl.h"
#include "rules_base/ErgebnisFacade.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/ValidationLogger.h"
#include "rules_checks/DarstellungsInformation.h"
#include "rules_checks/FormatDefinitionDatum.h"
#include "rules_checks/FormatDefinitionDatumBereich.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_runtime/RuntimeController.h"
#include "rules_runtime/ValidationState.h"
#include "rules_runtime/ValidierungsModus.h"
#include "test_support/FakeMetaDaten.h"
#include "testing/ProtokollLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

// A number format: the rule context asks it only for its type.
class TestZahlFormat : public IFormatDefinition {
public:
    int32_t pruefe(const PruefKontext&, const IMetaDataValidierung&) const override { return 0; }
    const boost::any& getWert(const std::string&) const override { return leererWert(); }
    std::string getDefaultWert(const IMetaDataValidierung&, const DarstellungsInformation&) const override {
        return "0";
    }
    int32_t getTyp() const override { return FORMAT_ZAHL; }
    int32_t vergleiche(const std::string&, const std::string&) const override { return 0; }
};

// Whether some logged line contains the text.
inline bool protokollEnthaelt(const testhilfe::ProtokollLogger& logger, const std::string& teil) {
    for (const std::string& zeile : logger.zeilen) {
        if (zeile.find(teil) != std::string::npos) return true;
    }
    return false;
}

// The form: one sheet "Bogen" without sub-areas holding single fields and a table of up to nine
// lines, and a sheet "Anlage" with sub-areas (at most 5) and up to three copies.
class RegelKontextTestbasis : public ::testing::Test {
protected:
    RegelKontextTestbasis()
        : datum_(FormatVorgabeDatum{"yyyyMMdd", false, 0}),
          monat_(FormatVorgabeDatum{"MM.yyyy", false, 2}),
          bereich_(FormatVorgabeDatumBereich{"dd.MM.yyyy", false, "-", 0}) {
        meta.feld("Name", "/Bogen/Kopf/Name", {1, 1});
        meta.feld("Ort", "/Bogen/Kopf/Ort", {1, 1});
        meta.feld("Kz81", "/Bogen/Kopf/Kz81", {1, 1}, -2, &zahl_);
        meta.feld("Kz83", "/Bogen/Kopf/Kz83", {1, 1}, -2, &zahl_);
        meta.feld("Datum", "/Bogen/Kopf/Datum", {1, 1}, -2, &datum_);
        meta.feld("Monat", "/Bogen/Kopf/Monat", {1, 1}, -2, &monat_);
        meta.feld("Zeitraum", "/Bogen/Zeile/Zeitraum", {1, 9}, -2, &bereich_);
        meta.feld("Betrag", "/Bogen/Zeile/Betrag", {1, 9}, -2, &zahl_);
        meta.feld("Text", "/Bogen/Zeile/Text", {1, 9});
        meta.felder["Betrag"].maxZeile = 9;
        meta.feld("Wert", "/Anlage/Wert", {3, 1}, 5, &zahl_);
        meta.container["/Bogen/Kopf"] = {1};
        meta.container["/Anlage"] = {3};
        modus.setAktuellesDatumFuerTest(2457708);  // 15 November 2016
        log.debugAn = true;
        log.infoAn = true;
    }

    void SetUp() override { neuerLauf(); }

    void neuerLauf() {
        state = std::make_unique<ValidationState>(meta, modus, konv);
        daten = std::make_unique<DatenImpl>();
        state->setDaten(*daten);
    }

    // Stores a value as the formal phase does (the USB through the index-group holder).
    void wert(const std::string& name, std::vector<int32_t> indices, const std::string& text, int32_t usb = -2) {
        daten->setWert(RtExternalIdentifier(meta.getPfadName(name), indices, usb), text);
        RtInternalIdentifier id(name, indices, usb);
        id.setUsb(state->getIndexGruppen().groupOf(id));
        state->storeValue(id, text, text);
    }

    static RtIdentifierTemplate feld(const std::string& name, int32_t zeileVon = 1, int32_t zeileBis = 1,
                                     int32_t usbVon = -2, int32_t usbBis = -2) {
        return RtIdentifierTemplateBuilder()
            .name(name)
            .isField(1)
            .usbRange(usbVon, usbBis)
            .index(1)
            .indexRange(zeileVon, zeileBis)
            .build();
    }

    static IterationState zustand(std::vector<int32_t> indices = {-2, 1, 1}) {
        return IterationState(std::move(indices), std::string());
    }

    FakeMetaDaten meta;
    ValidierungsModus modus;
    KonvertierungsInformation konv{',', DarstellungsInformation(), 2016};
    std::unique_ptr<ValidationState> state;
    std::unique_ptr<DatenImpl> daten;
    ErgebnisFacade ergebnis;
    testhilfe::ProtokollLogger log;
    ValidationLogger vlog{log};

private:
    TestZahlFormat zahl_;
    FormatDefinitionDatum datum_;
    FormatDefinitionDatum monat_;
    FormatDefinitionDatumBereich bereich_;
};

}  // namespace tarvelrules_33_0
