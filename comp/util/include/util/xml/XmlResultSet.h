// The answers of one XPath read: for every child of the query node being answered a
// column with the matched byte ranges, plus an error code and message. Values are decoded
// (references resolved into ISO-8859-15 bytes) only when asked for.
//
// A result set does not own the input text its ranges point into: the caller keeps the
// input alive and unchanged while the set or any set derived from it is used. Columns are
// shared, immutable, between a set, its copies and the sets derived from it (all answers of a
// read are held in one XmlResultStore), so copying and deriving cost no deep copies. A set and
// its derived sets share one parser transcoder, which is not thread-safe: use them on one
// thread. Accessors never report through the error code; they give empty texts, 0, false or
// empty lists for a column index out of range, an XPath no column has, or a column without
// match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/xml/XmlResultColumn.h"
#include "util/xml/XmlResultStore.h"
#include "util/xml/XmlTranscoder.h"

namespace quba::util::xml {

class XmlResultSet {
public:
    // A reference in a value that cannot be decoded. The message ends with
    // " nicht zulaessig bei "; the XPath of the column, filled in by getValue, goes after it.
    class ParseException : public std::runtime_error {
    public:
        explicit ParseException(const std::string& message) : std::runtime_error(message) {}
        const char* what() const noexcept override { return std::runtime_error::what(); }
        const std::string& getXPath() const { return xpath_; }
        void setXPath(const std::string& xpath) { xpath_ = xpath; }

    private:
        std::string xpath_;
    };

    // Error codes.
    static constexpr std::int32_t kOk = 0;             // no error
    static constexpr std::int32_t kEncodingError = 1;  // wrong encoding, or no transcoder
    static constexpr std::int32_t kParserError = 2;    // the XML parser reported an error
    static constexpr std::int32_t kNotWellFormed = 3;  // not well-formed, or refused markup
    static constexpr std::int32_t kReaderError = 4;    // the reader could not go on
    static constexpr std::int32_t kNoResults = 5;      // sub-results of a column without any

    // A read result: code 0, or code 1 when no transcoder exists for `encoding`. The columns
    // are the first row of the store's top column, none when it has no row.
    static XmlResultSet readResult(std::shared_ptr<const XmlResultStore> store, const std::string& encoding,
                                   bool encodingDeclared);
    // A read result that keeps the columns collected up to an error.
    // `errorOffset`: where in the input the error of the document was found.
    static XmlResultSet readResultWithError(std::int32_t code, std::string message,
                                            std::shared_ptr<const XmlResultStore> store, const std::string& encoding,
                                            bool encodingDeclared, std::size_t errorOffset = 0);
    // The same forms over hand-made columns.
    static XmlResultSet readResult(const XmlResultRow& columns, const std::string& encoding, bool encodingDeclared);
    static XmlResultSet readResultWithError(std::int32_t code, std::string message, const XmlResultRow& columns,
                                            const std::string& encoding, bool encodingDeclared,
                                            std::size_t errorOffset = 0);
    // No columns, no transcoder.
    static XmlResultSet errorOnly(std::int32_t code, std::string message, bool encodingDeclared,
                                  std::size_t errorOffset = 0);
    // The answers of one match, sharing the parent's transcoder.
    static XmlResultSet derived(std::shared_ptr<const XmlResultRow> columns, TranscoderHandle transcoder,
                                bool encodingDeclared);

    bool hasError() const { return errorCode_ != kOk; }
    std::string getErrorMessage() const { return errorMessage_; }
    std::int32_t getErrorCode() const { return errorCode_; }
    // The byte offset into the input at which the parser stood when it found the error of
    // the document (code 3), beside the line and column of the message; 0 otherwise.
    std::size_t getErrorOffset() const { return errorOffset_; }
    // True when the declaration of the document read named an encoding.
    bool isEncodingDeclared() const { return encodingDeclared_; }
    std::size_t getColumnCount() const { return columnCount_; }

    bool hasValue(std::size_t column) const;
    bool hasValue(const std::string& xpath) const;
    std::size_t getValueCount(std::size_t column) const;
    std::size_t getValueCount(const std::string& xpath) const;

    // The range of the first match; false (outputs untouched) when there is none.
    bool getRawValue(std::size_t column, const char*& start, std::size_t& length) const;
    std::vector<XmlRange> getRawValues(std::size_t column) const;
    std::vector<XmlRange> getRawValues(const std::string& xpath) const;

    // The first match decoded. A reference that cannot be decoded raises ParseException,
    // carrying the column's XPath (the index form) or `xpath` (the XPath form).
    std::string getValue(std::size_t column) const;
    std::string getValue(const std::string& xpath) const;
    // Every match decoded, in document order. ParseException passes with an empty XPath.
    std::vector<std::string> getValues(std::size_t column) const;
    std::vector<std::string> getValues(const std::string& xpath) const;

    // The whole element of match `match`; false (outputs untouched) when there is none.
    bool getElementRange(std::size_t column, std::size_t match, const char*& start, std::size_t& length) const;
    std::vector<NamespaceMap> getNamespaceMaps(std::size_t column) const;
    std::vector<NamespaceMap> getNamespaceMaps(const std::string& xpath) const;

    // The answers at the first match; code 5 "No results" when there are none.
    XmlResultSet getResultSet(std::size_t column) const;
    XmlResultSet getResultSet(const std::string& xpath) const;
    // The answers at every match, in document order; empty when there are none.
    std::vector<XmlResultSet> getResultSets(std::size_t column) const;
    std::vector<XmlResultSet> getResultSets(const std::string& xpath) const;

private:
    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

    XmlResultSet() = default;
    // The set of the columns of `row` of `node`.
    static XmlResultSet derived(std::shared_ptr<const XmlResultStore> store, const XmlStoredNode& node,
                                const XmlStoredRow& row, TranscoderHandle transcoder, bool encodingDeclared);
    void setColumns(std::shared_ptr<const XmlResultStore> store);
    const XmlStoredColumn* column(std::size_t index) const;
    const XmlStoredNode& nodeOf(const XmlStoredColumn& column) const { return store_->node(column.node); }
    std::size_t find(const std::string& xpath) const;
    std::string decodeFirst(std::size_t column, const std::string& xpath) const;

    std::shared_ptr<const XmlResultStore> store_;
    const XmlStoredNode* rowNode_ = nullptr;  // whose columns from firstColumn_ are this set's
    std::size_t firstColumn_ = 0;
    std::size_t columnCount_ = 0;
    std::string errorMessage_;
    std::int32_t errorCode_ = kOk;
    std::size_t errorOffset_ = 0;
    TranscoderHandle transcoder_;
    bool encodingDeclared_ = false;
};

}  // namespace quba::util::xml
