// IPdfPrinter: the host's PDF printer, handed to print for the call. Its printing operation
// works with the host's print framework, which this host does not offer; the interface only
// names the object.
#pragma once

namespace quba::plugin2::iface {

class IPdfPrinter {
 public:
  virtual ~IPdfPrinter() = default;
};

}  // namespace quba::plugin2::iface
