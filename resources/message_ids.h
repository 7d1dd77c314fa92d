// Texts 100 to 117 of the string table, the same English texts in every
// build. The plug-in raises 100 to 104 as messages; any of them may be the
// detail of one.
#pragma once

#include "platform/windows/win_types.h"

// Messages are ints, as the host's errors carry them.
inline constexpr int kMessageMemoryAllocation = 100;
inline constexpr int kMessageUnexpectedNull = 101;
inline constexpr int kMessageDeviceInitialization = 102;  // always severe
inline constexpr int kMessageDriverInitialization = 103;
inline constexpr int kMessageFileWriterLoad = 104;
inline constexpr UINT kTextCheckpointing = 105;
inline constexpr UINT kTextMemoryAvailable = 106;
inline constexpr UINT kTextImageCreation = 107;
inline constexpr UINT kTextImageInvalid = 108;
inline constexpr UINT kTextWriteContext = 109;
inline constexpr UINT kTextStoreFile = 110;
inline constexpr UINT kTextImageNotCompatible = 111;
inline constexpr UINT kTextCompression = 112;
inline constexpr UINT kTextOutputStream = 113;
inline constexpr UINT kTextTemporaryFile = 114;
inline constexpr UINT kTextPaletteInstall = 115;
inline constexpr UINT kTextInvalidColorSystem = 116;
inline constexpr UINT kTextMemoryLow = 117;
