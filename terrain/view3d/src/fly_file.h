#pragma once
// The fly path file (<project>.fly): 56-byte frame records of seven
// little-endian doubles, no header, count or trailer. Plan coordinates are
// stored negated in a southern-hemisphere project (levels never).

#include <cstdint>
#include <cstdio>

constexpr std::size_t kFlyFrameSize = 56;

struct FlyFrame {
    double eye[3] = {};     // survey x, survey y, level
    double target[3] = {};  // survey x, survey y, level
    double distance = 0;    // what the view shows as the frame's chainage
};

bool terrainWriteFlyFrame(std::FILE* file, const FlyFrame& frame);

enum class FlyFileRead { kFrame, kEnd, kDamaged };
// Reads the next frame: kEnd at the end of the file; kDamaged for a frame
// cut short or holding a coordinate that is not finite, with offset where
// that frame starts.
FlyFileRead terrainReadFlyFrame(std::FILE* file, FlyFrame& frame, long& offset);
