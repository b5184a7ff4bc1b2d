// Kept quick contours over a TIN of several buckets in four blocks: a
// repaint after an edit at a bucket's first or last place, one that starts
// or empties a bucket, lines between buckets and points moved between
// blocks paints exactly what a fresh repaint paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "database/points/point_blocks.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "site_quick_contours_kept.h"
#include "site_quick_contours_repaint_fixture.h"
#include "site_quick_contours_settings.h"
#include "site_quick_polygons.h"

namespace {

class SiteQuickContoursKeptBucketsTest;

using tKeptBucketsChange = tNamedSiteChange<SiteQuickContoursKeptBucketsTest>;

// 45 x 45 points 2.5 apart from (20, 20): the blocks part at 50, so row
// and column 12 lie on the parting and the four blocks hold 144 to 1089
// points, the largest three buckets. A point in five lies on a level, and
// a patch is flat at one.
constexpr int kBucketsGridSide = 45;
constexpr double kBucketsGridStart = 20, kBucketsGridStep = 2.5;

class SiteQuickContoursKeptBucketsTest : public SiteQuickContoursRepaintTest,
                                         public ::testing::WithParamInterface<tKeptBucketsChange> {
public:
    using SitePointsTest::Add;
    using SitePointsTest::Grab;
    void MakeSite() override {
        const int n = kBucketsGridSide;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double y =
                    kBucketsGridStart + i * kBucketsGridStep + (i % 3 == 1 ? std::sin(i * j) * 0.4 : 0);
                const double x = kBucketsGridStart + j * kBucketsGridStep;
                double z = 3 + 0.11 * i + 0.07 * j + std::sin(i * 0.7) * std::cos(j * 0.5) * 1.3;
                if ((i + j) % 5 == 0)
                    z = std::round(z * 2) / 2;
                if (i >= 20 && i <= 23 && j >= 20 && j <= 23)
                    z = 6.0;
                m_grid.push_back(Add(("G" + std::to_string(i * n + j)).c_str(), y, x, z));
            }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                if (j + 1 < n)
                    dbfAddLine(At(i, j), At(i, j + 1), 0, 0);
                if (i + 1 < n)
                    dbfAddLine(At(i, j), At(i + 1, j), 0, 0);
                if (i + 1 < n && j + 1 < n) {
                    if ((i + j) % 2 == 0)
                        dbfAddLine(At(i, j), At(i + 1, j + 1), 0, 0);
                    else
                        dbfAddLine(At(i, j + 1), At(i + 1, j), 0, 0);
                }
            }
    }
    void SetUp() override {
        SiteQuickContoursRepaintTest::SetUp();
        ZoomTo(15, 135);
    }
    void ZoomTo(double low, double high) {
        Cad().gsZoomRect(low, low, high, high);
        m_area = {low, high, low, high};
    }
    unsigned At(int i, int j) const { return m_grid[static_cast<std::size_t>(i * kBucketsGridSide + j)]; }
    static std::uint32_t Bucket(unsigned ref) { return dbfBucketOfPoint(ref); }
    // The grid's points by bucket, each bucket's in the order of their places.
    std::map<std::uint32_t, std::vector<unsigned>> ByBucket() const {
        std::map<std::uint32_t, std::vector<unsigned>> buckets;
        for (unsigned ref : m_grid)
            buckets[Bucket(ref)].push_back(ref);
        for (auto& [bucket, refs] : buckets)
            std::sort(refs.begin(), refs.end());
        return buckets;
    }
    // The points of the second bucket of the grid, which the first's
    // neighbours read across.
    std::vector<unsigned> SecondBucket() const { return std::next(ByBucket().begin())->second; }
    std::vector<unsigned> FullestBucket() const {
        std::vector<unsigned> fullest;
        for (const auto& [bucket, refs] : ByBucket())
            if (refs.size() > fullest.size())
                fullest = refs;
        return fullest;
    }
    std::vector<unsigned> EmptiestBucket() const {
        std::vector<unsigned> emptiest = m_grid;
        for (const auto& [bucket, refs] : ByBucket())
            if (refs.size() < emptiest.size())
                emptiest = refs;
        return emptiest;
    }
    void Store(unsigned ref, const std::function<void(SURVCOORD&)>& change) {
        SURVCOORD rec = Grab(ref);
        change(rec);
        dbfStoreCoord(rec, ref, 1);
    }
    void Raise(unsigned ref, double dz) {
        Store(ref, [&](SURVCOORD& r) { r.z += dz; });
    }
    // A quad's diagonal between points of two buckets, turned the other way.
    void TurnDiagonalAcrossBuckets() {
        for (int i = 1; i + 1 < kBucketsGridSide; ++i)
            for (int j = 1; j + 1 < kBucketsGridSide; ++j)
                if ((i + j) % 2 == 1 && Bucket(At(i, j + 1)) != Bucket(At(i + 1, j)) &&
                    Bucket(At(i, j)) != Bucket(At(i + 1, j + 1))) {
                    ASSERT_EQ(dbfDelLine(At(i, j + 1), At(i + 1, j), 0, 1), 1);
                    ASSERT_EQ(dbfAddLine(At(i, j), At(i + 1, j + 1), 0, 0), 1);
                    return;
                }
        FAIL() << "no quad across buckets";
    }
    void DeleteLineAcrossBuckets() {
        for (int i = 1; i + 1 < kBucketsGridSide; ++i)
            for (int j = 1; j + 1 < kBucketsGridSide; ++j)
                if (Bucket(At(i, j)) != Bucket(At(i + 1, j))) {
                    ASSERT_EQ(dbfDelLine(At(i, j), At(i + 1, j), 0, 1), 1);
                    return;
                }
        FAIL() << "no line across buckets";
    }

    // The grid's references by their names: a removal moves its bucket's
    // last point into its place. A removed point's is 0.
    void ReadGridBack() {
        m_grid.assign(static_cast<std::size_t>(kBucketsGridSide * kBucketsGridSide), 0);
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref))
            if (rec.name[0] == 'G')
                m_grid[std::stoul(rec.name + 1)] = ref;
    }

    std::vector<unsigned> m_grid;  // row by row
};

TEST_P(SiteQuickContoursKeptBucketsTest, TheRepaintAfterTheChangePaintsWhatAFreshOneDoes) {
    ASSERT_FALSE(Paint(m_area).empty());
    Paint(m_area);
    GetParam().apply(*this);
    EXPECT_GT(ExpectPaintsAsFresh(), 0u);
}

using B = SiteQuickContoursKeptBucketsTest;
const tKeptBucketsChange kKeptBucketsChanges[] = {
    {"FirstOfABucketRaised", [](B& t) { t.Raise(t.SecondBucket().front(), 1.3); }},
    {"LastOfABucketRaised", [](B& t) { t.Raise(t.SecondBucket().back(), 1.3); }},
    {"LastOfTheFullestBucketLowered", [](B& t) { t.Raise(t.FullestBucket().back(), -1.7); }},
    {"FirstOfABucketRemoved", [](B& t) { dbfRemCoord(t.SecondBucket().front()); }},
    {"LastOfABucketRemoved", [](B& t) { dbfRemCoord(t.SecondBucket().back()); }},
    {"MiddleOfTheFullestBucketRemoved",
     [](B& t) {
         const std::vector<unsigned> refs = t.FullestBucket();
         dbfRemCoord(refs[refs.size() / 2]);
     }},
    {"ABucketEmptied",
     [](B& t) {
         const std::vector<unsigned> refs = t.EmptiestBucket();
         for (auto ref = refs.rbegin(); ref != refs.rend(); ++ref)
             dbfRemCoord(*ref);
     }},
    {"PointsAddedIntoANewBucket",
     [](B& t) {
         // The lower left block's bucket filled off the view, then a point
         // joined to the grid in a bucket of its own.
         const std::uint32_t corner = B::Bucket(t.At(0, 0));
         for (int k = 0; k < 400 && B::Bucket(t.Add("F", 21 + k % 20 * 1.3, -30 + k / 20 * 2.1, 4)) == corner;
              ++k) {
         }
         const unsigned e = t.Add("E", 21.25, 18.5, 2.3);
         EXPECT_NE(B::Bucket(e), corner);
         EXPECT_EQ(dbfAddLine(e, t.At(0, 0), 0, 0), 1);
         EXPECT_EQ(dbfAddLine(e, t.At(1, 0), 0, 0), 1);
     }},
    {"ABucketEmptiedAndTakenByAnotherBlock",
     [](B& t) {
         const std::vector<unsigned> emptied = t.EmptiestBucket();
         const std::uint32_t bucket = B::Bucket(emptied.front());
         for (auto ref = emptied.rbegin(); ref != emptied.rend(); ++ref)
             dbfRemCoord(*ref);
         // Points beside the grid in the fullest block, until one takes
         // the emptied bucket; that one joined to the grid's edge.
         for (int k = 0; k < 600; ++k) {
             const double y = 55 + k / 8 * 1.7, x = 132 + k % 8 * 2;
             const unsigned ref = t.Add("F", y, x, 5.1);
             if (B::Bucket(ref) == bucket) {
                 const int row =
                     std::clamp(static_cast<int>((y - kBucketsGridStart) / kBucketsGridStep), 0, 43);
                 EXPECT_EQ(dbfAddLine(ref, t.At(row, 44), 0, 0), 1);
                 EXPECT_EQ(dbfAddLine(ref, t.At(row + 1, 44), 0, 0), 1);
                 return;
             }
         }
         ADD_FAILURE() << "the emptied bucket was not taken again";
     }},
    {"PointAddedInABlockOfNone",
     [](B& t) {
         t.ZoomTo(15, 165);
         t.Paint(t.m_area);
         const unsigned e = t.Add("E", 101, 158, 2.9);
         EXPECT_EQ(dbfAddLine(e, t.At(32, 44), 0, 0), 1);
         EXPECT_EQ(dbfAddLine(e, t.At(33, 44), 0, 0), 1);
     }},
    {"PointAddedJoinedToPointsOfThreeBuckets",
     [](B& t) {
         // Inside the quad whose corners start and end the second bucket's
         // rows: the last of the first bucket, the first of the second.
         const std::vector<unsigned> second = t.SecondBucket();
         const SURVCOORD first = B::Grab(second.front());
         SURVCOORD rec{};
         char name[] = "J";
         dbfPackStruct(name, first.y - 1.1, first.x + 0.7, 3.3, 1, rec);
         unsigned ref = 0;
         const unsigned partners[] = {second.front(), t.At(12, 12), t.At(30, 30), second.back()};
         EXPECT_EQ(dbfAddJoinedCoord(rec, ref, partners, 4, 0), 1);
     }},
    {"DiagonalTurnedAcrossBuckets", [](B& t) { t.TurnDiagonalAcrossBuckets(); }},
    {"LineDeletedAcrossBuckets", [](B& t) { t.DeleteLineAcrossBuckets(); }},
    {"MovedAcrossTheBlocksParting", [](B& t) { t.Store(t.At(11, 17), [](SURVCOORD& r) { r.y += 3.1; }); }},
    {"MovedOntoTheBlocksParting", [](B& t) { t.Store(t.At(13, 30), [](SURVCOORD& r) { r.y = 50.0; }); }},
    {"MovedOffThePartingBack", [](B& t) { t.Store(t.At(12, 5), [](SURVCOORD& r) { r.y -= 0.3; }); }},
    {"MovedIntoANeighboursTriangleInTheBucketBefore",
     [](B& t) {
         // A bucket's first point in the fullest block lies a row above the
         // last of the bucket before it: moved a row down, it turns traces
         // of triangles it was no corner of.
         const std::vector<unsigned> refs = std::prev(t.ByBucket().end())->second;
         t.Store(refs.front(), [](SURVCOORD& r) { r.y -= 3.4, r.x += 1.1; });
     }},
    {"PartingPointRaised", [](B& t) { t.Raise(t.At(12, 12), 2.2); }},
    {"HeightOntoALevel", [](B& t) { t.Store(t.At(30, 8), [](SURVCOORD& r) { r.z = 5.5; }); }},
    {"FlatPatchNeighbourMadeFlat", [](B& t) { t.Store(t.At(24, 21), [](SURVCOORD& r) { r.z = 6.0; }); }},
    {"FlatPatchPointRaised", [](B& t) { t.Raise(t.At(21, 22), 0.5); }},
    {"EditJustOutsideTheView",
     [](B& t) {
         t.ZoomTo(60, 100);
         t.Paint(t.m_area);
         t.Raise(t.At(15, 20), 2.4);
     }},
    {"PointMovedIntoTheView",
     [](B& t) {
         t.ZoomTo(60, 100);
         t.Paint(t.m_area);
         t.Store(t.At(15, 20), [](SURVCOORD& r) { r.y += 2.9; });
     }},
    {"ViewEdgeOnARowRaised",
     [](B& t) {
         // 60 and 100 are rows 16 and 32.
         t.ZoomTo(60, 100);
         t.Paint(t.m_area);
         t.Raise(t.At(16, 24), -1.1);
         t.Raise(t.At(32, 25), 1.1);
     }},
    {"ZoomedBetweenEdits",
     [](B& t) {
         t.Raise(t.SecondBucket().back(), 0.9);
         t.ZoomTo(45, 80);
         t.Paint(t.m_area);
         dbfRemCoord(t.At(14, 14));
         t.Paint(t.m_area);
         t.ZoomTo(15, 135);
     }},
    {"SeveralEditsInSeveralBuckets",
     [](B& t) {
         t.Raise(t.SecondBucket().front(), 1.1);
         t.TurnDiagonalAcrossBuckets();
         t.Store(t.At(11, 40), [](SURVCOORD& r) { r.y += 3.0; });
         dbfRemCoord(t.FullestBucket().back());
     }},
    {"EditedThenIntervalChanged",
     [](B& t) {
         t.Raise(t.SecondBucket().front(), 1.1);
         t.Paint(t.m_area);
         t.Settings("Plan", "Contour", B::ContourSetting("0.25", "5", "9", "2").c_str());
         t.Raise(t.At(20, 30), -0.6);
     }},
    {"BucketsFirstRemovedByACommandDuringARepaint",
     [](B& t) { t.PaintRunning([&] { dbfRemCoord(t.SecondBucket().front()); }, t.m_area); }},
    {"MovedAcrossThePartingByACommandDuringARepaint",
     [](B& t) {
         t.PaintRunning([&] { t.Store(t.At(11, 17), [](SURVCOORD& r) { r.y += 3.1; }); }, t.m_area);
     }},
    {"PointJoinedByACommandDuringARepaint",
     [](B& t) {
         t.PaintRunning(
             [&] {
                 const unsigned e = t.Add("E", 26.2, 26.1, 9.4);
                 EXPECT_EQ(dbfAddLine(e, t.At(2, 2), 0, 0), 1);
                 EXPECT_EQ(dbfAddLine(e, t.At(30, 30), 0, 0), 1);
             },
             t.m_area);
     }},
    {"EditedAndEditedBack",
     [](B& t) {
         t.Raise(t.At(25, 25), 1.4);
         t.Paint(t.m_area);
         t.Raise(t.At(25, 25), -1.4);
     }},
};

// Random edits over the buckets, repaints of random views between them.
class SiteQuickContoursKeptBucketsSequenceTest : public SiteQuickContoursKeptBucketsTest {};

TEST_P(SiteQuickContoursKeptBucketsSequenceTest, ARepaintAfterMixedEditsPaintsWhatAFreshOneDoes) {
    std::mt19937 random(static_cast<unsigned>(GetParam().name[0]) * 104729u);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto inner = [&] { return 1 + pick(kBucketsGridSide - 2); };
    Paint(m_area);
    for (int step = 0; step < 25; ++step) {
        const int i = inner(), j = inner();
        const unsigned here = At(i, j), up = At(i + 1, j), across = At(i + 1, j + 1);
        if (here == 0 || up == 0 || across == 0)
            continue;
        switch (pick(8)) {
            case 0:
                Raise(here, pick(300) / 100.0 - 1.5);
                break;
            case 1:
                Store(here, [&](SURVCOORD& r) { r.y += pick(60) / 100.0 - 0.3; });
                break;
            case 2:
                dbfRemCoord(here);
                break;
            case 3:
                dbfDelLine(here, up, 0, 1);
                break;
            case 4:
                dbfAddLine(here, across, 0, 0);
                break;
            case 5: {
                const double low = 15 + pick(80);
                ZoomTo(low, low + 10 + pick(40));
                break;
            }
            case 6:
                ZoomTo(15, 135);
                break;
            default: {
                const unsigned e = Add("S", 20 + i * 2.5 + 1.2, 20 + j * 2.5 + 0.9, 4 + pick(400) / 100.0);
                dbfAddLine(e, here, 0, 0);
                dbfAddLine(e, across, 0, 0);
                break;
            }
        }
        // Removals and moves between blocks give points other references.
        ReadGridBack();
        Paint(m_area);
    }
    ZoomTo(15, 135);
    EXPECT_GT(ExpectPaintsAsFresh(), 0u);
}

const tKeptBucketsChange kKeptBucketsSeeds[] = {{"A", {}}, {"B", {}}, {"C", {}},
                                                {"D", {}}, {"E", {}}, {"F", {}}};
INSTANTIATE_TEST_SUITE_P(Seeds, SiteQuickContoursKeptBucketsSequenceTest,
                         ::testing::ValuesIn(kKeptBucketsSeeds),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Changes, SiteQuickContoursKeptBucketsTest, ::testing::ValuesIn(kKeptBucketsChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The view's widening from what a repaint keeps is the one the pass's points
// give, whatever else a bucket of points wholly in the view holds: a far end
// out of the view that the block's walk passes by (of a hidden surface, or
// of none) counts as it does for the pass; one the walk takes is in the
// bucket's bounds.
class SiteQuickContoursKeptReachTest : public SiteQuickContoursKeptBucketsTest {};

TEST_F(SiteQuickContoursKeptReachTest, AFarEndAmongPointsInTheViewWidensItAsForThePass) {
    // Each farther than the one before, so that each widens the view more.
    const struct {
        const char* name;
        unsigned short surface;
        double beyond;
    } cases[] = {{"hidden surface", 2, 2}, {"no surface", 0, 4}, {"shown", 1, 6}};
    RRect view;
    dbfGetViewRect(view);
    const RRect window{130, 20, 20, 130};
    double before = 0;
    for (const auto& c : cases) {
        // Right of the view, in the last bucket of the grid's top right
        // corner; a line joins points of one surface, so the far end's is
        // changed after (as a damaged file may hold it).
        const unsigned far = Add(c.name, 125, view.maxX + c.beyond, 4);
        ASSERT_EQ(Bucket(far), Bucket(At(kBucketsGridSide - 1, kBucketsGridSide - 1))) << c.name;
        ASSERT_EQ(dbfAddLine(At(kBucketsGridSide - 2, kBucketsGridSide - 2), far, 0, 0), 1) << c.name;
        Store(far, [&](SURVCOORD& r) { r.surface = c.surface; });
        dbfSetSurfaceStatus(2, 0, 0);
        tSiteKeptQuickContours kept;
        kept.Start(SiteReadQuickContourSettings());
        const double keptReach = kept.Reach(window, 1, view);
        kept.Finish();
        tSiteQuickPolygons pass;
        const double passReach = pass.KeepWindow(window, 1, view);
        EXPECT_EQ(keptReach, passReach) << c.name;
        EXPECT_GT(passReach, before) << c.name;
        before = passReach;
    }
}

}  // namespace
