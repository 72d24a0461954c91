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
// each such byte, wherever it stands, except in what writeRaw appends.
//
// Names may carry a namespace prefix: given directly, or looked up by namespace URI in the
// writer's map of prefixes (setPrefix), where the default namespace stands for no prefix.
//
// The output string must outlive the writer; the writer never clears it. One writer
// belongs to one document and one thread. Misuse throws XmlStreamWriterException.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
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

    // Names with a namespace prefix. A name written with a prefix is "prefix:local"; the
    // operations given a prefix write the colon even for an empty prefix, except
    // writeEmptyElement. The operations given a URI write the prefix getPrefix gives for it,
    // and the local name alone for an empty one; they throw XmlStreamWriterException for a
    // URI without a prefix, having closed the open tag in the case of an empty element.

    // Maps `uri` to `prefix` for the operations given a URI, replacing an earlier prefix.
    void setPrefix(const std::string& prefix, const std::string& uri);
    // "" for the default namespace, else the prefix mapped to `uri`; throws
    // XmlStreamWriterException "Namensraum nicht gefunden" when there is none (or it is "").
    std::string getPrefix(const std::string& uri) const;
    // True: the next element carries no xmlns attribute; false: the next element carries the
    // default namespace (when one is set), as the first element does.
    void setDefaultNamespaceWritten(bool written);

    // `uri` is not used by the operations that are given a prefix.
    void writeStartElement(const std::string& prefix, const std::string& localName, const std::string& uri);
    void writeStartElement(const std::string& uri, const std::string& localName);
    void writeEmptyElement(const std::string& prefix, const std::string& uri, const std::string& localName);
    void writeEmptyElement(const std::string& uri, const std::string& localName);
    void writeTextElement(const std::string& uri, const std::string& localName, const std::string& text);
    void writeNonEmptyTextElement(const std::string& uri, const std::string& localName, const std::string& text);
    void writeAttribute(const std::string& prefix, const std::string& uri, const std::string& localName,
                        const std::string& value);
    void writeAttribute(const std::string& uri, const std::string& localName, const std::string& value);
    // The attribute "xmlns:prefix" with the URI as value; the prefix map is not changed.
    void writeNamespace(const std::string& prefix, const std::string& uri);

    // Other markup; each closes the open tag first. CDATA sections, comments, the DOCTYPE and
    // raw text are written where the output stands, without line break or indentation.
    // A CDATA section; a "]]>" in the text is split between two sections.
    void writeCData(const std::string& text);
    // A comment. XML allows no "--" inside a comment and no "-" at its end: a blank goes
    // between two hyphens and after a final one, and the ">" of a "-->" becomes "&gt;".
    void writeComment(const std::string& text);
    // "<!DOCTYPE text>".
    void writeDTD(const std::string& text);
    // "<?target?>" on a line of its own.
    void writeProcessingInstruction(const std::string& target);
    // The text as it is, without escaping and without replacing control bytes.
    void writeRaw(const std::string& text);
    void writeRaw(const char* bytes, std::size_t length);

private:
    enum class OpenTag { kNone, kEmptyElement, kStartTag };
    enum class Escape { kNone, kText, kAttribute };

    void append(std::string_view text, Escape escape = Escape::kNone);
    void closeOpenTag();
    void lineBreak();
    void indent();
    void writeDefaultNamespace();
    void startElement(std::string name);
    void emptyElement(const std::string& name);
    void attribute(const std::string& name, const std::string& value);
    void requireOpenTag() const;

    std::string encoding_;
    std::string& output_;
    std::deque<std::string> elements_;
    std::string defaultNamespace_;
    std::map<std::string, std::string> prefixes_;  // namespace URI -> prefix
    bool defaultNamespaceWritten_ = false;
    OpenTag openTag_ = OpenTag::kNone;
    bool layout_;
    bool written_ = false;
    bool endTagOnNewLine_ = false;
};

}  // namespace quba::util::xml
