// The host's abort object: tells whether the person cancelled the plot, and
// takes a cancellation. The renderer's drawing polls it as the device does.
#pragma once

#pragma GCC visibility push(default)

inline constexpr int HT_ABORT_QUERY = 0;   // is the plot cancelled?
inline constexpr int HT_ABORT_CANCEL = 2;  // cancel the plot

class HT_Abort {
 public:
  virtual ~HT_Abort();
  // With HT_ABORT_QUERY: non-zero when the plot is cancelled. With
  // HT_ABORT_CANCEL: cancels it.
  virtual int check(int request) = 0;
};

#pragma GCC visibility pop
