// Arcs, circles and ellipses on any device: culling, dots, the device's own
// primitives, chords with line types carried across them, and symbol rows.
#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/base/cad_library.h"
#include "cad/base/cad_prompts.h"
#include "cad/base/debug_switches.h"
#include "cad/base/drag_state.h"
#include "cad/render/arc_frame.h"
#include "cad/render/arc_geometry.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/print_pens.h"
#include "cad/render/print_state.h"
#include "cad/render/renderer.h"
#include "cad/render/symbol_lines.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"

// Draws an arc, circle or ellipse in the cheapest way its size, style and device allow.
// DrawArcElement unpacks the stored record for DrawStyledArc, which settles pen and width, drops
// what cannot show, and then picks a dot, the device's own primitive, a row of symbols or a chain
// of chords. Reversed arcs have their ends swapped early, so all later steps run
// counter-clockwise. The view port's clip flag and SymbolContinuous are changed on the way and put
// back. The four offsets set by the debug command shift the device box in DrawDirectArc while
// debug printing is on.
std::int16_t cadArcDebugOffsets[4] = {0, 0, 0, 0};

std::int32_t cadDebugArcCommand(tDrawingDocument& engine) {
    const char* prompts[2] = {"Enter values for 1st point offset", "Enter values for 2nd point offset"};
    for (int k = 0; k < 2; ++k) {
        std::int32_t a = cadArcDebugOffsets[2 * k], b = cadArcDebugOffsets[2 * k + 1];
        // A non-zero answer ends the command; a first pair already entered stays stored, the pair
        // being asked for keeps its old values.
        if (engine.Prompts().AskTwoInts(prompts[k], a, b) != 0)
            break;
        cadArcDebugOffsets[2 * k] = static_cast<std::int16_t>(a);
        cadArcDebugOffsets[2 * k + 1] = static_cast<std::int16_t>(b);
    }
    return 0;
}

namespace {

// The rubber-band shape of the window's cursor record.
std::int16_t CursorRubberShape(tDrawingDocument& document) {
    const std::uint8_t* cursor = document.GetPrototype(kRecCursor);
    // A drawing without a cursor record counts as having no rubber band.
    return cursor != nullptr ? cadGet<std::int16_t>(cursor, CursorLayout::kRubberShape) : kRubberOff;
}

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kTolerance = 1e-12;
constexpr std::int32_t kViewArcCentres = 24;  // view defaults: arc centres shown as dots

bool LessOrEqual(double a, double b) {
    // The slack is relative and absolute, so it still works when b is 0. The negated form,
    // !LessOrEqual(b, a), therefore means a is smaller than b by more than the slack.
    return a <= b + kTolerance * std::abs(b) + kTolerance;
}

// The width (millimetres) a width-0 arc of a pen gets on devices other than the screen.
double DevicePenWidth(std::int32_t pen) {
    switch (pen) {
        case 1:
            return 0.5;
        case 2:
        case 9:
            return 0.2;
        case 3:
        case 8:
            return 0.3;
        default:
            return 0;
    }
}

double Direction(double dx, double dy) {
    // The result runs from -180 to 180, so callers add 360 to a negative one before comparing
    // angles.
    return std::atan2(dy, dx) * kDegreesPerRadian;
}

// Sine of a whole degree from the table, any degree 0..359.
double TableSine(int d) {
    const double* t = cadLibrary().sineTable;
    // The upper half circle is mirrored with its sign changed: 270 gives -t[90], which is -1.
    return d <= 180 ? t[d] : -t[360 - d];
}

// Restores the view port's clip flag on every way out.
class ClipFlagKeeper {
public:
    // The flag is read at construction, so the keeper must be made before anything changes it.
    explicit ClipFlagKeeper(tViewPort& vp) : m_vp(vp), m_flag(vp.GetObjectFlag()) {}
    ~ClipFlagKeeper() { m_vp.SetObjectFlag(m_flag); }
    std::int32_t Kept() const { return m_flag; }

private:
    tViewPort& m_vp;
    std::int32_t m_flag;
};

// A row of symbols along the arc (the symbol line style), plain arc pieces
// where a whole step does not fit.
void DrawSymbolArc(tRenderer& r, const tArcFrame& frame, double sx, double sy, double ex, double ey, double F,
                   double G, double S, double U, bool whole, bool ellipse, bool reversed, std::int32_t pen,
                   double width, std::int16_t symbol) {
    const double w = width <= kTolerance ? 5 : width;
    double X, count;
    if (!ellipse) {
        // For a circle the step X is in degrees and count is the number of steps in the sweep;
        // both may be fractional.
        X = cadSymbolArcStep(F / DrawingUnitsPerMm, w);
        count = (whole ? 360 : std::abs(U - S)) / X;
    } else {
        // The ellipse's length is approximated from the mean square of its half axes F and G, then
        // divided by the repeat distance. The steps are equal angles in the arc's frame, not equal
        // lengths along the curve.
        const double perimeter = 2 * M_PI * std::sqrt((F * F + G * G) / 2);
        const std::uint8_t* defaults = r.Document().GetDrawingState().GetDrawingDefaults();
        const double scale =
            defaults != nullptr ? cadGet<double>(defaults, DrawingDefaultsLayout::kScale) : 0;
        const tLayerTable& layers = r.Document().GetLayerTable();
        const double layerScale = layers.MagX(layers.GetCurrentLayer());
        const double repeat =
            w * DrawingUnitsPerMm / (scale > 0 ? scale : 1) / (layerScale > 0 ? layerScale : 1);
        count = perimeter / repeat;
        X = 360 / count;
    }
    // A zero step would keep the loop below from ending; written this way the test also stops a
    // step that is not a number.
    if (!(X > kTolerance))
        return;
    double fraction = count - std::floor(count);
    bool remainder = fraction > kTolerance;
    auto at = [&](double a, double& x, double& y) { frame.AtAngle(F, a, x, y); };
    auto plainArc = [&](double x1, double y1, double x2, double y2, double a1, double a2) {
        r.DrawDirectArc(x1, y1, frame.cx, frame.cy, x2, y2, F, a1, a2, pen, 1, 0);
    };
    // Each piece a row of symbols of its own, never nose to tail.
    auto piece = [&](double x1, double y1, double x2, double y2) {
        const bool continuous = SymbolContinuous;
        SymbolContinuous = false;
        // DrawStyledArc has already swapped the ends of a reversed arc, so each piece is turned
        // back here to make the symbols face along the stored direction.
        if (reversed)
            DrawSymbolLine(r, x2, y2, x1, y1, kSymbolLineType, pen, static_cast<float>(w), symbol);
        else
            DrawSymbolLine(r, x1, y1, x2, y2, kSymbolLineType, pen, static_cast<float>(w), symbol);
        // The loop below reads this flag too, so it has to be restored after each piece and not
        // just at the end.
        SymbolContinuous = continuous;
    };
    double A = S, Px, Py;
    if (whole) {
        // On a circle the first piece ends at angle 0, so it has to begin one step before it.
        at(360 - X, Px, Py);
    } else {
        at(S, Px, Py);
        // When the steps fit exactly the first piece ends one step on. Otherwise the first pass
        // stays at S, where nose-to-tail symbols get their plain lead-in.
        if (!remainder)
            A += X;
    }
    for (; LessOrEqual(A, U); A += X) {
        double Qx, Qy;
        at(A, Qx, Qy);
        if (!remainder || whole || ellipse || !SymbolContinuous) {
            // Less than a step is left, so the circle closes with a plain arc up to where the
            // first piece began. With X = 100 pieces end at 0, 100 and 200, and the plain arc
            // covers 200 to 260. With X = 90 the last pass has no sweep, and DrawDirectArc drops
            // it.
            if (whole && X - kTolerance > U - A) {
                double tx, ty;
                at(360 - X, tx, ty);
                plainArc(Px, Py, tx, ty, A, U);
            } else {
                piece(Px, Py, Qx, Qy);
                if (X - kTolerance > U - A && !whole && !ellipse && SymbolContinuous)
                    plainArc(Qx, Qy, ex, ey, A, U);
            }
        } else {
            // The symbols are centred: half the remainder plain at each end.
            A = S + fraction * X / 2;
            // For a sweep of 0 to 95 and X = 10, count is 9.5 and A becomes 2.5: plain to 2.5,
            // nine symbols to 92.5, plain to 95. Clearing remainder sends the following passes to
            // the symbol branch.
            at(A, Qx, Qy);
            plainArc(sx, sy, Qx, Qy, S, A);
            remainder = false;
        }
        Px = Qx;
        Py = Qy;
    }
}

}  // namespace

void tRenderer::DrawArcElement(const std::uint8_t* e, std::int32_t pen, int lineType) {
    // While an override is in force (or erasing what it drew) its width, when set, is the arc's.
    const double own =
        gDrawOverride != 0 && gOverrideWidth != 0 ? gOverrideWidth : cadGet<float>(e, ArcLayout::kWidth);
    // A negative width becomes 0, which on devices other than the screen means the pen's own
    // width.
    const double width = std::clamp(own, 0.0, 1000.0);
    DrawStyledArc(cadGet<double>(e, ArcLayout::kStartX), cadGet<double>(e, ArcLayout::kStartY),
                  cadGet<double>(e, ArcLayout::kCentreX), cadGet<double>(e, ArcLayout::kCentreY),
                  cadGet<double>(e, ArcLayout::kEndX), cadGet<double>(e, ArcLayout::kEndY),
                  cadGet<std::int16_t>(e, ArcLayout::kCw), static_cast<std::int16_t>(lineType), pen, width,
                  cadGet<float>(e, ArcLayout::kAspect), cadGet<float>(e, ArcLayout::kAngle),
                  cadGet<std::int16_t>(e, ArcLayout::kStyle));
}

void tRenderer::DrawStyledArc(double sx, double sy, double cx, double cy, double ex, double ey,
                              std::int16_t reverse, std::int16_t lineType, std::int32_t pen, double width,
                              double ratio, double rotation, std::int16_t symbol) {
    // The ratio is a divisor further down, so zero and negative values stop here.
    if (m_dc == nullptr || ratio <= kTolerance)
        return;
    // The override has to come before the layer pen look-up and the plot filters, so that they
    // judge the pen and line type really drawn.
    if (CurrentPlotPen != 0 && gDrawOverride) {
        pen = gOverridePen;
        lineType = gOverrideLineType;
    }
    const bool symbolStyle = lineType == kSymbolLineType;
    pen = symbolStyle && pen == kByLayerPen ? cadSymbolLayerPen(m_engine) : LayerPen(pen, pen);
    if ((CurrentPlotPen != 0 && pen != CurrentPlotPen) ||
        (cadLineTypeFilter != 0 && lineType != cadLineTypeFilter))
        return;
    const bool screen = OutputKind == 0 && !m_dc->IsPrinter();
    // The range test guards the index into the pen table. Pen 1 without a printed width of its own
    // gets 0.5 mm, carried on as 5.
    if (!screen && width == 0 && ImageOutput == 0 && pen >= 0 && pen <= 255) {
        const double printed = cadPrintPenSettings().penWidth[pen];
        width = (printed != 0 ? printed : DevicePenWidth(pen)) * 10;
    }
    // Ratios within 0.01 of 1 are drawn as circles, which opens the faster device primitives to
    // them.
    const bool ellipse = std::abs(ratio - 1) > 0.01;
    // Ends that coincide mean a full turn, not an empty arc.
    const bool whole = cadPointsCoincide(sx, sy, ex, ey) != 0;
    if (reverse != 0) {
        std::swap(sx, ex);
        std::swap(sy, ey);
    }
    tArcFrame frame;
    frame.cx = cx;
    frame.cy = cy;
    if (ellipse) {
        frame.c = std::cos(rotation / kDegreesPerRadian);
        frame.s = std::sin(rotation / kDegreesPerRadian);
    }
    double F = std::hypot(sx - cx, sy - cy);
    if (ellipse) {
        double u, v;
        frame.To(sx, sy, u, v);
        // F becomes the longer half axis, which the culling square needs. With ratio 0.5, u = 0
        // and v = 200 the root gives 100, and dividing by the ratio gives 200.
        F = std::sqrt(u * u + ratio * ratio * v * v);
        if (ratio < 1 - kTolerance)
            F /= ratio;
    }
    tViewPort& vp = ViewPort();
    const double pixelRadius = vp.DrawingToPixels(F);
    // While a drag is under way no arc shrinks to a dot.
    const int dragMode = cadDragState().GetMode();
    if ((screen && dragMode == kDragNone && pixelRadius < 2) || F == 0) {
        DisplayLine(cx, cy, cx, cy, 1, pen, 0);
        return;
    }
    // Culling: the bounding square, then the corners of the clip rectangle.
    const CadRect clip = vp.WorldClip();
    if (cx + F < clip.left || cx - F > clip.right || cy + F < clip.bottom || cy - F > clip.top)
        return;
    // Back to the half axis along the frame's first direction, which the corner tests and the
    // later steps expect.
    if (ellipse && ratio < 1)
        F *= ratio;
    const double corners[4][2] = {
        {clip.left, clip.bottom}, {clip.right, clip.bottom}, {clip.right, clip.top}, {clip.left, clip.top}};
    double d2[4], r2[4];
    for (int k = 0; k < 4; ++k) {
        d2[k] = cadDistanceSquared(cx, cy, corners[k][0], corners[k][1]);
        r2[k] = ellipse ? cadEllipseRadiusSquared(F, cx, cy, corners[k][0], corners[k][1], ratio, rotation)
                        : F * F;
    }
    // Corners are numbered counter-clockwise from the lower left, so k + 1 and k + 3 modulo 4 are
    // the neighbours of k. Squared lengths are compared, which saves the roots.
    auto outside = [&](int k) { return !LessOrEqual(d2[k], r2[k]); };
    // Nothing shows when the corner nearest the centre lies outside (for an ellipse, with its neighbours).
    auto missed = [&](int k) {
        return outside(k) && (!ellipse || (outside((k + 1) % 4) && outside((k + 3) % 4)));
    };
    // This catches what the bounding square lets through. With the clip corner at (0, 0), centre
    // (-3, -4) and radius 4.9 the square overlaps the view, but 25 is more than 24.01, so the
    // curve misses it.
    if (cx < clip.left && cy < clip.bottom && missed(0))
        return;
    if (cx < clip.left && cy > clip.top && missed(3))
        return;
    if (cx > clip.right && cy > clip.top && F * F < d2[2] && missed(2))
        return;
    if (cx > clip.right && cy < clip.bottom && F * F < d2[1] && missed(1))
        return;
    bool allInside = true;
    for (int k = 0; k < 4; ++k)
        allInside = allInside && !LessOrEqual(r2[k], d2[k]);
    // With all four corners inside the curve the whole rectangle is inside it, and the outline
    // passes around the view unseen.
    if (allInside)
        return;
    // Drawn after the culling, so a circle that surrounds the view shows no centre dot even when
    // its centre is in view.
    if (screen && ViewShort(kViewArcCentres) != 0)
        DisplayLine(cx, cy, cx, cy, 1, pen, 0);

    // Start and end angles in the arc's frame.
    double S = 0, U = 360, G = F;
    if (ellipse) {
        // The ratio must be in the frame before the ends are converted. From here on the ellipse
        // is handled as a circle of radius F in the frame, and S and U are angles on that circle.
        frame.ratio = std::clamp(ratio, 0.01, 1000.0);
        double us, vs, ue, ve;
        frame.To(sx, sy, us, vs);
        frame.To(ex, ey, ue, ve);
        S = Direction(us, vs);
        U = Direction(ue, ve);
        F = std::hypot(us, vs);
        G = F / frame.ratio;
    } else if (whole) {
        // The ends move to angle 0 to match S = 0 and U = 360; otherwise the first and last chords
        // would cut across from the stored point.
        sx = ex = cx + F;
        sy = ey = cy;
    } else {
        S = Direction(sx - cx, sy - cy);
        U = Direction(ex - cx, ey - cy);
    }
    if (S < 0)
        S += 360;
    if (U < 0)
        U += 360;
    // Equal angles mean a full sweep, as for a whole ellipse.
    if (U == S)
        U += 360;

    // The device's own primitive for a solid arc wholly in view.
    const bool nativeDevice = (screen && (lineType == 1 || gDrawMode == kModeErase)) ||
                              (!screen && (OutputKind == 5 || m_dc->IsPrinter()) && lineType == 1);
    const bool dragChords = (dragMode == kDragRotate && whole) || (dragMode == kDragScale && !whole);
    // The device primitives bypass the clipping done for chords, hence the demand that the full
    // circle lie within the clip rectangle, even for a short arc.
    if (nativeDevice && !ellipse && ImageOutput == 0 && !symbolStyle && !dragChords && cx - F >= clip.left &&
        cx + F <= clip.right && cy - F >= clip.bottom && cy + F <= clip.top) {
        if (whole)
            DrawDirectCircle(cx, cy, F, pen, lineType, width);
        else
            DrawDirectArc(sx, sy, cx, cy, ex, ey, F, S, U, pen, lineType, width);
        return;
    }

    // Chords or symbols; an arc well inside the clip rectangle needs no clipping.
    ClipFlagKeeper keeper(vp);
    // Clearing the flag also selects the single-chain output further down; the keeper restores it
    // on each return.
    if (keeper.Kept() != 0 && !ellipse && cx - F >= clip.left && cx + F <= clip.right &&
        cy - F >= clip.bottom && cy + F <= clip.top)
        vp.SetObjectFlag(0);

    double X;
    // K / F is the angle in degrees that spans one millimetre of arc. At a radius of 100 mm a 2 mm
    // plotter chord takes about 1.15 degrees.
    const double K = kDegreesPerRadian * DrawingUnitsPerMm;
    if (screen) {
        const double W = vp.GetViewWidth();
        // The step shrinks as the radius grows against the view width W. The last case falls below
        // a degree beyond 40 W: at 100 W it is 0.04 degrees.
        if (F < W / 2)
            X = 10;
        else if (F < 2 * W)
            X = 5;
        else if (F < 20 * W)
            X = 2;
        else
            X = 4 * W / F < 0.1 ? 4 * W / F : 1;
    } else {
        // A plotter's chords are 2 mm long, a quarter millimetre under 4 mm of radius.
        X = std::min(OutputIsPlotter != 0 ? 2 * K / F : ImageOutput != 0 ? 5.0 : 0.5 * K / F, 5.0);
        // This replaces the capped step, so it may exceed 5 degrees: a 2 mm radius gives about
        // 7.2.
        if (OutputIsPlotter != 0 && F < 4 * DrawingUnitsPerMm)
            X = K / (4 * F);
    }
    // Below a degree the step follows the arc's size in pixels, so a huge arc
    // is not cut into millions of chords no pixel can show.
    if (X < 1)
        X = std::max(X, std::min(1.0, cadPixelStepFloor(pixelRadius)));
    // The lower bound keeps the chord count of a full turn within 360,000.
    X = std::max(X, 0.001);
    // A circle following the cursor is drawn coarse, so it keeps up.
    if (gDrawMode == kModeInvert && CursorRubberShape(m_engine) == kRubberCircle)
        X = 15;
    // The chord loop needs U above S: an arc from 350 to 10 runs to 370.
    if (S > U)
        U += 360;

    // DrawSymbolArc works out its own step and is not given this one. Being at least 1, it keeps
    // symbol arcs out of the window cut below.
    if (symbolStyle)
        X = std::max(1.0, width * 1.2 * DrawingUnitsPerMm * kDegreesPerRadian / F);

    // A long arc is first cut to the view window.
    if (X < 1 && (!ellipse || screen)) {
        const CadRect& win = vp.ViewWindow();
        const double edges[4][4] = {{win.left, win.bottom, win.right, win.bottom},
                                    {win.right, win.bottom, win.right, win.top},
                                    {win.right, win.top, win.left, win.top},
                                    {win.left, win.top, win.left, win.bottom}};
        double kept[4][2];
        int n = 0;
        for (const auto& edge : edges) {
            double a[2], b[2], hits[4];
            frame.To(edge[0], edge[1], a[0], a[1]);
            frame.To(edge[2], edge[3], b[0], b[1]);
            // The edges are converted to the frame, where an ellipse too is a circle about the
            // origin. One point per edge is kept, so four places are enough.
            if (cadIntersectLineArc(a[0], a[1], b[0], b[1], 0, 0, F, S, U, hits) > 0) {
                kept[n][0] = hits[0];
                kept[n][1] = hits[1];
                ++n;
            }
        }
        auto toWorld = [&](const double* p, double& x, double& y) { frame.From(p[0], p[1], x, y); };
        auto angleOf = [&](const double* p) {
            const double a = Direction(p[0], p[1]);
            return a < 0 ? a + 360 : a;
        };
        if (n >= 2) {
            // Of the two ways round between the crossings the one of at most 180 degrees is taken.
            // Crossings at 10 and 350 differ by 340, so S becomes 350 and U 10, raised to 370
            // below.
            double a1 = angleOf(kept[0]), a2 = angleOf(kept[1]);
            if (a2 < a1)
                a2 += 360;
            if (a2 - a1 <= 180) {
                S = a1;
                U = a2;
                toWorld(kept[0], sx, sy);
                toWorld(kept[1], ex, ey);
            } else {
                S = a2;
                U = a1;
                toWorld(kept[1], sx, sy);
                toWorld(kept[0], ex, ey);
            }
        } else if (n == 1) {
            // With one crossing, one end lies in the window: a start outside moves to the
            // crossing, otherwise the end does.
            if (!win.ContainsPointTol(sx, sy)) {
                S = angleOf(kept[0]);
                toWorld(kept[0], sx, sy);
            } else {
                U = angleOf(kept[0]);
                toWorld(kept[0], ex, ey);
            }
        } else if (!clip.ContainsPointTol(sx, sy)) {
            // Without a crossing the start point, tested against the clip rectangle, stands for
            // the whole arc.
            return;
        }
        if (U < S)
            U += 360;
        // A new start can leave U a turn too far on. If S was 300 and U 400, a crossing at 380 is
        // returned as 20, and U must drop to 40.
        if (U > S + 360)
            U -= 360;
    }

    if (symbolStyle) {
        DrawSymbolArc(*this, frame, sx, sy, ex, ey, F, G, S, U, whole, ellipse, reverse != 0, pen, width,
                      symbol);
        return;
    }

    // Chords, the line type's pattern running on from one to the next.
    m_chain.assign({sx, sy});
    // The loop stays strictly between the ends, which go into the chain as given, so the drawn arc
    // meets its neighbours exactly.
    for (double A = S + X; A < U; A += X) {
        double c, s;
        if (X < 1) {
            c = std::cos(A / kDegreesPerRadian);
            s = std::sin(A / kDegreesPerRadian);
        } else {
            // Steps of a degree or more use whole degrees from the table: 43.7 becomes 43, still a
            // point on the curve. Finer steps would repeat points that way, so they compute sine
            // and cosine. The cosine is the sine 90 degrees on: for 300 it is that of 30.
            const int d = static_cast<int>(A) % 360;
            s = TableSine(d);
            c = TableSine((d + 90) % 360);
        }
        double x, y;
        frame.From(F * c, F * s, x, y);
        m_chain.push_back(x);
        m_chain.push_back(y);
    }
    m_chain.push_back(ex);
    m_chain.push_back(ey);
    // An arc that needs no clipping goes to the device in one chain.
    if (vp.GetObjectFlag() == 0 && !(CurrentPlotPen != 0 && gDrawOverride)) {
        DisplayChain(m_chain, lineType, pen, width);
        return;
    }
    // DisplayLine updates the phase through the pointer; a fresh one per chord would restart the
    // dashes at each joint.
    int phase = 0;
    for (std::size_t i = 2; i + 1 < m_chain.size(); i += 2)
        DisplayLine(m_chain[i - 2], m_chain[i - 1], m_chain[i], m_chain[i + 1], lineType, pen, width, &phase);
}

void tRenderer::DrawDirectCircle(double cx, double cy, double radius, std::int32_t pen, int lineType,
                                 double width) {
    int X1, Y1, X2, Y2;
    ViewPort().WorldToScreen(cx - radius, cy - radius, X1, Y1);
    ViewPort().WorldToScreen(cx + radius, cy + radius, X2, Y2);
    int pixels = 1;
    // A negative width is a pixel count, a positive one is scaled to drawing units and rounded,
    // and zero gives one pixel. The limit is applied before the conversion to int, which a huge
    // value would overflow.
    if (width < 0) {
        pixels = static_cast<int>(std::min(-width, kMostLinePixels));
    } else if (width > 0) {
        const double p = ViewPort().DrawingToPixels(width * 10000);
        pixels = p > 1 ? static_cast<int>(std::min(p + 0.5, kMostLinePixels)) : 1;
    }
    // The two corners may change order on the device, where y can run downwards, so they are
    // sorted first.
    DrawDeviceEllipse(std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2), pen, lineType,
                      pixels);
}

void tRenderer::DrawDeviceEllipse(int left, int top, int right, int bottom, std::int32_t pen, int lineType,
                                  int width) {
    SelectDrawPen(pen, lineType - 1, width, true);
    // A hollow brush for the outline only; the brush found is put back after it.
    CDC* dc = m_dc->GetDC();
    // The brush is changed on the device context directly, past the record tDC keeps of its last
    // brush, so it must be put back for that record to stay true.
    CBrush* previous = dc->GetCurrentBrush();
    dc->SelectStockObject(NULL_BRUSH);
    // The HPPLOT driver on a plotter draws its ellipses off by a unit or two.
    if (OutputIsPlotter != 0 && DriverIsHpPlot != 0) {
        left += 1;
        top += 2;
        right += 2;
        bottom += 1;
    }
    dc->Ellipse(left, top, right, bottom);
    if (previous != nullptr)
        dc->SelectObject(previous);
}

void tRenderer::DrawDirectArc(double sx, double sy, double cx, double cy, double ex, double ey, double F,
                              double S, double U, std::int32_t pen, int lineType, double width) {
    tViewPort& vp = ViewPort();
    double dcx, dcy;
    vp.WorldToScreenD(cx, cy, dcx, dcy);
    int X1, Y1, X2, Y2;
    vp.WorldToScreen(sx, sy, X1, Y1);
    vp.WorldToScreen(ex, ey, X2, Y2);
    // The ends are rounded to pixels but the centre is not, so the mean of both distances gives
    // the box that best fits the two ends.
    const double radius = (std::hypot(X1 - dcx, Y1 - dcy) + std::hypot(X2 - dcx, Y2 - dcy)) / 2;
    int left = static_cast<int>(dcx - radius), top = static_cast<int>(dcy - radius);
    int right = static_cast<int>(dcx + radius), bottom = static_cast<int>(dcy + radius);
    if (cadDebugSwitches().debugPrinting != 0) {
        left += cadArcDebugOffsets[0];
        top += cadArcDebugOffsets[1];
        right += cadArcDebugOffsets[2];
        bottom += cadArcDebugOffsets[3];
    }
    // GDI leaves the right and bottom edges of the box out of the figure, so both grow by one.
    ++right;
    ++bottom;
    int pixels = 0;
    if (width != 0) {
        const double p = vp.DrawingToPixels(width * 10000);
        pixels = p > 0 ? static_cast<int>(std::min(p + 0.5, kMostLinePixels)) : 0;
    }
    int k = lineType - 1;
    const int style = ResolveDrawPen(pen, k, pixels);
    m_dc->SelectPen(style, pixels, pen);
    // DrawStyledArc can call this before raising U above S, so the wrap is repeated here.
    if (S > U)
        U += 360;
    // The length in pixels is roughly estimated as horizontal plus vertical distance from centre
    // to start, times the sweep in radians. A radius of 10 starting at angle 0 and sweeping 90
    // degrees gives about 15.7.
    const double estimate = (std::abs(X1 - dcx) + std::abs(Y1 - dcy)) * (U - S) / kDegreesPerRadian;
    if (estimate < 1)
        return;
    const bool screen = OutputKind == 0 && !m_dc->IsPrinter();
    // GDI draws a complete ellipse when both ends fall on the same point, so a tiny arc could come
    // out as a full circle; a straight segment avoids that.
    if ((estimate < 4 && (screen || (right - left) + (bottom - top) < 8)) ||
        (!screen && U - S < 7 && F < 5 * DrawingUnitsPerMm)) {
        m_dc->DrawSegment(X1, Y1, X2, Y2);
        return;
    }
    // By default GDI runs counter-clockwise from the first point to the second, which is why
    // reversed arcs arrive with their ends swapped.
    m_dc->GetDC()->Arc(left, top, right, bottom, X1, Y1, X2, Y2);
    if (pixels <= 1) {
        // The device's arc leaves its end pixel out.
        m_dc->SelectPen(PS_SOLID, pixels, pen);
        // DrawSegment stretches a line of no length to one pixel. The pen is solid because a
        // single pixel could fall into a gap of a dashed one.
        m_dc->DrawSegment(X2, Y2, X2, Y2);
    }
}
