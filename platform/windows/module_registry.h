// The loaded modules behind HMODULE handles; shared by the module and
// resource routines of the layer.
#pragma once

#include <string>

#include "platform/windows/resource_table.h"
#include "platform/windows/win_types.h"

struct HINSTANCE__ {
  void* library;  // the dynamic loader's handle
  std::string unix_path;
  std::u16string windows_path;
  int references;
  const ResourceTable* resources;
};

namespace winmodule {

// The record behind a handle, or null when no loaded module has it.
HINSTANCE__* Find(HMODULE module);

// The file a module name stands for, as an absolute Unix path: a path as
// given, a bare name from the host program's folder or else the current
// folder. Empty when there is none.
std::string FindModuleFile(const std::u16string& name);

// A symbol that the library itself exports, not one of its dependencies'.
void* OwnExport(void* library, const char* name);

}  // namespace winmodule
