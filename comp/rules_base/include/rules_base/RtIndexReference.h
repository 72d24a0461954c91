// RtIndexReference: what an index -4 (IndexKonstante::REFERENZ) of an RtInternalIdentifier is
// bound to: nothing, another identifier (owned copy, copied deeply) or a group-key text.
// A plain value; not thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace tarvelrules_33_0 {

class RtInternalIdentifier;

class RtIndexReference {
public:
    static constexpr int32_t KEINE = 0;
    static constexpr int32_t IDENTIFIER = 1;
    static constexpr int32_t TEXT = 2;

    // Making, moving and destroying are inline: every identifier holds a reference, most hold
    // none, and identifiers are moved often.
    RtIndexReference() : kind_(KEINE) {}
    explicit RtIndexReference(const RtInternalIdentifier& identifier);
    explicit RtIndexReference(std::string text);
    RtIndexReference(const RtIndexReference& other);
    RtIndexReference(RtIndexReference&& other) noexcept = default;
    RtIndexReference& operator=(RtIndexReference other) {
        swap(other);
        return *this;
    }
    ~RtIndexReference() = default;

    bool isNone() const { return kind_ == KEINE; }
    bool isIdentifier() const { return kind_ == IDENTIFIER; }
    bool isText() const { return kind_ == TEXT; }
    int32_t getKind() const { return kind_; }
    // Null unless isIdentifier().
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    const std::string& getText() const { return text_; }

    void swap(RtIndexReference& other) noexcept {
        std::swap(kind_, other.kind_);
        identifier_.swap(other.identifier_);
        text_.swap(other.text_);
    }

    // By kind, then by the referenced identifiers (an absent one first), then by text.
    bool operator<(const RtIndexReference& other) const;

private:
    // Deletes the referenced identifier where its type is complete.
    struct Loescher {
        void operator()(RtInternalIdentifier* identifier) const;
    };

    int32_t kind_;
    std::unique_ptr<RtInternalIdentifier, Loescher> identifier_;
    std::string text_;
};

}  // namespace tarvelrules_33_0
