// Rounding a float to the nearest integer, halves up: floor(value + 0.5),
// exact for every float (no rounding of the addition itself).
#pragma once

// Defined for magnitudes below 2^31; larger values saturate to INT_MIN or
// INT_MAX and NaN gives 0.
void round_to_int(const float* value, int* result);
