// The raw conversion's region theme from texts: the closed boundary around
// each text, traced by the CAD window onto a layer of its own (a circle
// around the text drawn there as 64 chords), read back as a ring.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cad/window/cad_window.h"
#include "cad_import_drawing.h"
#include "cad_raw_import.h"
#include "core/survey_functions.h"
#include "map/database/map_messages.h"
#include "map/database/map_numbers.h"
#include "map/shell/map_area_perim.h"

namespace {

constexpr short kLine = 3, kArc = 4;
// 64 chords: the step and the end of the turn as the drawn circle takes them.
constexpr double kChordStep = 0.098174770421875;
constexpr double kFullTurn = 6.283185307;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegree = 0.017453292519943295;

struct ArcRecord {
    _CadPt start, centre, end;
    short reverse = 0;
    float ratio = 1;
};

ArcRecord ArcInBuffer(CCadWindow& cad) {
    ArcRecord a;
    float rotation = 0;
    cad.gsGetArc(a.start.x, a.start.y, a.centre.x, a.centre.y, a.end.x, a.end.y, a.reverse, a.ratio,
                 rotation);
    return a;
}

bool SamePoint(const _CadPt& a, const _CadPt& b) {
    return coreNear(a.x, b.x) && coreNear(a.y, b.y);
}

// The tracking layer current while the regions are traced; afterwards the
// import's layer (or layer 0) current again, the layer gone, the prompt
// cleared, however the run ends.
class TrackingLayer {
public:
    TrackingLayer(CCadWindow& cad, int importLayer) : m_cad(cad), m_importLayer(importLayer) {
        m_index = cad.gsGetLayerIndexFromName(kCadTrackingLayer);
        if (m_index < 0)
            m_index = cad.gsAddLayer(kCadTrackingLayer);
        // The tracer draws on the current layer.
        if (m_index >= 0)
            cad.gsSetCurrentLayer(m_index);
    }
    ~TrackingLayer() {
        if (m_index < 0)
            return;
        m_cad.gsSetCurrentLayer(m_importLayer >= 0 ? m_importLayer : 0);
        m_cad.gsDeleteLayer(m_index);
        m_cad.gsSetPrompt("");
    }
    TrackingLayer(const TrackingLayer&) = delete;
    TrackingLayer& operator=(const TrackingLayer&) = delete;

    int Index() const { return m_index; }

private:
    CCadWindow& m_cad;
    int m_importLayer;
    int m_index;
};

void DrawChordCircle(CCadWindow& cad, const ArcRecord& circle, int layer) {
    const double r = mapPointDistance(circle.centre.x, circle.centre.y, circle.start.x, circle.start.y);
    _CadPt previous{circle.centre.x + r, circle.centre.y};
    for (double a = kChordStep; a <= kFullTurn + coreTolerance(kFullTurn); a += kChordStep) {
        const _CadPt next{circle.centre.x + r * std::cos(a), circle.centre.y + r * std::sin(a)};
        cad.gsSetPrimHeader(kLine, 0, 0, static_cast<short>(layer), 1, 1, 0, 0, 0);
        cad.gsSetLine(previous.x, previous.y, next.x, next.y);
        cad.gsAddPrim();
        previous = next;
    }
}

// The points strictly between the ends of an arc running counterclockwise
// from `from` to `to`, a degree apart.
std::vector<_CadPt> ArcInterior(const _CadPt& centre, const _CadPt& from, const _CadPt& to) {
    double radius = 0, b1 = 0, b2 = 0, ignored = 0;
    coreSurvJoin(centre.x, centre.y, from.x, from.y, radius, b1);
    coreSurvJoin(centre.x, centre.y, to.x, to.y, ignored, b2);
    // Bearings turn clockwise: counterclockwise they fall.
    if (b2 - b1 > 1e-12)
        b1 += kTwoPi;
    std::vector<_CadPt> points;
    for (b1 -= kDegree; mapStrictlyGreater(b1, b2); b1 -= kDegree) {
        _CadPt p;
        coreSurvPolar(centre.x, centre.y, b1, radius, p.x, p.y);
        points.push_back(p);
    }
    return points;
}

// The traced boundary as a ring, from the point nearest to the text on:
// each part joins the ring at its end nearer to the ring's last point.
CArray<_CadPt> TracedRing(CCadWindow& cad, int layer, const CTextSeedItem& text) {
    CArray<_CadPt> ring;
    _CadPt last{text.m_x, text.m_y};
    const long list = cad.gsGetListHandle(0, static_cast<short>(layer), 1, 0, 0, 0, 0, 0, 0);
    for (int type = cad.gsGetNextPrim(list); type > 0; type = cad.gsGetNextPrim(list)) {
        if (type == kLine) {
            _CadPt start, end;
            cad.gsGetLine(start.x, start.y, end.x, end.y);
            ring.Add(start);
            last = end;
        } else if (type == kArc) {
            ArcRecord arc = ArcInBuffer(cad);
            if (SamePoint(arc.start, arc.end))
                continue;
            // A clockwise arc is the counterclockwise one from its end.
            if (arc.reverse != 0)
                std::swap(arc.start, arc.end);
            std::vector<_CadPt> interior = ArcInterior(arc.centre, arc.start, arc.end);
            const double fromStart = mapPointDistance(arc.start.x, arc.start.y, last.x, last.y);
            const double fromEnd = mapPointDistance(arc.end.x, arc.end.y, last.x, last.y);
            if (mapStrictlyGreater(fromStart, fromEnd)) {
                std::swap(arc.start, arc.end);
                std::reverse(interior.begin(), interior.end());
            }
            ring.Add(arc.start);
            for (const _CadPt& p : interior)
                ring.Add(p);
            last = arc.end;
        }
    }
    cad.gsFreeListHandle(list);
    return ring;
}

// The boundary of the text onto the tracking layer: the circle it lies in,
// else what the tracer finds around it. False when the tracer failed.
bool TraceAround(CadRawImport& run, const CTextSeedItem& text, int layer) {
    CCadWindow& cad = run.cad;
    if (cad.gsNearestPrim(kArc, text.m_x, text.m_y) == kArc) {
        ArcRecord arc = ArcInBuffer(cad);
        if (arc.reverse != 0)
            std::swap(arc.start, arc.end);
        // Only the circle the text lies in bounds it.
        const double r = mapPointDistance(arc.centre.x, arc.centre.y, arc.start.x, arc.start.y);
        const bool inside = mapPointDistance(arc.centre.x, arc.centre.y, text.m_x, text.m_y) < r;
        if (SamePoint(arc.start, arc.end) && coreNear(arc.ratio, 1) && inside) {
            DrawChordCircle(cad, arc, layer);
            return true;
        }
    }
    cad.gsSetAutoPerimError(false);
    const int traced = cad.gsAutoPerimTol(0, text.m_x, text.m_y, run.tolerance);
    cad.gsSetAutoPerimError(true);
    return traced != 0;
}

void WriteRegion(CadRawImport& run, const CTextSeedItem& text, int keyField, CArray<_CadPt> ring) {
    const int n = static_cast<int>(ring.GetSize());
    if (n <= 2)
        return;
    ring.Add(ring[0]);
    double perimeter = 0, cx = 0, cy = 0;
    const double area = mapAreaPerim(&ring, n + 1, perimeter, cx, cy);
    const CadImportMeasures measures{mapRoundTo(std::abs(area), 3), mapRoundTo(perimeter, 3), 0};
    const int id = mapWriteTextRecord(text.m_text, keyField, run.table, run.lastId, run.keys, measures,
                                      text.m_look, run.theme, run.newTheme);
    if (id < 1)
        return;
    mapWriteCadCoordRow(run.coords, id, 0, text.m_x, text.m_y);
    for (int i = 0; i < n; ++i)
        mapWriteCadCoordRow(run.coords, id, i + 1, ring[i].x, ring[i].y);
    ++run.written;
}

}  // namespace

void mapImportCadTextRegions(CadRawImport& run, const CArray<CTextSeedItem>& texts, int keyField,
                             CadImportRun& progress) {
    CCadWindow& cad = run.cad;
    const int count = static_cast<int>(texts.GetSize());
    int errors = 0;
    {
        TrackingLayer track(cad, run.layer);
        if (track.Index() < 0) {
            char text[128];
            std::snprintf(text, sizeof text, "Unable to create or locate temp layer %s for tracking",
                          kCadTrackingLayer);
            mapError(text);
            return;
        }
        cad.gsSetPrompt("WARNING - DO NOT TOUCH MOUSE OR KEYBOARD DURING THIS PROCEDURE");
        cad.gsExecuteMacro("#CLEARFILTER");
        for (int i = 0; i < count; ++i) {
            progress.Step(i, count);
            mapClearCadLayer(kCadTrackingLayer);
            cad.gsExecuteMacro("#CLEARWS");
            if (!TraceAround(run, texts[i], track.Index()))
                ++errors;
            cad.gsExecuteMacro("#CLEARWS");
            WriteRegion(run, texts[i], keyField, TracedRing(cad, track.Index(), texts[i]));
        }
    }
    if (errors > 0) {
        char text[128];
        std::snprintf(text, sizeof text, "There were perimeter tracking errors with %d of %d items", errors,
                      count);
        mapError(text);
    }
}
