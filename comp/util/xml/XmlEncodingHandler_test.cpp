/*
 * Drives XmlEncodingHandler through a real Xerces parser rather than calling XMLDecl directly.
 * Each test builds a small document, runs its prolog through parseProlog and then looks at the
 * exception or at the two getters. A handler keeps what it saw of a declaration, so every document
 * gets a fresh one.
 */
#include "xml/XmlEncodingHandler.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/WrongEncodingException.h"

namespace quba::util::xml {
namespace {

using namespace xercesc;

// Runs the prolog step of a progressive parse with the handler installed, as a read does.
void parseProlog(const std::string& document, XmlEncodingHandler& handler) {
    std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    DefaultHandler nothing;
    parser->setContentHandler(&nothing);
    // The default handler throws on a fatal error, so a malformed test document would show up as
    // an exception too.
    parser->setErrorHandler(&nothing);
    parser->installAdvDocHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "test");
    // An encoding set on the source takes precedence over the declared one, so a declaration of
    // UTF-8 still reaches the handler as text without changing how the bytes are decoded.
    source.setEncoding(XMLUni::fgISO88591EncodingString);  // bytes decode the same for ASCII
    XMLPScanToken token;
    try {
        // The scan of the prolog delivers the XML declaration, so the root element need not be
        // parsed. An exception from the handler comes out of this call.
        parser->parseFirst(source, token);
    } catch (...) {
        // The handler belongs to the caller, so the parser must let go of it on both ways out. The
        // bare rethrow keeps the exception's type for the tests.
        parser->removeAdvDocHandler(&handler);
        throw;
    }
    parser->removeAdvDocHandler(&handler);
}

std::string declaration(const std::string& encoding) {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?><a/>";
}

TranscoderHandle latin9() { return makeTranscoderHandle("ISO-8859-15"); }

TEST(XmlEncodingHandler, AcceptsTheExpectedEncodingRegardlessOfCase) {
    for (const char* name : {"ISO-8859-15", "iso-8859-15"}) {
        XmlEncodingHandler handler("ISO-8859-15", latin9());
        EXPECT_NO_THROW(parseProlog(declaration(name), handler)) << name;
        // The getter returns the document's own spelling, lower case in the second round, although
        // the comparison ignores case.
        EXPECT_EQ(handler.getDeclaredEncoding(), name);
        EXPECT_TRUE(handler.isEncodingDeclared());
    }
}

TEST(XmlEncodingHandler, ComparesWithoutSurroundingBlanks) {
    XmlEncodingHandler handler(" ISO-8859-15\t", latin9());
    EXPECT_NO_THROW(parseProlog(declaration("ISO-8859-15"), handler));
}

TEST(XmlEncodingHandler, RefusesAnotherEncodingWithTheMessage) {
    XmlEncodingHandler handler("ISO-8859-15", latin9());
    try {
        parseProlog(declaration("ISO-8859-1"), handler);
        FAIL() << "no exception";
    } catch (const WrongEncodingException& e) {
        EXPECT_STREQ(e.what(),
                     "Falsches Encoding der XML-Daten: \"ISO-8859-1\". "
                     "Erwartetes Encoding ist \"ISO-8859-15\"");
    }
    XmlEncodingHandler utf8("ISO-8859-15", latin9());
    EXPECT_THROW(parseProlog(declaration("UTF-8"), utf8), WrongEncodingException);
}

TEST(XmlEncodingHandler, DocumentsWithoutEncodingPass) {
    // The first document has no declaration at all, the second has one that names no encoding;
    // both leave the handler in its initial state.
    for (const std::string& document : {std::string("<a/>"), std::string("<?xml version=\"1.0\"?><a/>")}) {
        XmlEncodingHandler handler("ISO-8859-15", latin9());
        EXPECT_NO_THROW(parseProlog(document, handler)) << document;
        EXPECT_EQ(handler.getDeclaredEncoding(), "ISO-8859-15");
        EXPECT_FALSE(handler.isEncodingDeclared());
    }
}

TEST(XmlEncodingHandler, EmptyExpectationChecksNothing) {
    XmlEncodingHandler handler("", latin9());
    EXPECT_NO_THROW(parseProlog(declaration("UTF-8"), handler));
    // With nothing expected the name keeps its default although UTF-8 was declared; just the flag
    // records the declaration.
    EXPECT_EQ(handler.getDeclaredEncoding(), "ISO-8859-15");
    EXPECT_TRUE(handler.isEncodingDeclared());
}

}  // namespace
}  // namespace quba::util::xml
