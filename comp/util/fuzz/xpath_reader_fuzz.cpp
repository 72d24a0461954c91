// Fuzz entry of the XPath reader: reads any bytes both ways the reader parses, with a
// query of element, position, attribute and descendant steps, and decodes every value.
#include <cstddef>
#include <cstdint>
#include <string>

#include <xercesc/util/PlatformUtils.hpp>

#include "util/xml/XmlReader.h"

using namespace quba::util::xml;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialised = (xercesc::XMLPlatformUtils::Initialize(), true);
  (void)initialised;
  XmlQuery block("/a[1]/b", -1);
  block.addChild(XmlQuery("@id", -1));
  block.addChild(XmlQuery("c[2]", 1));
  XmlQuery root;
  root.addChild(block);
  root.addChild(XmlQuery("//d", -1));
  const char* input = reinterpret_cast<const char*>(data);
  for (const char* encoding : {"", "ISO-8859-15"}) {
    const XmlResultSet set = readXml(input, size, root, "/a/stop", nullptr, encoding);
    for (std::size_t column = 0; column < set.getColumnCount(); ++column) {
      try {
        set.getValues(column);
      } catch (const XmlResultSet::ParseException&) {
      }
      for (const XmlResultSet& row : set.getResultSets(column)) {
        try {
          row.getValues(0);
        } catch (const XmlResultSet::ParseException&) {
        }
      }
    }
  }
  return 0;
}
