// Streaming XML output (XmlStreamWriter.h).
#include "util/xml/XmlStreamWriter.h"

#include <algorithm>
#include <utility>

#include "util/StringUtil.h"

namespace quba::util::xml {
namespace {

bool isForbiddenControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, const std::string& encoding, bool layout)
    : encoding_(encoding), output_(output), layout_(layout) {}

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

void XmlStreamWriter::writeStartElement(const std::string& name) {
    closeOpenTag();
    lineBreak();
    indent();
    append("<");
    append(name);
    openTag_ = OpenTag::kStartTag;
    elements_.push_back(name);
    writeDefaultNamespace();
    endTagOnNewLine_ = false;
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    closeOpenTag();
    lineBreak();
    indent();
    append("<");
    append(name);
    writeDefaultNamespace();
    openTag_ = OpenTag::kEmptyElement;
    endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeDefaultNamespace() {
    if (defaultNamespaceWritten_) return;
    const OpenTag saved = openTag_;
    openTag_ = OpenTag::kStartTag;
    if (!defaultNamespace_.empty()) writeAttribute("xmlns", defaultNamespace_);
    openTag_ = saved;
    defaultNamespaceWritten_ = true;
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    if (openTag_ == OpenTag::kNone) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    append(" ");
    append(name);
    append("=\"");
    append(value, Escape::kAttribute);
    append("\"");
}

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

void XmlStreamWriter::writeNonEmptyTextElement(const std::string& name, const std::string& text) {
    if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeEndElement() {
    closeOpenTag();
    if (elements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(elements_.back());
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

void XmlStreamWriter::writeEndDocument() {
    closeOpenTag();
    while (!elements_.empty()) writeEndElement();
}

void XmlStreamWriter::closeOpenTag() {
    if (openTag_ == OpenTag::kStartTag) append(">");
    if (openTag_ == OpenTag::kEmptyElement) append("/>");
    openTag_ = OpenTag::kNone;
}

void XmlStreamWriter::lineBreak() {
    if (layout_ && written_) append("\r\n");
}

void XmlStreamWriter::indent() {
    if (layout_ && written_ && !elements_.empty()) output_.append(elements_.size(), '\t');
}

void XmlStreamWriter::append(std::string_view text, Escape escape) {
    written_ = true;
    const auto needsChange = [escape](char c) {
        if (isForbiddenControl(c)) return true;
        if (escape == Escape::kNone) return false;
        return c == '&' || c == '<' || c == '>' || (escape == Escape::kAttribute && c == '"');
    };
    if (std::none_of(text.begin(), text.end(), needsChange)) {
        output_.append(text);
        return;
    }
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
