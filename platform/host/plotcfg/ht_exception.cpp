/*
 * Builds the host's exceptions, bounding the length of their detail text and of their trace, and
 * maps the host's own message identifiers to text.
 */
#include "platform/host/plotcfg/ht_exception.h"

#include <string_view>

HT_Exception::HT_Exception(HINSTANCE module, int message_id, const WCHAR* where, const WCHAR* what,
                           const WCHAR* revision)
    : module_(module), message_id_(message_id), where_(where), revision_(revision) {
  // A null what becomes an empty detail; substr keeps at most kMaxDetail characters, so a
  // 300-character text keeps its first 259.
  const std::u16string_view detail = what != nullptr ? what : u"";
  what_ = HT_String(detail.substr(0, kMaxDetail));
}

HT_Exception::~HT_Exception() = default;

void HT_Exception::add_trace(const WCHAR* name) {
  // Once kMaxTrace (32) names are held, later names are dropped, so the trace keeps the earliest
  // operations.
  if (trace_.size() < kMaxTrace) trace_.emplace_back(name);
}

HT_Error::~HT_Error() = default;

HT_Severe_Error::~HT_Severe_Error() = default;

const WCHAR* HT_Host_Message(int message_id) {
  switch (message_id) {
    case HT_MESSAGE_CONFIG_FILE:
      return u"Configuration file error";
    case HT_MESSAGE_OUT_OF_MEMORY:
      return u"Out of memory";
    case HT_MESSAGE_PLOT_OUTPUT:
      return u"The plot's output cannot be written";
    default:
      return u"Unknown error";
  }
}
