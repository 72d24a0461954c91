// getFeldPfadName: the path name ("PfadName") of a field of the form's meta data, by the
// field's name (a path name when it begins with "/", else the unique name). Used by the print
// data view.
//
// Throws std::runtime_error "Meta-Informationen zum Feld \"<name>\" koennen nicht geladen
// werden" when the meta data hold no such field, and a std::runtime_error naming the field for
// a property of the wrong type or any other failure of the meta data.
#pragma once

#include <string>

#include "rules_meta/IMetaDatenartVZApp.h"

namespace quba::qim2 {

std::string getFeldPfadName(const tarvelrules_33_0::IMetaDatenartVZApp& meta, const std::string& name);

}  // namespace quba::qim2
