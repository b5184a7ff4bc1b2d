// Chains drawn into the CAD window as polyline primitives, clipped segment
// by segment to the plot window. Across is the survey y, up the survey x.

#include <vector>

#include "cad/window/cad_window.h"
#include "core/plane_functions.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/site/site_polyline_smoothing.h"
#include "database/site/site_polylines.h"
#include "site_escape_poll.h"
#include "site_segment_window.h"

namespace {

constexpr short kPolylinePrim = 36;

// The polyline being built, kept here between the parts of a smoothed chain
// and handed to the CAD window whole when painted: Escape polling runs
// queued messages, and whatever they draw goes through the CAD window's one
// primitive buffer.
struct OpenPolyline {
    bool open = false;
    int pen = 0;
    short lineType = 0;
    double elevation = 0;
    std::vector<PNT_2D_record> vertices;
};
OpenPolyline g_open;
bool g_smoothing = false;

// The vertex store is kept for the next chain.
void Drop() {
    g_open.open = false;
    g_open.vertices.clear();
}

void Start(int pen, int lineType, double elevation, const PNT_2D_record& first) {
    g_open.open = true;
    g_open.pen = pen;
    g_open.lineType = static_cast<short>(lineType);
    g_open.elevation = elevation;
    g_open.vertices.push_back(first);
}

void Paint(CCadWindow& cad, const char* layer) {
    cad.gsSetPrimHeader(kPolylinePrim, 0, 0, 0, g_open.pen, g_open.lineType, 0, 0, 0);
    cad.gsSetPolylineheader(0, 0, 0, 0, 0, g_open.elevation);
    for (const PNT_2D_record& p : g_open.vertices)
        cad.gsSetPolyvertex(p.y, p.x, 0, 0, 0, 0);
    cad.gsPaintPrim(layer);
    Drop();
}

}  // namespace

int dbfPlotPolyline(int pen, int lineType, int count, const PNT_2D_record* points, double elevation,
                    const char* layer, int part) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr)
        return 0;
    RRect window;
    dbfGetPlotWindow(window);
    int escaped = 0;
    for (int i = 1; i < count; ++i) {
        if (dbfPollEscape(escaped) != 0)
            break;
        const bool startIn = coreCheckInRect(points[i - 1], window) != 0;
        const bool endIn = coreCheckInRect(points[i], window) != 0;
        if (!startIn && !endIn && !dbfSegmentTouches(points[i - 1], points[i], window))
            continue;
        if (g_open.open && static_cast<int>(g_open.vertices.size()) >= cad->gsGetEffectiveVertexCount())
            Paint(*cad, layer);
        if (!g_open.open)
            Start(pen, lineType, elevation, points[i - 1]);
        g_open.vertices.push_back(points[i]);
        if (!endIn)
            Paint(*cad, layer);
    }
    if (escaped != 0)
        Drop();
    else if (g_open.open && (part == kWholeChain || part == kLastSpan))
        Paint(*cad, layer);
    return escaped;
}

int dbfPlotSmoothPolyline(int pen, int lineType, int count, const PNT_2D_record* points, double elevation,
                          const char* layer) {
    if (g_smoothing)
        return 1;
    RRect window;
    dbfGetPlotWindow(window);
    bool seen = count > 0 && coreCheckInRect(points[0], window) != 0;
    for (int i = 1; i < count && !seen; ++i)
        seen = dbfSegmentTouches(points[i - 1], points[i], window);
    if (!seen)
        return 0;
    if (count < 4) {
        dbfPlotPolyline(pen, lineType, count, points, elevation, layer, kWholeChain);
        return 1;
    }
    g_smoothing = true;
    dbfRunSmoothing(count, points, [&](const CArray<PNT_2D_record>& span, int part) {
        return dbfPlotPolyline(pen, lineType, static_cast<int>(span.GetSize()), span.GetData(), elevation,
                               layer, part);
    });
    g_smoothing = false;
    return 1;
}
