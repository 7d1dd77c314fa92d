/*
 * Fills an unsigned int from getrandom, trying again while a signal interrupts the call and
 * answering errno for any other failure.
 */
#include "platform/windows/win_random.h"

#include <sys/random.h>

errno_t rand_s(unsigned int* random) {
  if (random == nullptr) return EINVAL;
  for (;;) {
    const ssize_t got = ::getrandom(random, sizeof *random, 0);
    if (got == static_cast<ssize_t>(sizeof *random)) return 0;
    if (got < 0 && errno != EINTR) return errno;
  }
}
