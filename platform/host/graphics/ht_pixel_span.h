// A run of pixels of one row, as polygon fills and clip regions give them.
#pragma once

#pragma GCC visibility push(default)

// Columns first .. last of one row.
struct HT_Pixel_Span {
  long long first;
  long long last;
  friend bool operator==(const HT_Pixel_Span&, const HT_Pixel_Span&) = default;
};

#pragma GCC visibility pop
