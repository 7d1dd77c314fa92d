/*
 * Turns a plot's progress window into one terminal line and redraws it in place. ProgressLine
 * walks the visible children of the bar's parent window in child order, collecting progress bars
 * and static controls that hold text and are not bitmaps, then pairs the i-th label with the i-th
 * bar after the window caption. TerminalUser keeps the line last drawn in shown_: watch_progress
 * redraws only when the line changes, and finish_line, which each message box calls first, ends it
 * with a newline so later output starts on a fresh line.
 */
#include "plothost/progress_display.h"

#include <algorithm>
#include <vector>

#include "platform/windows/utf.h"
#include "platform/windows/win_window.h"

namespace plothost {
namespace {

constexpr int kBarCharacters = 20;

std::u16string TextOf(HWND window) {
  WCHAR text[512];
  const int length = GetWindowTextW(window, text, 512);
  return std::u16string(text, static_cast<std::size_t>(std::max(length, 0)));
}

std::u16string ClassOf(HWND window) {
  WCHAR name[64];
  const int length = GetClassNameW(window, name, 64);
  return std::u16string(name, static_cast<std::size_t>(std::max(length, 0)));
}

std::string Bar(HWND bar) {
  PBRANGE range{};
  SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  const long long position = SendMessageW(bar, PBM_GETPOS, 0, 0);
  const long long span = static_cast<long long>(range.iHigh) - range.iLow;
  // With range 0 to 200 and position 100, percent is 50 and filled is 50 * 20 / 100 = 10 '#'
  // characters; an empty or inverted range counts as full, 100.
  const long long percent = span > 0 ? (position - range.iLow) * 100 / span : 100;
  const long long filled = percent * kBarCharacters / 100;
  std::string text = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                     std::string(static_cast<std::size_t>(kBarCharacters - filled), ' ') + "] ";
  const std::string number = std::to_string(percent);
  // Pads the number to three characters so "  5%" and "100%" end at the same column.
  return text + std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + "%";
}

}  // namespace

std::string ProgressLine(HWND bar) {
  HWND window = GetParent(bar);
  std::vector<std::u16string> labels;
  std::vector<HWND> bars;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // Hidden children are neither labels nor bars, so they do not shift the pairing of labels to
    // bars.
    if (IsWindowVisible(child) == FALSE) continue;
    const std::u16string kind = ClassOf(child);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    if (kind == u"msctls_progress32") {
      bars.push_back(child);
    } else if (kind == u"STATIC" && (style & SS_TYPEMASK) != SS_BITMAP && !TextOf(child).empty()) {
      labels.push_back(TextOf(child));
    }
  }
  std::string line = Utf8FromUtf16(TextOf(window));
  for (std::size_t i = 0; i < bars.size(); ++i) {
    line += "  ";
    // A bar beyond the number of labels is shown without one.
    if (i < labels.size()) line += Utf8FromUtf16(labels[i]) + " ";
    line += Bar(bars[i]);
  }
  return line;
}

int TerminalUser::answer_message_box(const MessageBoxRequest& request) {
  // Ends any progress line first, so the message does not follow the bar on the same line.
  finish_line();
  std::fprintf(stderr, "[%s] %s\n", Utf8FromUtf16(request.caption).c_str(),
               Utf8FromUtf16(request.text).c_str());
  return DefaultMessageBoxButton(request.type);
}

void TerminalUser::watch_progress(HWND bar) {
  const std::string line = ProgressLine(bar);
  if (line == shown_) return;
  // Spaces wipe what a longer line before left.
  const std::size_t wipe = shown_.size() > line.size() ? shown_.size() - line.size() : 0;
  std::fprintf(terminal_, "\r%s%s", line.c_str(), std::string(wipe, ' ').c_str());
  std::fflush(terminal_);
  shown_ = line;
}

void TerminalUser::finish_line() {
  if (shown_.empty()) return;
  std::fprintf(terminal_, "\n");
  std::fflush(terminal_);
  shown_.clear();
}

}  // namespace plothost
