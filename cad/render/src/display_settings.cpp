/*
 * Keeps display settings in globals and derives the contrast pen from the drawing's background
 * colour.
 */
#include "cad/render/display_settings.h"

#include "cad/render/pen_matching.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"

std::int16_t cadLineTypeFilter = 0;
double cadFatLineScale = 1.0;
std::int16_t cadSolidFatLines = 1;
std::int16_t cadContrastPen = 11;

namespace {
constexpr int kContrastStep = 120;
constexpr int kPenRounding = 10;
}  // namespace

std::int16_t cadComputeShadePens(tDrawingDocument& drawing) {
    const std::int32_t background =
        cadGet<std::int32_t>(drawing.GetDrawingState().GetViewDefaults(), ViewDefaultsLayout::kBackground);
    const int nearest = cadNearestPen(drawing.GetLayerTable(), static_cast<COLORREF>(background & 0xFFFFFF));
    // Wraps within 256 pens, then rounds down to a multiple of 10: nearest pen 200 gives 320 % 256
    // = 64, so the result is 60.
    const int pen = (nearest + kContrastStep) % 256;
    cadContrastPen = static_cast<std::int16_t>(pen - pen % kPenRounding);
    return cadContrastPen;
}
