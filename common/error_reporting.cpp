/*
 * Builds and throws the plug-in's errors. The place is either an operation name or a source file
 * name formed by SourceFileWhere. The detail is either given text or a string loaded from the
 * language resource module, and each throw carries that module and the file's revision string.
 */
#include "common/error_reporting.h"

#include "common/build_identity.h"
#include "definition/mfcdll1_app.h"
#include "platform/host/plotcfg/ht_exception.h"
#include "platform/windows/win_resources.h"

namespace {
// The longest text LoadResourceText can return, counting its null; longer strings come back cut
// short.
constexpr int kTextBufferSize = 4096;
}

HT_String SourceFileWhere(const SourceFile& file, int host_interface) {
  // With interface 10, kRasterSource gives ".\raster"; with any other interface it gives "raster".
  HT_String where = host_interface == 10 ? u".\\" : u"";
  where += file.name;
  return where;
}

HT_String LoadResourceText(UINT id) {
  WCHAR buffer[kTextBufferSize];
  if (LoadStringW(get_resource_instance(), id, buffer, kTextBufferSize) == 0) return {};
  return HT_String(buffer);
}

void RaiseError(int message_id, const WCHAR* where, const WCHAR* what, const SourceFile& file) {
  // Only the device-initialization message is thrown as HT_Severe_Error; every other id is thrown
  // as HT_Error.
  if (message_id == kMessageDeviceInitialization) {
    throw HT_Severe_Error(get_resource_instance(), message_id, where, what, file.revision);
  }
  throw HT_Error(get_resource_instance(), message_id, where, what, file.revision);
}

void RaiseErrorInFile(int message_id, const SourceFile& file, const WCHAR* what) {
  // kHostInterface is fixed for the build, so the form of the place is the same throughout one
  // build.
  RaiseError(message_id, SourceFileWhere(file, kHostInterface).c_str(), what, file);
}

void RaiseErrorWithText(int message_id, const WCHAR* where, UINT text_id, const SourceFile& file) {
  RaiseError(message_id, where, LoadResourceText(text_id).c_str(), file);
}
