/*
 * The plotter output opens the file named by the definition's shoebox on start, writes bytes
 * through a C stream and closes it on end. set_plotter_definition must come first: it takes the
 * output name and clears started_, so the first start of a plot truncates the file and later
 * starts append. The first failure after a start is reported to the handler and sets failed_,
 * which end then turns into false.
 */
#include "platform/host/plotcfg/ht_plotter_io.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/posix/picked_output_file.h"
#include "platform/posix/settings_file.h"
#include "platform/windows/path_mapping.h"
#include "platform/windows/utf.h"
#include "platform/windows/win_files.h"

HT_Plotter_IO::HT_Plotter_IO(HT_Smart_Pointer<HT_Error_Handler> handler)
    : handler_(std::move(handler)) {}

HT_Plotter_IO::~HT_Plotter_IO() {
  // Closes any stream still open, without reporting, since no caller is left to hear it.
  if (file_ != nullptr) std::fclose(file_);
}

void HT_Plotter_IO::set_plotter_definition(const HT_Plotter_Definition* definition) {
  output_name_ = HT_String();
  started_ = false;
  // A null definition, shoebox or CAD shoebox leaves output_name_ empty, so start then fails.
  const auto shoebox = definition != nullptr ? definition->get_shoebox() : nullptr;
  const auto cad = shoebox ? shoebox->get_cad_shoebox() : nullptr;
  if (cad) output_name_ = cad->get_output_name();
}

bool HT_Plotter_IO::set_document_info(const HT_Document_Info* info) {
  // With no info the document name keeps its old value.
  if (info == nullptr) return false;
  document_name_ = HT_String(info->document_name);
  return true;
}

bool HT_Plotter_IO::start() {
  // The empty test must come before back() below, which needs at least one character.
  if (file_ != nullptr || output_name_.empty()) return false;
  output_path_ = output_name_;
  const char16_t last = output_name_.str().back();
  // A name ending in a slash or backslash is a folder (a port); "C:\plots\" becomes the path
  // "C:\plots\port.prn".
  const bool port = last == u'\\' || last == u'/';
  failed_ = false;
  if (port) {
    // Mend: the name is the host's own in a folder others may write; a link
    // or a hard link planted there must not lead the stream into another
    // file of the user's.
    output_path_ += u"port.prn";
    std::string path;
    // When the Windows path has no existing Unix counterpart, the error is ENOENT and no file is
    // opened.
    const int error = winpath::ToExistingUnix(output_path_.str(), path)
                          ? settingsfile::OpenPickedOutputFile(path, started_, file_)
                          : ENOENT;
    if (error != 0) {
      // The message names the Unix path when the mapping gave one, otherwise the Windows path
      // converted to UTF-8.
      report_failure(Utf16FromUtf8(
          settingsfile::Describe(path.empty() ? Utf8FromUtf16(output_path_.str()) : path, error)));
      return false;
    }
  } else {
    errno = 0;
    // started_ chooses "wb" on the plot's first start and "ab" after; errno is cleared first so a
    // failure that leaves it 0 is reported as ENOENT.
    file_ = _wfopen(output_path_.c_str(), started_ ? u"ab" : u"wb");
    if (file_ == nullptr) {
      report_failure(errno != 0 ? errno : ENOENT);
      return false;
    }
  }
  started_ = true;
  return true;
}

int HT_Plotter_IO::write(const void* bytes, int count) {
  if (file_ == nullptr || bytes == nullptr || count <= 0) return 0;
  const std::size_t written = std::fwrite(bytes, 1, static_cast<std::size_t>(count), file_);
  // A short write is reported, and the shorter count is still returned.
  if (written != static_cast<std::size_t>(count)) report_failure(errno);
  return static_cast<int>(written);
}

bool HT_Plotter_IO::end() {
  if (file_ == nullptr) return false;
  // The stream's last bytes leave the buffer only now: a full disk may
  // refuse them here.
  const bool closed = std::fclose(file_) == 0;
  if (!closed) report_failure(errno);
  // fclose releases the stream even when it fails, so the pointer is cleared in both cases.
  file_ = nullptr;
  return closed && !failed_;
}

void HT_Plotter_IO::report_failure(int error) {
  // Error 0 becomes EIO, so the handler always receives a reason.
  report_failure(Utf16FromUtf8(std::strerror(error != 0 ? error : EIO)));
}

void HT_Plotter_IO::report_failure(const std::u16string& reason) {
  if (failed_) return;
  // failed_ is set even without a handler, so end still answers false.
  failed_ = true;
  if (!handler_) return;
  handler_->report(
      HT_Error(nullptr, HT_MESSAGE_PLOT_OUTPUT, output_path_.c_str(), reason.c_str(), u""));
}
