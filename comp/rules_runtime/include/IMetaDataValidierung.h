// IMetaDataValidierung: the view of the form's meta data that the validation run and the
// identifier matching use. Only the operations needed so far are declared; the interface is
// extended with the rest of the meta data view later.
//
// Ownership: the meta data application owns the implementation; references returned stay valid
// while it lives. Read-only use from one thread at a time.
#ifndef TARVELRULES_IMETADATAVALIDIERUNG_H
#define TARVELRULES_IMETADATAVALIDIERUNG_H

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    // The field's maximum index per dimension ("MaxIndices"). Throws std::invalid_argument when
    // the form has no such field.
    virtual const std::vector<int32_t>& getMaxIndices(const std::string& feldName) const = 0;
};

} // namespace tarvelrules_33_0

#endif
