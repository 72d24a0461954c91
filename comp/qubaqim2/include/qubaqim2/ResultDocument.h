// The result document "QubaBearbeiteVorgang": reading the host's earlier document into a result
// set, and writing a result set back as the request's document.
//
// readResultDocument gives an empty result set for an empty text or a document without such
// entries; a document that cannot be parsed or whose values cannot be decoded is logged
// (level 4) and throws XmlError "Fehler beim Einlesen des XML-Dokuments". writeResultDocument
// replaces `out` with the new document: at most the settings' error and hint limits (20 when
// the host gives none, or a negative one) of the lists the control data ask for, else the
// element "Erfolg". It never fails on its own. The XML parser's platform must be initialised.
//
// A process request reads the two limits once (readResultLimits), before it reads the earlier
// document, has its result set keep only what the document can hold (keptEntries) and hands the
// same limits to the writer. readResultLimits asks the host's settings factory once; the
// settings object it gives is the host's and is not deleted.
#pragma once

#include <string>

#include "qubaapi/IControlData.h"
#include "qubaapi/IPluginContext.h"
#include "qubaqim2/ProcessingResult.h"

namespace quba::qim2 {

ProcessingResult readResultDocument(const std::string& dokument);
// The same into a result set that keeps the first `kept` entries of each list; the earlier
// document's entries come first and count against them.
ProcessingResult readResultDocument(const std::string& dokument, ResultLimits kept);

// The error and hint limits of the host's settings, 20 for one it does not give or gives
// negative.
ResultLimits readResultLimits(plugin2::iface::IPluginContext* kontext);
// What a result set needs to keep for the document: the limit of each list the control data
// ask for, none of the others.
ResultLimits keptEntries(const ResultLimits& limits, const plugin2::iface::IControlData& steuerung);

// Reads the limits from the settings (readResultLimits) and writes with them.
std::string& writeResultDocument(std::string& out, plugin2::iface::IPluginContext* kontext,
                                 const plugin2::iface::IControlData& steuerung, const ProcessingResult& ergebnis);
// Writes with the given limits; of a result set that keeps fewer entries, the kept ones.
std::string& writeResultDocument(std::string& out, const plugin2::iface::IControlData& steuerung,
                                 const ProcessingResult& ergebnis, const ResultLimits& limits);

// The settings keys of the two limits, as the host receives them (scrambled).
extern const std::string FEHLER_LIMIT_SCHLUESSEL;
extern const std::string HINWEIS_LIMIT_SCHLUESSEL;

}  // namespace quba::qim2
