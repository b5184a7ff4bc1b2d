// Quick contours on screen: the repaint's pass and the radial redraw of an
// edit.

#include <algorithm>
#include <exception>
#include <span>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/site_passes.h"
#include "database/points/surfaces.h"
#include "database/site/site_quick_contours.h"
#include "site_escape_poll.h"
#include "site_item_layer.h"
#include "site_point_walk.h"
#include "site_quick_contours.h"
#include "site_quick_contours_kept.h"
#include "site_quick_contours_settings.h"
#include "site_quick_polygons.h"

namespace {

const tSitePassRegistrar kQuickContoursPass(SitePass::kQuickContours, dbfPlotContours);

struct PiecePen {
    SiteContourPen plain;
    bool emphasis;
    SiteContourPen emphasised;
};

void DrawPiece(CCadWindow& cad, const SiteContourPen& pen, const char* layer, double fromY, double fromX,
               double toY, double toX) {
    cad.gsDisplayLine(fromY, fromX, toY, toX, pen.pen & 0xFF, static_cast<short>(pen.lineType), 0, layer);
}

// The repaint's pieces of one pen and layer, drawn together: the window
// draws a run of segments through its renderer at once, where a piece at a
// time paid for a primitive's header, pen and mapping at every piece. A run
// is drawn, in the pieces' order, before another pen's piece and before
// messages may run, so the picture comes out as a piece at a time drew it.
class tPieceRun {
public:
    explicit tPieceRun(CCadWindow& cad) : m_cad(cad) {}
    void Add(const SiteContourPen& pen, const char* layer, const tSiteKeptQuickContours::Piece& piece) {
        const long penNumber = pen.pen & 0xFF;
        const auto lineType = static_cast<short>(pen.lineType);
        if (!m_ends.empty() && (penNumber != m_pen || lineType != m_lineType || layer != m_layer))
            Draw();
        m_pen = penNumber;
        m_lineType = lineType;
        m_layer = layer;
        m_ends.insert(m_ends.end(), {piece.fromY, piece.fromX, piece.toY, piece.toX});
        if (m_ends.size() >= 4 * kMostSegments)
            Draw();
    }
    void Draw() {
        if (m_ends.empty())
            return;
        m_cad.gsDisplaySegments(static_cast<short>(m_ends.size() / 4), m_ends.data(), m_pen, m_lineType, 0,
                                m_layer);
        m_ends.clear();
    }

private:
    // A run's count is a short.
    static constexpr std::size_t kMostSegments = 8192;
    CCadWindow& m_cad;
    std::vector<double> m_ends;  // y, x of each piece's two ends
    long m_pen = 0;
    short m_lineType = 0;
    const char* m_layer = nullptr;
};

// The repaints' pieces, kept for as long as the library runs: the points'
// count of changes and the levels tell when they are stale.
tSiteKeptQuickContours& KeptContours() {
    static tSiteKeptQuickContours kept;
    return kept;
}

// The point's sides in pen, Escape polled after each; messages run at the
// points' polls. A side without levels draws nothing, so that its poll gives
// what the one before it gave: only a first such side is polled for.
bool DrawSides(int& escape, tSiteEscapePoll& poll, tPieceRun& run, const tSiteKeptQuickContours& kept,
               const tSiteKeptQuickContours::Sides& sides, const PiecePen& pen, const char* layer) {
    if (sides.bareFirst && poll.Pressed(escape) != 0)
        return false;
    for (const tSiteKeptQuickContours::Side& side : sides.kept) {
        dbfSetErrorRedrawHook(nullptr);  // as a trace does
        const std::span<const tSiteKeptQuickContours::Piece> pieces = kept.PiecesOf(side);
        for (std::uint32_t i = 0; i < side.pieces; ++i)
            run.Add(pen.emphasis && kept.Emphasised(side, i) ? pen.emphasised : pen.plain, layer, pieces[i]);
        if (poll.Pressed(escape) != 0)
            return false;
    }
    return true;
}

// The cuts of one radial redraw: its points and polygons.
struct RadialCuts {
    explicit RadialCuts(const SiteQuickContourSettings& s) : levels(s.base, s.contour) {}

    tSiteQuickPolygons polygons;
    tSiteScreenLevels levels;

    // The pieces of the polygon on the side a -> b that holds required.
    void Side(CCadWindow& cad, unsigned a, unsigned b, double za, double zb, unsigned required,
              const SiteContourPen& pen) {
        SiteCutSidePolygon(polygons, a, b, required, levels.Of(za, zb),
                           [&](double, const PNT_3D_record& from, const PNT_3D_record& to) {
                               DrawPiece(cad, pen, nullptr, from.y, from.x, to.y, to.x);
                           });
    }
};

}  // namespace

void dbfPlotContours(int& escape) {
    escape = 0;
    CCadWindow* cad = dbfCadWindow();
    if (!cad)
        return;
    const SiteQuickContourSettings s = SiteReadQuickContourSettings();
    const SiteLayerName layer = SiteItemLayer(s.surface, "QuickCont");
    const SiteLayerName secondLayer = SiteItemLayer(s.secondSurface, "QuickCont");
    const PiecePen contourPen{s.contour.contour, s.contour.emphasis, s.contour.emphasised};
    const PiecePen secondPen{{s.secondPen, s.contour.contour.lineType}, false, {}};
    tSiteKeptQuickContours& kept = KeptContours();
    // A pass an exception ends (memory) may have kept a block or a point in
    // part, which every later repaint would draw so.
    struct Ended {
        tSiteKeptQuickContours& kept;
        int pending = std::uncaught_exceptions();
        ~Ended() {
            if (std::uncaught_exceptions() > pending)
                kept.Clear();
        }
    } ended{kept};
    kept.Start(s);
    RRect view, window;
    dbfGetViewRect(view);
    dbfGetPlotWindow(window);
    const double reach = kept.Reach(window, s.surface, view);
    view = RRect{view.maxY + reach, view.minY - reach, view.minX - reach, view.maxX + reach};
    using Point = tSiteKeptQuickContours::Point;
    tSiteEscapePoll poll;
    tPieceRun run(*cad);
    SiteWalkShowing(
        escape, "Plotting contours (Esc to cancel)",
        [&](const auto& step) {
            kept.Walk(view, [&](Point& point) {
                if (SitePollPumpsNext())
                    run.Draw();
                return step(point.ref, point);
            });
        },
        [&](unsigned, Point& point) {
            // Cut before and kept no side: it draws nothing, and its polls
            // would give what the walk's poll just gave.
            if (kept.DrawsNothing(point))
                return;
            // Each own line from its owner; shadows are the other end's.
            if (dbfCheckSurface(point.surface, s.surface) &&
                !DrawSides(escape, poll, run, kept, kept.SidesOf(point), contourPen, layer.text))
                return;
            if (s.second && dbfCheckSurface(point.surface, s.secondSurface))
                DrawSides(escape, poll, run, kept, kept.SidesOf(point), secondPen, secondLayer.text);
        });
    run.Draw();
    kept.Finish();
}

void dbfRadialCont(unsigned a, unsigned b, int draw) {
    CCadWindow* cad = dbfCadWindow();
    if (!cad || !dbfIsShowContour())
        return;
    const SiteQuickContourSettings s = SiteReadQuickContourSettings();
    const SiteContourPen pen{draw ? s.contour.contour.pen : 0, s.contour.contour.lineType};
    RadialCuts cuts{s};
    const SURVCOORD* found = cuts.polygons.Find(a);
    if (!found || !dbfCheckSurface(found->surface, s.surface))
        return;
    const SURVCOORD point = *found;
    auto around = [&](std::uint32_t farRef) {
        const SURVCOORD* far = farRef != 0 ? cuts.polygons.Find(farRef) : nullptr;
        if (!far)
            return;
        const double farZ = far->z;
        cuts.Side(*cad, a, farRef, point.z, farZ, b, pen);
        cuts.Side(*cad, farRef, a, farZ, point.z, b, pen);
    };
    std::for_each(std::begin(point.lines), std::end(point.lines), around);
    std::for_each(std::begin(point.shadows), std::end(point.shadows), around);
}
