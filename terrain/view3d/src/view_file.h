#pragma once
// The 3D view file (<project>.3dv): 73-byte triangle records, little-endian
// and packed, up to the end of the file, no header, count or trailer. All
// records of surface 1 come before those of surface 2. Plan coordinates
// are stored negated in a southern-hemisphere project (levels never).

#include <cstdint>
#include <cstdio>

constexpr std::size_t kViewFileTriangleSize = 73;

struct ViewFileTriangle {
    std::uint8_t surface = 1;  // 1 the base surface, 2 the second (working) one
    double vertex[3][3] = {};  // survey x, survey y, level of each vertex
};

// Writes one record; false when the write failed.
bool terrainWriteViewTriangle(std::FILE* file, const ViewFileTriangle& triangle);

enum class ViewFileRead { kRecord, kEnd, kDamaged };
// Reads the next record. kEnd at the end of the file; kDamaged for a record
// cut short or one that is not a triangle of surface 1 or 2 with finite
// coordinates, with offset the file position where that record starts.
ViewFileRead terrainReadViewTriangle(std::FILE* file, ViewFileTriangle& triangle, long& offset);
