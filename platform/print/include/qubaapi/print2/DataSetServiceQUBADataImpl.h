// DataSetServiceQUBADataImpl: the print's data set service, found among the format state's
// services under DataSetServiceQUBADataImplName. It gives the print data view of the block
// being printed and the payload's fields by identifier.
//
// Made and owned by the engine for one PDF; the plug-in holds shared pointers only during a
// call. Not thread-safe.
#pragma once

#include <string>

#include "qubaapi/IPrintDaten.h"
#include "qubaapi/print2/DataField.h"
#include "qubaapi/print2/FormatState.h"

namespace quba::print2 {

QUBA_PRINT_API extern const std::string DataSetServiceQUBADataImplName;

class QUBA_PRINT_API DataSetServiceQUBADataImpl : public FormatStateService {
public:
    ~DataSetServiceQUBADataImpl() override;
    // The block's view; null when the print has none.
    virtual plugin2::iface::IPrintDaten* getPrintDaten() = 0;
    // The field of that identifier; false when the block holds no value for it.
    virtual bool getDataField(const std::string& identifier, BaseIntrusivePtr<DataField>& out) = 0;
    // The field being laid out, or null.
    virtual BaseIntrusivePtr<DataField> getCurrentDataField() = 0;
};

}  // namespace quba::print2
