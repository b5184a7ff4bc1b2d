/*
 * Converts fly path frames to and from their fixed byte layout, one frame per call at the file's
 * current position. Writer and reader go through a byte image, so the struct's memory layout never
 * reaches the file.
 */
#include "fly_file.h"

#include <cmath>
#include <cstdint>

#include "cad/store/byte_io.h"

namespace {

constexpr int kFrameFields = 7;
static_assert(kFrameFields * sizeof(double) == kFlyFrameSize);

// The fields in file order.
void Fields(const FlyFrame& frame, double (&values)[kFrameFields]) {
    for (int i = 0; i < 3; ++i) {
        values[i] = frame.eye[i];
        values[3 + i] = frame.target[i];
    }
    values[6] = frame.distance;
}

}  // namespace

bool terrainWriteFlyFrame(std::FILE* file, const FlyFrame& frame) {
    double values[kFrameFields];
    Fields(frame, values);
    std::uint8_t image[kFlyFrameSize];
    for (int i = 0; i < kFrameFields; ++i)
        cadPut(image, 8 * i, values[i]);
    return std::fwrite(image, 1, sizeof image, file) == sizeof image;
}

FlyFileRead terrainReadFlyFrame(std::FILE* file, FlyFrame& frame, long& offset) {
    // Taken before the read moves the position. In a 120-byte file the third call reports damage
    // at offset 112.
    offset = std::ftell(file);
    std::uint8_t image[kFlyFrameSize];
    const std::size_t got = std::fread(image, 1, sizeof image, file);
    // Only a clean end with no bytes left counts as the end; a read error with nothing read falls
    // through to kDamaged.
    if (got == 0 && std::feof(file))
        return FlyFileRead::kEnd;
    if (got != sizeof image)
        return FlyFileRead::kDamaged;
    // Decoded into a local, so the caller's frame is unchanged unless kFrame is returned.
    FlyFrame read;
    for (int i = 0; i < 3; ++i) {
        read.eye[i] = cadGet<double>(image, 8 * i);
        read.target[i] = cadGet<double>(image, 24 + 8 * i);
    }
    read.distance = cadGet<double>(image, 48);
    double values[kFrameFields];
    Fields(read, values);
    for (const double value : values)
        if (!std::isfinite(value))
            return FlyFileRead::kDamaged;
    frame = read;
    return FlyFileRead::kFrame;
}
