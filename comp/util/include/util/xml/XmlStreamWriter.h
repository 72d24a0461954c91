// Writes an XML document as text, piece by piece, straight into a string the caller owns.
// No tree is kept: each call appends at once; the writer remembers the open elements (to
// close them and indent) and whether a tag is still open for attributes.
//
// With layout on, every start tag, empty element, processing instruction and every end
// tag that follows other markup starts a new line (CR LF) indented with one TAB per open
// element; nothing precedes the first output. "&", "<" and ">" are escaped in text and
// attribute values, the quotation mark in attribute values too. Names, version and
// encoding are written as given, the writer converts no encoding. XML 1.0 cannot carry
// control bytes below 0x20 other than TAB, LF and CR: the writer writes "?" in place of
// each such byte, wherever it stands.
//
// The output string must outlive the writer; the writer never clears it. One writer
// belongs to one document and one thread. Misuse throws XmlStreamWriterException.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "util/xml/XmlStreamWriterException.h"

namespace quba::util::xml {

class XmlStreamWriter {
public:
    // `output` is borrowed; `encoding` is only written into the XML declaration.
    XmlStreamWriter(std::string& output, const std::string& encoding, bool layout);
    virtual ~XmlStreamWriter() = default;

    XmlStreamWriter(const XmlStreamWriter&) = delete;
    XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;

    // Written as the xmlns attribute of the first element, if set before that element.
    void setDefaultNamespace(const std::string& uri);

    // The declaration with `version` and the construction's encoding.
    void writeStartDocument(const std::string& version = "1.0");
    // "<?target data?>", every "?>" inside the data written as "?&gt;".
    void writeProcessingInstruction(const std::string& target, const std::string& data);

    // A start tag, left open for attributes and content.
    void writeStartElement(const std::string& name);
    // A complete element without content, closed with "/>" by the next write.
    void writeEmptyElement(const std::string& name);
    // One attribute of the open tag; throws when no tag is open.
    void writeAttribute(const std::string& name, const std::string& value);
    // Escaped character data; no line break, so the element's end tag stays on its line.
    void writeCharacters(const std::string& text);
    // An element holding the escaped text, or an empty element for an empty text.
    void writeTextElement(const std::string& name, const std::string& text);
    // As writeTextElement, but nothing at all for an empty text.
    void writeNonEmptyTextElement(const std::string& name, const std::string& text);
    // The end tag of the innermost open element; throws when none is open.
    void writeEndElement();
    // Closes every open element.
    void writeEndDocument();

private:
    enum class OpenTag { kNone, kEmptyElement, kStartTag };
    enum class Escape { kNone, kText, kAttribute };

    void append(std::string_view text, Escape escape = Escape::kNone);
    void closeOpenTag();
    void lineBreak();
    void indent();
    void writeDefaultNamespace();

    std::string encoding_;
    std::string& output_;
    std::deque<std::string> elements_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    OpenTag openTag_ = OpenTag::kNone;
    bool layout_;
    bool written_ = false;
    bool endTagOnNewLine_ = false;
};

}  // namespace quba::util::xml
