// RtIndexReference: what an index -4 (IndexKonstante::REFERENZ) of an RtInternalIdentifier is
// bound to: nothing, another identifier (owned copy, copied deeply) or a group-key text.
// A plain value; not thread-safe.
#ifndef TARVELRULES_RTINDEXREFERENCE_H
#define TARVELRULES_RTINDEXREFERENCE_H

#include <cstdint>
#include <memory>
#include <string>

namespace tarvelrules_33_0 {

class RtInternalIdentifier;

class RtIndexReference {
public:
    static constexpr int32_t KEINE = 0;
    static constexpr int32_t IDENTIFIER = 1;
    static constexpr int32_t TEXT = 2;

    RtIndexReference();
    explicit RtIndexReference(const RtInternalIdentifier& identifier);
    explicit RtIndexReference(std::string text);
    RtIndexReference(const RtIndexReference& other);
    RtIndexReference(RtIndexReference&& other) noexcept;
    RtIndexReference& operator=(RtIndexReference other);
    ~RtIndexReference();

    bool isNone() const { return kind_ == KEINE; }
    bool isIdentifier() const { return kind_ == IDENTIFIER; }
    bool isText() const { return kind_ == TEXT; }
    int32_t getKind() const { return kind_; }
    // Null unless isIdentifier().
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    const std::string& getText() const { return text_; }

    void swap(RtIndexReference& other) noexcept;

    // By kind, then by the referenced identifiers (an absent one first), then by text.
    bool operator<(const RtIndexReference& other) const;

private:
    int32_t kind_;
    std::unique_ptr<RtInternalIdentifier> identifier_;
    std::string text_;
};

} // namespace tarvelrules_33_0

#endif
