// The form's header record (data kind, assessment year, versions, flags) and the set of
// characters that field values may contain.
//
// Read-only data; safe from any thread.
#pragma once

#include "rules_base/IMetaDataValidierung.h"
#include "rules_meta/MetaTabellen.h"

namespace quba_pemox_2016 {

extern const tarvelrules_33_0::MetaDatenartKopf datenartKopf;

// Line feed, carriage return, printable ASCII and the upper half of ISO-8859-15 except 0xA0,
// 0xA9, 0xAD and 0xB7: 189 code points.
tarvelrules_33_0::ErlaubteZeichen erlaubteZeichen();

}  // namespace quba_pemox_2016
