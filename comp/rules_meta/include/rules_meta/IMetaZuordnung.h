// IMetaZuordnung: one mapping instruction of the field mapping: the source field instances whose
// values it uses, per target entry the target field instances and the text to write, whether
// the user decides on applying it, and its group id. A property bag over KEYS_MetaZuordnung.
//
// Whoever receives an instruction owns it and deletes it through this interface. Read-only;
// concurrent reads are safe.
#pragma once

#include "rules_meta/IMetaEntity.h"

namespace tarvelrules_33_0 {

class IMetaZuordnung : public IMetaEntity {};

}  // namespace tarvelrules_33_0
