// ITarvelDataProcessingService: the data-processing service of a plug-in (service type 2).
// The host owns the object it receives from the getter and deletes it through the destructor.
// Every operation answers with a return code; 0 is success.
#pragma once

#include <string>

#include "qubaapi/IDefdaten.h"
#include "qubaapi/IFehlertexte.h"
#include "qubaapi/IPdfPrinter.h"
#include "qubaapi/IPluginContext.h"
#include "qubaapi/IProcessingRequest.h"

namespace quba::plugin2::iface {

class ITarvelDataProcessingService {
public:
    virtual ~ITarvelDataProcessingService() = default;

    virtual int read(IProcessingRequest* request, void* unused) = 0;
    virtual int reservedOperation2(void* first, void* second) = 0;
    virtual int reservedOperation3(void* first, void* second, void* third) = 0;
    virtual int process(IProcessingRequest* request, IDefdaten* defdaten, IFehlertexte* fehlertexte,
                        std::string& resultDocument) = 0;
    virtual int print(IProcessingRequest* request, IDefdaten* defdaten, IPdfPrinter* printer) = 0;
    virtual IPluginContext* getPluginContext() = 0;
    virtual const IPluginContext* getPluginContextConst() const = 0;
};

}  // namespace quba::plugin2::iface
