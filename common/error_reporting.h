// How the plug-in reports a failure to the host: an HT_Error (HT_Severe_Error
// for a device that cannot go on) carrying the language resource module, a
// message of its string table, where it happened, a detail text and the
// revision string of the source file that raised it.
#pragma once

#include <memory>

#include "platform/host/graphics/ht_string.h"
#include "platform/windows/win_types.h"
#include "resources/message_ids.h"

struct SourceFile {
  const WCHAR* name;
  const WCHAR* revision;
};

inline constexpr SourceFile kRasterSource{u"raster", u"$Workfile: raster $ $Revision: 37 $"};
inline constexpr SourceFile kRasterDrawSource{u"rasterdraw",
                                              u"$Workfile: rasterdraw $ $Revision: 33 $"};
inline constexpr SourceFile kRasterPlDefSource{u"rasterpldef",
                                               u"$Workfile: rasterpldef $ $Revision: 24 $"};
inline constexpr SourceFile kRasterPlCapsSource{u"rasterplcaps",
                                                u"$Workfile: rasterplcaps $ $Revision: 5 $"};
inline constexpr SourceFile kRasterPlCfgSource{u"rasterplcfg",
                                               u"$Workfile: rasterplcfg $ $Revision: 5 $"};

// A source file named as the place of a failure; hosts of interface 10 know
// their sources as ".\name".
HT_String SourceFileWhere(const SourceFile& file, int host_interface);

// Text `id` of the language resource module, loaded into 4,096 characters;
// empty when it cannot be loaded.
HT_String LoadResourceText(UINT id);

// Throws with an operation as the place.
[[noreturn]] void RaiseError(int message_id, const WCHAR* where, const WCHAR* what,
                             const SourceFile& file);
// Throws with the source file as the place.
[[noreturn]] void RaiseErrorInFile(int message_id, const SourceFile& file, const WCHAR* what);
// Throws with text `text_id` of the string table as the detail.
[[noreturn]] void RaiseErrorWithText(int message_id, const WCHAR* where, UINT text_id,
                                     const SourceFile& file);

// Owns an object a creator made; a creator that made none (memory ran out)
// raises message 100 with `label` as the detail.
template <class T>
std::unique_ptr<T> RequireCreated(T* object, const WCHAR* where, const WCHAR* label,
                                  const SourceFile& file) {
  if (object == nullptr) RaiseError(kMessageMemoryAllocation, where, label, file);
  return std::unique_ptr<T>(object);
}
