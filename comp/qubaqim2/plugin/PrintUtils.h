// PrintUtils: the print operation's helpers. getPageDescription fetches the page description
// (from the host settings, inline or as a file path, else the built-in compressed one);
// printNutzdaten is the print driver, one host print call per payload block, stopping at the
// first failure.
//
// Stateless; the host objects they make are deleted before they return. printNutzdaten
// catches the standard exceptions of a print call (610001001); others pass through.
#pragma once

#include <functional>
#include <string>

#include "IFormularFront.h"
#include "PluginIdentitaet.h"
#include "qubaapi/IDefdaten.h"
#include "qubaapi/IPdfPrinter.h"
#include "qubaapi/IPluginContext.h"
#include "qubaapi/IProcessingRequest.h"
#include "qubaapi/print2/ObjectFactory.h"

namespace quba::qim2 {

// Return codes of printing.
inline constexpr int RC_DRUCK_KEINE_NUTZDATEN = 610001001;
inline constexpr int RC_INTERNER_FEHLER = 610001032;

// The name of one block's PDF from the control data's pattern, the block's ticket and whether
// several blocks are printed; empty when it cannot be determined.
using PdfDateinameFunktion = std::function<std::string(plugin2::iface::IPluginContext*, const std::string& muster,
                                                       const std::string& ticket, bool mehrereBloecke)>;

namespace PrintUtils {

// The settings key of the print template, as stored (scrambled).
extern const std::string DRUCKVORLAGE_SCHLUESSEL;

// False only when inflating the built-in description fails; then `text` is empty.
bool getPageDescription(plugin2::iface::IPluginContext* kontext, const unsigned char* komprimiert, int groesse,
                        const DruckvorlageInformation& information, std::string& text);

int printNutzdaten(plugin2::iface::IPluginContext* kontext, plugin2::iface::IProcessingRequest* request,
                   plugin2::iface::IPdfPrinter* printer, print2::ObjectFactory& factory,
                   plugin2::iface::IDefdaten* defdaten, const std::string& seitenbeschreibung,
                   const IFormularFront* validator, bool nurErsterBlock, const PdfDateinameFunktion& dateiname);

}  // namespace PrintUtils

}  // namespace quba::qim2
