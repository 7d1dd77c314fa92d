/*
 * Answers GetOpenFileNameW and GetSaveFileNameW by asking the User for a path, completing it
 * against the request's folder and default extension, and checking it against the OFN flags with
 * message boxes. A refused path makes the loop ask again, up to kMaxAttempts times. An accepted
 * path is written back into the caller's OPENFILENAMEW with its name and extension offsets.
 * Filters splits the caller's NUL-separated filter list into description and pattern pairs for the
 * request. last_error is shared with CommDlgExtendedError and is reset by every dialog.
 */
#include "platform/windows/win_common_dialogs.h"

#include <sys/stat.h>

#include <string>

#include "platform/windows/path_mapping.h"
#include "platform/windows/win_user.h"
#include "platform/windows/window_object.h"

namespace {

DWORD last_error = 0;

// A person who keeps choosing what the dialog refuses gives up at last.
constexpr int kMaxAttempts = 100;

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

std::size_t FileNameStart(const std::u16string& path) {
  // ':' counts as a separator, so "C:report" has its name at 2.
  const std::size_t separator = path.find_last_of(u"\\/:");
  return separator == std::u16string::npos ? 0 : separator + 1;
}

bool FileExists(const std::u16string& path) {
  std::string unix_path;
  struct stat info;
  // Only regular files count. A path that cannot be mapped to an existing Unix path does not exist
  // here.
  return winpath::ToExistingUnix(path, unix_path) && ::stat(unix_path.c_str(), &info) == 0 &&
         S_ISREG(info.st_mode);
}

std::vector<std::pair<std::u16string, std::u16string>> Filters(LPCWSTR list) {
  std::vector<std::pair<std::u16string, std::u16string>> filters;
  // "Text\0*.txt\0All\0*.*\0\0" yields two pairs. A description whose pattern is empty ends the
  // list and is dropped.
  while (list != nullptr && list[0] != 0) {
    std::u16string description(list);
    list += description.size() + 1;
    std::u16string pattern(list);
    if (pattern.empty()) break;
    list += pattern.size() + 1;
    filters.emplace_back(std::move(description), std::move(pattern));
  }
  return filters;
}

// The full path of what the person typed, as the dialog completes it.
std::u16string Complete(std::u16string path, const FileDialogRequest& request) {
  // A drive prefix or a leading separator makes a path absolute; only relative ones get the
  // initial folder.
  const bool absolute =
      (path.size() >= 2 && path[1] == u':') || (!path.empty() && IsSeparator(path[0]));
  if (!absolute && !request.initial_folder.empty()) {
    std::u16string folder = request.initial_folder;
    if (!IsSeparator(folder.back())) folder += u'\\';
    path = folder + path;
  }
  const std::size_t name = FileNameStart(path);
  // The dot is looked for only in the file name. With folder "C:\Docs", typed "report" and default
  // "txt", the result is "C:\Docs\report.txt", and "C:\my.dir\file" still gets ".txt".
  if (!request.default_extension.empty() && path.find(u'.', name) == std::u16string::npos) {
    path += u"." + request.default_extension;
  }
  return path;
}

BOOL Run(OPENFILENAMEW* dialog, bool save) {
  last_error = 0;
  if (dialog == nullptr || dialog->lpstrFile == nullptr || dialog->nMaxFile == 0) return FALSE;
  FileDialogRequest request{
      dialog->hwndOwner,
      save,
      dialog->lpstrTitle != nullptr ? dialog->lpstrTitle : (save ? u"Save As" : u"Open"),
      dialog->lpstrInitialDir != nullptr ? dialog->lpstrInitialDir : u"",
      dialog->lpstrFile,
      dialog->lpstrDefExt != nullptr ? dialog->lpstrDefExt : u"",
      Filters(dialog->lpstrFilter),
      dialog->Flags};
  User* user = GetUser();
  // Without a User the dialog fails like a cancel, with last_error 0.
  if (user == nullptr) return FALSE;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    // Pending paints are done before each question so the screen is current when the person
    // answers.
    winwindow::PaintPending();
    const auto answer = user->answer_file_dialog(request);
    // An empty answer is Cancel; last_error stays 0.
    if (!answer) return FALSE;
    const std::u16string path = Complete(*answer, request);
    const std::u16string name = path.substr(FileNameStart(path));
    const bool exists = FileExists(path);
    if ((dialog->Flags & OFN_FILEMUSTEXIST) != 0 && !exists) {
      const std::u16string text = name + u"\nFile not found.\nCheck the file name and try again.";
      MessageBoxW(dialog->hwndOwner, text.c_str(), request.title.c_str(), MB_OK | MB_ICONWARNING);
      continue;
    }
    if (save && (dialog->Flags & OFN_OVERWRITEPROMPT) != 0 && exists) {
      const std::u16string text = name + u" already exists.\nDo you want to replace it?";
      if (MessageBoxW(dialog->hwndOwner, text.c_str(), u"Confirm Save As",
                      MB_YESNO | MB_ICONWARNING) != IDYES) {
        continue;
      }
    }
    // One more unit is needed for the terminator. A path that does not fit ends the dialog rather
    // than asking again.
    if (path.size() + 1 > dialog->nMaxFile) {
      last_error = FNERR_BUFFERTOOSMALL;
      return FALSE;
    }
    path.copy(dialog->lpstrFile, path.size());
    dialog->lpstrFile[path.size()] = 0;
    const std::size_t name_start = FileNameStart(path);
    const std::size_t dot = path.rfind(u'.');
    dialog->nFileOffset = static_cast<WORD>(name_start);
    // For "C:\a\b.txt" the name starts at 5 and the extension at 7. A path whose name has no dot
    // points at the terminator, its length.
    dialog->nFileExtension =
        static_cast<WORD>(dot != std::u16string::npos && dot >= name_start ? dot + 1 : path.size());
    // The title is written only when it fits with its terminator; otherwise the caller's buffer is
    // left as it was.
    if (dialog->lpstrFileTitle != nullptr && dialog->nMaxFileTitle > name.size()) {
      name.copy(dialog->lpstrFileTitle, name.size());
      dialog->lpstrFileTitle[name.size()] = 0;
    }
    return TRUE;
  }
  return FALSE;
}

}  // namespace

BOOL GetOpenFileNameW(OPENFILENAMEW* dialog) {
  return Run(dialog, false);
}

BOOL GetSaveFileNameW(OPENFILENAMEW* dialog) {
  return Run(dialog, true);
}

DWORD CommDlgExtendedError() {
  return last_error;
}
