#pragma once
// The compact time stamp of drawing-file headers and backups: eight bytes,
// day of the week (0 Sunday), year - 1980, month (1-12), day of the month,
// hour, minute, second and hundredths of a second.

#include <cstdint>
#include <ctime>
#include <span>

#include "cad/base/cad_export.h"

inline constexpr std::size_t kTimeStampSize = 8;

// The stamp of the local time now.
CAD_EXPORT void cadTimeStamp(std::span<std::uint8_t, kTimeStampSize> stamp);
// The stamp of a calendar time (tm_year, tm_mon, tm_mday, tm_hour, tm_min,
// tm_sec; the day of the week follows from the date) and its milliseconds.
// Years outside 1980 to 2235 are held at the nearer end.
CAD_EXPORT void cadTimeStampOf(const std::tm& time, int milliseconds,
                               std::span<std::uint8_t, kTimeStampSize> stamp);
