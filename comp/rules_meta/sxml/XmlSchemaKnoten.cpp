/*
 * Keeps the values of one schema node as given and derives the parent's path on demand from the
 * node's own.
 */
#include "rules_meta/XmlSchemaKnoten.h"

#include <utility>

namespace tarvelrules_33_0 {

XmlSchemaKnoten::XmlSchemaKnoten(int32_t id, std::string xpath, char knotenArt, std::string vordruckName,
                                 std::string kontextPfad, std::string feldPfad, bool mzi, int32_t nummer)
    : id_(id),
      xpath_(std::move(xpath)),
      knotenArt_(knotenArt),
      vordruckName_(std::move(vordruckName)),
      kontextPfad_(std::move(kontextPfad)),
      feldPfad_(std::move(feldPfad)),
      mzi_(mzi),
      nummer_(nummer) {}

std::string XmlSchemaKnoten::getElternXPath() const {
    const std::size_t pos = xpath_.rfind('/');
    // The cut drops the last slash too: /{}:A/{}:F1 gives /{}:A, and the root /{}:A gives an empty
    // text.
    return pos == std::string::npos ? std::string() : xpath_.substr(0, pos);
}

}  // namespace tarvelrules_33_0
