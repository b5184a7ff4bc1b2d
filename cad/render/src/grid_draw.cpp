// The drawing grid: dots at the grid defaults' spacing, coarsened by 2, 2.5, 2
// (1, 2, 5, 10 ... times the set spacing) until the view holds no more than
// the allowed columns; the isometric grid staggers every other column.
#include <algorithm>
#include <cmath>

#include "cad/base/round_to_decimals.h"
#include "cad/render/renderer.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_types.h"

namespace {

struct GridOffsets {
    static constexpr std::int32_t kSpacingX = 10, kSpacingY = 18, kDrawn = 26, kColumns = 34, kSwitch = 36,
                                  kShown = 38, kPen = 40;
};
constexpr std::int32_t kIsometricSwitch = 184;  // in the drawing defaults

// The first multiple of step at or above edge.
double FirstAtOrAbove(double edge, double step) {
    double first = step * std::trunc(edge / step);
    if (first < edge)
        first += step;
    return first;
}

}  // namespace

bool GridSwitchedOn(tRenderer& renderer) {
    const std::uint8_t* grid = renderer.Document().GetDrawingState().GetRecord(kRecGridDefaults);
    return grid != nullptr && cadGet<std::int16_t>(grid, GridOffsets::kSwitch) != 0 &&
           cadGet<std::int16_t>(grid, GridOffsets::kShown) != 0;
}

void DrawGrid(tRenderer& renderer) {
    tDrawingDocument& engine = renderer.Document();
    std::uint8_t* grid = engine.GetDrawingState().GetRecord(kRecGridDefaults);
    if (grid == nullptr || renderer.GetDC() == nullptr ||
        cadGet<std::int16_t>(grid, GridOffsets::kShown) == 0)
        return;
    double dx = engine.WorldToDrawingLength(cadGet<double>(grid, GridOffsets::kSpacingX));
    double dy = engine.WorldToDrawingLength(cadGet<double>(grid, GridOffsets::kSpacingY));
    // A spacing that is not a positive length would never end the walk.
    if (!(dx > 0) || !(dy > 0) || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    tViewPort& vp = renderer.ViewPort();
    const CadRect view = vp.ViewWindow();
    // At least one column: fewer would coarsen the spacing without end.
    const double columns = std::max<std::int16_t>(cadGet<std::int16_t>(grid, GridOffsets::kColumns), 1);
    static constexpr double kFactors[] = {2, 2.5, 2};
    for (int i = 0; columns < (view.right - view.left) / dx; i = (i + 1) % 3) {
        dx *= kFactors[i];
        dy *= kFactors[i];
    }
    cadPut(grid, GridOffsets::kDrawn, cadRoundToDecimals(engine.DrawingToWorldLength(dx), 1));
    const bool isometric =
        cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), kIsometricSwitch) != 0;
    const double columnStep = isometric ? dx * std::sqrt(3.0) / 2 : dx;
    const double rowStep = isometric ? dx : dy;
    const std::int32_t pen = cadGet<std::int32_t>(grid, GridOffsets::kPen);
    vp.SetObjectFlag(0);  // every dot lies in the view
    const double firstRow = FirstAtOrAbove(view.bottom, rowStep);
    for (double x = FirstAtOrAbove(view.left, columnStep); x < view.right; x += columnStep) {
        engine.Prompts().CheckUserBreak();
        double y = firstRow;
        if (isometric) {
            y = FirstAtOrAbove(view.bottom, dx);
            // Odd columns sit half a row lower.
            if (static_cast<long long>(std::round(x / columnStep)) % 2 != 0) {
                y -= dx / 2;
                if (y < view.bottom)
                    y += dx;
            }
        }
        for (; y < view.top; y += rowStep)
            renderer.DrawDevicePoint(x, y, pen);
    }
    vp.SetObjectFlag(1);
}
