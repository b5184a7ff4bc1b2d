/*
 * Sends each shape to the CAD window in one of two ways, chosen by the sign of the layer: painted
 * at once under the paint layer's name, or added as a primitive to the numbered layer. Polylines
 * are built step by step, header first, then vertices, and Finish paints or adds the result. Small
 * objects go through Whole; larger ones are split between FilledRings for the area and Outline for
 * the edge, because one polyline takes a limited number of vertices.
 */
#include "theme_draw_prims.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cad/window/cad_window.h"
#include "theme_draw_look.h"

namespace {

constexpr short kText = 6;
constexpr short kLine = 3;
constexpr short kArc = 4;
constexpr short kPolyline = 36;
// Symbols and markers: centred, continuous.
constexpr short kCentred = 5;
constexpr short kContinuous = 1;

// Equal within a relative margin plus a tiny absolute one that serves values near zero: at 500000
// the margin is about 5e-7.
bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::fabs(b) + 1e-12;
}

}  // namespace

tThemePrims::tThemePrims(CCadWindow& window, int layer, int id, std::string paintLayer)
    : m_window(window),
      m_layer(layer),
      m_id(id),
      m_paintLayer(std::move(paintLayer)),
      m_limit(window.gsGetEffectiveVertexCount()) {}

void tThemePrims::Finish() {
    if (Painting())
        m_window.gsPaintPrim(m_paintLayer.c_str());
    else
        m_window.gsAddPrim();
}

void tThemePrims::Polyline(int count, const double* xy, bool closed, long pen, int lineType, float width,
                           long fill, double carried) {
    // Painting has layer -1, which the header is given as 0; the paint name passed in Finish says
    // where it goes.
    m_window.gsSetPrimHeader(kPolyline, m_id, 0, static_cast<short>(std::max(m_layer, 0)), pen,
                             static_cast<short>(lineType), width, fill, 0);
    // The polyline header's width is the record's own: the pen's width, not 0.
    m_window.gsSetPolylineheader(0, closed ? 1 : 0, 0, 0, width, carried);
    // Vertices beyond the limit are dropped, so callers with longer lines must split them first,
    // as Outline does.
    m_window.gsSetPolyvertices(static_cast<short>(std::min(count, m_limit)), xy);
    Finish();
}

void tThemePrims::Whole(int count, const double* xy, bool closed, const tObjectLook& look) {
    Polyline(count, xy, closed, look.pen, look.lineType, look.width, look.fill, 0);
    // The hatch is the same polyline again, with the hatch word in place of the fill, so it must
    // follow the fill to lie on top.
    if (look.hatch != 0)
        Polyline(count, xy, closed, look.pen, look.lineType, look.width, look.hatch, look.hatchCarried);
}

void tThemePrims::FilledRings(int rings, const int* counts, const double* xy, const tObjectLook& look) {
    const short layer = static_cast<short>(m_layer);
    for (const long fill : {look.fill, look.hatch}) {
        if (fill == 0)
            continue;
        const bool hatch = fill == look.hatch;
        // Painting takes the hatch scale as it is, while an added ring takes the carried value
        // that holds angle and scale together.
        if (Painting())
            m_window.gsDisplayFilledRings(rings, counts, xy, look.pen, fill, hatch ? look.hatchScale : 1.0f,
                                          m_paintLayer.c_str());
        else
            m_window.gsAddFilledRings(rings, counts, xy, layer, m_id, fill, hatch ? look.hatchCarried : 0);
    }
}

void tThemePrims::Outline(int count, const double* xy, bool closed, const tObjectLook& look) {
    if (look.pen == 0 || count < 2)
        return;
    // Each run keeps to the limit: it shares its first vertex with the run before.
    const int step = std::max(m_limit - 1, 1);
    // With a limit of 4 and 10 vertices the step is 3, and the runs cover vertices 0 to 3, 3 to 6
    // and 6 to 9. The condition stops before a run of a single vertex.
    for (int first = 0; first + 1 < count; first += step) {
        const int n = std::min(m_limit, count - first);
        Polyline(n, xy + 2 * first, false, look.pen, look.lineType, look.width, 0, 0);
    }
    const double* last = xy + 2 * (count - 1);
    // The runs are open, so a ring whose last vertex does not repeat the first needs this extra
    // segment; one that does repeat it would get a segment of no length.
    if (closed && !(Near(xy[0], last[0]) && Near(xy[1], last[1]))) {
        const double closing[4] = {last[0], last[1], xy[0], xy[1]};
        Polyline(2, closing, false, look.pen, look.lineType, look.width, 0, 0);
    }
}

void tThemePrims::Line(double x1, double y1, double x2, double y2, long pen) {
    if (Painting()) {
        m_window.gsDisplayLine(x1, y1, x2, y2, pen, kContinuous, 0, m_paintLayer.c_str());
        return;
    }
    // Marker lines and circles are added with object ID 0, unlike polylines and symbols, which
    // carry the object's ID.
    m_window.gsSetPrimHeader(kLine, 0, 0, static_cast<short>(m_layer), pen, kContinuous, 0, 0, 0);
    m_window.gsSetLine(x1, y1, x2, y2);
    m_window.gsAddPrim();
}

void tThemePrims::Circle(double cx, double cy, double radius, long pen) {
    if (Painting()) {
        m_window.gsDisplayCircle(cx, cy, radius, pen, kContinuous, 0, m_paintLayer.c_str());
        return;
    }
    m_window.gsSetPrimHeader(kArc, 0, 0, static_cast<short>(m_layer), pen, kContinuous, 0, 0, 0);
    // The arc begins and ends at the same point, right of the centre, which makes it a full
    // circle.
    m_window.gsSetArc(cx + radius, cy, cx, cy, cx + radius, cy, 0, 1, 0);
    m_window.gsAddPrim();
}

void tThemePrims::Symbol(const char* font, const char* text, double x, double y, long colour, float size) {
    // The font is set before either branch, since neither the painted nor the added text names it.
    m_window.gsSetFont(font, colour, size, 0, 0, kCentred, 1.0f, 0, 1, 0);
    if (Painting()) {
        m_window.gsDisplayText(text, x, y, colour, kCentred, 0, size, 0, m_paintLayer.c_str(), false, false);
        return;
    }
    m_window.gsSetPrimHeader(kText, m_id, 0, static_cast<short>(m_layer), colour, 1, 0, 0, 0);
    m_window.gsSetText(x, y, text);
    m_window.gsAddPrim();
}
