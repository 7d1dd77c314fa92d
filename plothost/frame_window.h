// The host's frame window: the parent it gives the plug-in's dialogs.
#pragma once

#include "platform/windows/win_window.h"

namespace plothost {

class FrameWindow {
 public:
  FrameWindow()
      : window_(CreateWindowExW(0, u"PlothostFrame", u"plothost", WS_POPUP | WS_VISIBLE, 0, 0, 640,
                                480, nullptr, nullptr, nullptr, nullptr)) {}
  ~FrameWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
  }
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  HWND handle() const { return window_; }

 private:
  HWND window_;
};

}  // namespace plothost
