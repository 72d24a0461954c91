// QimApplikationsbedingung: the base of named application conditions that need the data of the
// current validation run. Before every validation call the validator step hands each registered
// condition the run's control data, block, request context and result sink through init; a
// concrete condition derives from this class and implements evaluate.
//
// Owns none of the four objects; they are valid only while the run lasts, and the pointers stay
// after it until the next init. All four are null before the first init. Not thread-safe.
#pragma once

#include "qubaapi/IControlData.h"
#include "qubaqim2/ProcessingContext.h"
#include "qubaqim2/QIMDaten.h"
#include "rules_base/IErgebnis.h"
#include "rules_runtime/IApplikationsBed.h"

namespace quba::qim2 {

class QimApplikationsbedingung : public tarvelrules_33_0::IApplikationsBed {
public:
    ~QimApplikationsbedingung() override = default;

    // Replaces the four pointers of an earlier run.
    void init(plugin2::iface::IControlData* controlData, QIMDaten* daten, ProcessingContext* context,
              tarvelrules_33_0::IErgebnis* ergebnis) {
        controlData_ = controlData;
        daten_ = daten;
        context_ = context;
        ergebnis_ = ergebnis;
    }

    plugin2::iface::IControlData* getControlData() const { return controlData_; }
    QIMDaten* getDaten() const { return daten_; }
    ProcessingContext* getContext() const { return context_; }
    tarvelrules_33_0::IErgebnis* getErgebnis() const { return ergebnis_; }

private:
    plugin2::iface::IControlData* controlData_ = nullptr;
    QIMDaten* daten_ = nullptr;
    ProcessingContext* context_ = nullptr;
    tarvelrules_33_0::IErgebnis* ergebnis_ = nullptr;
};

}  // namespace quba::qim2
