// The display calls: primitives built in the prim buffer (identifier, mark
// and layer 0), painted on the window in the current draw mode and not
// stored; while a plot copy window is set, each is also added to its drawing.
#include <cmath>
#include <span>
#include <vector>

#include "cad/draw/symbol_files.h"
#include "cad/draw/symbol_loading.h"
#include "cad/draw/symbol_placement.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "plot_copy.h"

namespace {

// Line type for points and for the outline of filled polygons, whose calls do not pass one on.
constexpr short kContinuous = 1;

}  // namespace

// The order shown here is that of the other primitives too: the header starts the record in the
// prim buffer, the geometry fills it, and painting reads it.
void CCadWindow::gsDisplayLine(double x1, double y1, double x2, double y2, long pen, short lineType,
                               float width, const char* layer) {
    SetHeaderOfNext(kRecLine, 0, 0, 0, pen, lineType, width, 0, 0);
    gsSetLine(x1, y1, x2, y2);
    PaintPrim(layer, true);
}

// Joins the points in a chain: count is the number of points, two doubles each, and gives count -
// 1 lines.
void CCadWindow::gsDisplayLines(short count, const double* points, long pen, short lineType, float width,
                                const char* layer) {
    if (points == nullptr || count < 2)
        return;
    // A copy takes each line as a record of its own; another painter takes
    // each through its own dispatch.
    if (m_displayCopy != nullptr || engine->GetPainter() != m_renderer.get()) {
        for (int i = 0; i + 1 < count; ++i)
            gsDisplayLine(points[2 * i], points[2 * i + 1], points[2 * i + 2], points[2 * i + 3], pen,
                          lineType, width, layer);
        return;
    }
    PaintLineRun(count, points, pen, lineType, width, false);
}

// Here count is the number of separate lines, each with four doubles for its two ends. Three
// segments are passed to PaintLineRun as six points.
void CCadWindow::gsDisplaySegments(short count, const double* ends, long pen, short lineType, float width,
                                   const char* layer) {
    if (ends == nullptr || count < 1)
        return;
    if (m_displayCopy != nullptr || engine->GetPainter() != m_renderer.get()) {
        for (int i = 0; i < count; ++i)
            gsDisplayLine(ends[4 * i], ends[4 * i + 1], ends[4 * i + 2], ends[4 * i + 3], pen, lineType,
                          width, layer);
        return;
    }
    PaintLineRun(2 * count, ends, pen, lineType, width, true);
}

// Paints many lines in one call to the renderer, as a chain or, with pairs set, as separate
// segments. It needs at least two points, because the last two are read below; both callers see to
// that.
void CCadWindow::PaintLineRun(int count, const double* points, long pen, short lineType, float width,
                              bool pairs) {
    // The buffer is kept between calls and only grows, so it may be longer than this run; the span
    // below limits the renderer to the first count vertices.
    if (m_lineRun.size() < static_cast<std::size_t>(count))
        m_lineRun.resize(static_cast<std::size_t>(count));
    tPolylineVertex* vertices = m_lineRun.data();
    // Fetched once for the whole run, so that converting a point costs no further call to the
    // engine.
    const tDrawingDocument::tWorldToDrawingMap map = engine->WorldToDrawingMap();
    for (int i = 0; i < count; ++i) {
        double x = points[2 * i], y = points[2 * i + 1];
        map.Map(x, y);
        vertices[i] = tPolylineVertex::Point(x, y);
    }
    SetHeaderOfNext(kRecLine, 0, 0, 0, pen, lineType, width, 0, 0);
    // The prim buffer receives the last line of the run, as it would if the lines were displayed
    // one by one. With three points that is indices 2 to 5, the second line. The record also
    // carries the pen, line type and width for the whole run.
    gsSetLine(points[2 * count - 4], points[2 * count - 3], points[2 * count - 2], points[2 * count - 1]);
    const int kept = engine->GetDrawLayer();
    engine->SetDrawLayer(gsGetPrimLayer());
    const std::span<const tPolylineVertex> run(vertices, static_cast<std::size_t>(count));
    auto* record = const_cast<std::uint8_t*>(PrimBuffer());
    if (pairs)
        m_renderer->DrawLineSegments(record, run);
    else
        m_renderer->DrawLineChain(record, run);
    engine->SetDrawLayer(kept);
}

// A point is a line of no length, the same form the entity statistics count as a point. Line type
// and width are ignored.
void CCadWindow::gsDisplayPoint(double x, double y, long pen, short, float, const char* layer) {
    gsDisplayLine(x, y, x, y, pen, kContinuous, 0, layer);
}

void CCadWindow::gsDisplayRect(double x1, double y1, double x2, double y2, long pen, short lineType,
                               float width, const char* layer) {
    gsDisplayLine(x1, y1, x2, y1, pen, lineType, width, layer);
    gsDisplayLine(x2, y1, x2, y2, pen, lineType, width, layer);
    gsDisplayLine(x2, y2, x1, y2, pen, lineType, width, layer);
    gsDisplayLine(x1, y2, x1, y1, pen, lineType, width, layer);
}

// An arc whose start and end are the same point, to the right of the centre, makes the full turn.
// Centre 10, 5 with radius 2 starts and ends at 12, 5.
void CCadWindow::gsDisplayCircle(double cx, double cy, double radius, long pen, short lineType, float width,
                                 const char* layer) {
    gsDisplayArc(cx + radius, cy, cx, cy, cx + radius, cy, 0, pen, lineType, width, layer);
}

void CCadWindow::gsDisplayArc(double sx, double sy, double cx, double cy, double ex, double ey, short reverse,
                              long pen, short lineType, float width, const char* layer) {
    SetHeaderOfNext(kRecArc, 0, 0, 0, pen, lineType, width, 0, 0);
    gsSetArc(sx, sy, cx, cy, ex, ey, reverse, 1, 0);
    gsPaintPrim(layer);
}

// Also a closed arc, with the axis point as both start and end; ratio and rotation, fixed at 1 and
// 0 for a plain arc, give it its shape.
void CCadWindow::gsDisplayEllipse(double cx, double cy, double ax, double ay, double ratio, double rotation,
                                  long pen, short lineType, float width, const char* layer) {
    SetHeaderOfNext(kRecArc, 0, 0, 0, pen, lineType, width, 0, 0);
    gsSetArc(ax, ay, cx, cy, ax, ay, 1, static_cast<float>(ratio), static_cast<float>(rotation));
    gsPaintPrim(layer);
}

void CCadWindow::gsDisplayText(const char* text, double x, double y, long pen, short justification,
                               short angle, float height, float width, const char* layer, bool framed,
                               bool filled) {
    // The two flags are packed into one number: 1 for framed, 2 for filled, 3 for both.
    SetFontShape(justification, angle, height, width, (framed ? 1 : 0) + (filled ? 2 : 0));
    SetHeaderOfNext(kRecText, 0, 0, 0, pen, 0, 0, 0, 0);
    gsSetText(x, y, text);
    gsPaintPrim(layer);
}

void CCadWindow::gsDisplayArrow(double x1, double y1, double x2, double y2, float length, float width,
                                long pen, bool blob, bool slash, const char* layer) {
    SetHeaderOfNext(kRecArrow, 0, 0, 0, pen, 0, 0, 0, 0);
    gsSetArrow(x1, y1, x2, y2, length, width, blob ? 1 : 0, slash ? 1 : 0, static_cast<short>(pen));
    gsPaintPrim(layer);
}

void CCadWindow::gsDisplayFilledPolygon(short count, const double* points, long fill, long pen, float width,
                                        const char* layer) {
    SetHeaderOfNext(kRecPolyline, 0, 0, 0, pen, kContinuous, width, fill, 0);
    // The 1 in the second place is what sets this header apart from the open polyline in
    // gsDisplayPolyline, which passes 0 there.
    gsSetPolylineheader(0, 1, 0, 0, width, 0);
    // A vertex past the limit is refused by the buffer and left out.
    if (points != nullptr)
        gsSetPolyvertices(count, points);
    gsPaintPrim(layer);
}

void CCadWindow::gsDisplayPolyline(short count, const double* points, int pen, int lineType,
                                   const char* layer) {
    SetHeaderOfNext(kRecPolyline, 0, 0, 0, pen, static_cast<short>(lineType), 0, 0, 0);
    gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    if (points != nullptr)
        gsSetPolyvertices(count, points);
    gsPaintPrim(layer);
}

// Returns the index of the symbol, or -1 when the name is not found. The index also comes back
// when the symbol was found but could not be loaded, in which case nothing is drawn.
int CCadWindow::gsDisplaySymbol(const char* name, double x, double y, double size, double angle,
                                long layerIndex, const char* layer) {
    const int n = cadFindSymbol(name, false);
    if (n < 0)
        return -1;
    std::vector<std::uint8_t> object(static_cast<std::size_t>(cadMaxPatternSize));
    if (cadLoadSymbol(*engine, n, object.data()) != 0)
        return n;
    tPatternHeader h(object.data());
    // The layer index applies to the object painted in the window, while the layer name is used
    // only for the plot copy.
    h.SetLayer(static_cast<std::int16_t>(layerIndex));
    const tSymbolTable& symbols = cadSymbolTable();
    const double drawingScale =
        cadGet<double>(engine->GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
    // Symbols not marked absolute are converted from the scale of the symbol file to that of the
    // drawing: size 2 with file scale 1 and drawing scale 50 becomes 0.04. A drawing scale of 0 is
    // left out to avoid dividing by it.
    if (symbols.absolute == 0 && drawingScale != 0)
        size = size * symbols.fileScale / drawingScale;
    // Scaled (mirrored as symbols are placed) and turned about its hook point,
    // which lands on the point.
    engine->WorldToDrawing(x, y);
    const double hx = h.Get(PatternLayout::kHookX), hy = h.Get(PatternLayout::kHookY);
    const tSymbolPlacement& placement = cadSymbolPlacement();
    // The shift is the target point less the hook point, so a hook at 3, 4 placed at 10, 10 moves
    // by 7, 6. The angle is in radians, and a negative size mirrors that axis.
    engine->TransformPattern(object.data(), x - hx, y - hy, hx, hy, std::cos(angle), std::sin(angle),
                             placement.xMirror != 0 ? -size : size, placement.yMirror != 0 ? -size : size,
                             false);
    engine->DrawObject(object.data());
    // A symbol may hold several elements, and the plot copy takes its input from the prim buffer,
    // so they are loaded there one at a time. Afterwards the buffer holds the last of them.
    if (m_displayCopy != nullptr) {
        const int target = cadPlotCopyLayer(*m_displayCopy, layer);
        cadForEachElement(object.data(), [&](std::uint8_t* e) {
            LoadElement(e, 0);
            cadAddToPlotCopy(*this, target);
            return true;
        });
    }
    return n;
}

void CCadWindow::gsPaintPrim(const char* layer) {
    PaintPrim(layer, false);
}

// Paints what the prim buffer holds, so header and geometry must be set before. The engine's draw
// layer is switched to that of the primitive for this one call and then put back, which keeps
// later drawing on the layer it had.
void CCadWindow::PaintPrim(const char* layer, bool line) {
    const int kept = engine->GetDrawLayer();
    engine->SetDrawLayer(gsGetPrimLayer());
    auto* record = const_cast<std::uint8_t*>(PrimBuffer());
    // A line the window's own renderer paints skips the painter's element dispatch.
    if (line && engine->GetPainter() == m_renderer.get())
        m_renderer->DrawLineElement(record);
    else
        engine->DrawElement(record);
    engine->SetDrawLayer(kept);
    // The layer name matters only here: it selects the layer in the plot copy, not the one painted
    // on.
    if (m_displayCopy != nullptr)
        cadAddToPlotCopy(*this, cadPlotCopyLayer(*m_displayCopy, layer));
}
