// The configuration text reader and writer: whatever reads writes a text that
// reads back as the same tree and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/configfile/pm_object.h"
#include "platform/host/plotcfg/ht_exception.h"

namespace {

bool Same(const PM_Node& a, const PM_Node& b) {
  if (a.entries.size() != b.entries.size()) return false;
  for (std::size_t i = 0; i < a.entries.size(); ++i) {
    const PM_Node::Entry& x = a.entries[i];
    const PM_Node::Entry& y = b.entries[i];
    if (x.type != y.type || x.name != y.name || x.value != y.value) return false;
    if (x.type == PM_NODE && !Same(*x.node, *y.node)) return false;
  }
  return true;
}

// Writing refuses what would not read back within the limits; quoting and
// indentation can make a line or the file longer than it was read.
bool WriteRefusalExpected(const HT_Exception& error) {
  const std::u16string& what = error.what().str();
  return what.ends_with(u"line too long") || what.ends_with(u"file too large");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PM_Object read;
  try {
    read.load_text(text, u"input", PM_FILE_CAPABILITIES, nullptr);
  } catch (HT_Exception* error) {
    const HT_Caught_Exception caught(error);
    return 0;
  }
  std::string written;
  try {
    written = read.save_text(u"input");
  } catch (HT_Exception* error) {
    const HT_Caught_Exception caught(error);
    if (!WriteRefusalExpected(*error)) __builtin_trap();
    return 0;
  }
  PM_Object again;
  try {
    again.load_text(written, u"written", PM_FILE_CAPABILITIES, nullptr);
  } catch (HT_Exception* error) {
    const HT_Caught_Exception caught(error);
    __builtin_trap();  // what was written does not read back
  }
  if (!Same(read.root(), again.root())) __builtin_trap();
  if (again.save_text(u"written") != written) __builtin_trap();
  return 0;
}
