// SYMBOL: the placing loop over the current symbol's drag image.

#include "cad/style/symbol_placement_command.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "cad/base/debug_switches.h"
#include "cad/base/drag_state.h"
#include "cad/base/line_equation.h"
#include "cad/base/option_bars.h"
#include "cad/draw/symbol_files.h"
#include "cad/draw/symbol_placement.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/polygon_snip.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/element_records.h"
#include "cad/store/selection_marks.h"
#include "cad/store/vmem_settings.h"
#include "cad/style/symbol_list_dlg.h"

namespace {

constexpr double kDegrees = 180 / M_PI;
// Half the pick box of 14 pixels.
constexpr double kLinePickPixels = 7;
// The coarse distance tolerance in drawing units: the snip box is widened by
// twice it on every side, so lines ending at the symbol are cut clear of it.
constexpr double kSnipMargin = 100;
// The markers of the snip corners while debug printing shows markers.
constexpr std::int32_t kSnipMarkerPen = 10;
constexpr int kSnipMarkerShape = 5, kSnipMarkerSize = 4;

double Normalised(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

double Direction(double x1, double y1, double x2, double y2) {
    return Normalised(std::atan2(y2 - y1, x2 - x1) * kDegrees);
}

struct tNearLine {
    double x1, y1, x2, y2;
};

// The line nearest (x, y) within half the pick box, if any.
bool NearestLine(tCadEngine& engine, double x, double y, tNearLine& line) {
    const tViewPort& vp = engine.GetViewPort();
    if (!(vp.DrawingToPixels(1) > 0))
        return false;
    tElementPicks picks;
    const double distance = cadNearestElement(engine, x, y, kRecLine, picks);
    const std::vector<std::uint8_t>& e = picks.first.copy;
    if (distance >= kNothingFound || distance > vp.PixelsToDrawing(kLinePickPixels) ||
        e.size() < static_cast<std::size_t>(kLineLength))
        return false;
    line = {cadGet<double>(e.data(), LineLayout::kX1), cadGet<double>(e.data(), LineLayout::kY1),
            cadGet<double>(e.data(), LineLayout::kX2), cadGet<double>(e.data(), LineLayout::kY2)};
    return true;
}

// The foot of the perpendicular from (x, y) on the line.
void OntoLine(const tNearLine& line, double& x, double& y) {
    double nx = 0, ny = 0, c = 0;
    cadLineEquation(line.x1, line.y1, line.x2, line.y2, nx, ny, c);
    const double d = nx * x + ny * y - c;
    x -= d * nx;
    y -= d * ny;
}

bool GraballSnap(tCadView* view) {
    return view != nullptr && std::toupper(static_cast<unsigned char>(view->Cursor().SnapLetter())) == 'A';
}

// The symbol turned along the line near the direction point Q (or towards Q),
// facing Q. False when the direction is cancelled.
bool RotateOntoLine(tCadEngine& engine, double px, double py, tSymbolPlacement& placement) {
    double qx = 0, qy = 0;
    if (cadGetEntryPoint(engine, "Indicate symbol direction and line to rotate onto", qx, qy) != 0)
        return false;
    double a = 0;
    tNearLine line{};
    if (NearestLine(engine, qx, qy, line)) {
        a = Direction(line.x1, line.y1, line.x2, line.y2);
        OntoLine(line, qx, qy);
    } else {
        a = Direction(px, py, qx, qy);
    }
    const double t = Direction(px, py, qx, qy);
    const double turn = std::fabs(a - t);
    if (turn > 90 && turn < 270)
        a -= 180;
    placement.rotation = Normalised(a);
    placement.snip = 1;
    placement.xScale = placement.yScale = 1;
    return true;
}

// Cuts the drawing around a placed symbol (which carries mark 2, so the
// passes over marks 0 and 1 leave it whole); the pieces carry mark 2.
void SnipAround(tCadEngine& engine, const tSymbolPoint& snip1, const tSymbolPoint& snip2, double rotation) {
    tSymbolPoint corners[4];
    cadSymbolSnipPolygon(snip1, snip2, rotation, kSnipMargin, corners);
    tRenderer* renderer = cadRendererOf(engine);
    if (cadDebugSwitches().debugPrinting != 0 && renderer != nullptr && renderer->GetDC()) {
        for (const tSymbolPoint& p : {snip1, snip2, corners[0], corners[1], corners[2], corners[3]})
            renderer->DrawMarker(p.x, p.y, kSnipMarkerPen, kSnipMarkerShape, kSnipMarkerSize);
    }
    tPolygon polygon;
    if (polygon.Capacity() < 4)
        return;
    for (int i = 0; i < 4; ++i) {
        polygon.x[i] = corners[i].x;
        polygon.y[i] = corners[i].y;
    }
    polygon.count = 4;
    polygon.ComputeExtents();
    if (cadClipByPolygon(engine, 1, polygon, 0, 0))
        cadClipByPolygon(engine, 1, polygon, 0, 1);
}

// One placement after the drag: false when the command ends. With the symbol
// bar shown its options stand and no question is asked.
bool PlaceOne(tCadEngine& engine, tCadView* view, int& placed, bool barShown) {
    tSymbolPlacement& placement = cadSymbolPlacement();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    double x = 0, y = 0;
    const int got = cadGetEntryPoint(
        engine,
        barShown ? "Enter position for symbol"
                 : "Enter position for symbol (will rotate onto nearest line if in graball mode)",
        x, y);
    if (got != 0)
        return false;
    cadDragState().SetMode(kDragNone, nullptr);
    vd.InitCurrentPattern("_");
    if (!barShown)
        placement.snip = 0;
    const double rotation = placement.rotation;
    bool onLine = false, rotated = false;
    tNearLine line{};
    if (NearestLine(engine, x, y, line)) {
        OntoLine(line, x, y);
        onLine = true;
        if (barShown && placement.autoRotate != 0) {
            placement.rotation = Direction(line.x1, line.y1, line.x2, line.y2);
            rotated = true;
        } else if (!barShown && GraballSnap(view)) {
            if (!RotateOntoLine(engine, x, y, placement))
                return false;
            rotated = true;
        }
    }
    if (!rotated && !barShown) {
        engine.Commands().Prompts().AskThreeDoubles("Enter symbol X and Y scale & rotation", placement.xScale,
                                                    placement.yScale, placement.rotation);
        placement.snip = onLine && engine.Prompts().Confirm("Would you like to snip around symbol") ? 1 : 0;
    }
    vd.SelectChangeableDrawing();
    tSymbolPoint snip1, snip2;
    std::uint8_t* object = nullptr;
    if (cadInsertSymbol(engine, x, y, placement.xScale, placement.yScale, placement.rotation,
                        placement.current, snip1, snip2, object, false) != 0)
        return false;
    ++placed;
    if (placement.snip != 0)
        SnipAround(engine, snip1, snip2, placement.rotation);
    engine.DrawMarkedPatterns(2);
    engine.ChangePatternMarks(2, 1);
    vd.addpat("_");
    // A turn onto a line applies to this placement only; a typed one stays.
    if (rotated)
        placement.rotation = rotation;
    return cadPlaceSymbol(engine) == 0;
}

}  // namespace

std::int32_t cadSymbolCommand(tCadEngine& engine) {
    const auto& entries = cadSymbolTable().entries;
    if (entries.empty() && (cadLoadSymbolFile(engine, "") != 0 || entries.empty()))
        return 0;
    std::vector<std::uint8_t>& buffer = cadSymbolDragBuffer();
    try {
        buffer.assign(static_cast<std::size_t>(cadMaxPatternSize), 0);
    } catch (const std::bad_alloc&) {
        std::fputs("Out of memory on symbol load (drag)\n", stderr);
        return 0;
    }
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    cadClearSelectionMarks(engine);
    tCadView* view = cadViewOf(engine);
    const std::int32_t handleMode = view != nullptr ? view->Cursor().Get32(CursorLayout::kHandleMode) : 0;
    if (view != nullptr)
        view->Cursor().Set32(CursorLayout::kHandleMode, 0);
    tSymbolPlacement& placement = cadSymbolPlacement();
    if (placement.current < 0)
        placement.xMirror = placement.yMirror = 0;
    const tShownBar bar(tBarSet::Symbol);
    if (!bar.Shown()) {
        placement.current = SymbolListDialog(engine);
        placement.xMirror = placement.yMirror = 0;
    }
    int placed = 0;
    if (placement.current >= 0 && cadPlaceSymbol(engine) == 0)
        while (PlaceOne(engine, view, placed, bar.Shown())) {
        }
    cadDragState().SetMode(kDragNone, nullptr);
    engine.Commands().Host().ShowCursorCross(true);
    vd.InitCurrentPattern("_");
    buffer = std::vector<std::uint8_t>();
    cadClearSelectionMarks(engine);
    if (view != nullptr)
        view->Cursor().Set32(CursorLayout::kHandleMode, handleMode);
    // The handles of the last drag image go with it.
    cadUpdateHandles(engine, 1);
    return placed;
}

namespace {

const tVerbRegistration kSymbolPlacementVerbs{
    {"SYMBOL", cadSymbolCommand},
};

}  // namespace
