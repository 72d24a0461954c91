// HandlerInstallation: installs one read's content and error handler, and an advanced document
// handler where one is given, in a SAX2 reader, and takes them off again when it goes out of
// scope, however the read ends, so that a parser kept for later reads never points at handlers
// that are gone. Owns neither the parser nor the handlers, which must outlive it. Not
// thread-safe, like the parser it works on.
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace quba::util::xml {

class HandlerInstallation {
public:
    HandlerInstallation(xercesc::SAX2XMLReader& parser, xercesc::DefaultHandler& handler,
                        xercesc::XMLDocumentHandler* advancedHandler = nullptr)
        : parser_(parser), advancedHandler_(advancedHandler) {
        parser_.setContentHandler(&handler);
        parser_.setErrorHandler(&handler);
        if (advancedHandler_ != nullptr) parser_.installAdvDocHandler(advancedHandler_);
    }
    ~HandlerInstallation() {
        if (advancedHandler_ != nullptr) parser_.removeAdvDocHandler(advancedHandler_);
        parser_.setContentHandler(nullptr);
        parser_.setErrorHandler(nullptr);
    }
    HandlerInstallation(const HandlerInstallation&) = delete;
    HandlerInstallation& operator=(const HandlerInstallation&) = delete;

private:
    xercesc::SAX2XMLReader& parser_;
    xercesc::XMLDocumentHandler* advancedHandler_;
};

}  // namespace quba::util::xml
