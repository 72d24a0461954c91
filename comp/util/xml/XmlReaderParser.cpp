// Parser creation for the XPath reader (XmlReaderParser.h).
#include "util/xml/XmlReaderParser.h"

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace quba::util::xml {

using namespace xercesc;

std::unique_ptr<SAX2XMLReader> createReaderParser(SecurityManager& securityManager) {
  std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
  parser->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
  parser->setFeature(XMLUni::fgXercesSchema, false);
  parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
  parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
  parser->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  parser->setFeature(XMLUni::fgXercesLoadSchema, false);
  parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
  parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
  securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
  parser->setProperty(XMLUni::fgXercesSecurityManager, &securityManager);
  return parser;
}

}  // namespace quba::util::xml
