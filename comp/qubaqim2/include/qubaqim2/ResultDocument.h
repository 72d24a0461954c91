// The result document "QubaBearbeiteVorgang": reading the host's earlier document into a result
// set, and writing a result set back as the request's document.
//
// readResultDocument gives an empty result set for an empty text or a document without such
// entries; a document that cannot be parsed or whose values cannot be decoded is logged
// (level 4) and throws XmlError "Fehler beim Einlesen des XML-Dokuments". writeResultDocument
// replaces `out` with the new document: at most the settings' error and hint limits (20 when
// the host gives none, or a negative one) of the lists the control data ask for, else the
// element "Erfolg". It never fails on its own. The XML parser's platform must be initialised.
#pragma once

#include <string>

#include "qubaapi/IControlData.h"
#include "qubaapi/IPluginContext.h"
#include "qubaqim2/ProcessingResult.h"

namespace quba::qim2 {

ProcessingResult readResultDocument(const std::string& dokument);

std::string& writeResultDocument(std::string& out, plugin2::iface::IPluginContext* kontext,
                                 const plugin2::iface::IControlData& steuerung, const ProcessingResult& ergebnis);

// The settings keys of the two limits, as the host receives them (scrambled).
extern const std::string FEHLER_LIMIT_SCHLUESSEL;
extern const std::string HINWEIS_LIMIT_SCHLUESSEL;

}  // namespace quba::qim2
