// The progress window the page output shows while it sends a page: its
// dialog templates in the language resource module, their controls and the
// texts the page output puts in.
#pragma once

#include <cstddef>

#include "platform/windows/resource_table.h"
#include "resources/text_fields.h"

// Templates: the page goes to a device or port, to a file, or nothing was
// drawn on it.
inline constexpr UINT kProgressToDeviceDialog = 112;
inline constexpr UINT kProgressToFileDialog = 116;
inline constexpr UINT kProgressNothingDrawnDialog = 117;

// The two texts above the bars.
inline constexpr int kProgressUpperText = 1041;
inline constexpr int kProgressLowerText = 1042;

// The window's texts, given by each language folder.
struct ProgressWindowTexts {
  RequiredText caption;           // "Print Spool Status"
  RequiredText copies_caption;    // the caption with several copies, %d the number of copies
  RequiredText number_of_copies;  // above the copies bar
  RequiredText current_page;      // above the pages bar
};

extern const ProgressWindowTexts kProgressWindowTexts;

extern const DialogTemplate kProgressWindowTemplates[];
extern const std::size_t kProgressWindowTemplateCount;
