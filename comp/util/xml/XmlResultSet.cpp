// Result set construction and accessors (XmlResultSet.h).
#include "util/xml/XmlResultSet.h"

#include <algorithm>
#include <utility>

#include "util/xml/XmlValueDecoding.h"

namespace quba::util::xml {
namespace {

const std::vector<std::shared_ptr<XmlResultRow>> kNoRows;

}  // namespace

XmlResultSet XmlResultSet::readResult(XmlResultRow columns, const std::string& encoding, bool encodingDeclared) {
    XmlResultSet set = readResultWithError(kOk, std::string(), std::move(columns), encoding, encodingDeclared);
    if (!set.transcoder_) {
        set.errorCode_ = kEncodingError;
        set.errorMessage_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
    }
    return set;
}

XmlResultSet XmlResultSet::readResultWithError(std::int32_t code, std::string message, XmlResultRow columns,
                                               const std::string& encoding, bool encodingDeclared,
                                               std::size_t errorOffset) {
    XmlResultSet set;
    set.columns_ = std::make_shared<const XmlResultRow>(std::move(columns));
    set.errorCode_ = code;
    set.errorMessage_ = std::move(message);
    set.transcoder_ = makeTranscoderHandle(encoding.c_str());
    set.encodingDeclared_ = encodingDeclared;
    set.errorOffset_ = errorOffset;
    return set;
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
    set.columns_ = std::move(columns);
    set.transcoder_ = std::move(transcoder);
    set.encodingDeclared_ = encodingDeclared;
    return set;
}

const XmlResultColumn* XmlResultSet::column(std::size_t index) const {
    if (!columns_ || index >= columns_->size()) return nullptr;
    return &(*columns_)[index];
}

std::size_t XmlResultSet::find(const std::string& xpath) const {
    if (!columns_) return kNoColumn;
    for (std::size_t i = 0; i < columns_->size(); ++i) {
        const auto& text = (*columns_)[i].xpath;
        if (text && *text == xpath) return i;
    }
    return kNoColumn;
}

bool XmlResultSet::hasValue(std::size_t index) const { return getValueCount(index) > 0; }

bool XmlResultSet::hasValue(const std::string& xpath) const { return hasValue(find(xpath)); }

std::size_t XmlResultSet::getValueCount(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    return c ? c->values.size() : 0;
}

std::size_t XmlResultSet::getValueCount(const std::string& xpath) const { return getValueCount(find(xpath)); }

bool XmlResultSet::getRawValue(std::size_t index, const char*& start, std::size_t& length) const {
    const XmlResultColumn* c = column(index);
    if (c == nullptr || c->values.empty()) return false;
    start = c->values.front().start;
    length = c->values.front().length;
    return true;
}

std::vector<XmlRange> XmlResultSet::getRawValues(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    return c ? c->values : std::vector<XmlRange>();
}

std::vector<XmlRange> XmlResultSet::getRawValues(const std::string& xpath) const { return getRawValues(find(xpath)); }

std::string XmlResultSet::decodeFirst(std::size_t index, const std::string& xpath) const {
    const XmlResultColumn* c = column(index);
    if (c == nullptr || c->values.empty()) return std::string();
    try {
        return decodeXmlValue(c->values.front().start, c->values.front().length);
    } catch (ParseException& e) {
        e.setXPath(xpath);
        throw;
    }
}

std::string XmlResultSet::getValue(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    return decodeFirst(index, c && c->xpath ? *c->xpath : std::string());
}

std::string XmlResultSet::getValue(const std::string& xpath) const { return decodeFirst(find(xpath), xpath); }

std::vector<std::string> XmlResultSet::getValues(std::size_t index) const {
    std::vector<std::string> values;
    const XmlResultColumn* c = column(index);
    if (c == nullptr) return values;
    values.reserve(c->values.size());
    for (const XmlRange& range : c->values) values.push_back(decodeXmlValue(range.start, range.length));
    return values;
}

std::vector<std::string> XmlResultSet::getValues(const std::string& xpath) const { return getValues(find(xpath)); }

bool XmlResultSet::getElementRange(std::size_t index, std::size_t match, const char*& start,
                                   std::size_t& length) const {
    const XmlResultColumn* c = column(index);
    if (c == nullptr || c->values.empty() || match >= c->elementRanges.size()) return false;
    start = c->elementRanges[match].start;
    length = c->elementRanges[match].length;
    return true;
}

std::vector<NamespaceMap> XmlResultSet::getNamespaceMaps(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    return c ? c->namespaceMaps : std::vector<NamespaceMap>();
}

std::vector<NamespaceMap> XmlResultSet::getNamespaceMaps(const std::string& xpath) const {
    return getNamespaceMaps(find(xpath));
}

XmlResultSet XmlResultSet::getResultSet(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    if (c == nullptr || c->values.empty() || c->subResults.empty()) {
        return errorOnly(kNoResults, "No results", encodingDeclared_);
    }
    return derived(c->subResults.front(), transcoder_, encodingDeclared_);
}

XmlResultSet XmlResultSet::getResultSet(const std::string& xpath) const { return getResultSet(find(xpath)); }

// One set per recorded match. A row opened for a match whose end the read never reached
// (it stopped or failed inside it) belongs to no recorded match and is left out.
std::vector<XmlResultSet> XmlResultSet::getResultSets(std::size_t index) const {
    std::vector<XmlResultSet> sets;
    const XmlResultColumn* c = column(index);
    const auto& rows = c ? c->subResults : kNoRows;
    const std::size_t count = c ? std::min(rows.size(), c->values.size()) : 0;
    sets.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        sets.push_back(derived(rows[i], transcoder_, encodingDeclared_));
    }
    return sets;
}

std::vector<XmlResultSet> XmlResultSet::getResultSets(const std::string& xpath) const {
    return getResultSets(find(xpath));
}

}  // namespace quba::util::xml
