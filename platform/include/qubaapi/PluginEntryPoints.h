// The exported functions a host looks up in a plug-in library (dlsym), with their types.
// quba_plugin2_initialize is called once after loading; the getters create service objects
// that the host owns, each for a new plug-in context the service owns.
#pragma once

#include <vector>

#include "qubaapi/IPluginContext.h"
#include "qubaapi/IPluginRegistry.h"
#include "qubaapi/IProcessingInfoService.h"
#include "qubaapi/ISchemaResolverService.h"
#include "qubaapi/ISelectListService.h"
#include "qubaapi/ITarvelDataProcessingService.h"

namespace quba::plugin2::iface {

using InitializeFunc = bool (*)(IPluginRegistry*);
using DataProcessingGetter = ITarvelDataProcessingService* (*)(IPluginContext*);
using ProcessingInfoGetter = IProcessingInfoService* (*)(IPluginContext*);
using SchemaResolverGetter = ISchemaResolverService* (*)(IPluginContext*);
using SelectListGetter = ISelectListService* (*)(IPluginContext*);
using TypesFunc = void (*)(std::vector<int>&);
// Copies the version text with its terminating zero into a buffer of at least 15 characters.
using VersionFunc = char* (*)(char*);

inline constexpr char kInitializeName[] = "quba_plugin2_initialize";
inline constexpr char kTypesName[] = "quba_plugin_get_types";
inline constexpr char kFileVersionName[] = "getQubaSharedLibFileversion";
inline constexpr char kProductVersionName[] = "getQubaSharedLibProductversion";

// Service type ids.
inline constexpr int kServiceSelectList = 1;
inline constexpr int kServiceDataProcessing = 2;
inline constexpr int kServiceProcessingInfo = 4;
inline constexpr int kServiceSchemaResolver = 7;

}  // namespace quba::plugin2::iface
