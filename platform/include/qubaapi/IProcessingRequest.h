// IProcessingRequest: one request of the host, handed to read, process and print. It holds the
// transfer document, the control data and, once read, the payload list.
#pragma once

#include <cstddef>
#include <string>

#include "qubaapi/IControlData.h"
#include "qubaapi/INutzdaten.h"

namespace quba::plugin2::iface {

class IProcessingRequest {
public:
    virtual ~IProcessingRequest() = default;

    // The transfer document; it outlives the request's operations.
    virtual const std::string& getTransferDocument() const = 0;
    virtual IControlData* getControlData() = 0;
    // The payload list handed over by setNutzdaten, or null.
    virtual INutzdaten* getNutzdaten() = 0;
    // The request takes the list and deletes one it held before.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
    // The text of the DatenTeil element: `length` bytes from `start`, inside the document.
    virtual void setDatenTeil(const char* start, std::size_t length) = 0;
};

}  // namespace quba::plugin2::iface
