/*
 * Defines the shared, writable cadMaxPatternSize, which starts at kDefaultMaxPatternSize.
 */
#include "cad/base/max_pattern_size.h"

std::int32_t cadMaxPatternSize = kDefaultMaxPatternSize;
