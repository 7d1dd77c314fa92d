#include "driver/output/copies_spool.h"

#include <algorithm>

#include "common/last_error_text.h"
#include "common/module_folder.h"
#include "platform/host/graphics/ht_object.h"
#include "platform/windows/win_files.h"

Copies_Spool_State g_copies_spool;

namespace {

constexpr const char16_t* kSpoolFileName = u"talvo.cpy";
// Beyond one chunk a row: the job's opening, one after a last single-row
// band, the job's closing; the rest is spare.
constexpr int kExtraChunks = 10;

}  // namespace

Output_Name_Parts SplitOutputName(const std::u16string& name) {
  const std::size_t file = FolderPartLength(name);
  return {name.substr(0, file), name.substr(file)};
}

std::u16string SpoolPathFor(const Output_Name_Parts& output) {
  return output.folder + kSpoolFileName;
}

namespace {

HANDLE CreateNewSpoolFile(const std::u16string& path) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                     nullptr);
}

// Mend: an earlier spool was emptied in place, so a link or a hard link
// someone put at the name had the plot overwrite the file it leads to. On
// failure `why` says what was found.
HANDLE CreateSpoolFile(const std::u16string& path, std::u16string& why) {
  HANDLE file = CreateNewSpoolFile(path);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) {
    // What is there is looked at as itself, never what a link leads to.
    const HANDLE earlier = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (earlier == INVALID_HANDLE_VALUE) {
      why = LastErrorText();
      return earlier;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(earlier, &information);
    if (!known) why = LastErrorText();
    CloseHandle(earlier);
    if (!known) return INVALID_HANDLE_VALUE;
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      why = u"a link";
      return INVALID_HANDLE_VALUE;
    }
    file = DeleteFileW(path.c_str()) ? CreateNewSpoolFile(path) : INVALID_HANDLE_VALUE;
  }
  if (file == INVALID_HANDLE_VALUE && why.empty()) why = LastErrorText();
  return file;
}

}  // namespace

bool StartSpool(const std::u16string& path, int rows, std::u16string& file_problem) {
  ResetSpool();
  file_problem.clear();
  std::u16string why;
  const HANDLE file = CreateSpoolFile(path, why);
  if (file == INVALID_HANDLE_VALUE) {
    file_problem = path + u": " + why;
    return false;
  }
  const long long entries = std::max(rows, 0) + static_cast<long long>(kExtraChunks);
  auto* chunks = static_cast<std::int64_t*>(
      HT_Allocate(static_cast<std::size_t>(entries) * sizeof(std::int64_t)));
  if (chunks == nullptr) {
    CloseHandle(file);
    return false;
  }
  g_copies_spool.file = file;
  g_copies_spool.chunks = chunks;
  g_copies_spool.chunk_count = static_cast<int>(entries);
  g_copies_spool.chunks[0] = 0;
  return true;
}

void SpoolBytes(const unsigned char* bytes, int count) {
  Copies_Spool_State& spool = g_copies_spool;
  if (count <= 0) return;
  if (spool.file != nullptr && !spool.write_failed) {
    DWORD written = 0;
    if (!WriteFile(spool.file, bytes, static_cast<DWORD>(count), &written, nullptr)) {
      spool.write_failed = true;
    }
  }
  if (spool.chunks != nullptr) {
    spool.chunks[spool.chunk] += count;
    spool.largest = std::max(spool.largest, spool.chunks[spool.chunk]);
  }
}

void CloseChunk() {
  Copies_Spool_State& spool = g_copies_spool;
  if (spool.chunks == nullptr || spool.chunk + 1 >= spool.chunk_count) return;
  spool.chunk_offset += spool.chunks[spool.chunk];
  spool.chunks[++spool.chunk] = 0;
}

HANDLE TakeSpoolFile() {
  const HANDLE file = g_copies_spool.file;
  g_copies_spool.file = nullptr;
  return file;
}

void ResetSpool() {
  if (g_copies_spool.file != nullptr) CloseHandle(g_copies_spool.file);
  HT_Free(g_copies_spool.chunks);
  g_copies_spool = Copies_Spool_State{};
}
