// The jump to the nearest definition point: line and arrow ends, arc and
// dimension points, text and data item insertion points, polyline vertices,
// bitmap corners, inside block inserts as placed; the window's snap hooks
// offered their points too.
#include <cmath>

#include "cad/base/cad_distances.h"
#include "cad/base/cad_rect.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/jumps.h"
#include "cad/store/block_expand.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

// Start value of the best distance; a search that ends at or above it has found nothing.
constexpr double kNone = 9.9e100;
constexpr std::int32_t kFinishingMode = 14;  // int16 of the view defaults (TOGFIN)
constexpr int kFinishNone = 0, kFinishText = 2;

// State of one search. The walk must stay the first member, because JumpObjectStep receives a
// tPatternWalk pointer and casts it back to the whole JumpWalk.
struct JumpWalk {
    tPatternWalk walk;
    double x = 0, y = 0;
    double tolerance = 0;
    int mode = 0;
    bool annotations = true;  // the finishing mode shows texts and dimensions
    double best = kNone;
    double bestX = 0, bestY = 0;
};

double At(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

// Relative comparison, so it works at any drawing scale. Two zeros are the same, but zero never
// matches a nonzero value, however small.
bool Same(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

// The strict comparison keeps the earlier of two equally near points. The tolerance is not tested
// here: it picks the objects, so a point of a picked object can win from outside the square.
void Offer(JumpWalk& w, double px, double py) {
    const double d = cadManhattanDistance(px, py, w.x, w.y);
    if (d < w.best) {
        w.best = d;
        w.bestX = px;
        w.bestY = py;
    }
}

// Start, second and end point of an arc or dimension; the ends left out for
// the centre searches and for a closed element.
void OfferThreePoints(JumpWalk& w, const std::uint8_t* e) {
    // An element is closed when its start and end coincide, as on a full circle; then just the
    // middle point is offered.
    const bool closed = Same(At(e, 12), At(e, 44)) && Same(At(e, 20), At(e, 52));
    const bool ends = w.mode != -1 && w.mode != -2 && !closed;
    if (ends)
        Offer(w, At(e, 12), At(e, 20));
    Offer(w, At(e, 28), At(e, 36));
    if (ends)
        Offer(w, At(e, 44), At(e, 52));
}

void JumpObjectStep(tPatternWalk* walk);

void OfferElement(JumpWalk& w, const std::uint8_t* e) {
    const int type = cadRecordType(e);
    // The centre searches still enter block inserts, since arcs may lie inside them.
    if ((w.mode == -1 || w.mode == -2) && type != kRecArc && type != kRecBlockInsert)
        return;
    switch (type) {
        case kRecLine:
            Offer(w, At(e, LineLayout::kX1), At(e, LineLayout::kY1));
            Offer(w, At(e, LineLayout::kX2), At(e, LineLayout::kY2));
            break;
        case kRecArrow:
            if (w.annotations) {
                Offer(w, At(e, ArrowLayout::kX1), At(e, ArrowLayout::kY1));
                Offer(w, At(e, ArrowLayout::kX2), At(e, ArrowLayout::kY2));
            }
            break;
        case kRecArc:
            OfferThreePoints(w, e);
            break;
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            if (w.annotations) {
                OfferThreePoints(w, e);
                if (type == kRecAngularDim)
                    Offer(w, At(e, AngularDimLayout::kTextX), At(e, AngularDimLayout::kTextY));
            }
            break;
        case kRecText:
            if (w.annotations)
                Offer(w, At(e, TextLayout::kX), At(e, TextLayout::kY));
            break;
        case kRecDataItem:
            if (w.annotations)
                Offer(w, At(e, DataItemLayout::kX), At(e, DataItemLayout::kY));
            break;
        case kRecPolyline:
            for (int i = 0, n = cadPolylineVertexCount(e); i < n; ++i) {
                const std::int32_t v = cadPolylineVertex(i);
                Offer(w, At(e, v + PolylineLayout::kVx), At(e, v + PolylineLayout::kVy));
            }
            break;
        case kRecBlockInsert: {
            // The expansion runs JumpObjectStep on this same walk, so its state is saved and put
            // back for the outer loop. The best point lies outside the walk member and therefore
            // survives, which is how points inside the insert count.
            const tPatternWalk outer = w.walk;
            cadExpandBlockInsert(*w.walk.document, e, JumpObjectStep, &w.walk);
            w.walk = outer;
            break;
        }
        case kRecNewBitmap:
            // Only a bitmap whose picture is shown (not a placeholder frame).
            if (tBitmapFlags(const_cast<std::uint8_t*>(e)).GetBit3() != 0)
                for (const auto& [x, y] : cadBitmapOutline(e))
                    Offer(w, x, y);
            break;
        default:
            break;
    }
}

// Called for drawing objects and for the contents of expanded inserts. The layer check comes
// before the visible flag is read; keep that order.
void JumpObjectStep(tPatternWalk* walk) {
    auto& w = *reinterpret_cast<JumpWalk*>(walk);
    std::uint8_t* object = walk->object;
    walk->document->CheckPatternLayer(object);
    tPatternHeader h(object);
    const double t = w.tolerance;
    // Extents grown by the tolerance must contain the point, which is the same as the search
    // square touching them. With a left edge of 100 and a tolerance of 5, x = 95 passes and x = 94
    // does not.
    if (!h.Flags().IsVisible() || w.x < h.Get(PatternLayout::kMinX) - t ||
        w.x > h.Get(PatternLayout::kMaxX) + t || w.y < h.Get(PatternLayout::kMinY) - t ||
        w.y > h.Get(PatternLayout::kMaxY) + t)
        return;
    cadForEachElement(object, [&](std::uint8_t* e) {
        OfferElement(w, e);
        return true;
    });
}

// The snap hooks' points (world units in and out) where one is nearer than
// the best point by more than a relative 1e-12.
void OfferHooks(tCadView& window, JumpWalk& w) {
    tCadEngine& engine = window.Engine();
    for (int i = 0; i < 5; ++i) {
        const tSnapHook hook = window.GetSnapHook(i);
        if (hook == nullptr)
            continue;
        // Each hook starts from the original point, not from the best one so far, and overwrites
        // the copy with its own point.
        double hx = w.x, hy = w.y;
        engine.DrawingToWorld(hx, hy);
        // A hook that returns 0 has no point to offer.
        if (hook(hx, hy) == 0)
            continue;
        engine.WorldToDrawing(hx, hy);
        const double d = cadManhattanDistance(hx, hy, w.x, w.y);
        if (d < w.best - 1e-12 * std::fabs(w.best)) {
            w.best = d;
            w.bestX = hx;
            w.bestY = hy;
        }
    }
}

}  // namespace

// Replaces x and y with the nearest point found and returns true, or leaves them alone and returns
// false. Modes -1 and -2 restrict the search to the middle points of arcs.
bool cadNearestDefinitionPoint(tCadView& window, double& x, double& y, double tolerance, int mode) {
    tCadEngine& engine = window.Engine();
    JumpWalk w;
    w.x = x;
    w.y = y;
    w.tolerance = tolerance;
    w.mode = mode;
    const int finishing = cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(), kFinishingMode);
    w.annotations = finishing != kFinishNone && finishing != kFinishText;
    w.walk.useRectangle = 1;
    const CadRect box{x - tolerance, y - tolerance, x + tolerance, y + tolerance};
    box.CopyTo(w.walk.rectangle);
    w.walk.visibleLayersOnly = 1;
    engine.ForEachPattern(JumpObjectStep, &w.walk);
    // Hooks are asked last, so a hook point must beat the best point of the drawing.
    if (mode == 0)
        OfferHooks(window, w);
    if (w.best >= kNone)
        return false;
    x = w.bestX;
    y = w.bestY;
    return true;
}

int cadJumpToNearest(tCadEngine& engine, int mode) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    double x = view->Cursor().X(), y = view->Cursor().Y();
    // Mode -2 measures to the arc's curve through cadJumpCentre2; the other modes measure to the
    // definition points themselves.
    const bool found = mode == -2
                           ? cadJumpCentre2(*view, x, y)
                           : cadNearestDefinitionPoint(
                                 *view, x, y, view->GetVPort()->GetViewWidth() * kJumpSquareShare, mode);
    if (!found)
        return 0;
    view->SetCursorPosition(x, y);
    return 1;
}
