// The host's exceptions. Each carries the module whose string table holds its
// message, the message identifier, where it happened, a detail text, the
// revision string of the source that raised it, and a trace of the operations
// it passed through.
#pragma once

#include <memory>
#include <vector>

#include "platform/host/graphics/ht_string.h"
#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

class HT_Exception {
 public:
  static constexpr std::size_t kMaxTrace = 32;
  static constexpr std::size_t kMaxDetail = 259;

  // The detail text is kept up to its first 259 characters.
  HT_Exception(HINSTANCE module, int message_id, const WCHAR* where, const WCHAR* what,
               const WCHAR* revision);
  virtual ~HT_Exception();

  HINSTANCE module() const { return module_; }
  int message_id() const { return message_id_; }
  const HT_String& where() const { return where_; }
  const HT_String& what() const { return what_; }
  const HT_String& revision() const { return revision_; }
  const std::vector<HT_String>& trace() const { return trace_; }

  // Adds an operation name to the trace; a full trace drops it.
  void add_trace(const WCHAR* name);

 private:
  HINSTANCE module_;
  int message_id_;
  HT_String where_;
  HT_String what_;
  HT_String revision_;
  std::vector<HT_String> trace_;
};

class HT_Error : public HT_Exception {
 public:
  using HT_Exception::HT_Exception;
  ~HT_Error() override;
};

// An error after which the device cannot go on.
class HT_Severe_Error : public HT_Exception {
 public:
  using HT_Exception::HT_Exception;
  ~HT_Severe_Error() override;
};

// An HT_Exception* that was thrown belongs to whoever catches it; held by
// this, it is freed as the host frees its exceptions.
using HT_Caught_Exception = std::unique_ptr<HT_Exception>;

// The host's own errors are thrown with a null module and one of these
// messages, which the host looks up with HT_Host_Message.
inline constexpr int HT_MESSAGE_CONFIG_FILE = 1;
inline constexpr int HT_MESSAGE_OUT_OF_MEMORY = 2;
inline constexpr int HT_MESSAGE_PLOT_OUTPUT = 3;

// The text of a host message; "Unknown error" for any other identifier.
const WCHAR* HT_Host_Message(int message_id);

#pragma GCC visibility pop
