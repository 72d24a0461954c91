// Test support (used by *_test.cpp files only): building field templates and walking the
// instances of a template iteration as index tuples (usb first, then the indices).
#pragma once

#include "rules_base/IndexRange.h"
#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_base/TemplateCursor.h"
#include "rules_base/TemplateIteration.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0::testhilfe {

using Ids = std::vector<std::vector<int32_t>>;  // usb first, then the indices

inline std::vector<int32_t> combined(const RtInternalIdentifier& id) {
    std::vector<int32_t> v{id.getUsb()};
    v.insert(v.end(), id.getIndices().begin(), id.getIndices().end());
    return v;
}

inline Ids walk(const TemplateIteration& iteration) {
    Ids ids;
    TemplateCursor cursor = iteration.cursor();
    while (cursor.hasNext()) ids.push_back(combined(cursor.next()));
    return ids;
}

inline RtIdentifierTemplate field(const std::string& name, IndexRange usb, std::vector<IndexRange> ranges) {
    RtIdentifierTemplateBuilder b;
    b.name(name).isField(1).usbRange(usb.from, usb.to);
    for (const IndexRange& r : ranges) b.indexRange(r.from, r.to);
    return b.build();
}

}  // namespace tarvelrules_33_0::testhilfe
