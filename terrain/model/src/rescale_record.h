#pragma once
// The rescale's cross-reference record: the first 76 bytes of a point's file
// image (name, position, height, surface word, line flags and its eight
// lines), little-endian as the database file holds them.

#include <cstddef>
#include <cstdio>

class RescaleWorkFile;
struct SURVCOORD;

inline constexpr std::size_t kRescaleRecordSize = 76;

// False, with the message shown, when it cannot be written.
bool terrainWriteRescaleRecord(const SURVCOORD& rec, RescaleWorkFile& file);
// False at the end of the file; the rest of rec is zeroed.
bool terrainReadRescaleRecord(SURVCOORD& rec, std::FILE* file);
