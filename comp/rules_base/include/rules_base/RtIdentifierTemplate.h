// RtIdentifierTemplate: a set of field or container instances named by generated rules: a
// name, a sub-area range, one index range per dimension, an optional semantic index (how the
// group of an instance is found) and a group-key text.
//
// A plain value that owns its semantic index; copies copy it deeply. A semantic index of kind 0
// made by the builder is one shared, immutable instance, so that building and copying a plain
// template allocates nothing beyond a long name or a text. That instance and the empty text are
// owned by the library and destroyed when it is unloaded, after every template in static storage
// (see Anker). Const use is safe from any thread: a rule set builds its templates once and reads
// them from several threads; the shared objects are made once, thread-safely. Changing a template
// while another thread uses it is not.
#pragma once

#include "rules_base/IndexRange.h"
#include "rules_base/IndexRanges.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tarvelrules_33_0 {

class RtInternalIdentifier;
class SemanticIndexTemplate;

// The name of a template: up to KURZ bytes inside the object, longer names on the heap. An
// inline name is copied and moved without a call of the variable-length memcpy, which keeps
// copies of a template cheap. A plain value; const use is safe from any thread.
class VorlagenName {
public:
    static constexpr std::size_t KURZ = 20;

    VorlagenName() = default;
    explicit VorlagenName(std::string_view text) { schreibe(text); }
    VorlagenName(const VorlagenName& o) {
        if (o.lang_ == nullptr) {
            uebernimm(o);
        } else {
            groesse_ = o.groesse_;
            lang_ = new char[groesse_];
            std::memcpy(lang_, o.lang_, groesse_);
        }
    }
    VorlagenName(VorlagenName&& o) noexcept {
        uebernimm(o);
        o.lang_ = nullptr;
        o.groesse_ = 0;
    }
    VorlagenName& operator=(const VorlagenName& o) {
        if (this != &o) {
            VorlagenName kopie(o);
            *this = std::move(kopie);
        }
        return *this;
    }
    VorlagenName& operator=(VorlagenName&& o) noexcept {
        if (this != &o) {
            delete[] lang_;
            uebernimm(o);
            o.lang_ = nullptr;
            o.groesse_ = 0;
        }
        return *this;
    }
    ~VorlagenName() { delete[] lang_; }

    std::string_view view() const { return std::string_view(lang_ != nullptr ? lang_ : kurz_, groesse_); }

    // Replaces the name by text.
    void setze(std::string_view text) {
        delete[] lang_;
        lang_ = nullptr;
        schreibe(text);
    }

private:
    // Writes text into an object without a heap name. A short name is copied as two
    // overlapping fixed-size blocks, which needs no call of the variable-length memcpy.
    void schreibe(std::string_view text) {
        const std::size_t n = text.size();
        const char* q = text.data();
        groesse_ = static_cast<uint32_t>(n);
        if (n > KURZ) {
            lang_ = new char[n];
            std::memcpy(lang_, q, n);
        } else if (n >= 16) {
            std::memcpy(kurz_, q, 16);
            std::memcpy(kurz_ + n - 16, q + n - 16, 16);
        } else if (n >= 8) {
            std::memcpy(kurz_, q, 8);
            std::memcpy(kurz_ + n - 8, q + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(kurz_, q, 4);
            std::memcpy(kurz_ + n - 4, q + n - 4, 4);
        } else {
            for (std::size_t i = 0; i < n; ++i) kurz_[i] = q[i];
        }
    }

    // All of o's fields. Inline bytes are read back in the pieces schreibe wrote them in, since
    // a name is often copied right after it was written.
    void uebernimm(const VorlagenName& o) {
        lang_ = o.lang_;
        if (lang_ != nullptr) {
            groesse_ = o.groesse_;
        } else {
            schreibe(o.view());
        }
    }

    char* lang_ = nullptr;  // owned; the name when it is longer than KURZ
    uint32_t groesse_ = 0;
    char kurz_[KURZ] = {};
};

class RtIdentifierTemplate {
public:
    static constexpr int32_t LEER = 0;       // default-constructed template
    static constexpr int32_t FELD = 1;       // unique field name
    static constexpr int32_t CONTAINER = 2;  // container path

    // Empty template: kind LEER, no semantic index.
    RtIdentifierTemplate() : kind_(LEER) {}
    RtIdentifierTemplate(std::string name, IndexRange usb, IndexRanges indexRanges,
                         std::unique_ptr<SemanticIndexTemplate> semantic, std::string text, int32_t kind);
    // Copies, moves and destruction are inline, so that a copy of a plain template costs little.
    RtIdentifierTemplate(const RtIdentifierTemplate& other)
        : anker_(other.anker_),
          name_(other.name_),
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
        : anker_(other.anker_),
          name_(std::move(other.name_)),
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

    std::string_view getName() const { return name_.view(); }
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
    friend class SemanticIndexTemplate;
    // Static objects are destroyed in the reverse order in which their construction completed.
    // Every constructor that does not copy or move another template touches the two shared
    // objects first, so they are complete before any template is and are destroyed after it,
    // templates in static storage included; a copy or move comes from a template that already
    // did. The one exception is the template inside the shared semantic index itself, which
    // touches only the empty text (it cannot wait for the object it is part of).
    struct Anker {
        struct NurText {};
        Anker() {
            keinSemantic();
            leererText();
        }
        explicit Anker(NurText) { leererText(); }
        Anker(const Anker&) = default;
        Anker& operator=(const Anker&) = default;
    };
    // The empty template inside the shared semantic index.
    struct FuerKeinSemantic {};
    explicit RtIdentifierTemplate(FuerKeinSemantic) : anker_(Anker::NurText{}), kind_(LEER) {}
    // The builder's template under construction with its kind and the shared semantic index of
    // kind 0, written once into the new object rather than set on the old one and moved after.
    struct AusBuilder {};
    RtIdentifierTemplate(AusBuilder, RtIdentifierTemplate&& teile, int32_t kind) noexcept
        : anker_(teile.anker_),
          name_(std::move(teile.name_)),
          usb_(teile.usb_),
          indexRanges_(std::move(teile.indexRanges_)),
          semantic_(&keinSemantic()),
          text_(teile.text_),
          kind_(kind) {
        teile.text_ = nullptr;
    }
    // Sets semantic_ (and eigene_) as the builder's constructors describe.
    void setzeSemantic(const SemanticIndexTemplate* semantic);
    struct LoescheSemantic {
        void operator()(const SemanticIndexTemplate* semantic) const;
    };
    // The semantic index of kind 0 that every built template without one shares.
    static const SemanticIndexTemplate& keinSemantic() {
        static const std::unique_ptr<const SemanticIndexTemplate, LoescheSemantic> keine(neuesKeinSemantic());
        return *keine;
    }
    static const SemanticIndexTemplate* neuesKeinSemantic();
    static SemanticIndexTemplate* kopiere(const SemanticIndexTemplate& semantic);
    // The text every template without one shows.
    static const std::string& leererText() {
        static const std::string leer;
        return leer;
    }
    // Null for the empty text, so that copying and moving a template without text touch no string.
    static std::string* neuerText(const std::string& text) { return text.empty() ? nullptr : new std::string(text); }
    static std::string* neuerText(std::string&& text) {
        return text.empty() ? nullptr : new std::string(std::move(text));
    }
    static void loesche(SemanticIndexTemplate* semantic);

    [[no_unique_address]] Anker anker_;  // first, so the shared objects exist before any member
    VorlagenName name_;
    IndexRange usb_;
    IndexRanges indexRanges_;
    SemanticIndexTemplate* eigene_ = nullptr;          // owned: the semantic index when this template has its own
    const SemanticIndexTemplate* semantic_ = nullptr;  // eigene_, the shared kind-0 instance or null
    std::string* text_ = nullptr;                      // owned; null when the text is empty
    int32_t kind_;
};

}  // namespace tarvelrules_33_0
