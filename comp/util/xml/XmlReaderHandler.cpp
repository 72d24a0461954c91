// SAX2 handler of the XPath reader (XmlReaderHandler.h).
#include "xml/XmlReaderHandler.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "xml/XmlReaderHandlerException.h"

namespace quba::util::xml {

using namespace xercesc;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

XmlReaderHandler::XmlReaderHandler(const char* input, std::size_t length, const XmlQuery& root,
                                   const std::string& stopXPath, XmlParseState& state, bool keepsState,
                                   TransformationTable* table, std::string* output)
    : input_(input),
      length_(length),
      state_(state),
      tokenStart_(state.tokenStart),
      table_(table),
      output_(table != nullptr ? output : nullptr) {
    store_ = std::make_shared<XmlResultStore>(compileQuery(root, root_), input);
    stopPath_ = parseXPath(stopXPath);
    allLimited_ = allNodesLimited(root_);
    collectNodes(root_);
    if (table_ != nullptr) {
        for (std::size_t i = 0; i < table_->size(); ++i) transformPaths_.push_back(parseXPath(table_->getXPath(i)));
    }
    if (output_ != nullptr) {
        for (const XPathSteps& path : transformPaths_) addAligned(path);
    }
    // The elements a kept state has open were judged by an earlier read's query.
    if (keepsState) allLive_ = true;
    skipDeadLevels_ = !allLive_ && stopPath_.empty();
    store_->node(root_.storeNode).xpath = root_.xpath;
    store_->top().node = root_.storeNode;
}

void XmlReaderHandler::collectNodes(const CompiledXmlQuery& node) {
    for (const CompiledXmlQuery& child : node.children) {
        store_->node(child.storeNode).xpath = child.xpath;
        addAligned(child.steps);
        collectNodes(child);
    }
}

void XmlReaderHandler::addAligned(const XPathSteps& steps) {
    for (const XPathStep& step : steps) {
        if (step.kind == XPathStep::kDescendant) allLive_ = true;
    }
    alignedPaths_.push_back(&steps);
}

// Whether a node may match at the new element or below it, judged by the element's own
// step only: every ancestor has passed the same test, so an element that fails it lies
// outside every node's path. (It may pass for a node whose earlier steps failed; then
// the element is only examined in vain.)
bool XmlReaderHandler::isLive(const XPathStep& step) const {
    if (allLive_) return true;
    const std::size_t depth = state_.depth();
    for (const XPathSteps* path : alignedPaths_) {
        if (path->size() < depth) continue;
        const XPathStep& expected = (*path)[depth - 1];
        if (expected.kind == step.kind && (expected.index == -1 || expected.index == step.index) &&
            expected.name == step.name) {
            return true;
        }
    }
    return false;
}

void XmlReaderHandler::setTokenStart(std::size_t offset) { tokenStart_ = checkedOffset(offset); }

void XmlReaderHandler::beginTag() {
    if (!findTagStarts_) return;
    const std::size_t end = sourceOffset();
    // The tag's "<" lies at or after the previous tag's: look back only that far, and before
    // it only when nothing is found there, so that no call scans the whole prefix again.
    const std::size_t from = std::min(lastTagStart_, end);
    const void* open = end > from ? memrchr(input_ + from, '<', end - from) : nullptr;
    if (open == nullptr && from > 0) open = memrchr(input_, '<', from);
    const std::size_t tag = open ? static_cast<std::size_t>(static_cast<const char*>(open) - input_) : 0;
    lastTagStart_ = tag;
    if (stopRequested_ && tag != stopToken_) throw XmlReadStopped();
    tokenStart_ = tag;
}

void XmlReaderHandler::requestStop() {
    stopRequested_ = true;
    stopToken_ = tokenStart_;
}

std::size_t XmlReaderHandler::checkedOffset(std::size_t offset) const {
    if (offset > length_) {
        throw XmlReaderHandlerException("Position " + std::to_string(offset) +
                                        " liegt ausserhalb der XML-Daten (Laenge " + std::to_string(length_) + ")");
    }
    return offset;
}

std::size_t XmlReaderHandler::sourceOffset() const { return checkedOffset(state_.parser->currentOffset()); }

// Element and attribute names are almost always ASCII: copy those units directly and
// leave the transcoder to the rest.
const std::string& XmlReaderHandler::nameOf(const XMLCh* text) {
    name_.clear();
    if (text == nullptr) return name_;
    for (const XMLCh* p = text; *p != 0; ++p) {
        if (*p >= 128) {
            name_ = transcodeToString(text, state_.transcoder);
            return name_;
        }
        name_ += static_cast<char>(*p);
    }
    return name_;
}

void XmlReaderHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                    const Attributes& attrs) {
    if (deadLevels_ > 0 || (skipDeadLevels_ && !state_.openElements.empty() && !state_.openElements.back().live)) {
        // Nothing below a dead element is ever looked at: its levels are only counted.
        if (stopRequested_) beginTag();
        ++deadLevels_;
        return;
    }
    const bool parentLive = state_.openElements.empty() || state_.openElements.back().live;
    // After a stop request the tag may end the read before anything changes.
    if (stopRequested_) beginTag();
    const std::string& name = nameOf(localname);
    const std::int32_t position = state_.siblings.next(name);
    state_.siblings.push();
    state_.pushStep(name, position, XPathStep::kElement);
    const bool live = parentLive && isLive(state_.position().back());
    // A dead element needs its offsets only where a later read or a stop path may use them.
    if (live || stopRequested_ || !skipDeadLevels_) {
        if (!stopRequested_) beginTag();
        state_.openElements.push_back(XmlOpenElement{sourceOffset(), tokenStart_, live});
    } else {
        state_.openElements.push_back(XmlOpenElement{0, 0, false});
    }

    // The namespace level is opened in every case, so that the element's end closes its
    // own level even when a later read goes on after a stop here.
    if (!stopPath_.empty() && matchXPath(stopPath_, state_.position()) == kFullMatch) {
        requestStop();
    } else if (live && attrs.getLength() > 0 && root_.hasAttributeSteps) {
        matchAttributes(attrs);
    }
    state_.namespaceLevels.emplace_back();
    // A stop at this tag copies nothing more.
    if (output_ != nullptr && live && !stopRequested_) transformAtStart();
}

// The parser gives no positions of attribute values, so they are found in the start tag:
// after the element name, each attribute in the parser's order is its name, "=" and a
// quoted value. Any XML blank separates. When the scan does not find a value, that
// attribute and the ones after it are not recorded.
bool XmlReaderHandler::matchAttributes(const Attributes& attrs) {
    const char* const end = input_ + length_;
    const char* p = input_ + tokenStart_;
    p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
    if (p == nullptr) return true;
    ++p;
    while (p != end && !isBlank(*p) && *p != '>' && *p != '/') ++p;
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        while (p != end && isBlank(*p)) ++p;
        while (p != end && !isBlank(*p) && *p != '=') ++p;
        while (p != end && *p != '"' && *p != '\'') ++p;
        if (p == end || p + 1 == end) return true;
        const char quote = *p++;
        const auto* close = static_cast<const char*>(std::memchr(p, quote, static_cast<std::size_t>(end - p)));
        if (close == nullptr) return true;
        state_.pushStep(nameOf(attrs.getLocalName(i)), -1, XPathStep::kAttribute);
        record(static_cast<std::size_t>(p - input_), static_cast<std::size_t>(close - p), 0, 0);
        state_.popStep();
        if (stopRequested_) return false;
        p = close + 1;
    }
    return true;
}

void XmlReaderHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    if (deadLevels_ > 0) {
        if (stopRequested_) beginTag();
        --deadLevels_;
        return;
    }
    if (state_.openElements.empty()) return;
    const XmlOpenElement open = state_.openElements.back();
    if (stopRequested_ || open.live) beginTag();
    if (state_.namespaceLevels.size() > 1) state_.namespaceLevels.pop_back();
    if (open.live) {
        const std::size_t valueLength = tokenStart_ > open.valueStart ? tokenStart_ - open.valueStart : 0;
        const std::size_t elementEnd = sourceOffset();
        const std::size_t elementLength = elementEnd > open.elementStart ? elementEnd - open.elementStart : 0;
        record(open.valueStart, valueLength, open.elementStart, elementLength);
    }
    if (output_ != nullptr && selectedDepth_ == state_.depth()) transformAtEnd();
    state_.openElements.pop_back();
    state_.popStep();
    state_.siblings.pop();
}

// Transform mode. The output is the input copied up to the copy position, with the new
// contents in place of the contents of the selected elements. A selected element's start
// tag is copied at its start; at its end the bytes since then are its content, which the
// new content replaces. Inside a selected element nothing is selected: its function gets
// the whole raw content, inner selections included.
void XmlReaderHandler::copyUpTo(std::size_t offset) {
    if (offset <= copyPosition_) return;
    output_->append(input_ + copyPosition_, offset - copyPosition_);
    copyPosition_ = offset;
}

void XmlReaderHandler::transformAtStart() {
    if (selectedDepth_ != 0) return;
    const std::span<const XPathStep> position = state_.position();
    for (std::size_t i = 0; i < transformPaths_.size(); ++i) {
        if (matchXPath(transformPaths_[i], position) == kFullMatch) selectedEntries_.push_back(i);
    }
    if (selectedEntries_.empty()) return;
    selectedDepth_ = state_.depth();
    copyUpTo(sourceOffset());
}

void XmlReaderHandler::transformAtEnd() {
    // An empty-element tag was copied whole at its start: the copy position lies past the
    // tag start of its end.
    const bool ownEndTag = copyPosition_ <= tokenStart_;
    std::string content = ownEndTag ? std::string(input_ + copyPosition_, tokenStart_ - copyPosition_) : std::string();
    std::string endTag;
    for (const std::size_t entry : selectedEntries_) {
        const std::string replacement = table_->getFunction(entry).transform(content);
        // Each further entry of the element gets the content its predecessor left: none.
        content.clear();
        if (!ownEndTag && endTag.empty() && !replacement.empty()) {
            // "<name .../>" becomes "<name ...>", the new content and "</name>", with the
            // name as the copied tag holds it.
            const std::size_t open = output_->rfind('<');
            if (!output_->ends_with("/>") || open == std::string::npos) {
                throw XmlReaderHandlerException("Leeres Element nicht am Ende der Ausgabe");
            }
            const std::size_t nameEnd = output_->find_first_of(" \t\r\n/>", open + 1);
            endTag = "</" + output_->substr(open + 1, nameEnd - open - 1) + ">";
            output_->resize(output_->size() - 2);
            output_->push_back('>');
        }
        const std::size_t start = output_->size();
        output_->append(replacement);
        table_->addMatchRange(entry, {outputPosition(start), outputPosition(replacement.size())});
    }
    output_->append(endTag);
    if (ownEndTag) copyPosition_ = tokenStart_;
    selectedDepth_ = 0;
    selectedEntries_.clear();
}

std::int32_t XmlReaderHandler::outputPosition(std::size_t offset) const {
    if (offset > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw XmlReaderHandlerException("Die Ausgabe der Transformation ist zu gross");
    }
    return static_cast<std::int32_t>(offset);
}

void XmlReaderHandler::finishTransform() {
    if (output_ != nullptr) copyUpTo(length_);
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
    const std::string key = transcodeToString(prefix, state_.transcoder);
    state_.namespaceLevels.back()[key] = transcodeToString(uri, state_.transcoder);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix) {
    state_.namespaceLevels.back().erase(transcodeToString(prefix, state_.transcoder));
}

void XmlReaderHandler::setDocumentLocator(const Locator* const locator) { state_.locator = locator; }

void XmlReaderHandler::fatalError(const SAXParseException& e) {
    // After a stop request the document is no longer being read: what follows is no error.
    // Except after the root's end tag, whose parse step reads on to the end of the input: an
    // error there belongs to the step of the stop, as when the document is read in steps.
    if (findTagStarts_ && stopRequested_ && !state_.openElements.empty()) throw XmlReadStopped();
    const std::size_t offset = state_.parser->currentOffset();
    throw XmlDocumentError(e, offset < length_ ? offset : length_);
}

void XmlReaderHandler::record(std::size_t valueStart, std::size_t valueLength, std::size_t elementStart,
                              std::size_t elementLength) {
    if (valueStart > length_ || valueLength > length_ - valueStart || elementStart > length_ ||
        elementLength > length_ - elementStart) {
        throw XmlReaderHandlerException("Bereich liegt ausserhalb der XML-Daten");
    }
    if (recordMatch(root_, valueStart, valueLength, elementStart, elementLength) && allLimited_ && allFull(root_)) {
        requestStop();
    }
}

bool XmlReaderHandler::recordMatch(CompiledXmlQuery& node, std::size_t valueStart, std::size_t valueLength,
                                   std::size_t elementStart, std::size_t elementLength) {
    bool recorded = false;
    const std::span<const XPathStep> position = state_.position();
    for (CompiledXmlQuery& child : node.children) {
        const std::size_t skip = child.matchedPrefix <= position.size() ? child.matchedPrefix : 0;
        const XPathMatch match =
            matchXPath(std::span<const XPathStep>(child.steps).subspan(skip), position.subspan(skip));
        if (match == kBelowMatch) {
            recorded = recordMatch(child, valueStart, valueLength, elementStart, elementLength) || recorded;
            continue;
        }
        if (match != kFullMatch) continue;
        if (hasColumn(child) || openColumn(child)) {
            XmlStoredColumn& column = columnOf(child);
            if (column.matchCount < child.limit) {
                store_->addMatch(column, XmlRange{input_ + valueStart, valueLength},
                                 XmlRange{input_ + elementStart, elementLength}, state_.namespaceLevels.back());
                if (!child.children.empty() && column.matchCount > column.rowCount) {
                    store_->addRow(column, child.childNodes);
                }
                recorded = true;
            }
        }
        // The match is over, recorded or not: the next match of a descendant belongs to the
        // next match of this node.
        if (!child.children.empty()) {
            for (CompiledXmlQuery& grandChild : child.children) clearCurrentColumns(grandChild);
            child.current = CompiledXmlQuery::kNoColumn;
        }
    }
    return recorded;
}

XmlStoredColumn& XmlReaderHandler::columnOf(const CompiledXmlQuery& node) const {
    return node.parent == nullptr ? store_->top() : store_->node(node.parent->storeNode).columns[node.current];
}

// Opens the column of `node` in the row of the match now in progress of each ancestor.
// A match of an ancestor beyond its limit gets no row: what lies inside it is not
// recorded, so every row belongs to a recorded match.
bool XmlReaderHandler::openColumn(CompiledXmlQuery& node) {
    CompiledXmlQuery* anchor = node.parent;
    while (!hasColumn(*anchor)) anchor = anchor->parent;
    // Walk down from the anchor along the chain of ancestors to `node`.
    std::vector<CompiledXmlQuery*> chain;
    for (CompiledXmlQuery* n = &node; n != anchor; n = n->parent) chain.push_back(n);
    CompiledXmlQuery* parent = anchor;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        XmlStoredColumn& parentColumn = columnOf(*parent);
        const bool reuseLast = parent == anchor && parentColumn.rowCount > 0;
        if (!reuseLast) {
            if (parent->parent != nullptr && parentColumn.matchCount >= parent->limit) return false;
            store_->addRow(parentColumn, parent->childNodes);
        }
        XmlStoredNode& rows = store_->node(parent->storeNode);
        CompiledXmlQuery& child = **it;
        child.current = rows.rows[parentColumn.rowStart + parentColumn.rowCount - 1].firstColumn + child.position;
        rows.columns[child.current].opened = true;
        parent = &child;
    }
    return true;
}

void XmlReaderHandler::clearCurrentColumns(CompiledXmlQuery& node) {
    node.current = CompiledXmlQuery::kNoColumn;
    for (CompiledXmlQuery& child : node.children) clearCurrentColumns(child);
}

bool XmlReaderHandler::allFull(const CompiledXmlQuery& node) const {
    for (const CompiledXmlQuery& child : node.children) {
        if (!hasColumn(child) || columnOf(child).matchCount < child.limit) return false;
        if (!allFull(child)) return false;
    }
    return true;
}

}  // namespace quba::util::xml
