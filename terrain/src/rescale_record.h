#pragma once
// The rescale's cross-reference record: the first 76 bytes of a point's file
// image (name, position, height, surface word, line flags and its eight
// lines), little-endian as the database file holds them.

#include <cstddef>
#include <cstdio>

struct SURVCOORD;

inline constexpr std::size_t kRescaleRecordSize = 76;

// Through Core's file functions, which report a failure.
bool terrainWriteRescaleRecord(const SURVCOORD& rec, std::FILE* file);
// False at the end of the file; the rest of rec is zeroed.
bool terrainReadRescaleRecord(SURVCOORD& rec, std::FILE* file);
