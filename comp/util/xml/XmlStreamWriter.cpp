// Streaming XML output (XmlStreamWriter.h).
#include "util/xml/XmlStreamWriter.h"

#include <algorithm>
#include <utility>

#include "util/StringUtil.h"

namespace quba::util::xml {
namespace {

// The cast matters where char is signed: a byte such as 0xA4 would be negative and count as a
// control.
bool isForbiddenControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// "prefix:local", or the local name alone for an empty prefix.
std::string qualified(const std::string& prefix, const std::string& localName) {
    return prefix.empty() ? localName : prefix + ":" + localName;
}

}  // namespace

// Output is appended straight to the caller's string, which must outlive the writer. The encoding
// is only named in the XML declaration; bytes are not converted to it.
XmlStreamWriter::XmlStreamWriter(std::string& output, const std::string& encoding, bool layout)
    : encoding_(encoding), output_(output), layout_(layout) {}

// Writes nothing itself. The next element declares the namespace unless the declaration already
// counts as written, while getPrefix takes the new URI into account at once.
void XmlStreamWriter::setDefaultNamespace(const std::string& uri) { defaultNamespace_ = uri; }

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding_ + "\"");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
    closeOpenTag();
    lineBreak();
    indent();
    append("<?");
    append(target);
    append(" ");
    // Control bytes become "?" first, so that none of them can turn into a "?>" that ends the
    // instruction early.
    std::string text = data;
    std::replace_if(text.begin(), text.end(), isForbiddenControl, '?');
    append(replaceAll(text, "?>", "?&gt;"));
    append("?>");
}

void XmlStreamWriter::writeStartElement(const std::string& name) { startElement(name); }

// The tag is indented before the name goes on the stack, so it stands at the depth of its parent's
// children. The name is kept for writeEndElement. The tag stays open for attributes, and clearing
// endTagOnNewLine_ keeps a childless "<d></d>" on one line.
void XmlStreamWriter::startElement(std::string name) {
    closeOpenTag();
    lineBreak();
    indent();
    append("<");
    append(name);
    openTag_ = OpenTag::kStartTag;
    elements_.push_back(std::move(name));
    writeDefaultNamespace();
    endTagOnNewLine_ = false;
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    closeOpenTag();
    emptyElement(name);
}

// The caller must have closed the previous tag. The name is not pushed, so no writeEndElement
// belongs to it; attributes may still follow until the next write adds "/>".
void XmlStreamWriter::emptyElement(const std::string& name) {
    lineBreak();
    indent();
    append("<");
    append(name);
    writeDefaultNamespace();
    openTag_ = OpenTag::kEmptyElement;
    // The parent now has a child, so its end tag goes on a line of its own.
    endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeDefaultNamespace() {
    if (defaultNamespaceWritten_) return;
    // emptyElement calls this before it marks its tag as open, and writeAttribute would then
    // throw; the state is therefore set for the call and put back afterwards.
    const OpenTag saved = openTag_;
    openTag_ = OpenTag::kStartTag;
    if (!defaultNamespace_.empty()) writeAttribute("xmlns", defaultNamespace_);
    openTag_ = saved;
    // Set even if no namespace was given: one that is set after the first element is not declared
    // on later ones.
    defaultNamespaceWritten_ = true;
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    requireOpenTag();
    attribute(name, value);
}

// Runs before anything is appended or a prefix is looked up, so a refused attribute leaves the
// output unchanged.
void XmlStreamWriter::requireOpenTag() const {
    if (openTag_ == OpenTag::kNone) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
}

void XmlStreamWriter::attribute(const std::string& name, const std::string& value) {
    append(" ");
    append(name);
    append("=\"");
    append(value, Escape::kAttribute);
    append("\"");
}

// Empty text still closes the open tag, after which attributes are refused.
void XmlStreamWriter::writeCharacters(const std::string& text) {
    closeOpenTag();
    append(text, Escape::kText);
}

void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

// Empty text has no effect at all, so an open start tag still takes attributes.
void XmlStreamWriter::writeNonEmptyTextElement(const std::string& name, const std::string& text) {
    if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeEndElement() {
    // Comes before the stack check, so a pending "/>" is written even if the call then throws.
    closeOpenTag();
    if (elements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(elements_.back());
    // Popping before indent() lines the end tag up with its start tag: with a and b open, "</b>"
    // gets one tab.
    elements_.pop_back();
    if (endTagOnNewLine_) {
        lineBreak();
        indent();
    }
    append("</");
    append(name);
    append(">");
    endTagOnNewLine_ = true;
}

// Completes a tag still pending, then closes the open elements from the inside out. A second call
// adds nothing.
void XmlStreamWriter::writeEndDocument() {
    closeOpenTag();
    while (!elements_.empty()) writeEndElement();
}

// A second prefix for the same URI replaces the first. Nothing is declared in the output; that
// takes writeNamespace.
void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& uri) { prefixes_[uri] = prefix; }

// The default namespace wins over a mapped prefix and gives an empty result, meaning an unprefixed
// name. A URI mapped to an empty prefix throws just like an unknown one.
std::string XmlStreamWriter::getPrefix(const std::string& uri) const {
    if (uri == defaultNamespace_) return std::string();
    const auto it = prefixes_.find(uri);
    if (it == prefixes_.end() || it->second.empty()) throw XmlStreamWriterException("Namensraum nicht gefunden");
    return it->second;
}

// Passing true keeps the declaration off the next element; false makes the next element write it
// again.
void XmlStreamWriter::setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }

// Uses the prefix without looking it up and writes the colon even if it is empty. The ignored
// argument is the third here but the second in the writeEmptyElement overload.
void XmlStreamWriter::writeStartElement(const std::string& prefix, const std::string& localName, const std::string&) {
    startElement(prefix + ":" + localName);
}

void XmlStreamWriter::writeStartElement(const std::string& uri, const std::string& localName) {
    // The lookup comes before any output, so an unknown URI changes neither the text nor the
    // stack.
    const std::string prefix = getPrefix(uri);
    startElement(qualified(prefix, localName));
}

void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string&, const std::string& localName) {
    closeOpenTag();
    emptyElement(qualified(prefix, localName));
}

void XmlStreamWriter::writeEmptyElement(const std::string& uri, const std::string& localName) {
    // Here the open tag is closed before the lookup, so an unknown URI still leaves that ">"
    // behind.
    closeOpenTag();
    const std::string prefix = getPrefix(uri);
    emptyElement(qualified(prefix, localName));
}

void XmlStreamWriter::writeTextElement(const std::string& uri, const std::string& localName, const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(uri, localName);
        return;
    }
    writeStartElement(uri, localName);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeNonEmptyTextElement(const std::string& uri, const std::string& localName,
                                               const std::string& text) {
    if (!text.empty()) writeTextElement(uri, localName, text);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string&, const std::string& localName,
                                     const std::string& value) {
    requireOpenTag();
    attribute(prefix + ":" + localName, value);
}

void XmlStreamWriter::writeAttribute(const std::string& uri, const std::string& localName, const std::string& value) {
    requireOpenTag();
    const std::string prefix = getPrefix(uri);
    attribute(qualified(prefix, localName), value);
}

// Needs an open tag like any attribute, and does not make the prefix known to getPrefix.
void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& uri) {
    writeAttribute("xmlns:" + prefix, uri);
}

void XmlStreamWriter::writeCData(const std::string& text) {
    closeOpenTag();
    append("<![CDATA[");
    // Each "]]>" ends one section after its brackets and opens the next before its ">".
    std::size_t from = 0;
    // For "a]]>b" the match is at 1: "a]]" is written, the section is closed and reopened, and
    // ">b" follows from position 3.
    for (std::size_t at = text.find("]]>"); at != std::string::npos; at = text.find("]]>", from)) {
        append(std::string_view(text).substr(from, at + 2 - from));
        append("]]><![CDATA[");
        from = at + 2;
    }
    append(std::string_view(text).substr(from));
    append("]]>");
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closeOpenTag();
    append("<!--");
    const std::string escaped = replaceAll(text, "-->", "--&gt;");
    // XML allows no two hyphens together inside a comment and none before its end.
    std::string body;
    body.reserve(escaped.size());
    for (const char c : escaped) {
        // Comparing with the end of body, not with the input, separates runs of any length:
        // "--a---" becomes "- -a- - -", and the closing step adds one more space.
        if (c == '-' && !body.empty() && body.back() == '-') body += ' ';
        body += c;
    }
    if (!body.empty() && body.back() == '-') body += ' ';
    append(body);
    append("-->");
}

// The text is taken as markup: nothing is escaped, only control bytes become "?".
void XmlStreamWriter::writeDTD(const std::string& text) {
    closeOpenTag();
    append("<!DOCTYPE ");
    append(text);
    append(">");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closeOpenTag();
    lineBreak();
    indent();
    append("<?");
    append(target);
    append("?>");
}

void XmlStreamWriter::writeRaw(const std::string& text) { writeRaw(text.data(), text.size()); }

// Bypasses append, so control bytes stay as they are and written_ has to be set here. Even zero
// bytes count as output, so with layout on the next tag starts on a new line.
void XmlStreamWriter::writeRaw(const char* bytes, std::size_t length) {
    closeOpenTag();
    written_ = true;
    output_.append(bytes, length);
}

// Start and empty tags are left without their end so that attributes can follow. Whatever writes
// other content must call this first, or it would land inside the tag.
void XmlStreamWriter::closeOpenTag() {
    if (openTag_ == OpenTag::kStartTag) append(">");
    if (openTag_ == OpenTag::kEmptyElement) append("/>");
    openTag_ = OpenTag::kNone;
}

// Breaks go before markup, not after it, so the output has neither a blank first line nor a
// trailing one from the layout.
void XmlStreamWriter::lineBreak() {
    if (layout_ && written_) append("\r\n");
}

void XmlStreamWriter::indent() {
    if (layout_ && written_ && !elements_.empty()) output_.append(elements_.size(), '\t');
}

void XmlStreamWriter::append(std::string_view text, Escape escape) {
    written_ = true;
    // Must name the same characters as the loop below, or text would be copied with one of them
    // unescaped.
    const auto needsChange = [escape](char c) {
        if (isForbiddenControl(c)) return true;
        if (escape == Escape::kNone) return false;
        return c == '&' || c == '<' || c == '>' || (escape == Escape::kAttribute && c == '"');
    };
    // Text that needs no change is copied in one piece.
    if (std::none_of(text.begin(), text.end(), needsChange)) {
        output_.append(text);
        return;
    }
    // Control bytes are replaced even without escaping. Escaping ">" in text as well keeps out
    // "]]>", which XML forbids there; apostrophes can stay because attribute values stand in
    // double quotes.
    for (char c : text) {
        if (isForbiddenControl(c)) {
            output_ += '?';
        } else if (escape == Escape::kNone) {
            output_ += c;
        } else if (c == '&') {
            output_ += "&amp;";
        } else if (c == '<') {
            output_ += "&lt;";
        } else if (c == '>') {
            output_ += "&gt;";
        } else if (c == '"' && escape == Escape::kAttribute) {
            output_ += "&quot;";
        } else {
            output_ += c;
        }
    }
}

}  // namespace quba::util::xml
