// SelectListService: the value lists of the form's open enumeration fields (format kind
// "NichtAbgeschlosseneEnumeration", service type 1), for one field or for all, as a
// "QubaGetAuswahlListen" document appended to the caller's text. Everything comes from the
// form's meta data, taken from the front at construction (not owned).
//
// getSelectList answers 0, 610001008 (nothing to list), 610001032 (a field without identifier,
// or any exception, such as the boost::bad_any_cast of a meta data property of an unexpected
// type: the caller's text is then left as it was) or, when the library holds no meta data of the
// form, 610001018. Owned by the host; destroying it deletes the plug-in context.
#pragma once

#include <memory>
#include <string>

#include "BasePluginService.h"
#include "IFormularFront.h"
#include "qubaapi/ISelectListService.h"
#include "rules_meta/IMetaDatenartVZApp.h"

namespace quba::qim2 {

class SelectListService : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    SelectListService(const IFormularFront& validator, std::unique_ptr<plugin2::iface::IPluginContext> kontext);

    int getSelectList(const std::string& feldkennung, std::string& document) override;

private:
    // getSelectList without its exception boundary.
    int liesAuswahlListen(const std::string& feldkennung, std::string& document);

    const tarvelrules_33_0::IMetaDatenartVZApp* meta_;
};

}  // namespace quba::qim2
