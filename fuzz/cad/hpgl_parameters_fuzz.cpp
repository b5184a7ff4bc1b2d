// The parameters of plot-file instructions read as coordinate pairs: the
// text is walked pair by pair as the import walks an instruction's
// parameters. Each call must stay inside the text, move past what it read,
// give a count of 0 to 2, and plotter points read must give finite drawing
// points; the polyline-encoded flag test must agree with its character test.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/base/plotter_language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* const begin = text.c_str();
    const char* const end = begin + std::strlen(begin);
    const char* position = begin;
    cadHpglScaling() = tHpglScaling{};
    while (position < end) {
        const char* before = position;
        double point[2] = {0, 0};
        const int count = cadParseXY(position, point[0], point[1]);
        if (count < 0 || count > 2 || position < before || position > end)
            std::abort();
        if (count == 2 && std::isfinite(point[0]) && std::isfinite(point[1]) && std::abs(point[0]) < 1e300 &&
            std::abs(point[1]) < 1e300) {
            double drawing[2];
            cadHpglToDrawing(point, drawing);
            if (!std::isfinite(drawing[0]) || !std::isfinite(drawing[1]))
                std::abort();
        }
        // An instruction's separator or a value nothing reads: step over one character.
        if (position == before)
            ++position;
    }
    for (std::size_t i = 0; i < size; ++i) {
        const int flag = cadPeFlag(begin + i);
        if (flag != 0 && (cadIsPeFlag(flag) != 1 || flag != (data[i] & 0x7F)))
            std::abort();
    }
    return 0;
}
