// The terrace drag's harder paths: the cursor sweeping round the pivot
// before the click, a suspension while turning, the user's snap at every
// end, and the final walk over terraces big enough to fill, chain and empty
// buckets in several blocks.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "database/points/name_filter.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "platform/ui/modal_answers.h"
#include "terrace_drag.h"
#include "terrace_drag_hook.h"
#include "terrace_shared.h"
#include "terrace_site_fixture.h"
#include "window_picture.h"

namespace {

constexpr double kWalkMicro = 1e-6;

struct WalkPlace {
    double y, x;
};

// A small terrace: A leftmost, then clockwise with x up; E inside.
const std::map<std::string, WalkPlace> kWalkTerrace = {
    {"A", {1020, 2030}}, {"B", {1040, 2060}}, {"C", {1070, 2045}}, {"D", {1050, 2020}}, {"E", {1045, 2040}},
};
constexpr WalkPlace kWalkClick = {1230, 2150};

class TerraceDragWalkTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        NAMEFILT& filter = terrainTerraceShared().pickFilter;
        dbfResetFilter(filter);
        filter.surface = 2;
        // A free CAD snap: clicks land where they are made.
        UserSnap(1);
    }
    void TearDown() override {
        terrainTerraceShared().perimeter.clear();
        terrainTerraceShared().dragOutline.clear();
        TerraceSiteTest::TearDown();
    }

    // A work-surface point carrying the terrace mark, as the bank removal
    // leaves the terrace's points.
    static unsigned MarkedPoint(const std::string& name, double y, double x) {
        const unsigned ref = Point(name, y, x, 10, 2);
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        rec.work[0] = 1;
        dbfStoreCoordFlags(rec, ref);
        return ref;
    }
    // The perimeter as the run traces it, by names, closed.
    static void Perimeter(const std::vector<std::string>& names) {
        std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
        perimeter.clear();
        for (const std::string& name : names) {
            SURVCOORD rec{};
            unsigned ref = 0;
            ASSERT_TRUE(Named(name, rec, &ref)) << name;
            perimeter.push_back(ref);
        }
        perimeter.push_back(perimeter.front());
    }
    // The small terrace with its sides and spokes, a ground point and an
    // unmarked work-surface point.
    void SmallSite() {
        std::map<std::string, unsigned> refs;
        for (const auto& [name, at] : kWalkTerrace)
            refs[name] = MarkedPoint(name, at.y, at.x);
        for (const char* corner : {"A", "B", "C", "D"})
            Line(refs["E"], refs[corner]);
        Line(refs["A"], refs["B"]);
        Line(refs["B"], refs["C"]);
        Line(refs["C"], refs["D"]);
        Line(refs["D"], refs["A"]);
        Point("G1", 1030, 2040, 5, 1);
        Point("W1", 1330, 2250, 7, 2);
        Perimeter({"A", "B", "C", "D"});
    }
    void StartDrag() {
        uiClearAnswers();
        terrainTerraceStartDrag();
        ASSERT_TRUE(HookRunning());
    }
    static WalkPlace At(const std::string& name) {
        SURVCOORD rec{};
        EXPECT_TRUE(Named(name, rec)) << name;
        return {rec.y, rec.x};
    }
    static void ExpectAt(const std::string& name, WalkPlace want) {
        const WalkPlace got = At(name);
        EXPECT_NEAR(got.y, want.y, kWalkMicro) << name;
        EXPECT_NEAR(got.x, want.x, kWalkMicro) << name;
    }
    static std::vector<PNT_2D_record> Outline() { return terrainTerraceShared().dragOutline; }
    // The outline's sides whose middle pixels differ from before (the
    // cursor's cross aside, which may stand elsewhere).
    int SidesChanged(const std::vector<COLORREF>& before) {
        const std::vector<COLORREF> now = ClientPixels(*m_cad, 400, 300);
        const std::vector<PNT_2D_record> outline = Outline();
        int changed = 0;
        for (std::size_t i = 1; i < outline.size(); ++i) {
            long px = 0, py = 0;
            m_cad->gsWorldToScreenPixel((outline[i - 1].y + outline[i].y) / 2, (outline[i - 1].x + outline[i].x) / 2,
                                        &px, &py);
            const std::size_t at = static_cast<std::size_t>(py) * 400 + static_cast<std::size_t>(px);
            changed += now[at] != before[at] ? 1 : 0;
        }
        return changed;
    }

    // A terrace of rows x columns marked points from (y0, x0), spacing 1,
    // each row a chain of lines; with ground, a ground point (surface 1)
    // added after each, so that the two are mixed in every bucket.
    struct Grid {
        int rows = 0, columns = 0;
        double y0 = 0, x0 = 0;
    };
    static std::string GridName(char prefix, int i, int j) {
        return prefix + std::to_string(i) + "_" + std::to_string(j);
    }
    static void BuildGrid(const Grid& g, bool ground) {
        for (int i = 0; i < g.rows; ++i) {
            unsigned previous = 0;
            for (int j = 0; j < g.columns; ++j) {
                const unsigned ref = MarkedPoint(GridName('T', i, j), g.y0 + j, g.x0 + i);
                if (previous != 0)
                    Line(previous, ref);
                previous = ref;
                if (ground)
                    Point(GridName('G', i, j), g.y0 + j + 0.5, g.x0 + i + 0.5, 1, 1);
            }
        }
        Perimeter({GridName('T', 0, 0), GridName('T', g.rows - 1, 0), GridName('T', g.rows - 1, g.columns - 1),
                   GridName('T', 0, g.columns - 1)});
    }
    static std::size_t PointCount() {
        std::size_t n = 0;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            ++n;
        return n;
    }
    static void ClearSite() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0;)
            ref = dbfRemCoordGrabNext(ref, rec);
    }
};

// The cursor circles the pivot several times, one way and then the other,
// crossing north each time, before the click in the third quadrant: the
// terrace turns by the click's bearing alone. Positions by a clockwise
// turn of complex numbers in Python; B by hand: (20, 30) from A turned by
// the bearing of sine -0.6 and cosine -0.8 is (-34, -12).
TEST_F(TerraceDragWalkTest, ASweepRoundThePivotTurnsByTheLastBearingOnly) {
    const std::map<std::string, WalkPlace> want = {
        {"A", {1230, 2150}}, {"B", {1196, 2138}}, {"C", {1181, 2168}}, {"D", {1212, 2176}}, {"E", {1204, 2157}},
    };
    for (int direction : {1, -1}) {
        SCOPED_TRACE(direction > 0 ? "clockwise" : "anticlockwise");
        m_cad->EndFunc();
        ClearSite();
        terrainInitTerraceCommand();
        SmallSite();
        StartDrag();
        MoveTo(1100, 2100);
        uiQueueAnswer(IDYES);
        Click(kWalkClick.y, kWalkClick.x);
        ASSERT_TRUE(HookRunning());
        const std::vector<PNT_2D_record> placed = Outline();
        const double pi = std::acos(-1.0);
        // Two and a half turns in steps of 7 degrees.
        for (int step = 0; step <= 128; ++step) {
            const double bearing = direction * step * 7 * pi / 180;
            MoveTo(kWalkClick.y + 35 * std::sin(bearing), kWalkClick.x + 35 * std::cos(bearing));
        }
        // The outline shown is the placed one turned by the last bearing.
        const double last = direction * 128 * 7 * pi / 180;
        const std::vector<PNT_2D_record> shown = Outline();
        ASSERT_EQ(shown.size(), placed.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const double dy = placed[i].y - kWalkClick.y, dx = placed[i].x - kWalkClick.x;
            EXPECT_NEAR(shown[i].y, kWalkClick.y + dy * std::cos(last) + dx * std::sin(last), 1e-9) << i;
            EXPECT_NEAR(shown[i].x, kWalkClick.x - dy * std::sin(last) + dx * std::cos(last), 1e-9) << i;
        }
        Click(kWalkClick.y - 30, kWalkClick.x - 40);
        EXPECT_FALSE(HookRunning());
        for (const auto& [name, at] : want)
            ExpectAt(name, at);
        ExpectAt("G1", {1030, 2040});
        ExpectAt("W1", {1330, 2250});
    }
}

// The phase-1 outline follows the cursor: after any number of moves it is
// the terrace's outline translated by the last cursor less A, not by a sum
// of the moves.
TEST_F(TerraceDragWalkTest, TheMovingOutlineFollowsTheCursor) {
    SmallSite();
    StartDrag();
    const std::vector<PNT_2D_record> start = Outline();
    const std::vector<WalkPlace> cursors = {{1100, 2100}, {1090, 2080}, {1300, 2010}, {1010, 2290}, {1111, 2222}};
    for (const WalkPlace& c : cursors)
        MoveTo(c.y, c.x);
    const std::vector<PNT_2D_record> now = Outline();
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_NEAR(now[i].y, start[i].y + 1111 - 1020, 1e-9) << i;
        EXPECT_NEAR(now[i].x, start[i].x + 2222 - 2030, 1e-9) << i;
    }
}

// A suspension while turning (a zoom in between) and the resume: the turn
// goes on from where it stood, and the click's bearing is what counts.
TEST_F(TerraceDragWalkTest, ASuspensionWhileTurningKeepsTheTurn) {
    SmallSite();
    StartDrag();
    uiQueueAnswer(IDYES);
    Click(kWalkClick.y, kWalkClick.x);
    MoveTo(kWalkClick.y + 40, kWalkClick.x);
    Suspend();
    EXPECT_EQ(Prompt(), "");
    Resume();
    EXPECT_EQ(Prompt(), "Indicate rotation for terrace");
    MoveTo(kWalkClick.y + 10, kWalkClick.x - 40);
    Click(kWalkClick.y - 30, kWalkClick.x - 40);
    EXPECT_FALSE(HookRunning());
    ExpectAt("B", {1196, 2138});
    ExpectAt("D", {1212, 2176});
}

// Every way the drag ends gives the user's CAD snap back, leaves no prompt
// and no outline at the next repaint.
TEST_F(TerraceDragWalkTest, EveryEndGivesTheSnapBackAndLeavesNoOutline) {
    struct Ending {
        const char* label;
        int answer;       // to "Rotate terrace"; 0: no click
        bool turnClick;   // a second click after Yes
        bool rightClick;  // the right button last
    };
    const std::vector<Ending> endings = {
        {"no", IDNO, false, false},
        {"yes, then the turn", IDYES, true, false},
        {"right button moving", 0, false, true},
        {"yes, then the right button", IDYES, false, true},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.label);
        m_cad->EndFunc();
        ClearSite();
        SmallSite();
        UserSnap(3);
        const char userSnap = CadSnap();
        // The terrain snap on: the drag puts the CAD snap off while it runs.
        terrainState().snapMode = 1;
        m_cad->gsRefresh();
        const std::vector<COLORREF> before = ClientPixels(*m_cad, 400, 300);
        StartDrag();
        EXPECT_NE(CadSnap(), userSnap);
        MoveTo(1200, 2200);
        if (e.answer != 0) {
            uiQueueAnswer(e.answer);
            Click(kWalkClick.y, kWalkClick.x);
        }
        if (e.turnClick) {
            MoveTo(kWalkClick.y + 20, kWalkClick.x + 5);
            Click(kWalkClick.y + 20, kWalkClick.x + 5);
        }
        if (e.rightClick)
            RightClick(1250, 2160);
        EXPECT_FALSE(HookRunning());
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), userSnap);
        if (e.rightClick) {
            m_cad->gsRefresh();
            EXPECT_EQ(SidesChanged(before), 0);
        }
    }
}

// The final walk on terraces that fill and chain buckets, mixed with
// ground or alone (their buckets emptying as they leave), moved within
// their block or blocks away, turned or not: every terrace point is where
// one move and one turn take it, the ground is where it was, no point is
// lost or doubled and the lines between moved points stay.
TEST_F(TerraceDragWalkTest, EveryGridPointMovesOnceWhereverItsRecordGoes) {
    struct Case {
        const char* label;
        Grid grid;
        bool ground;
        WalkPlace to;     // where the first click puts T0_0
        WalkPlace turn;   // the turn click's offset from there; (0, 0) no turn
    };
    const std::vector<Case> cases = {
        {"mixed, three blocks across and two up", {30, 40, 1005, 2005}, true, {1305, 2205}, {0, 0}},
        {"mixed, in its own block", {30, 40, 1005, 2005}, true, {1012, 2009}, {0, 0}},
        {"mixed, turned", {30, 40, 1005, 2005}, true, {1150, 2150}, {-30, 40}},
        {"alone, blocks away", {25, 45, 1005, 2005}, false, {1210, 2120}, {0, 0}},
        {"alone, a step, turned", {25, 45, 1005, 2005}, false, {1007, 2006}, {30, -40}},
        {"across four blocks, turned back", {40, 60, 1070, 2080}, true, {1090, 2110}, {-40, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_cad->EndFunc();
        ClearSite();
        terrainInitTerraceCommand();
        BuildGrid(c.grid, c.ground);
        const std::size_t points = PointCount();
        const LineSet lines = Lines();
        StartDrag();
        MoveTo(c.to.y, c.to.x);
        const bool turned = c.turn.y != 0 || c.turn.x != 0;
        uiQueueAnswer(turned ? IDYES : IDNO);
        Click(c.to.y, c.to.x);
        if (turned)
            Click(c.to.y + c.turn.y, c.to.x + c.turn.x);
        ASSERT_FALSE(HookRunning());
        const double length = std::hypot(c.turn.y, c.turn.x);
        const double sinA = turned ? c.turn.y / length : 0, cosA = turned ? c.turn.x / length : 1;
        int wrong = 0;
        for (int i = 0; i < c.grid.rows; ++i)
            for (int j = 0; j < c.grid.columns; ++j) {
                SURVCOORD rec{};
                ASSERT_TRUE(Named(GridName('T', i, j), rec));
                // (j, i) from the pivot, turned clockwise by the bearing.
                const double wantY = c.to.y + j * cosA + i * sinA;
                const double wantX = c.to.x - j * sinA + i * cosA;
                if (std::fabs(rec.y - wantY) > kWalkMicro || std::fabs(rec.x - wantX) > kWalkMicro ||
                    rec.work[0] != 0) {
                    if (++wrong < 6)
                        ADD_FAILURE() << GridName('T', i, j) << " at " << rec.y << ", " << rec.x << " mark "
                                      << int(rec.work[0]) << " want " << wantY << ", " << wantX;
                }
                if (c.ground) {
                    ASSERT_TRUE(Named(GridName('G', i, j), rec));
                    if (std::fabs(rec.y - (c.grid.y0 + j + 0.5)) > kWalkMicro ||
                        std::fabs(rec.x - (c.grid.x0 + i + 0.5)) > kWalkMicro)
                        ++wrong;
                }
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(PointCount(), points);
        EXPECT_EQ(Lines(), lines);
    }
}

}  // namespace

namespace {

// A place the database takes for part of the terrace only: it is refused
// once, and no point moves, so that the terrace is not torn apart.
TEST_F(TerraceDragWalkTest, APlaceRefusedForPartOfTheTerraceMovesNone) {
    struct ProjectionBack {
        ~ProjectionBack() { RestoreProjection(); }
    } back;
    ReopenInNarrowProjection();
    UserSnap(1);
    // The farthest y the projection holds at x 2150, found by bisection on
    // a probe point added and taken away again.
    const auto holds = [](double y) {
        SURVCOORD probe;
        dbfPackStruct(const_cast<char*>("PROBE"), y, 2150, 0, 1, probe);
        unsigned ref = 0;
        uiQueueAnswer(IDOK);
        const bool added = dbfAddCoord(probe, ref) != 0;
        if (added)
            dbfRemCoord(ref);
        uiClearAnswers();
        return added;
    };
    double lo = 1000, hi = 9999999;
    ASSERT_TRUE(holds(lo));
    ASSERT_FALSE(holds(hi));
    while (hi - lo > 1) {
        const double mid = (lo + hi) / 2;
        (holds(mid) ? lo : hi) = mid;
    }
    SmallSite();
    const LineSet lines = Lines();
    std::map<std::string, WalkPlace> before;
    for (const auto& [name, at] : kWalkTerrace)
        before[name] = At(name);
    StartDrag();
    // A at the last y held: B, C, D and E lie beyond it.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK);
    terrainTerraceDragHook(m_cad.get(), kCodePoint, lo - 2, 2150);
    EXPECT_FALSE(HookRunning());
    int refusals = 0;
    for (const ModalRecord& r : uiModalRecords())
        refusals += r.kind == "MessageBox" && r.text.rfind("Large coordinate impossible", 0) == 0 ? 1 : 0;
    EXPECT_EQ(refusals, 1);
    for (const auto& [name, at] : before)
        ExpectAt(name, at);
    EXPECT_EQ(Lines(), lines);
}

// The host's frame, keeping the titles of the progress bars it is asked
// to show.
class WalkProgressFrame : public CWnd {
public:
    WalkProgressFrame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadProgressOnOffMessage && wParam != 0)
            shown.push_back(reinterpret_cast<const char*>(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> shown;
};

// A terrace met first by the walk, before a large ground: the site's
// limits are found once for the walk, not again at every point moved, so
// that the move costs what the terrace and one walk cost, not their
// product.
TEST_F(TerraceDragWalkTest, TheSiteLimitsAreNotScannedAgainAtEveryPoint) {
    std::map<int, int> scans;
    for (int rows : {2, 10}) {
        m_cad->EndFunc();
        ClearSite();
        terrainInitTerraceCommand();
        BuildGrid({rows, 30, 1005, 2005}, false);
        for (int k = 0; k < 2000; ++k)
            Point("K" + std::to_string(k), 1000.5 + k % 200 * 0.5, 2250.5 + k / 200 * 0.5, 1, 1);
        StartDrag();
        MoveTo(1205, 2005);
        uiQueueAnswer(IDNO);
        WalkProgressFrame frame;
        CWnd* host = cadLibrary().frame;
        cadLibrary().frame = &frame;
        Click(1205, 2005);
        cadLibrary().frame = host;
        ASSERT_FALSE(HookRunning());
        ExpectAt(GridName('T', rows - 1, 29), {1234, 2005 + rows - 1.0});
        for (const std::string& title : frame.shown)
            scans[rows] += title == "Determining site limits" ? 1 : 0;
    }
    EXPECT_LE(scans[10], 2);
    EXPECT_EQ(scans[10], scans[2]);
}

}  // namespace
