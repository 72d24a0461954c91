// The processing-step framework: the three step interfaces (over the whole request, over one
// payload block, and a comparison of the first block with another), a composite of each, the
// named lists and LoopNutzdaten, which runs a per-block list over every block of the request.
//
// A list runs its children in order, merging their codes (mergeReturnCodes), and stops at the
// first code that shouldContinue refuses; the empty list answers 0. Exceptions of a step pass
// through every list. Children are shared (boost::shared_ptr), never copied. countOfType answers
// 1 when the text is the readable (demangled) name of the object's most derived class; a
// composite answers the sum over its children, not counting itself. One request's tree is used on
// one thread.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "qubaapi/IControlData.h"
#include "qubaapi/IProcessingRequest.h"
#include "qubaqim2/ProcessingContext.h"
#include "qubaqim2/ProcessingResult.h"
#include "qubaqim2/QIMDaten.h"
#include "qubaqim2/ReturnCodes.h"

namespace quba::qim2 {

// The demangled name of a type.
std::string lesbarerTypName(const std::type_info& typ);

class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    virtual int run(plugin2::iface::IProcessingRequest* request, ProcessingContext* context,
                    ProcessingResult* results) = 0;
    virtual int countOfType(const std::string& typeName) const { return typeName == lesbarerTypName(typeid(*this)); }
};

class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;
    virtual int run(plugin2::iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
                    ProcessingResult* results) = 0;
    virtual int countOfType(const std::string& typeName) const { return typeName == lesbarerTypName(typeid(*this)); }
};

class INutzdatenComparison {
public:
    virtual ~INutzdatenComparison() = default;
    virtual int compare(ProcessingContext* context, QIMDaten* first, QIMDaten* other) = 0;
    virtual int countOfType(const std::string& typeName) const { return typeName == lesbarerTypName(typeid(*this)); }
};

template <typename T>
class Composite : public T {
public:
    void add(boost::shared_ptr<T> child) { children_.push_back(std::move(child)); }
    int countOfType(const std::string& typeName) const override {
        int summe = 0;
        for (const auto& child : children_) summe += child->countOfType(typeName);
        return summe;
    }

protected:
    // Runs `schritt` on each child in order while the merged code lets processing go on.
    template <typename Schritt>
    int fuerAlle(Schritt schritt) {
        int code = 0;
        for (const auto& child : children_) {
            code = mergeReturnCodes(code, schritt(*child));
            if (!shouldContinue(code)) break;
        }
        return code;
    }

private:
    std::vector<boost::shared_ptr<T>> children_;
};

class ProcessingSteps : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}
    int run(plugin2::iface::IProcessingRequest* request, ProcessingContext* context,
            ProcessingResult* results) override;

private:
    std::string name_;
};

class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    NutzdatenProcessingSteps() = default;
    explicit NutzdatenProcessingSteps(std::string name) : name_(std::move(name)) {}
    int run(plugin2::iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
            ProcessingResult* results) override;

private:
    std::string name_;
};

class NutzdatenComparisons : public Composite<INutzdatenComparison> {
public:
    explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}
    int compare(ProcessingContext* context, QIMDaten* first, QIMDaten* other) override;

private:
    std::string name_;
};

// Runs its per-block list over every block of the request's payload list, reporting progress
// (kind 30) to the host's progress reporter when there is one. Answers 610001017 when the
// payload is not the plug-in's own list.
class LoopNutzdaten : public IProcessingStep {
public:
    explicit LoopNutzdaten(boost::shared_ptr<NutzdatenProcessingSteps> steps) : steps_(std::move(steps)) {}
    int run(plugin2::iface::IProcessingRequest* request, ProcessingContext* context,
            ProcessingResult* results) override;
    int countOfType(const std::string& typeName) const override {
        return steps_->countOfType(typeName) + IProcessingStep::countOfType(typeName);
    }

private:
    boost::shared_ptr<NutzdatenProcessingSteps> steps_;
};

}  // namespace quba::qim2
