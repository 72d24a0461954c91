// Helpers of the reader tests: reading a text with a query and looking at the answers as
// texts and offsets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/xml/XmlReader.h"

namespace quba::util::xml::test {

// Every recorded value of a column as the input holds it.
inline std::vector<std::string> rawTexts(const XmlResultSet& set, std::size_t column) {
    std::vector<std::string> texts;
    for (const XmlRange& r : set.getRawValues(column)) texts.emplace_back(r.start, r.length);
    return texts;
}

// The answers of a query with the one XPath `xpath`.
inline XmlResultSet readOne(const std::string& doc, const std::string& xpath,
                            const std::string& encoding = std::string()) {
    return readXml(doc.data(), doc.size(), XmlQuery(xpath), encoding);
}

// The values of `xpath`, read both ways the reader parses: step by step (no expected
// encoding) and in one call (ISO-8859-15 expected); both must agree.
inline std::vector<std::string> matches(const std::string& doc, const std::string& xpath) {
    const std::vector<std::string> stepwise = rawTexts(readOne(doc, xpath), 0);
    const std::vector<std::string> whole = rawTexts(readOne(doc, xpath, "ISO-8859-15"), 0);
    EXPECT_EQ(stepwise, whole) << xpath << " on " << doc;
    return stepwise;
}

}  // namespace quba::util::xml::test
