// IteratorAttendant: a component the engine calls while it walks the page description's run
// data. It keeps its configuration (name, variable map made on first request, a number); every
// callback gets the format state and the layout element and does nothing by default.
//
// Created by the engine through the object factory; reference-counted (BaseObject).
#pragma once

#include <string>

#include "qubaapi/print2/BaseObject.h"
#include "qubaapi/print2/DataField.h"
#include "qubaapi/print2/FormatState.h"
#include "qubaapi/print2/Variables.h"

namespace quba::print2 {

// A component configured by the page description's configuration.
class QUBA_PRINT_API XMLConfigComponent {
public:
    virtual ~XMLConfigComponent();
};

class QUBA_PRINT_API IteratorAttendant : public XMLConfigComponent, public BaseObject {
public:
    using Element = FormatTemplateInstanceAbstract;
    ~IteratorAttendant() override;

    std::string getName() const { return name_; }
    int getNumber() const { return number_; }
    void setName(const std::string& name);
    // Takes a further reference to `variables` and releases the map held before.
    void setVariables(const BaseIntrusivePtr<SimplyTypedMap>& variables);
    // The component's variables; an empty map made on the first call.
    BaseIntrusivePtr<SimplyTypedMap> getVariables();
    void setNumber(int number) { number_ = number; }

    virtual void beginIteration(FormatState* state, Element* element);
    virtual void endIteration(FormatState* state, Element* element);
    virtual void beginBlock(FormatState* state, Element* element);
    virtual void endBlock(FormatState* state, Element* element);
    virtual void beginField(FormatState* state, Element* element, const BaseIntrusivePtr<DataField>& field);
    virtual void endField(FormatState* state, Element* element, const BaseIntrusivePtr<DataField>& field);
    virtual void beginStaticField(FormatState* state, Element* element);
    virtual void endStaticField(FormatState* state, Element* element);
    virtual void beginIndexedStaticField(FormatState* state, Element* element);
    virtual void endIndexedStaticField(FormatState* state, Element* element);
    virtual void beginPrintout(FormatState* state, Element* element, unsigned formNumber);
    virtual void endPrintout(FormatState* state, Element* element);
    virtual void beginSubArea(FormatState* state, Element* element, int subArea);
    virtual void endSubArea(FormatState* state, Element* element);
    virtual void beginMultiBlock(FormatState* state, Element* element, int repetition);
    virtual void endMultiBlock(FormatState* state, Element* element);
    virtual void beginIndexedBlock(FormatState* state, Element* element);
    virtual void endIndexedBlock(FormatState* state, Element* element);
    virtual void beginTrigger(FormatState* state, Element* element);
    virtual void endTrigger(FormatState* state, Element* element);
    virtual void beginMehrfachangabe(FormatState* state, Element* element);
    virtual void endMehrfachangabe(FormatState* state, Element* element);

private:
    std::string name_;
    BaseIntrusivePtr<SimplyTypedMap> variables_;
    int number_ = 0;
};

}  // namespace quba::print2
