#pragma once
// The stream buffer a contour run's many small records are gathered in:
// large writes, and few pages for a run to touch.

#include <cstddef>

inline constexpr std::size_t kContourFileBuffer = 1 << 16;
