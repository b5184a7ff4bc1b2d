#pragma once
// The maximum object size: the largest object in bytes, header and elements
// together. The system settings read it when the library starts; buffers
// follow it when it is raised while the program runs.

#include <cstdint>

#include "cad/base/cad_export.h"

inline constexpr std::int32_t kDefaultMaxPatternSize = 65000;
// Objects the DOS drawing format can hold.
inline constexpr std::int32_t kCompatibleMaxPatternSize = 15800;

extern CAD_EXPORT std::int32_t cadMaxPatternSize;
