// PrintUtils::getPdfFileName: the PDF file name of one payload block from the control data's
// file-name pattern. With several blocks every "%t" of the pattern becomes the block's ticket,
// or, without "%t", "_" and the ticket are appended to the file name before its extension; with
// one block the pattern stays as the host's path object renders it.
//
// Answers the empty text (logged) when the host's path object cannot be had, and, with several
// blocks, for a ticket that could leave the pattern's folder: one holding "/", "\" or a control
// byte, or being "." or ".." (logged with the ticket and the reason). Uses host factory 2; keeps
// nothing. Safe as the host's path objects are.
#pragma once

#include <string>

#include "qubaapi/IPluginContext.h"

namespace quba::qim2::PrintUtils {

std::string getPdfFileName(plugin2::iface::IPluginContext* kontext, const std::string& muster,
                           const std::string& ticket, bool mehrereBloecke);

// Whether the ticket may be part of a file name.
bool istSichererTicketName(const std::string& ticket);

}  // namespace quba::qim2::PrintUtils
