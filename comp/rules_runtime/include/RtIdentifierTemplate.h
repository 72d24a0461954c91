// RtIdentifierTemplate: a set of field or container instances named by generated rules: a
// name, a sub-area range, one index range per dimension, an optional semantic index (how the
// group of an instance is found) and a group-key text.
//
// A plain value that owns its semantic index; copies copy it deeply. A semantic index of kind 0
// made by the builder is one shared, immutable instance, so that building and copying a plain
// template allocates nothing beyond a long name or a text. Not thread-safe.
#ifndef TARVELRULES_RTIDENTIFIERTEMPLATE_H
#define TARVELRULES_RTIDENTIFIERTEMPLATE_H

#include "IndexRange.h"
#include "IndexRanges.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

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
    // Copies, moves and destruction are inline: rules copy their template lists on every call.
    RtIdentifierTemplate(const RtIdentifierTemplate& other)
        : name_(other.name_),
          usb_(other.usb_),
          indexRanges_(other.indexRanges_),
          eigene_(other.eigene_ != nullptr ? kopiere(*other.eigene_) : nullptr),
          semantic_(other.eigene_ != nullptr ? eigene_ : other.semantic_),
          text_(other.text_ != nullptr ? new std::string(*other.text_) : nullptr),
          kind_(other.kind_) {}
    RtIdentifierTemplate& operator=(const RtIdentifierTemplate& other) {
        if (this != &other) {
            RtIdentifierTemplate copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    RtIdentifierTemplate(RtIdentifierTemplate&& other) noexcept
        : name_(std::move(other.name_)),
          usb_(other.usb_),
          indexRanges_(std::move(other.indexRanges_)),
          eigene_(other.eigene_),
          semantic_(other.semantic_),
          text_(other.text_),
          kind_(other.kind_) {
        other.eigene_ = nullptr;
        other.semantic_ = nullptr;
        other.text_ = nullptr;
    }
    RtIdentifierTemplate& operator=(RtIdentifierTemplate&& other) noexcept {
        if (this != &other) {
            if (eigene_ != nullptr) loesche(eigene_);
            name_ = std::move(other.name_);
            usb_ = other.usb_;
            indexRanges_ = std::move(other.indexRanges_);
            eigene_ = other.eigene_;
            semantic_ = other.semantic_;
            other.eigene_ = nullptr;
            other.semantic_ = nullptr;
            delete text_;
            text_ = other.text_;
            other.text_ = nullptr;
            kind_ = other.kind_;
        }
        return *this;
    }
    ~RtIdentifierTemplate() {
        if (eigene_ != nullptr) loesche(eigene_);
        delete text_;
    }

    // The template that covers exactly the identifier: (u, u) and one (i, i) per index, the
    // identifier's text, a field unless the name begins with '/'. No semantic index.
    static RtIdentifierTemplate fromIdentifier(const RtInternalIdentifier& identifier);

    const std::string& getName() const { return name_; }
    const IndexRange& getUsb() const { return usb_; }
    const IndexRanges& getIndexRanges() const { return indexRanges_; }
    // Null when the template carries no semantic index.
    const SemanticIndexTemplate* getSemantic() const { return semantic_; }
    const std::string& getText() const { return text_ != nullptr ? *text_ : leererText(); }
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
    // Copies of the parts; a copy of the semantic index, or the shared instance when its kind
    // is 0 or there is none.
    struct AusBuilder {};
    RtIdentifierTemplate(AusBuilder, const std::string& name, IndexRange usb, const IndexRanges& indexRanges,
                         const SemanticIndexTemplate* semantic, const std::string& text, int32_t kind);
    // The same, taking over name, ranges and text.
    RtIdentifierTemplate(AusBuilder, std::string&& name, IndexRange usb, IndexRanges&& indexRanges,
                         const SemanticIndexTemplate* semantic, std::string&& text, int32_t kind);
    // Sets semantic_ (and eigene_) as the builder's constructors describe.
    void setzeSemantic(const SemanticIndexTemplate* semantic);
    static SemanticIndexTemplate* kopiere(const SemanticIndexTemplate& semantic);
    // The text every template without one shows. Never destroyed, so that templates in static
    // storage may still read it at exit.
    static const std::string& leererText() {
        static const std::string* const leer = new std::string();
        return *leer;
    }
    // Null for the empty text, so that copying and moving a template without text touch no string.
    static std::string* neuerText(const std::string& text) { return text.empty() ? nullptr : new std::string(text); }
    static std::string* neuerText(std::string&& text) {
        return text.empty() ? nullptr : new std::string(std::move(text));
    }
    static void loesche(SemanticIndexTemplate* semantic);

    std::string name_;
    IndexRange usb_;
    IndexRanges indexRanges_;
    SemanticIndexTemplate* eigene_ = nullptr;  // owned: the semantic index when this template has its own
    const SemanticIndexTemplate* semantic_ = nullptr;  // eigene_, the shared kind-0 instance or null
    std::string* text_ = nullptr;  // owned; null when the text is empty
    int32_t kind_;
};

}  // namespace tarvelrules_33_0

#endif
