#pragma once
// The sizes hash tables take: a fixed list of 51 increasing sizes, each about
// 1.2 times the one before (not all prime; used as they stand).

#include <cstdint>

#include "cad/base/cad_export.h"

// The first size greater than count; the largest size for counts from it up.
CAD_EXPORT std::int32_t cadNextHashSize(std::int32_t count);
