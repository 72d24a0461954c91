// IPdfPrinter: the host's PDF printer, handed to print for the call. printPdf lays out one PDF
// of one payload block from the page description with the print classes registered in
// `factory`; 0 is success. The printer belongs to the host.
#pragma once

#include <string>

#include "qubaapi/IPrintDaten.h"
#include "qubaapi/IProcessingRequest.h"

namespace quba::print2 {
class ObjectFactory;
}

namespace quba::plugin2::iface {

class IPdfPrinter {
public:
    virtual ~IPdfPrinter() = default;

    virtual int printPdf(IProcessingRequest* request, IPrintDaten* daten, print2::ObjectFactory* factory,
                         const std::string& seitenbeschreibung, bool mehrereBloecke, int reserviert) = 0;
};

}  // namespace quba::plugin2::iface
