// The reader of a plug-in file's dependencies on any bytes: it names a host
// interface or says why not, reading nothing outside the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "plothost/plugin_location.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::string variant = plothost::HostVariantOfImage(
      std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (variant.empty() == error.empty()) __builtin_trap();
  return 0;
}
