// Small value types of the host's graphics.
#pragma once

#pragma GCC visibility push(default)

struct HT_Int_XY {
  int x = 0;
  int y = 0;
  friend bool operator==(const HT_Int_XY&, const HT_Int_XY&) = default;
};

struct HT_Int_RGB {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const HT_Int_RGB&, const HT_Int_RGB&) = default;
};

// A point in device coordinates, y counted upwards.
struct HT_DCI_Point {
  int x = 0;
  int y = 0;
  int z = 0;
};

struct HT_DCI_Float_Point {
  float x = 0;
  float y = 0;
  float z = 0;
};

struct HT_Float_XY {
  float x = 0;
  float y = 0;
};

#pragma GCC visibility pop
