// The content, comparison, access and enrichment steps of the processing pipeline.
//
// Request level: CheckNutzdatenTickets (every block its own ticket), CheckSammeldaten (block 0
// compared with every other block), CheckPrintWriteAccess (every PDF file of a requested print
// can be written; nothing is left behind), AnreichernEmpfaenger and AnreichernControlData (the
// recipient into the control data). Per block: CheckContent (a header text among allowed
// values), CheckStNr (a tax number fits the recipient office), CheckEingefuegtKennzeichen (no
// field marked as inserted), AnreichernKennzahl09 (Kennzahl 09 spread into fields, its maker
// number checked). Comparisons: CompareContent (a header text equal), CompareBundesland (the
// recipients in one Land).
//
// Each answers a return code and logs through the host logger; failures they do not name pass
// on as exceptions. Steps own copies of their identifiers; nothing else. One request's thread.
#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "qubaqim2/ProcessingSteps.h"
#include "qubaqim2/QIMIdentifier.h"
#include "rules_meta/IMetaDatenartVZApp.h"

namespace quba::qim2 {

// A header text of a block.
using Accessor = const std::string& (QIMDaten::*)() const;

class CheckNutzdatenTickets : public IProcessingStep {
public:
    int run(plugin2::iface::IProcessingRequest* request, ProcessingContext* context,
            ProcessingResult* results) override;
};

class CheckSammeldaten : public IProcessingStep {
public:
    explicit CheckSammeldaten(boost::shared_ptr<NutzdatenComparisons> vergleiche)
        : vergleiche_(std::move(vergleiche)) {}
    int run(plugin2::iface::IProcessingRequest* request, ProcessingContext* context,
            ProcessingResult* results) override;
    int countOfType(const std::string& typeName) const override {
        return vergleiche_->countOfType(typeName) + IProcessingStep::countOfType(typeName);
    }

private:
    boost::shared_ptr<NutzdatenComparisons> vergleiche_;
};

class CompareContent : public INutzdatenComparison {
public:
    CompareContent(std::string name, Accessor accessor, int code)
        : name_(std::move(name)), accessor_(accessor), code_(code) {}
    int compare(ProcessingContext* context, QIMDaten* first, QIMDaten* other) override;

private:
    std::string name_;
    Accessor accessor_;
    int code_;
};

class CompareBundesland : public INutzdatenComparison {
public:
    explicit CompareBundesland(int code) : code_(code) {}
    int compare(ProcessingContext* context, QIMDaten* first, QIMDaten* other) override;

private:
    int code_;
};

class CheckContent : public INutzdatenProcessingStep {
public:
    // Failure recorded as an error with the id and message, answered 610001002.
    CheckContent(std::string name, Accessor accessor, const std::string& erlaubt, int fehlerId, std::string meldung);
    // Failure answered with the code, no error recorded.
    CheckContent(std::string name, Accessor accessor, const std::string& erlaubt, int code);
    int run(plugin2::iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
            ProcessingResult* results) override;

private:
    std::string name_;
    Accessor accessor_;
    std::vector<std::string> erlaubt_;
    int fehlerId_;
    std::string meldung_;
    int code_;
};

class CheckStNr : public INutzdatenProcessingStep {
public:
    explicit CheckStNr(QIMIdentifier feld) : feld_(std::move(feld)) {}
    int run(plugin2::iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
            ProcessingResult* results) override;

private:
    QIMIdentifier feld_;
};

class CheckPrintWriteAccess : public IProcessingStep {
public:
    int run(plugin2::iface::IProcessingRequest* request, ProcessingContext* context,
            ProcessingResult* results) override;
};

class CheckEingefuegtKennzeichen : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const tarvelrules_33_0::IMetaDatenartVZApp* meta) : meta_(meta) {}
    int run(plugin2::iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
            ProcessingResult* results) override;

private:
    const tarvelrules_33_0::IMetaDatenartVZApp* meta_;
};

class AnreichernKennzahl09 : public INutzdatenProcessingStep {
public:
    explicit AnreichernKennzahl09(QIMIdentifier feld) : feld_(std::move(feld)) {}
    int run(plugin2::iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
            ProcessingResult* results) override;

private:
    QIMIdentifier feld_;
};

// Without a payload list of the plug-in's kind or without blocks: logged, control data left as
// they are, 610001032.
class AnreichernEmpfaenger : public IProcessingStep {
public:
    int run(plugin2::iface::IProcessingRequest* request, ProcessingContext* context,
            ProcessingResult* results) override;
};

class AnreichernControlData : public IProcessingStep {
public:
    using Setter = void (plugin2::iface::IControlData::*)(const std::string&);
    AnreichernControlData(Setter setter, std::string wert) : setter_(setter), wert_(std::move(wert)) {}
    int run(plugin2::iface::IProcessingRequest* request, ProcessingContext* context,
            ProcessingResult* results) override;

private:
    Setter setter_;
    std::string wert_;
};

}  // namespace quba::qim2
