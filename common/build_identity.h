// What distinguishes one build of the plug-in from another: the host
// interface generation and version it is compiled for, and the deliverable's
// own name and language, fixed when the deliverable is linked.
#pragma once

#include "platform/windows/win_types.h"

#if !defined(HOST_INTERFACE) || !defined(HOST_INTERFACE_VERSION)
#error "HOST_INTERFACE and HOST_INTERFACE_VERSION must be defined by the build"
#endif

// 10, 11 or 12: the suffix of the host libraries the build links against.
inline constexpr int kHostInterface = HOST_INTERFACE;
// 1 for the first version of a generation, 2 for the second.
inline constexpr int kHostInterfaceVersion = HOST_INTERFACE_VERSION;

struct BuildIdentity {
  const WCHAR* plugin_name;           // "talvo_kq7d_en15_32_12"
  const WCHAR* resource_module_name;  // "Talvo_kq7d_en15_32_12Res.dll"
  const WCHAR* language_code;         // "en", "fr", "ge", "it", "sp", "sc" or "tc"
  const WCHAR* help_file;             // "drv_talvo_kq7d_en.chm"
};

extern const BuildIdentity kBuildIdentity;
