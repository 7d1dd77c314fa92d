// Random numbers good enough for names nobody may guess.
#pragma once

#include "platform/windows/win_types.h"

#pragma GCC visibility push(default)

// A random number from the system's source of randomness; 0, else an error
// number (EINVAL for a null pointer).
errno_t rand_s(unsigned int* random);

#pragma GCC visibility pop
