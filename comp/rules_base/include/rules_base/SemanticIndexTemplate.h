// SemanticIndexTemplate: how the index group of a template's instance is found: not at all
// (kind 0), through the value of another templated field (kind 1), or through a fixed index
// reference, usually a group-key text (kind 2).
//
// A plain value with a virtual destructor; copies are deep. Not thread-safe.
#pragma once

#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/RtIndexReference.h"

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class IterationState;

class SemanticIndexTemplate {
public:
    static constexpr int32_t KEINE = 0;
    static constexpr int32_t TEMPLATE = 1;
    static constexpr int32_t REFERENZ = 2;

    SemanticIndexTemplate();
    explicit SemanticIndexTemplate(const RtIdentifierTemplate& tmpl);
    explicit SemanticIndexTemplate(const RtIndexReference& reference);
    explicit SemanticIndexTemplate(const std::string& text);
    // By content: none gives kind 0, a text reference kind 2, an identifier reference kind 1
    // with the template covering that identifier.
    static SemanticIndexTemplate fromReferenceContent(const RtIndexReference& reference);

    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&&) = default;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate&&) = default;
    virtual ~SemanticIndexTemplate() = default;

    int32_t getKind() const { return kind_; }
    const RtIndexReference& getReference() const { return reference_; }
    const RtIdentifierTemplate& getTemplate() const { return template_; }

    // The reference at the state: kind 2 a copy of the reference, kind 1 an identifier
    // reference to the template's first instance at the state (throws std::runtime_error
    // "NoSuchElement" when it has none), kind 0 none.
    RtIndexReference resolve(const IterationState& state) const;

    // By kind, then reference, then template.
    bool operator<(const SemanticIndexTemplate& other) const;
    bool operator==(const SemanticIndexTemplate& other) const;

private:
    friend class RtIdentifierTemplate;
    // The shared instance of kind 0 that built templates point to (RtIdentifierTemplate::keinSemantic).
    struct Geteilt {};
    explicit SemanticIndexTemplate(Geteilt);

    int32_t kind_;
    RtIndexReference reference_;
    RtIdentifierTemplate template_;
};

}  // namespace tarvelrules_33_0
