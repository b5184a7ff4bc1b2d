// A repaint drawn from the kept quick contours paints exactly the calls a
// fresh repaint (the kept copy dropped) paints: after each kind of edit of
// the points, each setting the contours read, and each change of the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "site_quick_contours_repaint_fixture.h"
#include "unreadable_point_file.h"

namespace {

// Declared ahead of its definition because the two types need each other: the parameter type names
// this class, and the class derives from WithParamInterface of that parameter type.
class SiteQuickContoursKeptFreshTest;

using tKeptChange = tNamedSiteChange<SiteQuickContoursKeptFreshTest>;

// The fixture one kept-copy case runs on. The changes in the table are lambdas outside the class,
// so the base's helpers they call, and the two added here, have to be public.
class SiteQuickContoursKeptFreshTest : public SiteQuickContoursRepaintTest,
                                       public ::testing::WithParamInterface<tKeptChange> {
public:
    using SitePointsTest::Add;
    using SitePointsTest::Grab;
    // Reads the whole record of grid point i, j, lets the change alter it and writes it back under
    // the same reference. Fields the change leaves alone therefore keep their stored values.
    void Store(int i, int j, const std::function<void(SURVCOORD&)>& change) {
        SURVCOORD rec = Grab(m_tin.At(i, j));
        change(rec);
        dbfStoreCoord(rec, m_tin.At(i, j), 1);
    }
    unsigned At(int i, int j) const { return m_tin.At(i, j); }
};

TEST_P(SiteQuickContoursKeptFreshTest, TheRepaintAfterTheChangePaintsWhatAFreshOneDoes) {
    // The first repaint has to paint something, or the comparison at the end could pass on two
    // empty repaints.
    ASSERT_FALSE(Paint().empty());
    // A second repaint before the change, so that one which could already draw from the kept copy
    // has also run by the time the edit comes.
    Paint();
    GetParam().apply(*this);
    ExpectPaintsAsFresh();
}

using T = SiteQuickContoursKeptFreshTest;
// Each entry becomes a test of its own, named by its first member, so names must be unique and
// hold just letters, digits and underscores, as GoogleTest demands. A change may repaint in
// between to put the kept copy into a certain state; the comparison itself is left to the test
// body.
const tKeptChange kKeptChanges[] = {
    {"HeightRaised", [](T& t) { t.Store(4, 3, [](SURVCOORD& r) { r.z += 1.37; }); }},
    {"PointMoved", [](T& t) { t.Store(3, 5, [](SURVCOORD& r) { r.y += 0.4, r.x -= 0.3; }); }},
    {"PointMovedToSurfaceTwo", [](T& t) { t.Store(5, 5, [](SURVCOORD& r) { r.surface = 2; }); }},
    {"LineDeleted", [](T& t) { EXPECT_EQ(dbfDelLine(t.At(2, 2), t.At(2, 3), 0, 1), 1); }},
    {"QuadSplitByALine", [](T& t) { EXPECT_EQ(dbfAddLine(t.At(4, 4), t.At(5, 5), 0, 0), 1); }},
    {"PointRemoved", [](T& t) { dbfRemCoord(t.At(6, 2)); }},
    {"PointAddedWithLines",
     [](T& t) {
         const unsigned e = t.Add("E", -1.5, 5, 2.7);
         EXPECT_EQ(dbfAddLine(e, t.At(2, 0), 0, 0), 1);
         EXPECT_EQ(dbfAddLine(e, t.At(3, 0), 0, 0), 1);
     }},
    {"PointEditedIntoANewRecord",
     [](T& t) {
         // A height change like HeightRaised, but written through dbfEditCoord instead of
         // dbfStoreCoord, so that this way of writing a point is covered too.
         SURVCOORD rec = T::Grab(t.At(1, 6));
         rec.z -= 2.2;
         dbfEditCoord(rec, t.At(1, 6));
     }},
    {"FeatureLineMarked", [](T& t) { t.Store(4, 4, [](SURVCOORD& r) { r.features ^= 0x03; }); }},
    {"WorkFlagsStored",
     [](T& t) {
         SURVCOORD rec = T::Grab(t.At(4, 4));
         // Exclusive or with a mask that is not zero changes the byte whatever it held, so the
         // store is never one of an identical record.
         rec.work[0] ^= 0x5A;
         dbfStoreCoordFlags(rec, t.At(4, 4));
     }},
    {"SurfaceOffAndOnAgain",
     [](T& t) {
         dbfSetSurfaceStatus(1, 0, 0);
         // Painted while the surface is off, so the last repaint before the comparison is one made
         // without its points.
         t.Paint();
         dbfSetSurfaceStatus(1, 3, 0);
     }},
    {"SecondSurfaceShown",
     [](T& t) {
         t.Store(5, 5, [](SURVCOORD& r) { r.surface = 2; });
         // The move to surface 2 is painted before the setting changes. The setting is then the
         // one difference between this repaint and the next, and has to be noticed by itself.
         // ContourSurfaceChanged below does the same.
         t.Paint();
         t.Settings("Terrain", "DisplayControl", "0,0,1,0,0,0,0,0,0,0,1,0,1,0,0,0,0,0,0");
     }},
    {"ContourSurfaceChanged",
     [](T& t) {
         t.Store(5, 5, [](SURVCOORD& r) { r.surface = 2; });
         t.Paint();
         t.Settings("Terrain", "DisplayContours", "0.0,2,1,3");
     }},
    {"IntervalChanged", [](T& t) { t.Settings("Plan", "Contour", T::ContourSetting("0.25", "5", "9", "2").c_str()); }},
    {"EmphasisChanged", [](T& t) { t.Settings("Plan", "Contour", T::ContourSetting("0.5", "2", "9", "2").c_str()); }},
    {"PensChanged", [](T& t) { t.Settings("Plan", "Contour", T::ContourSetting("0.5", "5", "3", "6").c_str()); }},
    {"BaseMoved", [](T& t) { t.Settings("Terrain", "DisplayContours", "0.2,1,2,3"); }},
    {"HeightRangeSet", [](T& t) { t.Settings("Terrain", "MinMaxContour", "3,8"); }},
    {"ZoomedIntoACorner", [](T& t) { t.Cad().gsZoomRect(1, 1, 7, 6); }},
    {"PannedAcross",
     [](T& t) {
         t.Cad().gsZoomRect(1, 1, 7, 6);
         t.Paint();
         // This rectangle shares no ground with the first: 9 to 15 against 1 to 7 in y, and 8 to
         // 13 against 1 to 6 in x. What was drawn for the first cannot stand in for the second.
         t.Cad().gsZoomRect(9, 8, 15, 13);
     }},
    {"ZoomedInThenOut",
     [](T& t) {
         t.Cad().gsZoomRect(3, 2, 8, 7);
         // The test body has already painted twice before this change. Without the drop, the copy
         // from those repaints would still be there, and not one begun under the narrow view.
         t.DropKept();
         t.Paint();
         t.Cad().gsZoomRect(-5, -5, 25, 25);
     }},
    {"PartOfTheSiteRepainted", [](T& t) { t.m_area = {3, 9, 2, 11}; }},
    {"EscapedRepaintBetween",
     [](T& t) {
         t.Store(4, 3, [](SURVCOORD& r) { r.z += 1.37; });
         t.Cad().SetAbortFlag(true);
         t.Paint();
         // The flag has to come down again, or the repaints that are compared would be ended early
         // as well.
         t.Cad().SetAbortFlag(false);
     }},
    {"DatabaseClosedUnsavedAndOpenedAgain",
     [](T& t) {
         t.Store(4, 3, [](SURVCOORD& r) { r.z += 1.37; });
         t.Paint();
         // The answer is queued before the close that asks for it. The raised height was painted
         // just before, so the kept copy was made from an edit that the close is told not to save.
         uiQueueAnswer(IDNO);
         dbfTerrainInit(0);
         dbfTerrainInit(1);
         dbfSetSurfaceStatus(1, 3, 0);
     }},
    {"ReopenedAsASaveDoes",
     [](T& t) {
         t.Store(4, 3, [](SURVCOORD& r) { r.z += 1.37; });
         t.Paint();
         char work[512] = "";
         // The name is fetched while the database is still open, then used to open the same work
         // file again after the close.
         dbfWorkFileName(work, kWorkPointDatabase);
         dbfCloseDbase();
         EXPECT_EQ(dbfOpenDbase(work, 0), 1);
     }},
    {"HeightChangedByACommandDuringARepaint",
     [](T& t) { t.PaintRunning([&] { t.Store(4, 3, [](SURVCOORD& r) { r.z += 1.37; }); }); }},
    {"IntervalChangedByACommandDuringARepaint",
     [](T& t) {
         // The setting changes while a repaint is under way. Pieces that repaint made at the old
         // interval must not pass for pieces at the new one afterwards.
         t.PaintRunning(
             [&] { t.Settings("Plan", "Contour", T::ContourSetting("0.25", "5", "9", "2").c_str()); });
     }},
    {"LineDeletedByACommandDuringARepaint",
     [](T& t) { t.PaintRunning([&] { EXPECT_EQ(dbfDelLine(t.At(6, 6), t.At(6, 7), 0, 1), 1); }); }},
};

// Repaints of random views, parts and edits one after the other, the kept
// copy growing and going between them: a repaint of the whole site then
// paints what a fresh one does.
class SiteQuickContoursKeptSequenceTest : public SiteQuickContoursKeptFreshTest {};

TEST_P(SiteQuickContoursKeptSequenceTest, ARepaintAfterMixedEditsAndViewsPaintsWhatAFreshOneDoes) {
    // The seed comes from the first letter of the case's name, for example 65 * 7919 = 514735 for
    // "A", so a failing case repeats the same steps when it is run again.
    std::mt19937 random(static_cast<unsigned>(GetParam().name[0]) * 7919u);
    // Gives 0 to n - 1; n must be above zero.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Runs from -3.00 to 16.99 in steps of 0.01.
    auto coordinate = [&] { return -3.0 + pick(2000) / 100.0; };
    // Both indices run from 1 to 7, so the cases below that add one to an index reach at most 8.
    auto anyPoint = [&] { return std::pair{1 + pick(7), 1 + pick(7)}; };
    const char* const intervals[] = {"0.5", "0.25", "1"};
    for (int step = 0; step < 30; ++step) {
        // Ten outcomes: nine named cases, and the default for a 9, which is a repaint that is
        // escaped. Whichever is taken, the step ends with a repaint of m_area.
        switch (pick(10)) {
        case 0: {
            const double y = coordinate(), x = coordinate();
            Cad().gsZoomRect(y, x, y + 2 + pick(12), x + 2 + pick(12));
            break;
        }
        case 1: Cad().gsZoomRect(-5, -5, 25, 25); break;
        case 2: {
            const double y = pick(15), x = pick(15);
            // The part stays in force for the following steps until this case is picked again. Its
            // sides are 3 to 12 long.
            m_area = {y, y + 3 + pick(10), x, x + 3 + pick(10)};
            break;
        }
        case 3: {
            const auto [i, j] = anyPoint();
            // From -2.00 to 1.99, so heights go down as well as up.
            const double dz = pick(400) / 100.0 - 2.0;
            Store(i, j, [&](SURVCOORD& r) { r.z += dz; });
            break;
        }
        case 4: {
            const auto [i, j] = anyPoint();
            const double dy = pick(60) / 100.0 - 0.3, dx = pick(60) / 100.0 - 0.3;
            Store(i, j, [&](SURVCOORD& r) { r.y += dy, r.x += dx; });
            break;
        }
        case 5: {
            const auto [i, j] = anyPoint();
            // The result is not checked, since an earlier step may have deleted the same line.
            dbfDelLine(At(i, j), At(i, j + 1), 0, 1);
            break;
        }
        case 6: {
            const auto [i, j] = anyPoint();
            dbfAddLine(At(i, j), At(i + 1, j + 1), 0, 0);
            break;
        }
        case 7: {
            const std::string contour = ContourSetting(intervals[pick(3)], "5", "9", "2");
            Settings("Plan", "Contour", contour.c_str());
            break;
        }
        case 8: {
            const auto [i, j] = anyPoint();
            // i and j are captured as new variables because a lambda could not capture structured
            // bindings before C++20.
            PaintRunning([&, i = i, j = j] { Store(i, j, [](SURVCOORD& r) { r.z -= 0.77; }); });
            break;
        }
        default:
            Cad().SetAbortFlag(true);
            Paint(m_area);
            Cad().SetAbortFlag(false);
            break;
        }
        Paint(m_area);
    }
    // The whole site, most of it cut under other views.
    Cad().gsZoomRect(-5, -5, 25, 25);
    // Undoes whatever part a step left in m_area, so the comparison covers the whole site.
    m_area = {-5, 25, -5, 25};
    EXPECT_GT(ExpectPaintsAsFresh(), 0u);
}

// A point cache of the fewest buckets.
class SiteQuickContoursKeptSmallCacheTest : public SiteQuickContoursKeptFreshTest {
protected:
    void WriteProgramDefaults() override { coreSetDefault("Global", "DTMRamCap", "1"); }
};

// A repaint whose reads of the file failed (a drive gone for a moment) kept
// what it could read; once the file reads again, nothing of that is drawn.
TEST_F(SiteQuickContoursKeptSmallCacheTest, ARepaintAfterOneWhoseReadsFailedPaintsWhatAFreshOneDoes) {
    // More buckets than the cache holds, the TIN's first: the opening's
    // scan of the limits leaves them out of the cache.
    for (int i = 0; i < 251 * 500; ++i)
        Add("F", 300 + i % 400 * 0.5, 300 + i / 400 * 0.5, 0);
    // Reopened after the points are added, because the scan made on opening settles what the cache
    // holds when the reads begin to fail.
    ASSERT_TRUE(tUnreadablePointFile::ReopenWorkCopy());
    {
        // Lives in a block of its own, so the file can be read again before the comparison. Held()
        // is asserted because a file that stayed readable would leave the failure untested.
        const tUnreadablePointFile unreadable;
        ASSERT_TRUE(unreadable.Held());
        Paint();
    }
    EXPECT_GT(ExpectPaintsAsFresh(), 0u);
}

// The changes are left empty: the sequence test reads just the name. First letters must differ, or
// two cases would run the same steps.
const tKeptChange kSeeds[] = {{"A", {}}, {"B", {}}, {"C", {}}, {"D", {}}, {"E", {}}, {"F", {}}, {"G", {}}, {"H", {}}};
INSTANTIATE_TEST_SUITE_P(Seeds, SiteQuickContoursKeptSequenceTest, ::testing::ValuesIn(kSeeds),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Changes, SiteQuickContoursKeptFreshTest, ::testing::ValuesIn(kKeptChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
