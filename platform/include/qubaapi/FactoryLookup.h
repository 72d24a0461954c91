// The host's factories by id. getFactoryFuncById gives a factory function or null; the caller
// casts it to the type of its id. A null function or a null object counts as absent.
//
// | id | function type       | object              | owner of the object  |
// | 1  | SettingsFactory     | ISettings           | the host             |
// | 2  | FilePathFactory     | IFilePath           | the caller           |
// | 3  | FileSystemFactory   | IFileSystemObject   | the caller           |
// | 4  | ProgressFactory     | IProgressReporter   | the caller           |
// | 8  | LoggerFactory       | IHostLogger         | the host             |
#pragma once

#include "qubaapi/IFilePath.h"
#include "qubaapi/IFileSystemObject.h"
#include "qubaapi/IHostLogger.h"
#include "qubaapi/IPluginContext.h"
#include "qubaapi/IProgressReporter.h"
#include "qubaapi/ISettings.h"

namespace quba::plugin2::iface {

using FactoryFunc = void (*)();
using SettingsFactory = ISettings* (*)(IPluginContext*);
using FilePathFactory = IFilePath* (*)(IPluginContext*);
using FileSystemFactory = IFileSystemObject* (*)(IPluginContext*);
using ProgressFactory = IProgressReporter* (*)(IPluginContext*);
using LoggerFactory = IHostLogger* (*)();

inline constexpr int kFactorySettings = 1;
inline constexpr int kFactoryFilePath = 2;
inline constexpr int kFactoryFileSystem = 3;
inline constexpr int kFactoryProgress = 4;
inline constexpr int kFactoryLogger = 8;

FactoryFunc getFactoryFuncById(int id);

// The factory of `id` as its own function type, or null.
template <typename Factory>
Factory factoryById(int id) {
    return reinterpret_cast<Factory>(getFactoryFuncById(id));
}

}  // namespace quba::plugin2::iface
