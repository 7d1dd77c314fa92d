// The resources a module carries. Every module with resources exports
// `ModuleResources`, which answers its table; the loader finds it there.
#pragma once

#include "platform/windows/win_types.h"

struct ResourceString {
  UINT id;
  const WCHAR* text;
};

// One control of a dialog template. Positions and sizes are in dialog units;
// the style is the control's whole window style (WS_VISIBLE, WS_TABSTOP,
// WS_GROUP and the class's own styles); every control is a child window.
struct DialogItemTemplate {
  int id;                     // -1 for controls the program never addresses
  const WCHAR* window_class;  // "BUTTON", "EDIT", "COMBOBOX", "STATIC", "msctls_trackbar32"
  const WCHAR* text;
  DWORD style;
  short x;
  short y;
  short cx;
  short cy;
};

struct DialogTemplate {
  UINT id;
  const WCHAR* caption;
  DWORD style;
  short cx;
  short cy;
  const WCHAR* font_name;
  WORD font_size;                   // points
  const DialogItemTemplate* items;  // in tab order
  std::size_t item_count;
};

struct ResourceTable {
  const ResourceString* strings;
  std::size_t string_count;
  // Version information: the \VarFileInfo\Translation entries, each the
  // language identifier in the low word and the code page in the high word.
  const DWORD* translations;
  std::size_t translation_count;
  const DialogTemplate* dialogs;
  std::size_t dialog_count;
};

using ModuleResourcesFunction = const ResourceTable* (*)();

inline constexpr const char kModuleResourcesExport[] = "ModuleResources";

#define MODULE_RESOURCES_EXPORT extern "C" __attribute__((visibility("default")))
