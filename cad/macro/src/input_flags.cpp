#include "cad/macro/input_flags.h"

std::int32_t cadAbortFlag = 0;
std::int32_t cadPendingPointMode = 0;
