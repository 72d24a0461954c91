// Reading a transfer document into payload blocks. readNutzdaten reads the whole document once
// with the XPath reader, hands the host the range of its DatenTeil element, takes every
// Nutzdatenblock's header texts and has readXml fill one block per Nutzdaten element with the
// payload reader. The blocks reach the host as one QIMNutzdatenListe (setNutzdaten) only when
// every block was read.
//
// Both answer a return code and log every failure at level 4; neither owns what it receives.
// They pass on std::bad_alloc and whatever the payload reader throws that is no
// std::runtime_error. The XML parser's platform must be initialised by the host.
#pragma once

#include <cstddef>

#include "qubaapi/IPluginContext.h"
#include "qubaapi/IProcessingRequest.h"
#include "qubaqim2/QIMDaten.h"
#include "rules_meta/IXMLReader.h"

namespace quba::qim2 {

// Return codes of the reading.
inline constexpr int RC_OK = 0;
inline constexpr int RC_LAUFZEITFEHLER = 610001001;     // the payload reader failed otherwise
inline constexpr int RC_KEIN_READER = 610301001;        // no payload reader
inline constexpr int RC_LESEFEHLER = 610301006;         // unreadable document or block
inline constexpr int RC_MEHRERE_NUTZDATEN = 610301109;  // a block with two Nutzdaten elements
inline constexpr int RC_KEIN_DATENTEIL = 610301252;     // no DatenTeil element

// erklaerung: the blocks are declaration-case blocks read in the K-XML form (QIMKErklDaten).
int readNutzdaten(plugin2::iface::IPluginContext* kontext, plugin2::iface::IProcessingRequest* request,
                  tarvelrules_33_0::IXMLReader* reader, bool erklaerung);

// Fills `daten` from the `laenge` bytes at `nutzdaten` (the Nutzdaten element's content) with an
// ISO-8859-15 declaration put in front. nutzdatenIdx counts blocks from 1.
int readXml(plugin2::iface::IPluginContext* kontext, const char* nutzdaten, std::size_t laenge, int nutzdatenIdx,
            tarvelrules_33_0::IXMLReader* reader, QIMDaten* daten);

}  // namespace quba::qim2
