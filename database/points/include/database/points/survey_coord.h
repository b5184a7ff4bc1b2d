#pragma once
// The point record of the point database and its 146-byte file image. In a
// cache slot and on disk the two coordinates hold latitude (at 17) and
// longitude (at 25); callers of the record functions always see projected
// x and y.

#include <cstddef>
#include <cstdint>

constexpr std::size_t kSurvCoordSize = 146;
constexpr int kOwnLines = 8;
constexpr int kShadowLines = 16;

struct SURVCOORD {
    char name[17];  // NUL-terminated, at most 16 characters
    double x;       // survey sense, drawn upwards
    double y;       // survey sense, drawn across
    double z;
    std::uint16_t surface;                // low byte the surface 1..128, flags 0x2000, 0x4000, 0x8000
    std::uint8_t features;                // bit i: own line i is a feature line
    std::uint32_t lines[kOwnLines];       // points this point has a line to
    std::uint32_t shadows[kShadowLines];  // points that have a line to this point
    std::uint8_t work[6];                 // bulk operations' reference or sequence number (bytes 0..3)
};

// The file image, field by field at its offsets (little-endian).
void dbfEncodeCoord(const SURVCOORD& rec, unsigned char* image);
void dbfDecodeCoord(const unsigned char* image, SURVCOORD& rec);
// Only the surface, the feature bits and the line slots, as those two give them.
void dbfDecodeLinks(const unsigned char* image, SURVCOORD& rec);
void dbfEncodeLinks(const SURVCOORD& rec, unsigned char* image);
