#include "cad/base/selection_switches.h"

std::int32_t cadCrossingSelection = 0;
