// SAX2 handler of the XPath reader: follows the current position in the document,
// records the matches of the compiled query into result columns and asks the driver to
// stop at the stop XPath or once every limited query node is full. In transform mode it
// also copies the input into the output text, with the new content of every element a
// transformation path selects. (The parser's set-up refuses DOCTYPEs, entities and too
// deep a nesting.)
//
// Private to the reader. Made for one read; keeps its position in the given parse state
// (which must outlive it) so that a later read with the same state goes on from there.
// Holds the input pointer, the transformation table and the output text without owning
// them. Not thread-safe.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/CompiledXmlQuery.h"
#include "util/xml/TransformationTable.h"
#include "util/xml/XmlParseState.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultStore.h"

namespace quba::util::xml {

// Thrown by the handler out of a whole-document parse to end it after a stop request.
struct XmlReadStopped {};

class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    // Compiles `root`, `stopXPath` and the XPaths of `table`; throws boost::bad_lexical_cast
    // for a bad position. `keepsState`: the state outlives the read (a holder's), so a later
    // read may need the position of every element this one leaves open. With `output`
    // (null: none) the read runs in transform mode and appends to it.
    XmlReaderHandler(const char* input, std::size_t length, const XmlQuery& root, const std::string& stopXPath,
                     XmlParseState& state, bool keepsState, TransformationTable* table = nullptr,
                     std::string* output = nullptr);
    XmlReaderHandler(const XmlReaderHandler&) = delete;
    XmlReaderHandler& operator=(const XmlReaderHandler&) = delete;

    // The offset the parser has reached before the parse step about to run.
    void setTokenStart(std::size_t offset);
    // For a parse of the whole document in one call: the handler finds the start of each
    // tag itself, by looking back from the parser's offset for the tag's "<" (a tag holds
    // no other "<"), which needs an encoding in which "<" is that byte and no byte of
    // another character. A stop request then ends the parse with XmlReadStopped at the
    // first callback of a later tag, or at a later error.
    void findTagStarts() { findTagStarts_ = true; }
    bool isStopRequested() const { return stopRequested_; }
    // True once the top-level columns have their row.
    bool hasColumns() const { return store_->top().rowCount > 0; }
    // The answers: the top column's row holds one column per child of the query root; it has
    // no row when nothing matched.
    std::shared_ptr<const XmlResultStore> takeStore() { return std::move(store_); }
    // In transform mode, once the parse has ended without error: copies the rest of the
    // input to the output.
    void finishTransform();

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void endPrefixMapping(const XMLCh* const prefix) override;
    void setDocumentLocator(const xercesc::Locator* const locator) override;
    // Throws the error as XmlDocumentError with the parser's byte offset.
    void fatalError(const xercesc::SAXParseException& e) override;

private:
    std::size_t checkedOffset(std::size_t offset) const;
    std::size_t sourceOffset() const;
    const std::string& nameOf(const XMLCh* text);
    // Returns false when a stop was requested while the attributes were matched.
    bool matchAttributes(const xercesc::Attributes& attrs);
    bool isLive(const XPathStep& step) const;
    void beginTag();
    void requestStop();
    void collectNodes(const CompiledXmlQuery& node);
    void addAligned(const XPathSteps& steps);
    void copyUpTo(std::size_t offset);
    void transformAtStart();
    void transformAtEnd();
    std::int32_t outputPosition(std::size_t offset) const;
    // Records a match of the current position; true when a value was recorded somewhere.
    bool recordMatch(CompiledXmlQuery& node, std::size_t valueStart, std::size_t valueLength, std::size_t elementStart,
                     std::size_t elementLength);
    void record(std::size_t valueStart, std::size_t valueLength, std::size_t elementStart, std::size_t elementLength);
    // False when the column cannot be opened: an ancestor's match lies beyond its limit.
    bool openColumn(CompiledXmlQuery& node);
    static bool hasColumn(const CompiledXmlQuery& node) {
        return node.parent == nullptr || node.current != CompiledXmlQuery::kNoColumn;
    }
    XmlStoredColumn& columnOf(const CompiledXmlQuery& node) const;
    static void clearCurrentColumns(CompiledXmlQuery& node);
    bool allFull(const CompiledXmlQuery& node) const;

    const char* input_;
    std::size_t length_;
    XmlParseState& state_;
    CompiledXmlQuery root_;
    std::shared_ptr<XmlResultStore> store_;
    XPathSteps stopPath_;
    bool allLimited_ = false;
    // Step lists of the nodes and transformation paths, when none has a descendant step,
    // for telling which elements can hold no match; when some has one every element counts
    // as live.
    std::vector<const XPathSteps*> alignedPaths_;
    bool allLive_ = false;
    // Below an element that holds no match, elements are only counted as levels: allowed
    // when nothing needs their positions later (no kept state, no stop path).
    bool skipDeadLevels_ = false;
    std::size_t deadLevels_ = 0;  // open elements below a dead one
    bool stopRequested_ = false;
    bool findTagStarts_ = false;
    std::size_t stopToken_ = 0;  // the tag at which the stop was requested
    std::size_t tokenStart_;
    std::size_t lastTagStart_ = 0;  // where beginTag last found a tag's "<"
    std::string name_;  // reused buffer for converted names

    // Transform mode.
    TransformationTable* table_;
    std::string* output_;
    std::vector<XPathSteps> transformPaths_;    // one per table entry
    std::size_t copyPosition_ = 0;              // the input is dealt with up to here
    std::size_t selectedDepth_ = 0;             // of the selected element open now, 0: none
    std::vector<std::size_t> selectedEntries_;  // the entries that selected it
};

}  // namespace quba::util::xml
