// The framework's base classes: reference counting, the object factory, the default callbacks
// and configuration of attendants, the lookups of fixations and conditions.
#include <utility>

#include "qubaapi/print2/BaseObject.h"
#include "qubaapi/print2/DataSetServiceQUBADataImpl.h"
#include "qubaapi/print2/FormatConditionalAssignmentPredicate.h"
#include "qubaapi/print2/FormatFixationExternalClass.h"
#include "qubaapi/print2/IteratorAttendant.h"
#include "qubaapi/print2/ObjectFactory.h"
#include "qubaapi/print2/PrintException.h"

namespace quba::print2 {

BaseObject::~BaseObject() = default;
void BaseObject::dump() const {}

ObjectAllocatorBase::~ObjectAllocatorBase() = default;
void ObjectAllocatorBase::initInstance(BaseObject*) {}

ObjectFactory::ObjectFactory() = default;
ObjectFactory::~ObjectFactory() = default;

// The raw pointer goes into a unique_ptr first, so a throw while the name is being stored still
// deletes the allocator. The name must be looked up before the map is written, because only a name
// not yet in the map is added to the order list. Registering A, B and A again leaves the order A,
// B; the first allocator of A is deleted and the second serves later calls of create.
void ObjectFactory::registerClass(std::string className, ObjectAllocatorBase* allocator) {
    std::unique_ptr<ObjectAllocatorBase> eigen(allocator);
    if (allocators_.count(className) == 0) reihenfolge_.push_back(className);
    allocators_[std::move(className)] = std::move(eigen);
}

BaseIntrusivePtr<BaseObject> ObjectFactory::create(const std::string& className) {
    const auto it = allocators_.find(className);
    // A name registered with a null allocator also ends here, although isRegistered answers true
    // for it.
    if (it == allocators_.end() || !it->second) return {};
    BaseIntrusivePtr<BaseObject> instanz(it->second->create());
    // The hook runs only on a real instance, so an allocator whose create returns null leads to an
    // empty result and no call.
    if (instanz) it->second->initInstance(instanz.get());
    return instanz;
}

bool ObjectFactory::isRegistered(const std::string& className) const { return allocators_.count(className) != 0; }

// Under the Itanium C++ ABI, a virtual destructor defined here instead of in the header can place
// the class's vtable and type information in this library. The dynamic cast in getDataSetService
// relies on that type information.
FormatStateService::~FormatStateService() = default;
FormatState::~FormatState() = default;
FormatTemplateInstanceAbstract::~FormatTemplateInstanceAbstract() = default;
DataSetServiceQUBADataImpl::~DataSetServiceQUBADataImpl() = default;
// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to this file.
const std::string DataSetServiceQUBADataImplName = "DataSetServiceQUBADataImpl";

XMLConfigComponent::~XMLConfigComponent() = default;
IteratorAttendant::~IteratorAttendant() = default;

void IteratorAttendant::setName(const std::string& name) {
    if (&name != &name_) name_ = name;
}

void IteratorAttendant::setVariables(const BaseIntrusivePtr<SimplyTypedMap>& variables) { variables_ = variables; }

// The map is kept before it is returned, so each caller shares it and sees entries written by
// others. After setVariables with an empty pointer, the next call makes a fresh map.
BaseIntrusivePtr<SimplyTypedMap> IteratorAttendant::getVariables() {
    if (!variables_) variables_ = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap);
    return variables_;
}

// The defaults are empty rather than pure, so an attendant overrides just the callbacks it needs.
void IteratorAttendant::beginIteration(FormatState*, Element*) {}
void IteratorAttendant::endIteration(FormatState*, Element*) {}
void IteratorAttendant::beginBlock(FormatState*, Element*) {}
void IteratorAttendant::endBlock(FormatState*, Element*) {}
void IteratorAttendant::beginField(FormatState*, Element*, const BaseIntrusivePtr<DataField>&) {}
void IteratorAttendant::endField(FormatState*, Element*, const BaseIntrusivePtr<DataField>&) {}
void IteratorAttendant::beginStaticField(FormatState*, Element*) {}
void IteratorAttendant::endStaticField(FormatState*, Element*) {}
void IteratorAttendant::beginIndexedStaticField(FormatState*, Element*) {}
void IteratorAttendant::endIndexedStaticField(FormatState*, Element*) {}
void IteratorAttendant::beginPrintout(FormatState*, Element*, unsigned) {}
void IteratorAttendant::endPrintout(FormatState*, Element*) {}
void IteratorAttendant::beginSubArea(FormatState*, Element*, int) {}
void IteratorAttendant::endSubArea(FormatState*, Element*) {}
void IteratorAttendant::beginMultiBlock(FormatState*, Element*, int) {}
void IteratorAttendant::endMultiBlock(FormatState*, Element*) {}
void IteratorAttendant::beginIndexedBlock(FormatState*, Element*) {}
void IteratorAttendant::endIndexedBlock(FormatState*, Element*) {}
void IteratorAttendant::beginTrigger(FormatState*, Element*) {}
void IteratorAttendant::endTrigger(FormatState*, Element*) {}
void IteratorAttendant::beginMehrfachangabe(FormatState*, Element*) {}
void IteratorAttendant::endMehrfachangabe(FormatState*, Element*) {}

FormatFixationExternalClass::~FormatFixationExternalClass() = default;

bool FormatFixationExternalClass::getDataSetService(FormatState* state,
                                                    std::shared_ptr<DataSetServiceQUBADataImpl>& out) {
    if (state == nullptr) return false;
    // The cast gives null both for a missing service and for one of another class, so a single
    // test covers the two cases. `out` is written only on success.
    auto dienst =
        std::dynamic_pointer_cast<DataSetServiceQUBADataImpl>(state->getService(DataSetServiceQUBADataImplName));
    if (!dienst) return false;
    out = std::move(dienst);
    return true;
}

// The scope number is passed on unchecked; a scope without a store comes back as null and gives
// false, with `out` left as it was.
bool FormatFixationExternalClass::getVariables(FormatState* state, int scope,
                                               std::shared_ptr<FormatStateVariables>& out) {
    if (state == nullptr) return false;
    auto variablen = state->getVariables(scope);
    if (!variablen) return false;
    out = std::move(variablen);
    return true;
}

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& id, SimplyTypedMap* map,
                                                  const std::string& name, bool, const std::string& prefix) {
    std::shared_ptr<DataSetServiceQUBADataImpl> dienst;
    BaseIntrusivePtr<DataField> feld;
    // The order of these tests matters: getDataSetService fills `dienst`, and only its success
    // allows the call through `dienst` that follows.
    if (map == nullptr || id.empty() || !getDataSetService(state, dienst) || !dienst->getDataField(id, feld))
        return false;
    // The prefix is joined without a separator: prefix "Nr. " and value "12" store "Nr. 12". A
    // field found with an empty value stores the prefix alone and still counts as exported.
    map->setStringVariable(name, prefix + feld->getWert());
    return true;
}

namespace formatting::finder {

FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& out) const {
    const auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    out = it->second;
    return true;
}

// Replaces the whole set; parameters of an earlier call that are not in the new map are gone.
void FormatConditionalAssignmentPredicate::setParameters(const std::map<std::string, std::string>& parameters) {
    parameters_ = parameters;
}

}  // namespace formatting::finder

// what() returns the message alone; file and line are reached only through their getters.
PrintException::PrintException(const std::string& message, std::string file, int line)
    : std::runtime_error(message), file_(std::move(file)), line_(line) {}
PrintException::~PrintException() = default;

// Appends to `out` without clearing it, so parts of an earlier call stay in front. Each separator
// character ends a part by itself: "a;b,,c" with the separators ";," gives "a", "b", "" and "c".
void PrintUtil_splitStringX(const std::string& text, const std::string& separators, std::vector<std::string>& out) {
    std::string teil;
    for (const char c : text) {
        if (separators.find(c) != std::string::npos) {
            out.push_back(teil);
            teil.clear();
        } else {
            teil += c;
        }
    }
    // The last part has no separator after it and is added here, even when empty: "a;" gives "a"
    // and "", and an empty text gives one empty part.
    out.push_back(teil);
}

}  // namespace quba::print2
