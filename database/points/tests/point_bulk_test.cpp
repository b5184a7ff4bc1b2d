/*
 * Runs the bulk operations on a small database filled by the fixture: copying a surface, marking
 * duplicates and finding where a contour height crosses a chain of points. The first two are
 * judged by walking the whole database afterwards with dbfStartCoord and dbfNextCoord, so points
 * the operation had to leave alone are checked as well. Questions put to the user are answered
 * from a queue that must be filled before the call, and the messages shown are read back from
 * uiModalRecords.
 */
#include "database/points/point_bulk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "points_fixture.h"

namespace {

class PointBulkTest : public PointsTest {
protected:
    // Every point of the surface by name.
    static std::map<std::string, SURVCOORD> Surface(unsigned short s,
                                                    std::map<std::string, unsigned>* refs = nullptr) {
        std::map<std::string, SURVCOORD> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref)) {
            // The low byte is the surface number and the bits above it are flags, so a point
            // stored with 0x4001 counts as one of surface 1.
            if ((rec.surface & 0xFF) != s)
                continue;
            // The name is the key: two points of one surface with the same name would fall into
            // one entry and make the size checks wrong.
            points[rec.name] = rec;
            if (refs)
                (*refs)[rec.name] = ref;
        }
        return points;
    }
};

TEST_F(PointBulkTest, ASurfaceIsCopiedWithItsLinesFeaturesAndFlags) {
    const unsigned a = Add("A", 1, 2, 1.5, 1);
    const unsigned b = Add("B", 10, 0, 2.25, 1);
    const unsigned c = Add("C", 5, 8, 3.125, 0x4001);
    Add("Other", 50, 50, 0, 2);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(b, c, 1, 0), 1);
    uiQueueAnswer(IDOK);  // the point already on surface 2 goes

    EXPECT_EQ(dbfDuplicateSurface(1, 2), 1);
    std::map<std::string, unsigned> refs;
    const auto copies = Surface(2, &refs);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies.count("Other"), 0u);
    EXPECT_DOUBLE_EQ(copies.at("B").y, 10.0);
    EXPECT_DOUBLE_EQ(copies.at("C").z, 3.125);
    // The copy gets the new surface number and keeps its flag bits: 0x4001 becomes 0x4002.
    EXPECT_EQ(copies.at("C").surface, 0x4002);
    // Lines of a copy must lead to the other copies and not back to the originals, so they are
    // compared with refs, which was filled from surface 2 alone.
    EXPECT_EQ(copies.at("A").lines[0], refs["B"]);
    EXPECT_EQ(copies.at("A").features, 0);
    EXPECT_EQ(copies.at("B").lines[0], refs["C"]);
    EXPECT_EQ(copies.at("B").features, 1);
    EXPECT_EQ(copies.at("B").shadows[0], refs["A"]);
    EXPECT_EQ(copies.at("C").shadows[0], refs["B"]);
    // The original surface is untouched.
    const auto originals = Surface(1);
    EXPECT_EQ(originals.size(), 3u);
    EXPECT_EQ(Grab(a).lines[0], b);
}

TEST_F(PointBulkTest, ASurfaceIsNotCopiedOntoItself) {
    const unsigned a = Add("A", 0, 0, 1, 1);
    const unsigned b = Add("B", 10, 0, 2, 1);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    uiClearAnswers();
    EXPECT_EQ(dbfDuplicateSurface(1, 1), 0);
    // One message and nothing more: the refusal comes before any question about deleting what is
    // on the destination.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Error");
    EXPECT_EQ(Surface(1).size(), 2u);
    EXPECT_EQ(Grab(a).lines[0], b);
}

TEST_F(PointBulkTest, CancellingTheDeletionOfTheDestinationKeepsEverything) {
    Add("A", 0, 0, 1, 1);
    Add("Other", 50, 50, 0, 2);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dbfDuplicateSurface(1, 2), 0);
    EXPECT_EQ(uiModalRecords()[0].caption, "Delete");
    EXPECT_EQ(uiModalRecords()[0].text, "Data exists on destination surface\nOk to delete existing points");
    EXPECT_EQ(Surface(2).size(), 1u);
    EXPECT_EQ(Surface(1).size(), 1u);
}

TEST_F(PointBulkTest, DuplicatesAreMarkedWithTheReferenceOfTheFirstPointMet) {
    dbfSetSurfaceStatus(3, 3, 0);
    const unsigned kept = Add("P1", 100, 100, 5, 1);
    Add("Near", 100.0004, 100, 5, 1);  // the same to the millimetre
    Add("Higher", 100, 100, 6, 1);     // another height
    Add("Elsewhere", 100, 100, 5, 2);  // another surface
    Add("Any", 100, 100, 5, 0x2003);   // passes any active surface
    Add("Apart", 100.002, 100, 5, 1);
    CArray<PNT_2D_record> noFence;
    NAMEFILT filter{};
    dbfResetFilter(filter);

    // With 1 the heights must agree too, so Higher stays unmarked. The later call passes 0, which
    // ignores heights, and Higher then gets the reference of P1. The point that is kept carries 0
    // itself.
    EXPECT_EQ(dbfRemoveDuplicates(1, &filter, 0, noFence), 1);
    std::map<std::string, unsigned> marks;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref))
        marks[rec.name] = dbfWorkRef(rec);
    EXPECT_EQ(marks["P1"], 0u);
    EXPECT_EQ(marks["Near"], kept);
    EXPECT_EQ(marks["Higher"], 0u);
    EXPECT_EQ(marks["Elsewhere"], 0u);
    EXPECT_EQ(marks["Any"], kept);
    EXPECT_EQ(marks["Apart"], 0u);

    EXPECT_EQ(dbfRemoveDuplicates(0, &filter, 0, noFence), 1);
    marks.clear();
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref))
        marks[rec.name] = dbfWorkRef(rec);
    EXPECT_EQ(marks["Higher"], kept);
    EXPECT_EQ(marks["Elsewhere"], 0u);
}

TEST_F(PointBulkTest, AContourHeightCrossesTheChainWhereItsEdgesSpanIt) {
    CArray<unsigned> refs;
    refs.Add(Add("A", 0, 0, 0));
    refs.Add(Add("B", 10, 0, 10));
    refs.Add(Add("C", 10, 10, 0));
    refs.Add(Add("D", 0, 10, 10));
    PNT_3D_record start{}, end{};
    unsigned endIndex = 0;
    // Height 5 lies halfway up A-B (0 to 10), so the start is at y 5, x 0. It lies halfway down
    // B-C, which gives the end at y 10, x 5; endIndex is the index of the point where that edge
    // ends.
    dbfContourPoly(refs, 5.0, start, end, endIndex);
    EXPECT_NEAR(start.y, 5.0, 1e-6);
    EXPECT_NEAR(start.x, 0.0, 1e-6);
    // Edges B-C (index 2) and C-D (index 3) both cross; B-C's crossing is first.
    EXPECT_EQ(endIndex, 2u);
    EXPECT_NEAR(end.y, 10.0, 1e-6);
    EXPECT_NEAR(end.x, 5.0, 1e-6);
}

}  // namespace
