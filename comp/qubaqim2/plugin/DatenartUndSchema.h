// Free functions of the service layer beside the pipeline: the recipient of a request from a
// recipient id and text, a short random identifier, and the XML namespace of the transfer
// schema for the host's schema-version setting.
//
// None of them keeps state between calls or owns what it is given; each call that draws builds
// its own generator, so they are safe to call from several threads on separate objects.
#pragma once

#include <set>
#include <string>

#include "qubaapi/IDefdaten.h"
#include "qubaapi/IPluginContext.h"
#include "qubaapi/IProcessingRequest.h"

namespace quba::qim2 {

// Sets recipient and recipient type ("L") in the request's control data. For recipient id "F"
// the recipient is the name of the Land numbered by the first two characters of `empfaenger`;
// the data kind "LStBDueYOT" always gets the recipient "OP". Answers 0, or 610001038 leaving
// the control data untouched when id "F" finds no Land name (also without defaults data), or
// 610001032 when the request or its control data are missing.
int setzeEmpfaenger(plugin2::iface::IProcessingRequest* request, std::string empfaenger, std::string empfaengerId,
                    plugin2::iface::IDefdaten* defdaten);

// Three characters of "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ" that contain none of the excluded
// texts, from a generator seeded for this call. Throws std::invalid_argument when the excluded
// texts leave no such identifier.
std::string createRandomId(const std::set<std::string>& excluded);

// The target namespace of the transfer schema for version 11, else "Nicht unterstuetzt".
const char* schemaNamespaceForVersion(int version);
// schemaNamespaceForVersion of the host's schema-version setting (8 without one).
const char* getSchemaNamespace(plugin2::iface::IPluginContext* kontext);

}  // namespace quba::qim2
