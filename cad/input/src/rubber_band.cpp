/*
 * Shows the figure that follows the cursor (rubber band, dragged box or selection, cross-hair) by
 * drawing it in invert mode, where a second identical drawing removes it. cadDrag is the gate: it
 * compares the request with the drawn flag in the cursor record, then lets a BandPainter constrain
 * the point, draw the band and draw the drag figure, in that order. The figure depends on the
 * cursor record and the shared drag state, so both must be unchanged between drawing and erasing.
 * The functions that change them here go through Redrawn, which erases, changes and draws again.
 */
#include "cad/input/rubber_band.h"

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/base/angle_between.h"
#include "cad/base/cad_rect.h"
#include "cad/base/drag_state.h"
#include "cad/base/drag_values.h"
#include "cad/base/line_intersection.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/option_bars.h"
#include "cad/base/view_port.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/object_marks.h"
#include "cad/input/selection_hook.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/line_type_table.h"
#include "platform/ui/wnd.h"

namespace {

// Degrees in one radian: multiply a result of atan2 or acos by it, divide by it before cos and
// sin.
constexpr double kDegree = 57.29577951308232;
constexpr double kPickBoxPixels = 14;
// View defaults: the cursor is a cross-hair.
constexpr std::int32_t kViewCrossHairCursor = 78;
// A tangent is drawn only this far (drawing units) from its start.
constexpr double kTangentMinimum = 100;

// Which way the hold of a held cursor runs, and whether the last window was
// dragged leftwards: both persist from one step to the next.
bool gHoldAlong = true;
// Set by WindowLineType and read by the plain window line, which has no box of its own to take a
// direction from.
bool gWindowLeftwards = false;

// The cached index is trusted only while the table entry there still has the wanted name, compared
// without regard to case. If the table has changed, the name is looked up again and the caller's
// cache is updated.
int CachedLineType(int& cached, const char* name) {
    const tLineType* type = cached != 0 ? cadLineTypes().Get(cached) : nullptr;
    if (type == nullptr || strcasecmp(type->name.c_str(), name) != 0)
        cached = cadLineTypes().Find(name);
    return cached;
}

// The offset must be that of a double field; the record is raw bytes and nothing here checks the
// type.
double Get(tCursor& cursor, std::int32_t offset) {
    return cadGet<double>(cursor.Record(), offset);
}
void Put(tCursor& cursor, std::int32_t offset, double value) {
    cadPut(cursor.Record(), offset, value);
}

// The macro state gives the points: nothing is shown meanwhile.
bool PointsFromMacro() {
    const tMacroState& state = cadMacroState();
    return state.CompiledRunning != 0 || state.TypedAheadLeft();
}

// A paint is pending for the window or one that holds it.
bool PaintPending(CWnd& window) {
    // A null rectangle only asks whether an update region exists and leaves the region pending.
    for (CWnd* w = &window; w != nullptr; w = w->GetParent())
        if (w->GetUpdateRect(nullptr))
            return true;
    return false;
}

// Draws one step of the figure; made once per call of cadDrag.
class BandPainter {
public:
    BandPainter(tCadView& view, double x, double y)
        : m_view(view),
          m_cursor(view.Cursor()),
          m_renderer(view.Renderer()),
          m_vp(*view.GetVPort()),
          m_x(x),
          m_y(y) {
        // Pen and line type are read afresh for each step, so a change of defaults between drawing
        // and erasing would make the two passes differ.
        const std::uint8_t* defaults = view.Engine().GetDrawingState().GetLineArcDefaults();
        m_linePen = cadGet<std::int32_t>(defaults, LineArcDefaultsLayout::kPen);
        m_lineType = cadGet<std::int16_t>(defaults, LineArcDefaultsLayout::kLineType);
        // The symbol line style is replaced by type 1 for the band.
        if (m_lineType == kSymbolLineStyle)
            m_lineType = 1;
        m_bandPen = kDirectColour | static_cast<std::int32_t>(cadContrastColour(m_renderer.Background()));
        // Half the pick box, 7 pixels, in drawing units, so the tolerance looks the same at each
        // zoom.
        m_aperture = m_vp.PixelsToDrawing(kPickBoxPixels / 2);
    }

    // Turns the raw point into the constrained one. A hold comes before an arc lock, and with
    // neither the point passes unchanged. With the anchor at (0,0), a lock direction of (1,0) and
    // the cursor at (30,4), a hold along gives (30,0) and a hold across gives (0,4).
    void Constrain() {
        const double ax = m_cursor.AnchorX(), ay = m_cursor.AnchorY();
        double cx = m_x, cy = m_y;
        if (m_cursor.Get16(CursorLayout::kHold) != 0) {
            const double c = Get(m_cursor, CursorLayout::kLockCos), s = Get(m_cursor, CursorLayout::kLockSin);
            const double dx = m_x - ax, dy = m_y - ay;
            // The direction is chosen only near the anchor, within 14 pixels on both axes, by
            // comparing the part along the lock with the part across it. Farther out the last
            // choice stays, so the line does not flip while the cursor moves away.
            if (std::max(std::abs(dx), std::abs(dy)) < 2 * m_aperture)
                gHoldAlong = std::abs(-dx * s + dy * c) < std::abs(dx * c + dy * s);
            // The foot of the perpendicular on the held line through the anchor.
            const double ux = gHoldAlong ? c : -s, uy = gHoldAlong ? s : c;
            const double det = ux * ux + uy * uy;
            // A direction of almost no length would make the division below meaningless. The hold
            // then falls back to the horizontal or vertical through the anchor.
            if (det <= 1e-6) {
                cx = gHoldAlong ? m_x : ax;
                cy = gHoldAlong ? ay : m_y;
            } else {
                const double t = (dx * ux + dy * uy) / det;
                cx = ax + t * ux;
                cy = ay + t * uy;
            }
            cadDrawCursorMark(m_view, cx, cy);
        } else if (m_cursor.Get16(CursorLayout::kArcLock) != 0) {
            const double ox = Get(m_cursor, CursorLayout::kArcCentreX),
                         oy = Get(m_cursor, CursorLayout::kArcCentreY);
            const double r = Get(m_cursor, CursorLayout::kArcRadius);
            const double d = std::hypot(m_x - ox, m_y - oy);
            // Moves the point radially onto the locked circle: with centre (0,0), radius 10 and
            // the cursor at (30,40), d is 50 and the result (6,8). Exactly at the centre there is
            // no direction, so the rightmost point is taken.
            cx = d > 0 ? ox + r * (m_x - ox) / d : ox + r;
            cy = d > 0 ? oy + r * (m_y - oy) / d : oy;
            cadDrawCursorMark(m_view, cx, cy);
        }
        // The constrained point also goes into the record because cadDrawCrossHair reads it there;
        // Constrain must therefore run before the cross-hair is drawn.
        Put(m_cursor, CursorLayout::kConstrainedX, cx);
        Put(m_cursor, CursorLayout::kConstrainedY, cy);
        m_cx = cx;
        m_cy = cy;
    }

    void Shape() {
        const double ax = m_cursor.AnchorX(), ay = m_cursor.AnchorY();
        switch (m_cursor.RubberShape()) {
            case kRubberLine:
                m_renderer.DisplayLine(ax, ay, m_cx, m_cy, m_lineType, m_linePen, 0);
                break;
            case kRubberBox:
                Box(ax, ay);
                break;
            case kRubberCircle:
                // Start and end are the same point, which gives the full circle round the anchor
                // through the cursor.
                m_renderer.DrawStyledArc(m_cx, m_cy, ax, ay, m_cx, m_cy, 0,
                                         static_cast<std::int16_t>(m_lineType), m_linePen, 0, 1, 0, 0);
                break;
            case kRubberWindow: {
                // Fetched once for both calls, so the box and its diagonal share a style; the call
                // also records the direction for later window lines.
                const int lineType = WindowLineType(ax);
                m_renderer.DisplayRect(CadRect{ax, ay, m_cx, m_cy}, lineType, m_bandPen);
                m_renderer.DisplayLine(ax, ay, m_cx, m_cy, lineType, m_bandPen, 0);
                break;
            }
            case kRubberArc3:
                ArcThroughThreePoints();
                break;
            case kRubberTangent:
                if (m_cursor.Get16(CursorLayout::kTangentArc) != 0)
                    TangentArc();
                else
                    TangentLine();
                break;
            case kRubberDiameter: {
                // The anchor and the cursor are the ends of a diameter, so the centre lies midway:
                // (0,0) and (10,0) give (5,0).
                const double ox = (ax + m_cx) / 2, oy = (ay + m_cy) / 2;
                m_renderer.DrawStyledArc(m_cx, m_cy, ox, oy, m_cx, m_cy, 0,
                                         static_cast<std::int16_t>(m_lineType), m_linePen, 0, 1, 0, 0);
                break;
            }
            case kRubberWindowLine:
                m_renderer.DisplayLine(ax, ay, m_cx, m_cy, gWindowLeftwards ? Dashed() : 1, m_bandPen, 0);
                break;
            default:  // none, and the shapes that show nothing
                break;
        }
    }

    // Works in two stages. The first switch draws the plain box figures and returns, or turns a
    // press into a real drag; the second reads the mode again, because the first may have changed
    // it, and updates the values that DrawDragged uses.
    void DragFigure() {
        tDragState& drag = cadDragState();
        tSelectionHook* selection = cadSelectionHook();
        const double dx = m_cx - drag.anchorX, dy = m_cy - drag.anchorY;
        switch (drag.GetMode()) {
            case kDragBoxFollows:
                m_renderer.DisplayRect(
                    CadRect{drag.boxMinX + dx, drag.boxMinY + dy, drag.boxMaxX + dx, drag.boxMaxY + dy}, 1,
                    3);
                return;
            case kDragBoxTurns:
                // The bearing from the anchor to the cursor, less the bearing at the start, is the
                // turn in degrees.
                TurnedBox(drag, std::atan2(dy, dx) * kDegree - drag.startAngle);
                return;
            case kDragPress:
            case kDragMoveMarked:
                if (!PressBecomesDrag(drag, selection, dx, dy))
                    return;
                break;
            case kDragNodePress:
                // A press on a node becomes a handle drag after more than 2 pixels of movement, so
                // a click that trembles moves nothing.
                if (PixelSpan(dx, dy) <= 2)
                    return;
                drag.SetMode(kDragHandle, &m_view);
                if (selection != nullptr)
                    selection->BeginNodeDrag(m_view);
                break;
            default:
                break;
        }
        switch (drag.GetMode()) {
            case kDragMoveSelection:
            case kDragHandle:
                drag.offsetX = dx;
                drag.offsetY = dy;
                break;
            case kDragRotate: {
                // startAngle is in degrees while cos and sin need radians, so the difference is
                // taken in degrees and then divided.
                const double turn = (std::atan2(dy, dx) * kDegree - drag.startAngle) / kDegree;
                drag.rotationCos = std::cos(turn);
                drag.rotationSin = std::sin(turn);
                // The rotate bar shows the turn as it goes.
                double turning[3] = {drag.rotationCos, drag.rotationSin,
                                     cadDragRotateAngle(drag, m_cx, m_cy)};
                cadNotifyBar(kBarRotating, reinterpret_cast<std::intptr_t>(turning));
                break;
            }
            case kDragScale: {
                cadDragScaleFactors(drag, m_cx, m_cy, drag.scaleX, drag.scaleY);
                // The scale bar shows the ratios as they go.
                double ratios[2] = {drag.scaleX, drag.scaleY};
                cadNotifyBar(kBarScaling, reinterpret_cast<std::intptr_t>(ratios));
                break;
            }
            default:
                // Modes without a moving selection leave here, so DrawDragged is reached only by
                // move, handle, rotate and scale.
                return;
        }
        if (selection != nullptr)
            selection->DrawDragged(m_view, drag);
    }

private:
    int Dashed() const {
        // An index of 0 means that the table has no such type; type 1 then serves instead.
        const int dashed = cadDashedLineType();
        return dashed != 0 ? dashed : 1;
    }
    // A window dragged leftwards is dashed; the direction is remembered.
    int WindowLineType(double ax) {
        // Compared with the constrained point, so a hold or arc lock also affects the direction.
        // Equal x values count as rightwards.
        gWindowLeftwards = ax > m_cx;
        return gWindowLeftwards ? Dashed() : 1;
    }
    // Adds the two axis distances instead of taking the straight one: 6 across and 5 up give 11,
    // which passes the limit of 10.
    double PixelSpan(double dx, double dy) const {
        return std::abs(m_vp.DrawingToPixels(dx)) + std::abs(m_vp.DrawingToPixels(dy));
    }

    void Box(double ax, double ay) {
        int lineType = 1;
        // Direction matters only for a selection window with handle mode on; other boxes keep line
        // type 1 and leave the remembered direction alone.
        if (cadDragState().GetMode() == kDragBox && m_cursor.Get32(CursorLayout::kHandleMode) != 0)
            lineType = WindowLineType(ax);
        m_renderer.DisplayRect(CadRect{ax, ay, m_cx, m_cy}, lineType,
                               cadRectangleEntry ? m_linePen : m_bandPen);
    }

    // Turns the minimum corner about the anchor, then reaches the others by stepping the width and
    // height along the turned axes. For a box from (0,0) to (4,2) with its anchor at (0,0), 90
    // degrees gives (0,0), (0,4), (-2,4) and (-2,0).
    void TurnedBox(const tDragState& drag, double degrees) {
        const double c = std::cos(degrees / kDegree), s = std::sin(degrees / kDegree);
        const double rx = drag.boxMinX - drag.anchorX, ry = drag.boxMinY - drag.anchorY;
        const double x0 = drag.anchorX + rx * c - ry * s, y0 = drag.anchorY + rx * s + ry * c;
        const double w = drag.boxMaxX - drag.boxMinX, h = drag.boxMaxY - drag.boxMinY;
        const double xs[4] = {x0, x0 + w * c, x0 + w * c - h * s, x0 - h * s};
        const double ys[4] = {y0, y0 + w * s, y0 + w * s + h * c, y0 + h * c};
        for (int i = 0; i < 4; ++i)
            m_renderer.DisplayLine(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], 1, 1, 0);
    }

    // Modes 5 and 10: a move of the selection or a selection window begins
    // once the cursor has left the press; false while nothing is decided.
    bool PressBecomesDrag(tDragState& drag, tSelectionHook* selection, double dx, double dy) {
        const bool marked = drag.GetMode() == kDragMoveMarked;
        // A marked move starts at once; a plain press waits for more than 10 pixels.
        if (!marked && PixelSpan(dx, dy) <= 10)
            return false;
        // The test looks near the anchor, where the button went down, not near the cursor, which
        // has already moved away.
        const bool move = marked || (selection != nullptr &&
                                     selection->SelectedElementNear(m_view, drag.anchorX, drag.anchorY,
                                                                    m_vp.PixelsToDrawing(kPickBoxPixels)));
        if (move) {
            drag.SetMode(kDragMoveSelection, &m_view);
            if (selection != nullptr)
                selection->ClearHandles(m_view);
            // Set again after ClearHandles, so that the dragged selection drawn next is inverted
            // whatever mode that call left behind.
            cadSetInvertMode();
            const bool snapped = m_cursor.Get32(CursorLayout::kSnapCursor) != 1;
            // Gives 1 for a plain move and 2 with control, each raised by 3 when snapped; a
            // snapped move with control is 5.
            m_cursor.Set32(CursorLayout::kHandleCursor, (snapped ? 3 : 0) + (drag.control ? 2 : 1));
            return true;
        }
        m_cursor.SetRubberBox();
        drag.SetMode(kDragBox, &m_view);
        m_cursor.SetAnchor(drag.anchorX, drag.anchorY);
        // Shape has already run for this step, so the new box is drawn here. Without it the next
        // erase would invert a box that is not on the screen and leave it there. The mode is set
        // first because Box reads it.
        Box(drag.anchorX, drag.anchorY);
        return false;
    }

    void ArcThroughThreePoints() {
        const double p1[2] = {Get(m_cursor, CursorLayout::kArcFirstX),
                              Get(m_cursor, CursorLayout::kArcFirstY)};
        const double p2[2] = {Get(m_cursor, CursorLayout::kArcSecondX),
                              Get(m_cursor, CursorLayout::kArcSecondY)};
        const double p3[2] = {m_cx, m_cy};
        // The band's end is stored before the tests below, so it is up to date even when no arc
        // can be drawn.
        Put(m_cursor, CursorLayout::kBandEndX, m_cx);
        Put(m_cursor, CursorLayout::kBandEndY, m_cy);
        if (p3[0] == p2[0] && p3[1] == p2[1])
            return;
        double centre[2];
        std::int16_t sense = 0;
        // Without a centre there is no arc to show, and the stored centre keeps its earlier value.
        if (cadArcCentreFrom3Points(p1, p2, p3, centre, sense) != 0)
            return;
        Put(m_cursor, CursorLayout::kBandCentreX, centre[0]);
        Put(m_cursor, CursorLayout::kBandCentreY, centre[1]);
        // Anticlockwise from the first point to the cursor unless that misses the second point.
        auto sweep = [&](const double p[2]) {
            const double a = std::atan2(p[1] - centre[1], p[0] - centre[0]) -
                             std::atan2(p1[1] - centre[1], p1[0] - centre[0]);
            // The difference of two bearings can be negative; adding a full turn makes it the
            // anticlockwise sweep from the first point.
            return a < 0 ? a + 2 * M_PI : a;
        };
        // With the points at 0, 90 and 180 degrees the sweeps are 90 and 180, and the arc runs
        // forwards. If the second lies at 270 it would be missed, so the arc is reversed.
        const std::int16_t reverse = sweep(p2) > sweep(p3) ? 1 : 0;
        m_renderer.DrawStyledArc(p1[0], p1[1], centre[0], centre[1], m_cx, m_cy, reverse,
                                 static_cast<std::int16_t>(m_lineType), m_linePen, 0, 1, 0, 0);
    }

    // The start of a tangent, and false when the cursor is too near it to draw.
    bool TangentEnd(double& sx, double& sy) {
        // Stored on each step, unlike the end in EndDrawn, which changes only after something was
        // drawn.
        Put(m_cursor, CursorLayout::kBandEndX, m_cx);
        Put(m_cursor, CursorLayout::kBandEndY, m_cy);
        sx = Get(m_cursor, CursorLayout::kTangentStartX);
        sy = Get(m_cursor, CursorLayout::kTangentStartY);
        return std::hypot(m_cx - sx, m_cy - sy) >= kTangentMinimum;
    }
    void EndDrawn() {
        Put(m_cursor, CursorLayout::kEndDrawnX, m_cx);
        Put(m_cursor, CursorLayout::kEndDrawnY, m_cy);
    }

    // The arc from the start that leaves it along the centre line's normal.
    void TangentArc() {
        double sx, sy;
        if (!TangentEnd(sx, sy))
            return;
        double a, b, c;
        // The centre is equally far from start and cursor, so it lies on their bisector, and also
        // on the stored centre line. For a start at (0,0), centre line x = 0 and the cursor at
        // (100,100), the bisector x + y = 100 meets it at (0,100), radius 100.
        cadPerpendicularBisector(sx, sy, m_cx, m_cy, a, b, c);
        Put(m_cursor, CursorLayout::kBisectorA, a);
        Put(m_cursor, CursorLayout::kBisectorB, b);
        Put(m_cursor, CursorLayout::kBisectorC, c);
        const double la = Get(m_cursor, CursorLayout::kCentreLineA),
                     lb = Get(m_cursor, CursorLayout::kCentreLineB);
        const double lc = Get(m_cursor, CursorLayout::kCentreLineC);
        // For a line ax + by + c = 0 the vector (b,-a) runs along it, which gives its direction in
        // degrees.
        double bisector = std::atan2(-a, b) * kDegree;
        const double centreLine = std::atan2(-la, lb) * kDegree;
        // Keeps the difference from being negative: a bisector at -100 against a centre line at
        // 170 becomes 260, 90 apart.
        if (centreLine > bisector)
            bisector += 360;
        Put(m_cursor, CursorLayout::kBisectorDirection, bisector);
        Put(m_cursor, CursorLayout::kCentreLineDirection, centreLine);
        const double apart = std::abs(bisector - centreLine);
        double ox, oy;
        // A difference under 1 or within 1 of 180 degrees means almost parallel lines, whose
        // crossing would lie very far off, so no arc is drawn.
        if (apart < 1 || std::abs(apart - 180) < 1 || cadIntersectLines(la, lb, lc, a, b, c, ox, oy) == 0)
            return;
        Put(m_cursor, CursorLayout::kBandCentreX, ox);
        Put(m_cursor, CursorLayout::kBandCentreY, oy);
        const double angle = cadAngleBetween(sx, sy, Get(m_cursor, CursorLayout::kTangentRefX),
                                             Get(m_cursor, CursorLayout::kTangentRefY), m_cx, m_cy);
        Put(m_cursor, CursorLayout::kStartEndAngle, angle);
        std::int16_t direction;
        if (m_cursor.Get16(CursorLayout::kChooseByAngle) != 0) {
            const std::int16_t preferred = m_cursor.Get16(CursorLayout::kPreferredDirection);
            // Within 90 degrees either way the preferred direction holds; beyond that the opposite
            // is taken, so an angle of 120 with a preference of 0 gives 1.
            direction = std::abs(angle) < 90 ? preferred : static_cast<std::int16_t>(preferred == 0 ? 1 : 0);
        } else {
            direction = angle > 0 ? 1 : 0;
        }
        m_cursor.Set16(CursorLayout::kArcDirection, direction);
        const double width = cadGet<double>(m_view.Engine().GetDrawingState().GetLineArcDefaults(),
                                            LineArcDefaultsLayout::kWidth);
        // The arc call takes a reverse flag, the opposite of the stored direction. This figure is
        // drawn with the default line width, where the other band figures pass 0.
        m_renderer.DrawStyledArc(sx, sy, ox, oy, m_cx, m_cy, direction != 0 ? 0 : 1,
                                 static_cast<std::int16_t>(m_lineType), m_linePen, width, 1, 0, 0);
        EndDrawn();
    }

    // The line from the circle that touches it, to the cursor.
    void TangentLine() {
        double sx, sy;
        if (!TangentEnd(sx, sy))
            return;
        const double ox = Get(m_cursor, CursorLayout::kTangentRefX),
                     oy = Get(m_cursor, CursorLayout::kTangentRefY);
        const double r = Get(m_cursor, CursorLayout::kTangentRadius);
        const double d = std::hypot(m_cx - ox, m_cy - oy);
        Put(m_cursor, CursorLayout::kCentreDistance, d);
        // Also protects the acos below, whose argument r / d must not exceed 1. The margin of 10
        // drawing units keeps clear of the circle itself, where the tangent shrinks to nothing.
        if (std::abs(d - r) < 10 || r > d) {
            // On or inside the circle: the cursor goes onto it.
            cadBeep();
            const double px = m_cursor.X() - ox, py = m_cursor.Y() - oy, pd = std::hypot(px, py);
            m_cursor.SetPosition(pd > 0 ? ox + r * px / pd : ox + r, pd > 0 ? oy + r * py / pd : oy);
            return;
        }
        // The radius to a touching point makes the angle acos(r / d) with the line to the cursor.
        // Since beta points from the cursor to the centre, the opposite way, that angle is taken
        // from 180. For centre (0,0), r 100 and the cursor at (200,0), alpha is 120 and beta 180,
        // so the points lie at 300 and 60 degrees.
        const double alpha = 180 - std::acos(r / d) * kDegree;
        const double beta = std::atan2(oy - m_cy, ox - m_cx) * kDegree;
        Put(m_cursor, CursorLayout::kTangentHalfAngle, alpha);
        Put(m_cursor, CursorLayout::kCentreBearing, beta);
        auto point = [&](double degrees, double& x, double& y) {
            x = ox + r * std::cos(degrees / kDegree);
            y = oy + r * std::sin(degrees / kDegree);
        };
        double tx, ty, qx, qy;
        point(beta + alpha, tx, ty);
        point(beta - alpha, qx, qy);
        // The touching point nearer the start is the one drawn; the other is stored as well, so
        // both are in the record after the step.
        if (std::hypot(qx - sx, qy - sy) < std::hypot(tx - sx, ty - sy)) {
            std::swap(tx, qx);
            std::swap(ty, qy);
        }
        Put(m_cursor, CursorLayout::kTangentX, tx);
        Put(m_cursor, CursorLayout::kTangentY, ty);
        Put(m_cursor, CursorLayout::kOtherTangentX, qx);
        Put(m_cursor, CursorLayout::kOtherTangentY, qy);
        m_renderer.DisplayLine(tx, ty, m_cx, m_cy, m_lineType, m_linePen, 0);
        EndDrawn();
    }

    tCadView& m_view;
    tCursor& m_cursor;
    tRenderer& m_renderer;
    tViewPort& m_vp;
    // The raw cursor point, kept apart from m_cx and m_cy, which hold zero until Constrain has
    // run; Shape and DragFigure work from the constrained pair.
    const double m_x, m_y;
    double m_cx = 0, m_cy = 0;
    std::int32_t m_linePen = 0, m_bandPen = 0;
    int m_lineType = 1;
    double m_aperture = 0;
};

// Erase, change, draw again: one figure stays on the screen.
template <typename Change>
void Redrawn(tCadView& view, Change change) {
    // Decided once, before the change, so that erase and redraw are either both done or both left
    // out.
    const bool shown = !PointsFromMacro();
    tCursor& cursor = view.Cursor();
    // The erase must come before the change: it repeats the old figure from the state, and with
    // new values it would invert other lines and leave the old ones behind.
    if (shown)
        cadDrag(view, cursor.X(), cursor.Y(), 0);
    change();
    if (shown)
        cadDrag(view, cursor.X(), cursor.Y(), 1);
}

}  // namespace

// While true, Box uses the default line pen instead of the contrast pen.
bool cadRectangleEntry = false;

void cadDrag(tCadView& view, double x, double y, int show) {
    CWnd& window = view.HostWindow();
    if (window.m_hWnd == nullptr || view.Renderer().GetDC() == nullptr)
        return;
    // A pending paint would wipe a figure drawn now while the flag still called it drawn, and the
    // next erase would then draw it. Erasing is not held back.
    if (show == 1 && PaintPending(window))
        return;
    tCursor& cursor = view.Cursor();
    tViewPort& vp = *view.GetVPort();
    int X, Y;
    vp.WorldToScreen(x, y, X, Y);
    RECT client{};
    window.GetClientRect(&client);
    if (X < client.left || X >= client.right || Y < client.top || Y >= client.bottom) {
        // Outside the client area nothing is drawn, but an erase still clears the flag, so the
        // next show inside starts afresh.
        if (show == 0)
            cursor.Set32(CursorLayout::kBandDrawn, 0);
        return;
    }
    const bool drawn = cursor.Get32(CursorLayout::kBandDrawn) != 0;
    // Already in the wanted state: drawing a second time would remove a visible figure or bring
    // back an erased one.
    if (drawn == (show != 0))
        return;
    // During a redraw the flag stays as it is, and the drag figure and cross-hair are left out;
    // only the band is drawn.
    const bool redrawing = view.RedrawRunning();
    if (!redrawing)
        cursor.Set32(CursorLayout::kBandDrawn, show != 0 ? 1 : 0);

    view.DrawOnScreen(true);
    // The object flag is saved, cleared while the figure is drawn and put back after. The returns
    // above all come before this point, so the flag, the draw mode and the on-screen setting are
    // restored together at the end.
    const std::int32_t clip = vp.GetObjectFlag();
    vp.SetObjectFlag(0);
    BandPainter painter(view, x, y);
    cadSetInvertMode();
    painter.Constrain();
    painter.Shape();
    if (!redrawing)
        painter.DragFigure();
    const std::uint8_t* viewDefaults = view.Engine().GetDrawingState().GetViewDefaults();
    // Either the cursor's own flag or the view default turns the cross-hair on; it follows the raw
    // point, not the constrained one.
    if (cursor.Get16(CursorLayout::kCrossHair) != 0 ||
        cadGet<std::int16_t>(viewDefaults, kViewCrossHairCursor) != 0)
        cadDrawCrossHair(view, x, y);
    cadSetNormalMode();
    vp.SetObjectFlag(clip);
    view.DrawOnScreen(false);
}

void cadDrawCrossHair(tCadView& view, double x, double y) {
    if (view.RedrawRunning())
        return;
    tRenderer& renderer = view.Renderer();
    tCursor& cursor = view.Cursor();
    const CadRect& window = view.GetVPort()->ViewWindow();
    const std::int32_t pen =
        kDirectColour | static_cast<std::int32_t>(cadContrastColour(renderer.Background()));
    // Invert mode is still on when this function returns; cadDrag goes back to normal mode
    // afterwards, and another caller must do the same.
    cadSetInvertMode();
    if (cursor.RubberShape() == kRubberBox) {
        // The lines stop at the box between the anchor and the constrained point.
        const double cx = cadGet<double>(cursor.Record(), CursorLayout::kConstrainedX);
        const double cy = cadGet<double>(cursor.Record(), CursorLayout::kConstrainedY);
        const double x1 = std::min(cursor.AnchorX(), cx), x2 = std::max(cursor.AnchorX(), cx);
        const double y1 = std::min(cursor.AnchorY(), cy), y2 = std::max(cursor.AnchorY(), cy);
        // With the view from 0 to 100 and a box from 20 to 60 in x, the horizontal line is drawn
        // from 0 to 20 and from 60 to 100. Lines running on along the box would invert its edges a
        // second time.
        renderer.DisplayLine(window.left, y, x1, y, 1, pen, 0);
        renderer.DisplayLine(x2, y, window.right, y, 1, pen, 0);
        renderer.DisplayLine(x, window.bottom, x, y1, 1, pen, 0);
        renderer.DisplayLine(x, y2, x, window.top, 1, pen, 0);
    } else {
        renderer.DisplayLine(window.left, y, window.right, y, 1, pen, 0);
        renderer.DisplayLine(x, window.bottom, x, window.top, 1, pen, 0);
    }
}

void cadResetRubberBand(tCadView& view) {
    Redrawn(view, [&] { view.Cursor().SetRubberOff(); });
}

void cadSetCrossHair(tCadView& view, bool on) {
    Redrawn(view, [&] { view.Cursor().Set16(CursorLayout::kCrossHair, on ? 1 : 0); });
}

void cadBeginDragMode(tCadView& view) {
    // Only the mode changes here; the box and anchor shown are those already in the drag state.
    Redrawn(view, [&] { cadDragState().SetMode(kDragBoxFollows, &view); });
}

void cadEndDragMode(tCadView& view) {
    Redrawn(view, [&] { cadDragState().SetMode(kDragNone, &view); });
}

void cadBeginBoxDrag(tCadView* window, double anchorX, double anchorY, double minX, double minY, double maxX,
                     double maxY, int mode, double startAngle) {
    // The whole drag state is set in one change, so the erase sees the complete old figure and the
    // redraw the complete new one. startAngle is in degrees.
    auto begin = [&] {
        tDragState& drag = cadDragState();
        drag.SetMode(mode, window);
        drag.startAngle = startAngle;
        drag.anchorX = anchorX;
        drag.anchorY = anchorY;
        drag.boxMinX = minX;
        drag.boxMinY = minY;
        drag.boxMaxX = maxX;
        drag.boxMaxY = maxY;
    };
    if (window != nullptr)
        Redrawn(*window, begin);
    else
        begin();
}

void cadEndDrag() {
    tDragState& drag = cadDragState();
    // The drag state names its own window, so the caller need not know where the drag began.
    if (drag.window != nullptr)
        cadEndDragMode(*drag.window);
    else
        drag.SetMode(kDragNone, nullptr);
}

int cadDashedLineType() {
    // Each name has its own cache; a shared one would fail the name check whenever the two were
    // asked for in turn.
    static int cached = 0;
    return CachedLineType(cached, "Dashed2");
}

int cadDottedLineType() {
    static int cached = 0;
    return CachedLineType(cached, "Dot2");
}
