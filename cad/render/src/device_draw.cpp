// The pen resolver and the device primitives of the renderer.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "cad/base/debug_switches.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/line_types.h"
#include "cad/render/pen_colours.h"
#include "cad/render/print_pens.h"
#include "cad/render/print_state.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"

namespace {

// The mask drops the top byte of a COLORREF, so only the 24 colour bits are combined with the
// kDirectColour flag that DrawPenOf tests to tell colours from pen numbers.
std::int32_t Direct(COLORREF c) {
    return kDirectColour | static_cast<std::int32_t>(c & 0xFFFFFF);
}

}  // namespace

tDrawPen tRenderer::DrawPenOf(std::int32_t pen, int lineType, int width) const {
    return DrawPenOf(pen, lineType, width, cadLineTypes().GetCount());
}

// Works out the pen without touching the device context, so the result can be kept and used again.
// lineType counts from 0 here, 0 being a plain line, while DisplayLine and DisplayChain take types
// from 1 and subtract one first.
tDrawPen tRenderer::DrawPenOf(std::int32_t pen, int lineType, int width, int lineTypeCount) const {
    const bool screen = OutputKind == 0 && !m_dc->IsPrinter();
    // The draw mode counts for screen output alone; a printer or other output is resolved as
    // normal, whatever gDrawMode holds.
    const int mode = screen ? gDrawMode : kModeNormal;
    tDrawPen d{pen, lineType, width, Background(), TRANSPARENT, R2_COPYPEN, 0};
    const bool direct = (pen & kDirectColour) != 0;
    switch (mode) {
        case kModeErase:
            d.pen = Direct(d.background);
            break;
        case kModeXor:
            d.background = m_dc->PenColour(cadStandardColours.highlightBackground);
            d.pen = direct ? Direct(m_dc->PenColour(cadStandardColours.highlightPen))
                           : cadStandardColours.highlightPen;
            d.bkMode = OPAQUE;
            d.rop = R2_XORPEN;
            d.style = 1;
            break;
        case kModeOverride:
            d.pen = direct ? Direct(m_dc->PenColour(gOverridePen)) : gOverridePen;
            d.lineType = gOverrideLineType - 1;
            d.width = gOverrideWidth + 1;
            break;
        case kModeSelected:
            d.background = m_dc->PenColour(cadStandardColours.selectionBackground);
            d.pen = direct ? Direct(m_dc->PenColour(cadStandardColours.selectionPen))
                           : cadStandardColours.selectionPen;
            d.bkMode = OPAQUE;
            d.style = 2;
            break;
        case kModeConstruction:
            break;
        default:  // normal and invert
            // A by-layer pen has to become a real one first, because the test for pen 7 below must
            // also catch a layer whose pen is 7. Pen 7 is also the fallback when the draw layer is
            // outside the layer table.
            d.pen = LayerPen(d.pen, 7);
            d.bkMode = d.lineType != 0 ? OPAQUE : TRANSPARENT;
            if (screen && cadContrastPen7 && d.pen == 7)
                d.pen = Direct(cadContrastColour(d.background));
            if (mode == kModeInvert) {
                d.rop = RasterOpValue;
                const COLORREF colour = m_dc->PenColour(d.pen);
                // With an XOR raster operation this difference leaves the pen's own colour on the
                // background: 0x0000FF on 0xFFFFFF gives 0xFFFF00, and 0xFFFFFF ^ 0xFFFF00 is
                // 0x0000FF again. Drawing the same line twice then restores the background.
                d.pen = Direct((colour ^ d.background) & 0xFFFFFF);
                d.width = 1;
                d.bkMode = TRANSPARENT;
            }
            break;
    }
    // Type 5 is let through even if the table is shorter. A type equal to the count also passes,
    // and the line methods then draw a plain segment, since they cut dashes only for types below
    // the count.
    if (d.lineType != 5)
        d.lineType = std::min(d.lineType, lineTypeCount);
    if (mode != kModeConstruction && cadPrintMapsPenColours())
        d.pen = cadPrintPenColour(d.pen, m_dc->PenColour(d.pen), Background());
    return d;
}

// Sets only the background and the mix; the pen itself is selected afterwards by the caller with
// SelectPen.
void tRenderer::ApplyDrawPen(const tDrawPen& d) {
    m_dc->GetDC()->SetLineMix(d.background, d.bkMode, d.rop);
}

int tRenderer::ResolveDrawPen(std::int32_t& pen, int& lineType, int& width) {
    return ResolveDrawPen(pen, lineType, width, cadLineTypes().GetCount());
}

// Out of the line's way: most lines find their pen kept.
[[gnu::noinline]] const tDrawPen& tRenderer::KeepDrawPen(KeptDrawPen& kept, std::int32_t pen, int lineType,
                                                          int width, int lineTypeCount) {
    // The slot is filled and returned even when it may not be reused, since the caller needs the
    // result either way. The reference holds until another pen lands in the same slot, so
    // ResolveDrawPen copies the fields out at once.
    kept.resolved = DrawPenOf(pen, lineType, width, lineTypeCount);
    kept.pen = pen;
    kept.lineType = lineType;
    kept.width = width;
    kept.lineTypeCount = lineTypeCount;
    kept.contrastPen7 = cadContrastPen7;
    // A by-layer pen follows the draw layer, and the other modes and outputs globals of their own.
    kept.valid = OutputKind == 0 && gDrawMode == kModeNormal && pen != kByLayerPen && !m_dc->IsPrinter();
    return kept.resolved;
}

// Looks in one slot per pen, with no search: two pens that share a slot simply replace each other.
// Mode, output and background are compared along with the request, because the same pen resolves
// differently once they change.
const tDrawPen& tRenderer::KeptDrawPenOf(std::int32_t pen, int lineType, int width, int lineTypeCount) {
    KeptDrawPen& kept = m_keptPens[static_cast<std::uint32_t>(pen) % kKeptDrawPens];
    const bool holds = kept.valid && kept.pen == pen && kept.lineType == lineType && kept.width == width &&
                       kept.lineTypeCount == lineTypeCount && kept.contrastPen7 == cadContrastPen7 &&
                       OutputKind == 0 && gDrawMode == kModeNormal && !m_dc->IsPrinter() &&
                       kept.resolved.background == Background();
    return holds ? kept.resolved : KeepDrawPen(kept, pen, lineType, width, lineTypeCount);
}

int tRenderer::ResolveDrawPen(std::int32_t& pen, int& lineType, int& width, int lineTypeCount) {
    const tDrawPen& d = KeptDrawPenOf(pen, lineType, width, lineTypeCount);
    // The mix is set on each call, kept pen or not, because lines drawn in between may have left
    // another one on the device context.
    ApplyDrawPen(d);
    pen = d.pen;
    lineType = d.lineType;
    width = d.width;
    return d.style;
}

void tRenderer::SelectDrawPen(std::int32_t pen, int lineType, int width, bool resolve) {
    int style = PS_SOLID;
    if (resolve)
        style = ResolveDrawPen(pen, lineType, width);
    m_dc->SelectPen(style, width, pen);
}

void tRenderer::DrawDevicePoint(double x, double y, std::int32_t pen) {
    int lineType = 1, width = 1;
    ResolveDrawPen(pen, lineType, width);
    m_dc->SelectPen(PS_SOLID, width, pen);
    int X, Y;
    ViewPort().WorldToScreen(x, y, X, Y);
    m_dc->DrawSegment(X, Y, X, Y);
}

void tRenderer::DrawDeviceRect(int x1, int y1, int x2, int y2, int lineType, std::int32_t pen) {
    DrawDeviceLine(x1, y1, x2, y1, pen, lineType, 0);
    DrawDeviceLine(x2, y1, x2, y2, pen, lineType, 0);
    DrawDeviceLine(x2, y2, x1, y2, pen, lineType, 0);
    DrawDeviceLine(x1, y2, x1, y1, pen, lineType, 0);
}

void tRenderer::DrawDeviceLine(int x1, int y1, int x2, int y2, std::int32_t pen, int lineType, int width) {
    const int r = ResolveDrawPen(pen, lineType, width);
    // A line under two pixels both ways becomes a dot at its first end, so a gap in a dash pattern
    // cannot hide it: (10,10)-(11,11) is drawn at (10,10).
    if (std::abs(x1 - x2) < 2 && std::abs(y1 - y2) < 2 && width < 2) {
        m_dc->SelectPen(PS_SOLID, width, pen);
        m_dc->DrawSegment(x1, y1, x1, y1);
        return;
    }
    if (r != 0) {
        m_dc->SelectPen(r, width, pen);
        m_dc->DrawSegment(x1, y1, x2, y2);
        return;
    }
    m_dc->SelectPen(PS_SOLID, width, pen);
    if (lineType != 0 && lineType < cadLineTypes().GetCount())
        cadDashedLine(x1, y1, x2, y2, lineType, *m_dc);
    else
        m_dc->DrawSegment(x1, y1, x2, y2);
}

// DisplayLine and DisplayChain pass the pen itself as the fallback, so a by-layer pen without a
// valid layer stays by-layer until the normal branch of DrawPenOf gives it pen 7.
std::int32_t tRenderer::LayerPen(std::int32_t pen, std::int32_t fallback) const {
    if (pen != kByLayerPen)
        return pen;
    const int layer = m_engine.GetDrawLayer();
    const tLayerTable& layers = m_engine.GetLayerTable();
    return layer >= 0 && layer < layers.GetCount() ? layers.layers[static_cast<std::size_t>(layer)].GetPen()
                                                   : fallback;
}

// A negative width is already in pixels; a positive one is first scaled by 10000 to drawing units.
// Half a pixel or less gives 0 and the rest is rounded: -3 gives 3, and 0.6 pixels give 1. The cap
// comes before the cast, so a huge width cannot overflow the int.
int tRenderer::LinePixels(double width) {
    if (width == 0)
        return 0;
    const double pixels = width < 0 ? -width : ViewPort().DrawingToPixels(width * 10000);
    return pixels > 0.5 ? static_cast<int>(std::min(pixels + 0.5, kMostLinePixels)) : 0;
}

// Filters and clips a world line, then draws it in one of three ways: as styled dashes, as strokes
// that fill a wide line, or as a single device line. Line types count from 1 here, 1 being plain.
// phase, when given, carries the dash position in pixels along a chain.
void tRenderer::DisplayLine(double x1, double y1, double x2, double y2, int lineType, std::int32_t pen,
                            double width, int* phase) {
    if (CurrentPlotPen != 0 && gDrawOverride) {
        pen = gOverridePen;
        lineType = gOverrideLineType;
    }
    pen = LayerPen(pen, pen);
    if ((CurrentPlotPen != 0 && pen != CurrentPlotPen) ||
        (cadLineTypeFilter != 0 && lineType != cadLineTypeFilter))
        return;
    tViewPort& vp = ViewPort();
    // A chained line's pattern runs over the whole line, clipped or not.
    int start = 0, O1x = 0, O1y = 0;
    if (phase != nullptr) {
        int O2x, O2y;
        vp.WorldToScreen(x1, y1, O1x, O1y);
        vp.WorldToScreen(x2, y2, O2x, O2y);
        // The caller's phase moves on by the longer pixel side of the unclipped line, before a
        // clipped line can return: from 50, a 100 by 30 line leads to 150 % 128 = 22.
        start = *phase;
        *phase = (*phase + std::max(std::abs(O2x - O1x), std::abs(O2y - O1y))) % 128;
    }
    if (vp.GetObjectFlag()) {
        const int clipped = vp.ClipLine(x1, y1, x2, y2);
        if (clipped == 0)
            return;
        // A negative result is treated as exchanged ends. They are put back only when a phase is
        // in use, because the pattern is measured from the first end.
        if (clipped < 0 && phase != nullptr) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
    }
    const int count = cadLineTypes().GetCount();
    lineType = std::max(1, std::min(lineType, count));
    // Printed dashes are cut in drawing units, so they keep their length on paper.
    if (lineType != 1 && (OutputKind != 0 || ViewShort(kViewLineTypes) != 0)) {
        PlotStyledLine(x1, y1, x2, y2, lineType, pen, width);
        return;
    }
    // A print gives lines without a width of their own their pen's printed width.
    const tPrintSettings& print = cadPrintPenSettings();
    // The range test guards the penWidth index, since pen may be a direct colour here. Strokes
    // drawn inside PlotWideLine are left out, as they already make up a width.
    if (OutputKind != 0 && width == 0 && ImageOutput == 0 && !m_wideLine && pen >= 0 && pen <= 255)
        width = print.penWidth[pen] * 10;
    int X1, Y1, X2, Y2;
    vp.WorldToScreen(x1, y1, X1, Y1);
    vp.WorldToScreen(x2, y2, X2, Y2);
    const double paperWidth = width;
    if (width != 0 && ZoomPlotActive != 0 && OutputKind != 0 && !print.scaleFatLines && PlotFactor != 0)
        width /= PlotFactor;
    int w = LinePixels(width);
    // Pens of plotters and debug prints draw one stroke width: wide lines are filled with strokes.
    if (w > 0 && paperWidth > 0 && !m_wideLine &&
        (OutputIsPlotter != 0 || cadDebugSwitches().debugPrinting != 0)) {
        // While the flag is set, lines drawn from within PlotWideLine skip this branch, so filling
        // one wide line cannot start filling another.
        m_wideLine = true;
        PlotWideLine(x1, y1, x2, y2, lineType, pen, paperWidth);
        m_wideLine = false;
        return;
    }
    int k = lineType - 1;
    const int style = ResolveDrawPen(pen, k, w, count);
    const bool dot = OutputKind != 0 ? X1 == X2 && Y1 == Y2 : std::abs(X1 - X2) < 2 && std::abs(Y1 - Y2) < 2;
    if (dot) {
        m_dc->SelectPen(PS_SOLID, w, pen);
        m_dc->DrawSegment(X1, Y1, X1, Y1);
        return;
    }
    m_dc->SelectPen(style, w, pen);
    if (k >= 1 && k <= count - 1 && phase != nullptr) {
        // Clipping moved the start, so the pattern is advanced by the pixels cut off: with start
        // 22 and 200 pixels removed it begins at 222 % 128 = 94.
        start = (start + std::max(std::abs(X1 - O1x), std::abs(Y1 - O1y))) % 128;
        cadDashedLinePhase(X1, Y1, X2, Y2, k, *m_dc, start);
    } else if (k >= 1 && k <= count - 1) {
        cadDashedLine(X1, Y1, X2, Y2, k, *m_dc);
    } else {
        m_dc->DrawSegment(X1, Y1, X2, Y2);
    }
}

// Resolves and selects the pen once for all plain or device-dashed segments. xy holds x and y in
// turn, and a trailing odd value is ignored.
void tRenderer::DisplayChain(const std::vector<double>& xy, int lineType, std::int32_t pen, double width) {
    pen = LayerPen(pen, pen);
    if ((CurrentPlotPen != 0 && pen != CurrentPlotPen) ||
        (cadLineTypeFilter != 0 && lineType != cadLineTypeFilter))
        return;
    if (xy.size() < 4)
        return;
    tViewPort& vp = ViewPort();
    const int count = cadLineTypes().GetCount();
    lineType = std::max(1, std::min(lineType, count));
    if (lineType != 1 && (OutputKind != 0 || ViewShort(kViewLineTypes) != 0)) {
        for (std::size_t i = 2; i + 1 < xy.size(); i += 2)
            PlotStyledLine(xy[i - 2], xy[i - 1], xy[i], xy[i + 1], lineType, pen, width);
        return;
    }
    const tPrintSettings& print = cadPrintPenSettings();
    if (OutputKind != 0 && width == 0 && ImageOutput == 0 && pen >= 0 && pen <= 255)
        width = print.penWidth[pen] * 10;
    if (width != 0 && ZoomPlotActive != 0 && OutputKind != 0 && !print.scaleFatLines && PlotFactor != 0)
        width /= PlotFactor;
    int w = LinePixels(width);
    int k = lineType - 1;
    const int style = ResolveDrawPen(pen, k, w, count);
    m_dc->SelectPen(style, w, pen);
    const bool dashed = k >= 1 && k <= count - 1;
    int phase = 0, X1, Y1;
    vp.WorldToScreen(xy[0], xy[1], X1, Y1);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2) {
        int X2, Y2;
        vp.WorldToScreen(xy[i], xy[i + 1], X2, Y2);
        // Dashed segments are passed on even when they have no length. Plain ones without length
        // are skipped, except in a chain of two points, which still has to leave a dot.
        if (dashed)
            cadDashedLinePhase(X1, Y1, X2, Y2, k, *m_dc, phase);
        else if (X1 != X2 || Y1 != Y2 || xy.size() == 4)
            m_dc->DrawSegment(X1, Y1, X2, Y2);
        X1 = X2;
        Y1 = Y2;
    }
}

void tRenderer::DisplayPolygon(const std::vector<tPolygonPoint>& polygon) {
    // Open while it is entered: the closing edge is left out.
    cadComputeShadePens(m_engine);
    const int dashed2 = cadLineTypes().Find("Dashed2");
    const std::int32_t pen = Direct(cadContrastColour(Background()));
    for (std::size_t i = 0; i + 1 < polygon.size(); ++i)
        DisplayLine(polygon[i].x, polygon[i].y, polygon[i + 1].x, polygon[i + 1].y,
                    dashed2 != 0 ? dashed2 : 1, pen, 0);
}

void tRenderer::DisplayRect(const CadRect& r, int lineType, std::int32_t pen) {
    DisplayLine(r.left, r.bottom, r.right, r.bottom, lineType, pen, 0);
    DisplayLine(r.right, r.bottom, r.right, r.top, lineType, pen, 0);
    DisplayLine(r.right, r.top, r.left, r.top, lineType, pen, 0);
    DisplayLine(r.left, r.top, r.left, r.bottom, lineType, pen, 0);
}

void tRenderer::DrawMarker(double x, double y, std::int32_t pen, int shape, int s) {
    pen = LayerPen(pen, pen);
    if (CurrentPlotPen != 0 && pen != CurrentPlotPen)
        return;
    int X, Y;
    ViewPort().WorldToScreen(x, y, X, Y);
    int lineType = 0, width = 0;
    ResolveDrawPen(pen, lineType, width);
    m_dc->SelectPen(PS_SOLID, width, pen);
    auto line = [&](int ax, int ay, int bx, int by) { m_dc->DrawLine(ax, ay, bx, by); };
    auto plus = [&] {
        line(X - s, Y, X + s, Y);
        line(X, Y - s, X, Y + s);
    };
    auto cross = [&] {
        line(X - s, Y - s, X + s, Y + s);
        line(X - s, Y + s, X + s, Y - s);
    };
    const int t = s * 2 / 3;
    switch (shape) {
        case 1:
            line(X, Y, X + 1, Y);
            if (OutputKind != 0)
                line(X, Y, X + 1, Y);
            break;
        case 2:
            plus();
            break;
        case 3:
            plus();
            cross();
            break;
        case 4:
            line(X - s, Y - s, X + s, Y - s);
            line(X + s, Y - s, X + s, Y + s);
            line(X + s, Y + s, X - s, Y + s);
            line(X - s, Y + s, X - s, Y - s);
            break;
        case 5:
            cross();
            break;
        case 6:
            line(X, Y - s, X + s, Y);
            line(X + s, Y, X, Y + s);
            line(X, Y + s, X - s, Y);
            line(X - s, Y, X, Y - s);
            break;
        case 7:
            line(X - s, Y - t, X + s, Y - t);
            line(X + s, Y - t, X, Y + t);
            line(X, Y + t, X - s, Y - t);
            break;
        case 8:
            line(X, Y, X, Y + s);
            break;
        case 9: {
            m_dc->SelectBrush(BS_NULL, 0, 0);
            // Ellipse leaves out the right and bottom edges of its box, so the extra pixel centres
            // the circle on X, Y.
            m_dc->GetDC()->Ellipse(X - s, Y - s, X + s + 1, Y + s + 1);
            break;
        }
        default:
            break;
    }
}

// The low five bits of style pick a base mark through kBase, and 32, 64 and 128 add a circle, a
// square and a diamond: 34 is a plus with a circle. Base 1 and bases above 4 give no base mark.
void tRenderer::DrawPointMarker(double x, double y, std::int32_t pen, int style) {
    const double v = ViewDouble(ViewSettingsLayout::kMarkerSize);
    // A negative setting is a percentage of the view width, a positive one a length in
    // millimetres: -5 in a view 2000 wide gives 100 drawing units.
    const double size = v < 0 ? -v * ViewPort().GetViewWidth() / 100 : v * DrawingUnitsPerMm;
    const int n = std::max(2, static_cast<int>(std::lround(ViewPort().DrawingToPixels(size))));
    static constexpr int kBase[] = {1, 0, 2, 5, 8};
    const int base = style & 31;
    if (base < 5 && kBase[base] != 0)
        DrawMarker(x, y, pen, kBase[base], n);
    if (style & 32)
        DrawMarker(x, y, pen, 9, n);
    if (style & 64)
        DrawMarker(x, y, pen, 4, n);
    if (style & 128)
        DrawMarker(x, y, pen, 6, n);
}
