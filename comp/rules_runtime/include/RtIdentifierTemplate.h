// RtIdentifierTemplate: a set of field or container instances named by generated rules: a
// name, a sub-area range, one index range per dimension, an optional semantic index (how the
// group of an instance is found) and a group-key text.
//
// A plain value that owns its semantic index; copies copy it deeply. Not thread-safe.
#ifndef TARVELRULES_RTIDENTIFIERTEMPLATE_H
#define TARVELRULES_RTIDENTIFIERTEMPLATE_H

#include "IndexRange.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    RtIdentifierTemplate(std::string name, IndexRange usb, std::vector<IndexRange> indexRanges,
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
    const std::vector<IndexRange>& getIndexRanges() const { return indexRanges_; }
    // Null when the template carries no semantic index.
    const SemanticIndexTemplate* getSemantic() const { return semantic_.get(); }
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
    std::string name_;
    IndexRange usb_;
    std::vector<IndexRange> indexRanges_;
    std::unique_ptr<SemanticIndexTemplate> semantic_;
    std::string text_;
    int32_t kind_;
};

}  // namespace tarvelrules_33_0

#endif
