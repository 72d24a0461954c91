// FormatState: what the print engine tells a print class about the element being laid out: the
// local variable scope of the element (reading through to its block and then to the globals),
// the variables of a numbered scope (1 the globals of the PDF, 2 the block being laid out) and
// the named services of the print. FormatTemplateInstanceAbstract: the layout element being
// laid out, with its template's name.
//
// Made by the engine for one call; a print class keeps none of it after the call returns.
#pragma once

#include <memory>
#include <string>

#include "qubaapi/print2/BaseObject.h"
#include "qubaapi/print2/Variables.h"

namespace quba::print2 {

class QUBA_PRINT_API FormatStateService {
public:
    virtual ~FormatStateService();
};

class QUBA_PRINT_API FormatState {
public:
    virtual ~FormatState();
    // The local scope of the current element; null when it has none. `scope` names the scope an
    // element without a local scope of its own stands in.
    virtual std::shared_ptr<FormatStateVariables> getLocalVariables(int scope) = 0;
    // The store of scope 1 or 2; null when it does not exist.
    virtual std::shared_ptr<FormatStateVariables> getVariables(int scope) = 0;
    // The service of that name, or null.
    virtual std::shared_ptr<FormatStateService> getService(const std::string& name) = 0;
};

class QUBA_PRINT_API FormatTemplate {
public:
    explicit FormatTemplate(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

class QUBA_PRINT_API FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstanceAbstract(std::string name) : template_(std::move(name)) {}
    virtual ~FormatTemplateInstanceAbstract();
    const FormatTemplate& getTemplate() const { return template_; }

private:
    FormatTemplate template_;
};

}  // namespace quba::print2
