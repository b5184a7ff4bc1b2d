// The bytes as the project's fly path file, read frame by frame as the 3D
// view reads it (`terrainReadFlyFrame`) to its end or its first damaged
// frame: each frame read starts 56 bytes after the one before, holds finite
// values only and, written again (`terrainWriteFlyFrame`), gives back its
// own bytes; a damaged frame is named where it starts.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "fly_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("path.fly", data, size);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::FILE* again = std::tmpfile();
    if (file == nullptr || again == nullptr)
        std::abort();
    long expected = 0;
    for (;;) {
        FlyFrame frame;
        long offset = -1;
        const FlyFileRead read = terrainReadFlyFrame(file, frame, offset);
        if (offset != expected)
            std::abort();  // a frame not where the one before ends
        if (read == FlyFileRead::kEnd) {
            if (static_cast<std::size_t>(offset) != size)
                std::abort();  // the end before the bytes end
            break;
        }
        if (read == FlyFileRead::kDamaged) {
            if (static_cast<std::size_t>(offset) >= size)
                std::abort();  // damage named past the bytes
            break;
        }
        const double values[] = {frame.eye[0],    frame.eye[1],    frame.eye[2],  frame.target[0],
                                 frame.target[1], frame.target[2], frame.distance};
        for (const double value : values)
            if (!std::isfinite(value))
                std::abort();  // a frame the view would place nowhere
        std::uint8_t written[kFlyFrameSize];
        if (!terrainWriteFlyFrame(again, frame) ||
            std::fseek(again, -static_cast<long>(kFlyFrameSize), SEEK_CUR) != 0 ||
            std::fread(written, 1, kFlyFrameSize, again) != kFlyFrameSize ||
            std::memcmp(written, data + offset, kFlyFrameSize) != 0 || std::fseek(again, 0, SEEK_END) != 0)
            std::abort();  // what was read does not write back the same
        expected = offset + static_cast<long>(kFlyFrameSize);
    }
    std::fclose(again);
    std::fclose(file);
    return 0;
}
