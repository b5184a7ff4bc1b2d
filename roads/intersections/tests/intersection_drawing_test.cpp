// The intersection drawn: into the CAD drawing's "__INTERSECT" layer as line
// and arc records without the construction lines, taken away by one undo;
// into the road window as lines, the arcs as chords to their very ends.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/edit/undo_redo.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "intersection_edges_fixture.h"
#include "road_window_drawing.h"

namespace {

struct DumpedRecord {
    bool arc = false;
    PlanPoint from;
    PlanPoint to;
    PlanPoint centre;
    short clockwise = 0;
    long pen = 0;
};

bool SamePlace(const PlanPoint& p, const PlanPoint& q) {
    return std::fabs(p.y - q.y) < 1e-6 && std::fabs(p.x - q.x) < 1e-6;
}

class IntersectionDrawingTest : public IntersectionEdgesTest {
protected:
    void SetUp() override {
        IntersectionEdgesTest::SetUp();
        IntersectionValues& v = roadModules().intersection;
        v.pens = {12, 13, 14};
        CRoadIntersection& i = m_intersection;
        PlanPoint everyPartCentre;
        i.leftEdge = tEveryPartEdge(everyPartCentre);
        // The main road is the one the right edge follows for 2 km.
        i.rightEdge = tLongEdge(i.centre);
        i.side = 1;
        const double radius = 800.0;
        const double bearings[] = {2.9, 3.4, 3.15};
        for (int k = 0; k < 3; ++k) {
            LAYOUTPOINT& p = i.layout[static_cast<std::size_t>(k)];
            const PlanPoint at = tOnCircle(i.centre, radius, bearings[k]);
            p.y = at.y;
            p.x = at.x;
            i.farEdge[static_cast<std::size_t>(k)] = tOnCircle(i.centre, radius + 7.0, bearings[k]);
        }
        i.layout[kIntersectingRoad].y = 1000.0;
        i.layout[kIntersectingRoad].x = 1900.0;
    }

    std::vector<DumpedRecord> DumpedRecords(short layer) {
        CCadWindow& cad = Cad();
        std::vector<DumpedRecord> records;
        const long handle = cad.gsGetListHandle(0, layer, 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = cad.gsGetNextPrim(handle)) > 0;) {
            DumpedRecord r;
            short kind = 0, mark = 0, lineType = 0, symbol = 0, recordLayer = 0;
            long identifier = 0, fill = 0;
            float width = 0, ratio = 0, rotation = 0;
            cad.gsGetPrimHeader(kind, identifier, mark, recordLayer, r.pen, lineType, width, fill, symbol);
            if (type == 3) {
                cad.gsGetLine(r.from.y, r.from.x, r.to.y, r.to.x);
            } else if (type == 4) {
                r.arc = true;
                cad.gsGetArc(r.from.y, r.from.x, r.centre.y, r.centre.x, r.to.y, r.to.x, r.clockwise, ratio,
                             rotation);
            } else {
                continue;
            }
            records.push_back(r);
        }
        cad.gsFreeListHandle(handle);
        return records;
    }

    void Dump() {
        m_intersection.cad = &Cad();
        m_intersection.cadDump = 1;
        m_intersection.Draw();
        m_intersection.cadDump = 0;
    }
};

TEST_F(IntersectionDrawingTest, TheCadDumpMakesItsLayerDrawsNoConstructionLinesAndOneUndoTakesItAway) {
    ASSERT_LT(Cad().gsGetLayerIndexFromName("__INTERSECT"), 0);
    Dump();
    const short layer = static_cast<short>(Cad().gsGetLayerIndexFromName("__INTERSECT"));
    ASSERT_GE(layer, 0);
    const std::vector<DumpedRecord> records = DumpedRecords(layer);
    const EDGEGEOMETRY& left = m_intersection.leftEdge;
    const EDGEGEOMETRY& right = m_intersection.rightEdge;
    int lines = 0;
    int arcs = 0;
    for (const DumpedRecord& r : records) {
        (r.arc ? arcs : lines) += 1;
        // Only the centre line and the edges' straights: no line to a PI
        // or to a centre.
        for (const PlanPoint& construction : {left.PI, left.CC, left.CCIn, left.CCOut, right.PI, right.CC})
            EXPECT_FALSE(!r.arc && (SamePlace(r.from, construction) || SamePlace(r.to, construction)));
    }
    // The main road's four arcs and centre line; the left edge's straight
    // and four arcs; the right edge's straight and two arcs.
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(arcs, 10);
    // The central arc of the left edge on its pen, clockwise as it turns.
    bool central = false;
    for (const DumpedRecord& r : records)
        if (r.arc && SamePlace(r.from, left.BCC) && SamePlace(r.to, left.ECC) &&
            SamePlace(r.centre, left.CC)) {
            central = true;
            EXPECT_EQ(r.pen, 14);
            EXPECT_EQ(r.clockwise, 1);
        }
    EXPECT_TRUE(central);

    // A second dump finds the layer again rather than making another.
    const int layers = Cad().gsGetLayerCount();
    Dump();
    EXPECT_EQ(Cad().gsGetLayerCount(), layers);
    EXPECT_EQ(DumpedRecords(layer).size(), 2 * records.size());

    // One undo takes the last dump away, the first stays.
    ASSERT_EQ(cadUndo(Cad().Engine()), 0);
    EXPECT_EQ(DumpedRecords(layer).size(), records.size());
}

TEST_F(IntersectionDrawingTest, AnEdgeThatWasNotFittedIsNotDrawn) {
    m_intersection.rightEdge.fit = EdgeFit::kLeadCurvesApart;
    m_intersection.rightEdge.ECC = m_intersection.rightEdge.End = {};
    Dump();
    const std::vector<DumpedRecord> records =
        DumpedRecords(static_cast<short>(Cad().gsGetLayerIndexFromName("__INTERSECT")));
    // The main road and the left edge alone.
    EXPECT_EQ(records.size(), 2u + 8u);
    for (const DumpedRecord& r : records)
        EXPECT_FALSE(SamePlace(r.to, {}) || SamePlace(r.from, {}));
}

TEST_F(IntersectionDrawingTest, TheEdgesOwnCurvesTurnTheirWayOnEitherSideOfTheMainRoad) {
    const EDGEGEOMETRY& left = m_intersection.leftEdge;
    for (const int side : {1, -1}) {
        m_intersection.side = side;
        Dump();
        const std::vector<DumpedRecord> records =
            DumpedRecords(static_cast<short>(Cad().gsGetLayerIndexFromName("__INTERSECT")));
        // The left edge turns right (clockwise) through its lead-in, central
        // and lead-out curves, whatever the side of the main road's centre.
        int curves = 0;
        for (const DumpedRecord& r : records)
            if (r.arc && (SamePlace(r.centre, left.CCIn) || SamePlace(r.centre, left.CC) ||
                          SamePlace(r.centre, left.CCOut))) {
                ++curves;
                EXPECT_EQ(r.clockwise, 1) << "side " << side;
            }
        EXPECT_EQ(curves, 3) << "side " << side;
        ASSERT_EQ(cadUndo(Cad().Engine()), 0);
    }
}

TEST_F(IntersectionDrawingTest, TheRoadWindowDrawsTheConstructionLinesAndEveryChordOfALongArc) {
    // A plan drawn true, without the exaggeration of sections.
    coreSetDefault("Vazuv", "Ratio", "1");
    _bsRECT plan{-600.0, 1200.0, -100.0, 2100.0};
    ASSERT_EQ(dbfRoadLayoutInit(&plan, nullptr, SW_HIDE), 1);
    const std::vector<tDrawnLine> drawn = roadDrawnLines(roadWindowCalls([&] { m_intersection.Draw(); }));
    EXPECT_TRUE(Cad().gsGetLayerIndexFromName("__INTERSECT") < 0);
    const EDGEGEOMETRY& left = m_intersection.leftEdge;
    const EDGEGEOMETRY& right = m_intersection.rightEdge;
    auto endsAt = [&](const PlanPoint& p) {
        const CPoint at = dbfRoadWindowCoords(p.y, p.x);
        int count = 0;
        for (const tDrawnLine& l : drawn)
            count += l.from == at || l.to == at ? 1 : 0;
        return count;
    };
    // The construction lines meet at the PIs and the centres.
    EXPECT_GE(endsAt(left.PI), 2);
    EXPECT_GE(endsAt(left.CCIn), 2);
    EXPECT_GE(endsAt(left.CCOut), 2);
    EXPECT_GE(endsAt(right.CC), 2);
    // The right edge's central arc (23.6 m) and its 2 km along the main
    // road in chords of 2: the chords reach the edge's end.
    EXPECT_GE(endsAt(right.End), 1);
    EXPECT_GT(drawn.size(), 1000u);
}

// A T-intersection at 5000, 5000 on a main road of radius 100 whose centre
// lies across the main road from the intersecting road (side -1) or on its
// side (+1): curves at both ends of the left edge, tapers on the right.
void LayTee(CRoadIntersection& i, int side) {
    const double c = side == -1 ? 4900.0 : 5100.0;
    const double turn = side == -1 ? 0.0 : kEdgePi;
    const auto place = [&](int index, double bearingDegrees, double radius) {
        const PlanPoint at = tOnCircle({5000.0, c}, radius, turn + bearingDegrees * kEdgePi / 180.0 * -side);
        i.layout[static_cast<std::size_t>(index)].y = at.y;
        i.layout[static_cast<std::size_t>(index)].x = at.x;
    };
    place(kMainRoadLeft, -40.0, 100.0);
    place(kMainRoadRight, 35.0, 100.0);
    place(kIntersectionPoint, 0.0, 100.0);
    i.layout[kIntersectingRoad].y = 5000.0;
    i.layout[kIntersectingRoad].x = 5060.0;
    for (LAYOUTPOINT& p : i.layout) {
        p.widthLeft = 4.0;
        p.widthRight = 5.0;
        p.height = 50.0;
    }
    // The sharper corners inside the main road's bend want longer tangents.
    const double offset = side == -1 ? 18.0 : 40.0;
    i.leftCurve = {30.0, 0.0, offset, 1.5, 40.0, 0.0, offset, -1.0, kPortionCurve, kPortionCurve, 15.0};
    i.rightCurve = {0.0, 10.0, offset, 1.5, 0.0, 4.0, offset, -1.0, kPortionTaper, kPortionTaper, 15.0};
}

// The sweep of an arc record from its start to its end the way its flag
// says (1: clockwise, bearings growing).
double Sweep(const DumpedRecord& r) {
    double from = std::atan2(r.from.y - r.centre.y, r.from.x - r.centre.x);
    double to = std::atan2(r.to.y - r.centre.y, r.to.x - r.centre.x);
    double sweep = r.clockwise ? to - from : from - to;
    while (sweep < 0.0)
        sweep += 2.0 * kEdgePi;
    return sweep;
}

TEST_F(IntersectionDrawingTest, EveryArcOfACalculatedIntersectionIsDumpedTheShortWayOnEitherSide) {
    for (const int side : {-1, 1}) {
        SCOPED_TRACE("side " + std::to_string(side));
        TearDown();
        SetUp();
        m_intersection.leftEdge = m_intersection.rightEdge = {};
        LayTee(m_intersection, side);
        m_intersection.cad = &Cad();
        m_intersection.cadDump = 1;
        ASSERT_EQ(m_intersection.Calculate(), 1);
        m_intersection.cadDump = 0;
        EXPECT_TRUE(tMessageBoxTexts().empty());
        ASSERT_EQ(m_intersection.side, side);
        const std::vector<DumpedRecord> records =
            DumpedRecords(static_cast<short>(Cad().gsGetLayerIndexFromName("__INTERSECT")));
        int arcs = 0;
        for (const DumpedRecord& r : records) {
            if (!r.arc)
                continue;
            ++arcs;
            // An edge's part never turns through more than a half circle,
            // as its length and the road window's chords take it.
            EXPECT_LT(Sweep(r), kEdgePi) << "arc from " << r.from.y << ", " << r.from.x;
        }
        // The main road's four; the left edge's lead-in, central, lead-out
        // and main-road arcs; the right edge's central and main-road ones.
        EXPECT_EQ(arcs, 10);
    }
}

}  // namespace
