// The bytes as a 3D view file, read record by record as the view reads it
// (`terrainReadViewTriangle`) to its end or its first damaged record: every
// record read is of surface 1 or 2 with finite coordinates and written again
// gives back its 73 bytes; the end comes only after whole records, and a
// damaged record is refused where it starts.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "view_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("scene.3dv", data, size);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::FILE* again = std::tmpfile();
    if (file == nullptr || again == nullptr)
        std::abort();
    long offset = -1;
    std::size_t records = 0;
    for (;;) {
        ViewFileTriangle triangle;
        const ViewFileRead read = terrainReadViewTriangle(file, triangle, offset);
        if (offset != static_cast<long>(records * kViewFileTriangleSize))
            std::abort();  // a record read from anywhere but where the last ended
        if (read == ViewFileRead::kEnd) {
            if (static_cast<std::size_t>(offset) != size)
                std::abort();  // an end before the last byte
            break;
        }
        if (read == ViewFileRead::kDamaged)
            break;
        if (triangle.surface != 1 && triangle.surface != 2)
            std::abort();
        for (const auto& vertex : triangle.vertex)
            for (const double value : vertex)
                if (!std::isfinite(value))
                    std::abort();
        std::rewind(again);
        std::uint8_t written[kViewFileTriangleSize];
        if (!terrainWriteViewTriangle(again, triangle) || std::fflush(again) != 0)
            std::abort();
        std::rewind(again);
        if (std::fread(written, 1, sizeof written, again) != sizeof written ||
            std::memcmp(written, data + offset, sizeof written) != 0)
            std::abort();  // what was read did not write back the same
        ++records;
    }
    std::fclose(again);
    std::fclose(file);
    return 0;
}
