// Runs of a row: the stretches of neighbouring columns that pass a test.
#pragma once

// Calls emit(begin, end) for each run [begin, end), in order, of the
// columns from .. to - 1 for which holds(column) is true. holds is asked
// once a column, in order.
template <typename Holds, typename Emit>
void HT_For_Runs(long long from, long long to, Holds&& holds, Emit&& emit) {
  for (long long x = from; x < to; ++x) {
    if (!holds(x)) continue;
    const long long begin = x;
    do {
      ++x;
    } while (x < to && holds(x));
    emit(begin, x);
  }
}
