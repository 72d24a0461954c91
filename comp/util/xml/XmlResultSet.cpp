// Result set construction and accessors (XmlResultSet.h).
#include "util/xml/XmlResultSet.h"

#include <algorithm>
#include <utility>

#include "util/xml/XmlValueDecoding.h"

namespace quba::util::xml {

XmlResultSet XmlResultSet::readResult(std::shared_ptr<const XmlResultStore> store, const std::string& encoding,
                                      bool encodingDeclared) {
    XmlResultSet set = readResultWithError(kOk, std::string(), std::move(store), encoding, encodingDeclared);
    if (!set.transcoder_) {
        set.errorCode_ = kEncodingError;
        set.errorMessage_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
    }
    return set;
}

XmlResultSet XmlResultSet::readResultWithError(std::int32_t code, std::string message,
                                               std::shared_ptr<const XmlResultStore> store, const std::string& encoding,
                                               bool encodingDeclared, std::size_t errorOffset) {
    XmlResultSet set;
    set.setColumns(std::move(store));
    set.errorCode_ = code;
    set.errorMessage_ = std::move(message);
    set.transcoder_ = makeTranscoderHandle(encoding.c_str());
    set.encodingDeclared_ = encodingDeclared;
    set.errorOffset_ = errorOffset;
    return set;
}

XmlResultSet XmlResultSet::readResult(const XmlResultRow& columns, const std::string& encoding, bool encodingDeclared) {
    return readResult(XmlResultStore::fromRow(columns), encoding, encodingDeclared);
}

XmlResultSet XmlResultSet::readResultWithError(std::int32_t code, std::string message, const XmlResultRow& columns,
                                               const std::string& encoding, bool encodingDeclared,
                                               std::size_t errorOffset) {
    return readResultWithError(code, std::move(message), XmlResultStore::fromRow(columns), encoding, encodingDeclared,
                               errorOffset);
}

XmlResultSet XmlResultSet::errorOnly(std::int32_t code, std::string message, bool encodingDeclared,
                                     std::size_t errorOffset) {
    XmlResultSet set;
    set.errorCode_ = code;
    set.errorMessage_ = std::move(message);
    set.encodingDeclared_ = encodingDeclared;
    set.errorOffset_ = errorOffset;
    return set;
}

XmlResultSet XmlResultSet::derived(std::shared_ptr<const XmlResultRow> columns, TranscoderHandle transcoder,
                                   bool encodingDeclared) {
    XmlResultSet set;
    if (columns) set.setColumns(XmlResultStore::fromRow(*columns));
    set.transcoder_ = std::move(transcoder);
    set.encodingDeclared_ = encodingDeclared;
    return set;
}

XmlResultSet XmlResultSet::derived(std::shared_ptr<const XmlResultStore> store, const XmlStoredNode& node,
                                   const XmlStoredRow& row, TranscoderHandle transcoder, bool encodingDeclared) {
    XmlResultSet set;
    set.rowNode_ = &node;
    set.firstColumn_ = row.firstColumn;
    set.columnCount_ = row.width;
    set.store_ = std::move(store);
    set.transcoder_ = std::move(transcoder);
    set.encodingDeclared_ = encodingDeclared;
    return set;
}

// The columns are the first row of the store's top column.
void XmlResultSet::setColumns(std::shared_ptr<const XmlResultStore> store) {
    store_ = std::move(store);
    rowNode_ = nullptr;
    firstColumn_ = 0;
    columnCount_ = 0;
    if (!store_ || store_->top().rowCount == 0) return;
    const XmlStoredNode& top = nodeOf(store_->top());
    const XmlStoredRow& row = top.rows[store_->top().rowStart];
    rowNode_ = &top;
    firstColumn_ = row.firstColumn;
    columnCount_ = row.width;
}

const XmlStoredColumn* XmlResultSet::column(std::size_t index) const {
    return index < columnCount_ ? &rowNode_->columns[firstColumn_ + index] : nullptr;
}

std::size_t XmlResultSet::find(const std::string& xpath) const {
    for (std::size_t i = 0; i < columnCount_; ++i) {
        const XmlStoredColumn& c = *column(i);
        if (!c.opened) continue;
        const auto& text = nodeOf(c).xpath;
        if (text && *text == xpath) return i;
    }
    return kNoColumn;
}

bool XmlResultSet::hasValue(std::size_t index) const { return getValueCount(index) > 0; }

bool XmlResultSet::hasValue(const std::string& xpath) const { return hasValue(find(xpath)); }

std::size_t XmlResultSet::getValueCount(std::size_t index) const {
    const XmlStoredColumn* c = column(index);
    return c ? c->matchCount : 0;
}

std::size_t XmlResultSet::getValueCount(const std::string& xpath) const { return getValueCount(find(xpath)); }

bool XmlResultSet::getRawValue(std::size_t index, const char*& start, std::size_t& length) const {
    const XmlStoredColumn* c = column(index);
    if (c == nullptr || c->matchCount == 0) return false;
    const XmlRange& first = nodeOf(*c).values[c->matchStart];
    start = first.start;
    length = first.length;
    return true;
}

std::vector<XmlRange> XmlResultSet::getRawValues(std::size_t index) const {
    const XmlStoredColumn* c = column(index);
    if (c == nullptr) return std::vector<XmlRange>();
    std::vector<XmlRange> values;
    values.reserve(c->matchCount);
    const XmlStoredNode& node = nodeOf(*c);
    for (std::size_t m = c->matchStart; m < c->matchStart + c->matchCount; ++m) values.push_back(node.values[m]);
    return values;
}

std::vector<XmlRange> XmlResultSet::getRawValues(const std::string& xpath) const { return getRawValues(find(xpath)); }

std::string XmlResultSet::decodeFirst(std::size_t index, const std::string& xpath) const {
    const XmlStoredColumn* c = column(index);
    if (c == nullptr || c->matchCount == 0) return std::string();
    const XmlRange& first = nodeOf(*c).values[c->matchStart];
    try {
        return decodeXmlValue(first.start, first.length);
    } catch (ParseException& e) {
        e.setXPath(xpath);
        throw;
    }
}

std::string XmlResultSet::getValue(std::size_t index) const {
    const XmlStoredColumn* c = column(index);
    const std::shared_ptr<const std::string>* text = c && c->opened ? &nodeOf(*c).xpath : nullptr;
    return decodeFirst(index, text && *text ? **text : std::string());
}

std::string XmlResultSet::getValue(const std::string& xpath) const { return decodeFirst(find(xpath), xpath); }

std::vector<std::string> XmlResultSet::getValues(std::size_t index) const {
    std::vector<std::string> values;
    const XmlStoredColumn* c = column(index);
    if (c == nullptr) return values;
    values.reserve(c->matchCount);
    const XmlStoredNode& node = nodeOf(*c);
    for (std::size_t m = c->matchStart; m < c->matchStart + c->matchCount; ++m) {
        values.push_back(decodeXmlValue(node.values[m].start, node.values[m].length));
    }
    return values;
}

std::vector<std::string> XmlResultSet::getValues(const std::string& xpath) const { return getValues(find(xpath)); }

bool XmlResultSet::getElementRange(std::size_t index, std::size_t match, const char*& start,
                                   std::size_t& length) const {
    const XmlStoredColumn* c = column(index);
    if (c == nullptr || match >= c->matchCount) return false;
    XmlRange range;
    if (!store_->elementRange(nodeOf(*c), c->matchStart + match, range)) return false;
    start = range.start;
    length = range.length;
    return true;
}

std::vector<NamespaceMap> XmlResultSet::getNamespaceMaps(std::size_t index) const {
    const XmlStoredColumn* c = column(index);
    if (c == nullptr) return std::vector<NamespaceMap>();
    std::vector<NamespaceMap> maps(c->matchCount);
    const XmlStoredNode& node = nodeOf(*c);
    for (std::size_t m = 0; m < maps.size(); ++m) maps[m] = store_->namespaces(node, c->matchStart + m);
    return maps;
}

std::vector<NamespaceMap> XmlResultSet::getNamespaceMaps(const std::string& xpath) const {
    return getNamespaceMaps(find(xpath));
}

XmlResultSet XmlResultSet::getResultSet(std::size_t index) const {
    const XmlStoredColumn* c = column(index);
    if (c == nullptr || c->matchCount == 0 || c->rowCount == 0) {
        return errorOnly(kNoResults, "No results", encodingDeclared_);
    }
    const XmlStoredNode& node = nodeOf(*c);
    return derived(store_, node, node.rows[c->rowStart], transcoder_, encodingDeclared_);
}

XmlResultSet XmlResultSet::getResultSet(const std::string& xpath) const { return getResultSet(find(xpath)); }

// One set per recorded match. A row opened for a match whose end the read never reached
// (it stopped or failed inside it) belongs to no recorded match and is left out.
std::vector<XmlResultSet> XmlResultSet::getResultSets(std::size_t index) const {
    std::vector<XmlResultSet> sets;
    const XmlStoredColumn* c = column(index);
    if (c == nullptr) return sets;
    const std::size_t count = std::min(c->rowCount, c->matchCount);
    sets.reserve(count);
    const XmlStoredNode& node = nodeOf(*c);
    for (std::size_t i = 0; i < count; ++i) {
        sets.push_back(derived(store_, node, node.rows[c->rowStart + i], transcoder_, encodingDeclared_));
    }
    return sets;
}

std::vector<XmlResultSet> XmlResultSet::getResultSets(const std::string& xpath) const {
    return getResultSets(find(xpath));
}

}  // namespace quba::util::xml
