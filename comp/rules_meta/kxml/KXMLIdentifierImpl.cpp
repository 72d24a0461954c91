/*
 * Builds, copies and refills an identifier that owns its name and index list, so a clone stays as
 * it was when setze later overwrites the object it came from.
 */
#include "kxml/KXMLIdentifierImpl.h"

#include <utility>

namespace tarvelrules_33_0 {

KXMLIdentifierImpl::KXMLIdentifierImpl(std::string name, std::vector<int32_t> indices)
    : name_(std::move(name)), indices_(std::move(indices)) {}

KXMLIdentifierImpl::KXMLIdentifierImpl(const IIdentifier& anderer)
    : name_(anderer.getName()), indices_(anderer.getIndices()) {}

std::unique_ptr<IIdentifier> KXMLIdentifierImpl::clone() const { return std::make_unique<KXMLIdentifierImpl>(*this); }

void KXMLIdentifierImpl::setze(const std::string& name, const std::vector<int32_t>& indices) {
    name_ = name;
    indices_ = indices;
}

}  // namespace tarvelrules_33_0
