// RtIdentifierTemplate: a set of field or container instances named by generated rules: a
// name, a sub-area range, one index range per dimension, an optional semantic index (how the
// group of an instance is found) and a group-key text.
//
// A plain value that owns its semantic index; copies copy it deeply. A semantic index of kind 0
// made by the builder is one shared, immutable instance, so that building and copying a plain
// template allocates nothing beyond a long name or text. Not thread-safe.
#ifndef TARVELRULES_RTIDENTIFIERTEMPLATE_H
#define TARVELRULES_RTIDENTIFIERTEMPLATE_H

#include "IndexRange.h"
#include "IndexRanges.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarvelrules_33_0 {

class RtInternalIdentifier;
class SemanticIndexTemplate;

class RtIdentifierTemplate {
public:
    static constexpr int32_t LEER = 0;       // default-constructed template
    static constexpr int32_t FELD = 1;       // unique field name
    static constexpr int32_t CONTAINER = 2;  // container path

    // Empty template: kind LEER, no semantic index.
    RtIdentifierTemplate();
    RtIdentifierTemplate(std::string name, IndexRange usb, IndexRanges indexRanges,
                         std::unique_ptr<SemanticIndexTemplate> semantic, std::string text, int32_t kind);
    RtIdentifierTemplate(const RtIdentifierTemplate& other);
    RtIdentifierTemplate& operator=(const RtIdentifierTemplate& other);
    RtIdentifierTemplate(RtIdentifierTemplate&& other) noexcept;
    RtIdentifierTemplate& operator=(RtIdentifierTemplate&& other) noexcept;
    ~RtIdentifierTemplate();

    // The template that covers exactly the identifier: (u, u) and one (i, i) per index, the
    // identifier's text, a field unless the name begins with '/'. No semantic index.
    static RtIdentifierTemplate fromIdentifier(const RtInternalIdentifier& identifier);

    const std::string& getName() const { return name_; }
    const IndexRange& getUsb() const { return usb_; }
    const IndexRanges& getIndexRanges() const { return indexRanges_; }
    // Null when the template carries no semantic index.
    const SemanticIndexTemplate* getSemantic() const { return semantic_; }
    const std::string& getText() const { return text_; }
    int32_t getKind() const { return kind_; }
    bool isEmpty() const { return kind_ == LEER; }
    bool isField() const { return kind_ == FELD; }

    // Name (byte-wise), usb range, index ranges (a prefix first), semantic index (absent
    // first), text, kind.
    bool operator<(const RtIdentifierTemplate& other) const;
    bool operator==(const RtIdentifierTemplate& other) const;
    bool operator!=(const RtIdentifierTemplate& other) const { return !(*this == other); }

private:
    friend class RtIdentifierTemplateBuilder;
    // A copy of the semantic index, or the shared instance when its kind is 0.
    RtIdentifierTemplate(std::string name, IndexRange usb, IndexRanges indexRanges,
                         const SemanticIndexTemplate& semantic, std::string text, int32_t kind);

    std::string name_;
    IndexRange usb_;
    IndexRanges indexRanges_;
    std::unique_ptr<SemanticIndexTemplate> eigene_;  // the semantic index when this template owns it
    const SemanticIndexTemplate* semantic_ = nullptr;  // eigene_, the shared kind-0 instance or null
    std::string text_;
    int32_t kind_;
};

}  // namespace tarvelrules_33_0

#endif
