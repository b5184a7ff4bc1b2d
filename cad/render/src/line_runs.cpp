// The lines of a polyline's run: a thin continuous outline (what small
// fills leave to be seen) drawn with the device calls DisplayLine makes for
// each line, but with its pen resolved and each vertex placed only once.
#include <algorithm>
#include <cstdlib>

#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/line_types.h"
#include "cad/render/print_state.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"

namespace {

constexpr int kRunPoints = 64;

// A line within a pixel of its start is drawn as its first pixel.
bool IsDot(int X1, int Y1, int X2, int Y2) {
    return std::abs(X1 - X2) < 2 && std::abs(Y1 - Y2) < 2;
}

bool AllPlain(std::span<const tPolylineVertex> run) {
    for (const tPolylineVertex& v : run)
        if (v.GetKind() != kVertexPoint)
            return false;
    return true;
}

}  // namespace

tRenderer::tThinPen tRenderer::ThinLinePen(int lineType, std::int32_t pen, double width, tDrawPen& resolved) {
    // Prints, wide lines, pen passes and dashes take DisplayLine's own way.
    if (OutputKind != 0 || CurrentPlotPen != 0 || LinePixels(width) != 0)
        return tThinPen::Other;
    const int count = cadLineTypes().GetCount();
    if (std::max(1, std::min(lineType, count)) != 1)
        return tThinPen::Other;
    pen = LayerPen(pen, pen);
    if (cadLineTypeFilter != 0 && lineType != cadLineTypeFilter)
        return tThinPen::Filtered;
    resolved = KeptDrawPenOf(pen, 0, 0, count);
    return resolved.lineType >= 1 && resolved.lineType <= count - 1 ? tThinPen::Other : tThinPen::Thin;
}

void tRenderer::DrawThinLine(const tDrawPen& resolved, int X1, int Y1, int X2, int Y2) {
    // The device state as DisplayLine leaves it before each line.
    ApplyDrawPen(resolved);
    const bool dot = IsDot(X1, Y1, X2, Y2);
    m_dc->SelectPen(dot ? PS_SOLID : resolved.style, resolved.width, resolved.pen);
    if (dot)
        m_dc->DrawSegment(X1, Y1, X1, Y1);
    else
        m_dc->DrawSegment(X1, Y1, X2, Y2);
}

// Lines of one resolved pen waiting to go to the device in one call.
struct tRenderer::tThinRun {
    static constexpr int kMostLines = kRunPoints;
    explicit tThinRun(const tDrawPen& pen) : resolved(pen) {}
    const tDrawPen& resolved;
    int style = -1;  // the pen style of the lines waiting; none before the first line
    int count = 0;
    // Left unset: a run is mostly a polygon's few lines, and what it sends
    // it has set.
    union {
        POINT ends[2 * kMostLines];
    };
};

void tRenderer::AddThinLine(tThinRun& run, int X1, int Y1, int X2, int Y2) {
    const bool dot = IsDot(X1, Y1, X2, Y2);
    const int style = dot ? PS_SOLID : run.resolved.style;
    if (style != run.style) {
        // The first line of a pen request is drawn alone: its pen is selected
        // after its mix is set, as a recording lists them.
        FlushThinRun(run);
        DrawThinLine(run.resolved, X1, Y1, X2, Y2);
        run.style = style;
        return;
    }
    if (run.count == tThinRun::kMostLines)
        FlushThinRun(run);
    // The ends DrawSegment gives the device: a dot one pixel long.
    run.ends[2 * run.count] = POINT{X1, Y1};
    run.ends[2 * run.count + 1] = dot ? POINT{X1 + 1, Y1} : POINT{X2, Y2};
    ++run.count;
}

void tRenderer::FlushThinRun(tThinRun& run) {
    if (run.count == 0)
        return;
    const tDrawPen& d = run.resolved;
    m_dc->GetDC()->LinesFromTo(run.ends, run.count, d.background, d.bkMode, d.rop);
    run.count = 0;
}

bool tRenderer::DisplayThinLines(std::span<const tPolylineVertex> run, int lineType, std::int32_t pen,
                                 double width) {
    if (run.size() > kRunPoints || !AllPlain(run))
        return false;
    tDrawPen resolved;
    const tThinPen thin = ThinLinePen(lineType, pen, width, resolved);
    if (thin != tThinPen::Thin)
        return thin == tThinPen::Filtered;
    tViewPort& vp = ViewPort();
    const bool clip = vp.GetObjectFlag() != 0;
    // Each vertex placed once, unless a line through it is cut at the clip
    // rectangle.
    int X[kRunPoints], Y[kRunPoints];
    tThinRun lines{resolved};
    std::size_t placed = 0;
    const auto place = [&](std::size_t i) {
        for (; placed <= i; ++placed)
            vp.WorldToScreen(run[placed].x, run[placed].y, X[placed], Y[placed]);
    };
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        double x1 = run[i].x, y1 = run[i].y, x2 = run[i + 1].x, y2 = run[i + 1].y;
        if (clip && vp.ClipLine(x1, y1, x2, y2) == 0)
            continue;
        if (x1 == run[i].x && y1 == run[i].y && x2 == run[i + 1].x && y2 == run[i + 1].y) {
            place(i + 1);
            X1 = X[i], Y1 = Y[i], X2 = X[i + 1], Y2 = Y[i + 1];
        } else {
            vp.WorldToScreen(x1, y1, X1, Y1);
            vp.WorldToScreen(x2, y2, X2, Y2);
        }
        AddThinLine(lines, X1, Y1, X2, Y2);
    }
    FlushThinRun(lines);
    return true;
}

bool tRenderer::DisplayThinSegments(std::span<const tPolylineVertex> ends, int lineType, std::int32_t pen,
                                    double width) {
    tDrawPen resolved;
    const tThinPen thin = ThinLinePen(lineType, pen, width, resolved);
    if (thin != tThinPen::Thin)
        return thin == tThinPen::Filtered;
    tViewPort& vp = ViewPort();
    const bool clip = vp.GetObjectFlag() != 0;
    tThinRun lines{resolved};
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        double x1 = ends[i].x, y1 = ends[i].y, x2 = ends[i + 1].x, y2 = ends[i + 1].y;
        if (clip && vp.ClipLine(x1, y1, x2, y2) == 0)
            continue;
        int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        vp.WorldToScreen(x1, y1, X1, Y1);
        vp.WorldToScreen(x2, y2, X2, Y2);
        AddThinLine(lines, X1, Y1, X2, Y2);
    }
    FlushThinRun(lines);
    return true;
}
