// The site display's road items at scale, each beside a reference run in the
// same process with the rounds alternating. Each case keeps to its own
// functions below.

#include <benchmark/benchmark.h>
