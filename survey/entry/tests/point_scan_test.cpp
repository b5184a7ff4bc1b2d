// The walks of the point commands on a real point database: each point met
// once, removal in the middle of a walk, Escape finishing the point in hand,
// a neighbourhood walk inside the whole walk, and the mark byte.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/point_records.h"
#include "platform/ui/wnd.h"
#include "survey/entry/point_scan.h"
#include "survey_point_fixture.h"

namespace {

class PointScan : public SurveyPointTest {
protected:
    // The base set-up runs first, then the database is opened, and only then can points be added
    // to it.
    void SetUp() override {
        SurveyPointTest::SetUp();
        OpenDatabase();
        // A grid of 6 by 5 points 7 apart across and 11 apart up, heights by name.
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 5; ++j) {
                // Even j gives a K name and odd j an R name, so there are 18 K points and 12 R
                // points. The number i * 10 + j keeps the names unique: i = 5, j = 3 is R53.
                const std::string name = (j % 2 == 0 ? "K" : "R") + std::to_string(i * 10 + j);
                AddPoint(name.c_str(), 1000 + 7 * i, 2000 + 11 * j, i + j * 0.5);
            }
    }
};

// The multiset keeps repeats and the set drops them, so 30 in both means no point was missed and
// none met twice.
TEST_F(PointScan, MeetsEveryPointOnce) {
    std::multiset<std::string> met;
    int escape = 0;
    surveyScanPoints(escape, [&](SURVCOORD& rec, unsigned) {
        met.insert(rec.name);
        return tScanStep::kKept;
    });
    EXPECT_EQ(met.size(), 30u);
    EXPECT_EQ(std::set<std::string>(met.begin(), met.end()).size(), 30u);
    EXPECT_EQ(escape, 0);
}

// The callback does not delete anything itself; it returns kRemoved and the walk takes the point
// out. Since a removal can move another stored point, the walk must not step over that one: all 30
// are met though 12 are removed, and the 18 K points remain.
TEST_F(PointScan, APointRemovedInTheWalkIsGoneAndTheOneAfterItIsStillMet) {
    std::multiset<std::string> met;
    int escape = 0;
    surveyScanPoints(escape, [&](SURVCOORD& rec, unsigned) {
        met.insert(rec.name);
        return rec.name[0] == 'R' ? tScanStep::kRemoved : tScanStep::kKept;
    });
    EXPECT_EQ(met.size(), 30u);
    EXPECT_EQ(std::set<std::string>(met.begin(), met.end()).size(), 30u);
    const auto left = StoredPoints();
    EXPECT_EQ(left.size(), 18u);
    for (const auto& [name, rec] : left)
        EXPECT_EQ(name[0], 'K') << name;
}

// Anyone holding references across a removing walk must follow the moves as this test does, since
// a reference taken before may afterwards belong to another point.
TEST_F(PointScan, ARemovalTellsWhichPointItMovedAndWhereTo) {
    // Every point's reference as it was before the walk, followed through
    // the moves, against the names read back at the end.
    std::map<std::string, unsigned> refs;
    SURVCOORD rec{};
    // A reference of 0 ends the database's own walk, so it is not a valid point.
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        refs[rec.name] = ref;
    int escape = 0;
    int moves = 0;
    surveyScanPoints(
        escape, [&](SURVCOORD& met, unsigned) { return met.name[0] == 'R' ? tScanStep::kRemoved : tScanStep::kKept; },
        [&](unsigned from, unsigned to) {
            ++moves;
            // Removed points stay in the map with their old references. A point moved into such a
            // place then shares its reference with the removed name, and both follow later moves
            // together; this does no harm, as the R names are skipped below.
            for (auto& [name, ref] : refs)
                if (ref == from)
                    ref = to;
        });
    // Without at least one move the checks below would pass without testing the callback.
    EXPECT_GT(moves, 0);
    int left = 0;
    for (const auto& [name, ref] : refs) {
        if (name[0] == 'R')
            continue;
        ++left;
        ASSERT_TRUE(dbfGrabCoord(rec, ref)) << name;
        EXPECT_EQ(std::string(rec.name), name);
    }
    EXPECT_EQ(left, 18);
}

// The flag is set inside the callback, and the change stored after that must still reach the
// database. The walk tests for Escape between points, so it ends with one point met and the escape
// variable at 1.
TEST_F(PointScan, EscapeDuringTheFirstPointStillFinishesThatPoint) {
    PeekAndPump();  // a repaint still waiting would forget the press
    int escape = 0;
    std::vector<std::string> met;
    surveyScanPoints(escape, [&](SURVCOORD& rec, unsigned ref) {
        met.push_back(rec.name);
        m_cad->SetAbortFlag(true);  // Escape pressed while the point is worked on
        rec.z = 99;
        dbfStoreCoord(rec, ref, 1);
        return tScanStep::kKept;
    });
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(escape, 1);
    EXPECT_EQ(StoredPoints().at(met[0]).z, 99);
}

// Counts the times the waiting window messages ran, posting itself again each time.
class tScanPollWindow : public CWnd {
public:
    tScanPollWindow() {
        Create(nullptr, "Scan polls", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
        PostMessage(kLook, 0, 0);
    }
    ~tScanPollWindow() override { DestroyWindow(); }
    int Runs() const { return m_runs; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kLook) {
            ++m_runs;
            // Posting again from the handler keeps a message waiting, so the count goes up when
            // the queue is run and stands still while the walk only reads points.
            PostMessage(kLook, 0, 0);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kLook = WM_USER + 93;
    int m_runs = 0;
};

// Running the messages after every point would slow a long walk. With 2000 points added to the
// grid's 30, fewer than 203 runs are allowed over the 2030 points.
TEST_F(PointScan, TheWalkLetsTheWaitingMessagesRunAtItsStartAndNotAfterEveryPoint) {
    for (int i = 0; i < 2000; ++i)
        AddPoint(("W" + std::to_string(i)).c_str(), 5000 + i % 40, 7000 + i / 40);
    tScanPollWindow window;
    int escape = 0;
    int met = 0;
    int runsAtFirstPoint = -1;
    surveyScanPoints(escape, [&](SURVCOORD&, unsigned) {
        // The old value of the counter is compared, so this is true at the second point, when the
        // first has been dealt with. By then the messages must have run at least once.
        if (met++ == 1)
            runsAtFirstPoint = window.Runs();
        return tScanStep::kKept;
    });
    EXPECT_EQ(met, 2030);
    EXPECT_GE(runsAtFirstPoint, 1);
    EXPECT_LT(window.Runs(), met / 10);
}

// The steps scatter neighbouring numbers: S0 lies at y -4000, x 300 and S1 at y 3919, x 7029. The
// order of adding therefore says little about position, and the window has to gather its points
// from many places.
TEST_F(PointScan, AWindowWalkMeetsItsPointsInTheWholeWalksOrderAndAStopEndsIt) {
    // Points spread over many blocks of the database, some far off.
    for (int i = 0; i < 3000; ++i)
        AddPoint(("S" + std::to_string(i)).c_str(), -4000 + (i * 7919) % 9000, 300 + (i * 104729) % 7000);
    RRect window;
    window.maxY = 2500;
    window.minY = -1200.5;
    window.minX = 1800;
    window.maxX = 4100.25;
    std::vector<std::string> whole;
    int escape = 0;
    // The expected list comes from a whole walk with the limits tested by hand, edges included. It
    // is a vector, so the comparison below checks the order as well as the names.
    surveyScanPoints(escape, [&](SURVCOORD& rec, unsigned) {
        if (rec.y >= window.minY && rec.y <= window.maxY && rec.x >= window.minX && rec.x <= window.maxX)
            whole.push_back(rec.name);
        return tScanStep::kKept;
    });
    // Fatal because the first 40 names of this list are taken further down.
    ASSERT_GT(whole.size(), 100u);
    std::vector<std::string> met;
    surveyScanPoints(window, escape, [&](SURVCOORD& rec, unsigned) {
        met.push_back(rec.name);
        return tScanStep::kKept;
    });
    EXPECT_EQ(met, whole);
    met.clear();
    // The point that returns kStop has already been handled, so exactly 40 names are collected. A
    // stop is not an Escape, and the escape variable stays 0.
    surveyScanPoints(window, escape, [&](SURVCOORD& rec, unsigned) {
        met.push_back(rec.name);
        return met.size() == 40 ? tScanStep::kStop : tScanStep::kKept;
    });
    EXPECT_EQ(met, std::vector<std::string>(whole.begin(), whole.begin() + 40));
    EXPECT_EQ(escape, 0);
    // Run inside a whole walk, it leaves that walk the whole database.
    int outer = 0;
    surveyScanPoints(escape, [&](SURVCOORD&, unsigned) {
        // The window walk runs in full while the outer walk is at its sixth point. If it left its
        // limits or its position behind, the outer count would fall short of the 3000 added points
        // plus the grid's 30.
        if (outer++ == 5)
            surveyScanPoints(window, escape, [](SURVCOORD&, unsigned) { return tScanStep::kKept; });
        return tScanStep::kKept;
    });
    EXPECT_EQ(outer, 3030);
}

TEST_F(PointScan, ANeighbourhoodWalkInsideTheWholeWalkLeavesItWhole) {
    // Points are 7 apart in y and 11 in x, so 12 reaches one step each way but not two (14 and
    // 22). The area is a square: a diagonal neighbour is about 13.04 away and still counts. An
    // inner point finds 9 points, itself included, and a corner point 4.
    const double distance = 12;
    // Taken before the walks, so the expected sets rest on the positions alone and not on the walk
    // being tested.
    const auto all = StoredPoints();
    std::map<std::string, std::set<std::string>> found;
    std::multiset<std::string> met;
    int escape = 0;
    surveyScanPoints(escape, [&](SURVCOORD& rec, unsigned) {
        met.insert(rec.name);
        // Returning true keeps the neighbourhood walk going to its end.
        surveyScanAround(rec, distance, [&](SURVCOORD& near, unsigned) {
            found[rec.name].insert(near.name);
            return true;
        });
        return tScanStep::kKept;
    });
    EXPECT_EQ(met.size(), 30u);
    EXPECT_EQ(std::set<std::string>(met.begin(), met.end()).size(), 30u);
    // Each point's square, as the positions say.
    for (const auto& [name, centre] : all) {
        std::set<std::string> expected;
        for (const auto& [other, rec] : all)
            if (std::fabs(rec.y - centre.y) <= distance && std::fabs(rec.x - centre.x) <= distance)
                expected.insert(other);
        EXPECT_EQ(found[name], expected) << name;
    }
}

TEST_F(PointScan, TheClearingPassAndAMarkWriteOnlyTheStatusBytes) {
    int escape = 0;
    // The second work byte is set beside the mark to show how much is written: it must arrive with
    // the mark, while the height changed in the same record must not. No point has a height of -5
    // to begin with, as they run from 0 to 7.
    surveyScanPoints(escape, [&](SURVCOORD& rec, unsigned ref) {
        rec.z = -5;  // not written: a mark stores only the status bytes
        rec.work[1] = 0x5A;
        surveySetMark(rec, ref, rec.name[0] == 'R' ? 1 : 2);
        return tScanStep::kKept;
    });
    auto marked = StoredPoints();
    for (const auto& [name, rec] : marked) {
        EXPECT_EQ(surveyMark(rec), name[0] == 'R' ? 1 : 2) << name;
        EXPECT_EQ(rec.work[1], 0x5A) << name;
        EXPECT_NE(rec.z, -5) << name;
    }
    // Clearing sets the mark to 0 and leaves the second work byte at 0x5A, so data kept there
    // outlives the clearing pass.
    surveyClearMarks();
    for (const auto& [name, rec] : StoredPoints()) {
        EXPECT_EQ(surveyMark(rec), 0) << name;
        EXPECT_EQ(rec.work[1], 0x5A) << name;
    }
}

}  // namespace
