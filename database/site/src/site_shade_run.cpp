/*
 * Drives a shading run from start to end and reports how it ended. It first checks that the
 * perimeter closes, then collects the references of the wanted surface in the chosen rectangle,
 * and then traces polygons from their unmarked lines, splits them and passes the triangles to the
 * caller's sink. One tSiteShadePoints serves all these steps, so points read early are reused and
 * the marks last for the whole run. Triangles already handed over stay with the sink when Escape
 * ends the run.
 */
#include "site_shade_run.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "site_escape_poll.h"
#include "site_shade_points.h"

namespace {

constexpr const char* kProcessing = "Processing polygons (Esc to cancel)";

// False, with the message shown, when the perimeter around the plot window does not close.
bool PerimeterCloses(const SiteShadeRunSpec& spec, tSiteShadePoints& points) {
    dbfDispStatus("Locating perimeter", 1);
    RRect window;
    dbfGetPlotWindow(window);
    unsigned start = 0, next = 0, status = 0;
    dbfPolyStart(start, next, spec.surface, &window, points);
    // A repaint of a small part of the view (what a closing dialog uncovers)
    // may hold no point, yet the run shades the view's triangles over it.
    if (start == 0 && spec.screen) {
        dbfGetViewRect(window);
        dbfPolyStart(start, next, spec.surface, &window, points);
    }
    // The traced ring itself is not used; the status alone decides.
    CArray<unsigned> perimeter;
    dbfFindPoly(start, next, perimeter, status, 0, 1);
    dbfDispStatus(nullptr, 2);
    if (status == kPolyClosed)
        return true;
    const std::string text = std::string(spec.noPerimeter) + dbfPolyFailureText(status);
    CMDIFrameWnd* frame = dbfMainFrame();
    ErrorMessage(text.c_str(), frame != nullptr ? frame->GetSafeHwnd() : nullptr);
    return false;
}

class tProgress {
public:
    tProgress() : m_total(static_cast<int>(dbfApproxPointCount())) {
        // The display moves about once per hundredth of the points: 12345 points give a step of
        // 123, 150 give 1. The floor of 1 also keeps the remainder in Step from dividing by zero.
        const int share = static_cast<int>(std::floor(m_total * 0.01));
        m_step = share >= 2 ? share : 1;
    }
    // The run goes over its points twice, first collecting and then tracing, and the count starts
    // afresh for the second pass.
    void Start() { m_count = 0; }
    void Step() {
        if (++m_count % m_step == 0)
            dbfDispGraph(m_count, m_total, nullptr);
    }

private:
    int m_total;
    int m_step;
    int m_count = 0;
};

}  // namespace

ShadeEnd SiteShadeRun(const SiteShadeRunSpec& spec, int& escape, const tShadeTriangleSink& shade) {
    // A negative count cast to size_t would ask for an enormous reserve, so it is raised to 0
    // first.
    tSiteShadePoints points(static_cast<std::size_t>(std::max(0L, dbfApproxPointCount())));
    if (!PerimeterCloses(spec, points))
        return ShadeEnd::kNoPerimeter;
    RRect rect;
    if (spec.screen)
        dbfGetViewRectEx(rect, spec.surface, points);
    else
        dbfGetPlotWindow(rect);
    dbfDispStatus(kProcessing, 1);
    dbfDispGraph(0, 0, kProcessing);
    tProgress progress;
    ShadeEnd end = ShadeEnd::kFinished;
    // The run's points, read once: the marks start clear for each of them.
    std::vector<unsigned> run;
    // References are gathered before any tracing, so the walk is finished when tracing starts to
    // add points of its own.
    points.WalkWindow(rect, [&](unsigned ref, std::uint16_t surface) {
        if (dbfPollEscape(escape)) {
            end = ShadeEnd::kEscaped;
            return false;
        }
        if (dbfCheckSurface(surface, spec.surface))
            run.push_back(ref);
        progress.Step();
        return true;
    });
    std::vector<unsigned> far, polygon;
    std::vector<ShadeTriangle> triangles;
    tSiteShadeSplitter splitter;
    progress.Start();
    // An Escape during the collecting walk has already set end, so this loop is then not entered
    // and the status lines below are still cleared.
    for (std::size_t i = 0; i < run.size() && end == ShadeEnd::kFinished; ++i) {
        if (dbfPollEscape(escape)) {
            end = ShadeEnd::kEscaped;
            break;
        }
        const unsigned ref = run[i];
        points.UnmarkedLines(ref, far);
        for (unsigned q : far) {
            // A trace that does not close sets no marks and shades nothing; the next line of the
            // point is tried.
            if (dbfFindPoly(ref, q, polygon, points, 1) != kPolyClosed)
                continue;
            // Edges are marked in the direction travelled: marking P to Q leaves Q to P clear for
            // the polygon on the other side. The marks are set before the splitting, whatever
            // triangles come of it.
            for (std::size_t k = 1; k < polygon.size(); ++k)
                points.MarkEdgeUsed(polygon[k - 1], polygon[k]);
            splitter.dbfPolyToTriangles(polygon, points, triangles);
            for (const ShadeTriangle& t : triangles)
                shade(t);
        }
        progress.Step();
    }
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus(nullptr, 2);
    return end;
}
