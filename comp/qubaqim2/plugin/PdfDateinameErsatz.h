// The PDF file name of one payload block from the control data's pattern: with several blocks
// "%t" is replaced by the ticket, or "_" and the ticket go before the extension; with one
// block the pattern stays as the host's file-path object renders it. Empty when the host
// offers no file-path object.
#pragma once

#include <string>

#include "qubaapi/IPluginContext.h"

namespace quba::qim2 {

std::string pdfDateiname(plugin2::iface::IPluginContext* kontext, const std::string& muster, const std::string& ticket,
                         bool mehrereBloecke);

}  // namespace quba::qim2
