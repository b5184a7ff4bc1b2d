#include "cad/render/pen_table.h"

#include <algorithm>

#include "cad/render/pen_colours.h"

void cadEnsurePenTable() {
    if (std::any_of(cadPenTable, cadPenTable + kPenCount, [](COLORREF c) { return c != 0; }))
        return;
    static constexpr COLORREF kStandard[16] = {
        RGB(0, 0, 0),       RGB(255, 0, 0),   RGB(0, 160, 0),     RGB(0, 0, 255),
        RGB(0, 160, 160),   RGB(160, 0, 160), RGB(160, 120, 0),   RGB(0, 0, 0),
        RGB(128, 128, 128), RGB(255, 128, 0), RGB(0, 200, 255),   RGB(96, 96, 96),
        RGB(255, 0, 255),   RGB(0, 96, 0),    RGB(200, 200, 200), RGB(128, 0, 0)};
    std::copy(kStandard, kStandard + 16, cadPenTable);
    for (int pen = 16; pen < kPenCount; ++pen) {
        const int step = pen - 16;
        cadPenTable[pen] = cadHlsToRgb((step % 24) * 15.0, 1.0, 0.25 + 0.05 * (step / 24));
    }
}
