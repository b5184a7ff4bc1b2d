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
        if (r.arc && SamePlace(r.from, left.BCC) && SamePlace(r.to, left.ECC) && SamePlace(r.centre, left.CC)) {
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

TEST_F(IntersectionDrawingTest, TheEdgesOwnCurvesTurnTheirWayOnEitherSideOfTheMainRoad) {
    const EDGEGEOMETRY& left = m_intersection.leftEdge;
    for (const int side : {1, -1}) {
        m_intersection.side = side;
        Dump();
        const std::vector<DumpedRecord> records = DumpedRecords(static_cast<short>(Cad().gsGetLayerIndexFromName("__INTERSECT")));
        // The left edge turns right (clockwise) through its lead-in, central
        // and lead-out curves, whatever the side of the main road's centre.
        int curves = 0;
        for (const DumpedRecord& r : records)
            if (r.arc && (SamePlace(r.centre, left.CCIn) || SamePlace(r.centre, left.CC) || SamePlace(r.centre, left.CCOut))) {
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

}  // namespace
