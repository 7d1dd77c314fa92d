// The resources a module carries. Every module with resources exports
// `ModuleResources`, which answers its table; the loader finds it there.
#pragma once

#include "platform/windows/win_types.h"

struct ResourceString {
  UINT id;
  const WCHAR* text;
};

struct ResourceTable {
  const ResourceString* strings;
  std::size_t string_count;
  // Version information: the \VarFileInfo\Translation entries, each the
  // language identifier in the low word and the code page in the high word.
  const DWORD* translations;
  std::size_t translation_count;
};

using ModuleResourcesFunction = const ResourceTable* (*)();

inline constexpr const char kModuleResourcesExport[] = "ModuleResources";

#define MODULE_RESOURCES_EXPORT extern "C" __attribute__((visibility("default")))
