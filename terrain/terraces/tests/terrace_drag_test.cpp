// The terrace drag from the mouse on the CAD window: the outline moved and
// turned, the rotate question, and every marked terrace point moved once in
// the database, against positions worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "platform/ui/modal_answers.h"
#include "terrace_bank_removal.h"
#include "terrace_database_image.h"
#include "terrace_drag.h"
#include "terrace_drag_hook.h"
#include "terrace_shared.h"
#include "terrace_site_fixture.h"
#include "window_picture.h"

namespace {

// Stored coordinates go through the projection and back.
constexpr double kDragMicro = 1e-6;

struct DragPlace {
    double y, x;
};

// The terrace (y, x): a quadrilateral from its leftmost corner A, clockwise
// seen with x up, and an inner point E joined to every corner.
const std::map<std::string, DragPlace> kDragTerrace = {
    {"A", {1020, 2030}}, {"B", {1040, 2060}}, {"C", {1070, 2045}}, {"D", {1050, 2020}}, {"E", {1045, 2040}},
};
// Where the first click puts A.
constexpr DragPlace kDragClick = {1230, 2150};

class TerraceDragTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        NAMEFILT& filter = terrainTerraceShared().pickFilter;
        dbfResetFilter(filter);
        filter.surface = 2;
    }
    void TearDown() override {
        terrainTerraceShared().perimeter.clear();
        terrainTerraceShared().dragOutline.clear();
        TerraceSiteTest::TearDown();
    }

    // The terrace with its banks reset (its points marked) and its perimeter
    // traced, as the drag command finds them, then ground points on surface
    // 1 (one under the terrace, one with a stale mark) and a work-surface
    // point of no terrace. The terrace's A is the walk's first point.
    void DragSite() {
        std::map<std::string, unsigned> refs;
        for (const auto& [name, at] : kDragTerrace)
            refs[name] = Point(name, at.y, at.x, 10, 2);
        for (const char* corner : {"A", "B", "C", "D"})
            Line(refs["E"], refs[corner]);
        Line(refs["A"], refs["B"]);
        Line(refs["B"], refs["C"]);
        Line(refs["C"], refs["D"]);
        Line(refs["D"], refs["A"]);
        Point("G1", 1030, 2040, 5, 1);
        const unsigned stale = Point("G2", 1200, 2200, 5, 1);
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, stale));
        rec.work[0] = 1;
        dbfStoreCoordFlags(rec, stale);
        Point("W1", 1330, 2250, 7, 2);
        unsigned ref = refs["E"];
        RRect rectangle{};
        uiQueueAnswer(IDYES);  // no bank points to delete
        ASSERT_EQ(terrainTerraceResetBanks(ref, rectangle), 1);
        CArray<unsigned> traced;
        unsigned status = kPolyClosed;
        dbfFindPoly(ref, 0, traced, status, 0, 0);
        ASSERT_EQ(status, kPolyClosed);
        terrainTerraceShared().perimeter.assign(traced.GetData(), traced.GetData() + traced.GetSize());
        ASSERT_EQ(terrainTerraceShared().perimeter.size(), 5u);
        ASSERT_TRUE(dbfGrabCoord(rec, terrainTerraceShared().perimeter[0]));
        ASSERT_STREQ(rec.name, "A");
        SURVCOORD first{};
        ASSERT_NE(dbfStartCoord(first, nullptr), 0u);
        ASSERT_STREQ(first.name, "A");
    }
    // The site again for the next case: every point removed, the drag's
    // state fresh.
    void NextSite() {
        m_cad->EndFunc();
        SURVCOORD rec{};
        unsigned ref = dbfStartCoord(rec, nullptr);
        while (ref != 0)
            ref = dbfRemCoordGrabNext(ref, rec);
        terrainInitTerraceCommand();
        uiClearAnswers();
        DragSite();
    }
    void StartDrag() {
        uiClearAnswers();
        terrainTerraceStartDrag();
        ASSERT_TRUE(HookRunning());
    }
    // The first click at kDragClick, the question answered.
    void Placed(int answer) {
        MoveTo(1100, 2100);
        MoveTo(1200, 2200);
        uiQueueAnswer(answer);
        Click(kDragClick.y, kDragClick.x);
    }
    static DragPlace At(const std::string& name) {
        SURVCOORD rec{};
        EXPECT_TRUE(Named(name, rec)) << name;
        return {rec.y, rec.x};
    }
    static void ExpectAt(const std::string& name, DragPlace want) {
        const DragPlace got = At(name);
        EXPECT_NEAR(got.y, want.y, kDragMicro) << name;
        EXPECT_NEAR(got.x, want.x, kDragMicro) << name;
    }
    // The terrace where a translation alone takes A to a.
    static void ExpectTranslatedTo(DragPlace a) {
        const DragPlace from = kDragTerrace.at("A");
        for (const auto& [name, at] : kDragTerrace)
            ExpectAt(name, {at.y - from.y + a.y, at.x - from.x + a.x});
    }
    // The points of no terrace where they were.
    static void ExpectOthersStayed() {
        ExpectAt("G1", {1030, 2040});
        ExpectAt("G2", {1200, 2200});
        ExpectAt("W1", {1330, 2250});
    }
    std::set<std::string> OutlineSegments() {
        std::set<std::string> segments;
        const std::vector<PNT_2D_record>& outline = terrainTerraceShared().dragOutline;
        for (std::size_t i = 1; i < outline.size(); ++i)
            segments.insert(Segment(outline[i - 1].y, outline[i - 1].x, outline[i].y, outline[i].x));
        return segments;
    }
    // How many of the outline's sides show about their middle pixel a
    // colour other than before the drag.
    int ChangedAtOutline() {
        const std::vector<COLORREF> now = ClientPixels(*m_cad, kDragWidth, kDragHeight);
        const std::vector<PNT_2D_record>& outline = terrainTerraceShared().dragOutline;
        int changed = 0;
        for (std::size_t i = 1; i < outline.size(); ++i) {
            long px = 0, py = 0;
            m_cad->gsWorldToScreenPixel((outline[i - 1].y + outline[i].y) / 2,
                                        (outline[i - 1].x + outline[i].x) / 2, &px, &py);
            bool differs = false;
            for (long dy = -1; dy <= 1; ++dy)
                for (long dx = -1; dx <= 1; ++dx) {
                    const std::size_t at =
                        static_cast<std::size_t>(py + dy) * kDragWidth + static_cast<std::size_t>(px + dx);
                    differs = differs || now[at] != m_before[at];
                }
            changed += differs ? 1 : 0;
        }
        return changed;
    }
    static constexpr int kDragWidth = 400, kDragHeight = 300;
    std::vector<COLORREF> m_before;

    int RotateQuestions() {
        int asked = 0;
        for (const ModalRecord& r : uiModalRecords())
            asked += r.kind == "MessageBox" && r.caption == "Rotate" && r.text == "Rotate terrace" &&
                             r.type == (MB_YESNO | MB_ICONQUESTION)
                         ? 1
                         : 0;
        return asked;
    }
};

// No at the question: a translation alone, every terrace point keeping its
// offset from A, now at the click; the lines stay as they were; the other
// points stay; the hook has ended.
TEST_F(TerraceDragTest, NoAtTheQuestionTranslatesTheTerraceOnly) {
    DragSite();
    const LineSet lines = Lines();
    StartDrag();
    EXPECT_EQ(Prompt(), "Indicate new terrace position");
    Placed(IDNO);
    EXPECT_EQ(RotateQuestions(), 1);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Prompt(), "");
    ExpectTranslatedTo(kDragClick);
    ExpectAt("B", {1250, 2180});
    ExpectOthersStayed();
    EXPECT_EQ(Lines(), lines);
    // Moved points carry no mark.
    for (const auto& [name, at] : kDragTerrace) {
        SURVCOORD rec{};
        ASSERT_TRUE(Named(name, rec));
        EXPECT_EQ(rec.work[0], 0) << name;
    }
}

// Yes, then the rotation by the cursor's bearing from A at its new place:
// due north keeps the directions, due east turns the terrace's x direction
// east (a quarter turn clockwise), and so on. Positions worked by hand.
TEST_F(TerraceDragTest, TheRotationFollowsTheBearingOfTheSecondClick) {
    struct Case {
        const char* label;
        DragPlace cursor;
        std::map<std::string, DragPlace> want;
    };
    const DragPlace p = kDragClick;
    const std::vector<Case> cases = {
        {"north",
         {p.y, p.x + 40},
         {{"B", {1250, 2180}}, {"C", {1280, 2165}}, {"D", {1260, 2140}}, {"E", {1255, 2160}}}},
        {"east",
         {p.y + 40, p.x},
         {{"B", {1260, 2130}}, {"C", {1245, 2100}}, {"D", {1220, 2120}}, {"E", {1240, 2125}}}},
        {"south",
         {p.y, p.x - 40},
         {{"B", {1210, 2120}}, {"C", {1180, 2135}}, {"D", {1200, 2160}}, {"E", {1205, 2140}}}},
        {"west",
         {p.y - 40, p.x},
         {{"B", {1200, 2170}}, {"C", {1215, 2200}}, {"D", {1240, 2180}}, {"E", {1220, 2175}}}},
        // Bearing with sine 0.6 and cosine 0.8.
        {"skew",
         {p.y + 30, p.x + 40},
         {{"B", {1264, 2162}}, {"C", {1279, 2132}}, {"D", {1248, 2124}}, {"E", {1256, 2143}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NextSite();
        StartDrag();
        Placed(IDYES);
        EXPECT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Indicate rotation for terrace");
        const auto [h, v] = Cursor();
        EXPECT_NEAR(h, p.y, kDragMicro);
        EXPECT_NEAR(v, p.x, kDragMicro);
        // The cursor wanders first: only the click's bearing counts.
        MoveTo(p.y + 30, p.x);
        MoveTo(p.y - 20, p.x - 20);
        MoveTo(c.cursor.y, c.cursor.x);
        Click(c.cursor.y, c.cursor.x);
        EXPECT_FALSE(HookRunning());
        ExpectAt("A", p);
        for (const auto& [name, want] : c.want)
            ExpectAt(name, want);
        ExpectOthersStayed();
    }
}

// The cursor on the pivot has no bearing: the rotation shown stays, and a
// click there keeps it.
TEST_F(TerraceDragTest, TheCursorOnThePivotKeepsTheRotation) {
    DragSite();
    StartDrag();
    Placed(IDYES);
    const DragPlace p = kDragClick;
    MoveTo(p.y + 40, p.x);
    MoveTo(p.y, p.x);
    Click(p.y, p.x);
    EXPECT_NEAR(terrainTerraceDragState().totalRotation, std::acos(-1.0) / 2, 1e-12);
    ExpectAt("B", {1260, 2130});
    ExpectAt("C", {1245, 2100});
}

// The outline follows the cursor as a rubber band: each move takes the
// last one away; a repaint draws it again while the drag runs and no more
// once the right button has ended it.
TEST_F(TerraceDragTest, TheOutlineFollowsTheCursorAndTheRepaint) {
    DragSite();
    m_cad->gsRefresh();
    m_before = ClientPixels(*m_cad, kDragWidth, kDragHeight);
    StartDrag();
    const std::set<std::string> first = OutlineSegments();
    std::set<std::string> last;
    const std::set<std::string> shown = SegmentsLeftBy([&] {
        MoveTo(1100, 2100);
        MoveTo(1150, 2120);
        last = OutlineSegments();
    });
    std::set<std::string> want = first;
    want.insert(last.begin(), last.end());
    EXPECT_EQ(shown, want);
    ExpectAt("A", kDragTerrace.at("A"));  // nothing moved yet
    m_cad->gsRefresh();
    EXPECT_EQ(ChangedAtOutline(), 4);
    RightClick(1150, 2120);
    m_cad->gsRefresh();
    EXPECT_EQ(ChangedPixels(ClientPixels(*m_cad, kDragWidth, kDragHeight), m_before), 0);
}

// The right button ends the drag in either phase with the database as it
// was, the user's snap given back; a suspension shows no prompt and the
// resume the phase's.
TEST_F(TerraceDragTest, TheRightButtonEndsWithTheDatabaseUnchanged) {
    for (bool rotating : {false, true}) {
        SCOPED_TRACE(rotating ? "rotating" : "moving");
        NextSite();
        UserSnap(3);
        const char userSnap = CadSnap();
        const TerraceDatabaseImage before = TerraceImageOfDatabase();
        StartDrag();
        if (rotating)
            Placed(IDYES);
        MoveTo(1300, 2100);
        Suspend();
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), userSnap);
        Resume();
        EXPECT_EQ(Prompt(), rotating ? "Indicate rotation for terrace" : "Indicate new terrace position");
        RightClick(1300, 2100);
        EXPECT_FALSE(HookRunning());
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), userSnap);
        EXPECT_TRUE(TerraceImageOfDatabase() == before);
    }
}

// Terrain snap: a click near a work-surface point takes that point's place;
// with none near (a ground point is no terrace point), the raw click.
TEST_F(TerraceDragTest, TerrainSnapTakesTheNearPointOrTheRawClick) {
    for (bool near : {true, false}) {
        SCOPED_TRACE(near ? "near" : "none near");
        NextSite();
        terrainState().snapMode = 1;
        StartDrag();
        const DragPlace click = near ? DragPlace{1327, 2246} : DragPlace{1210, 2190};
        uiQueueAnswer(IDNO);
        Click(click.y, click.x);
        EXPECT_FALSE(HookRunning());
        ExpectTranslatedTo(near ? DragPlace{1330, 2250} : click);
        ExpectOthersStayed();
    }
}

// A click the terrain snap moves: the outline is shown where the terrace
// goes, not left at the cursor.
TEST_F(TerraceDragTest, ASnappedClickShowsTheOutlineAtThePointSnappedTo) {
    terrainState().snapMode = 1;
    DragSite();
    StartDrag();
    const std::set<std::string> first = OutlineSegments();
    uiQueueAnswer(IDYES);
    const std::set<std::string> shown = SegmentsLeftBy([&] {
        MoveTo(1327, 2246);
        Click(1327, 2246);
    });
    ASSERT_TRUE(HookRunning());
    const PNT_2D_record pivot = terrainTerraceShared().dragOutline[0];
    EXPECT_NEAR(pivot.y, 1330, kDragMicro);
    EXPECT_NEAR(pivot.x, 2250, kDragMicro);
    std::set<std::string> want = first;
    const std::set<std::string> placed = OutlineSegments();
    want.insert(placed.begin(), placed.end());
    EXPECT_EQ(shown, want);
}

// A move across several blocks: each record goes to another block's chain
// under a new reference, and the walk meets some of them again; every
// terrace point moves once, by the offset, and keeps its lines.
TEST_F(TerraceDragTest, EveryPointMovesOnceWhenRecordsChangeBlocks) {
    DragSite();
    // More terrace points, a chain from E, and ground between them in the
    // bucket, so that the edits pack the bucket under the walk.
    std::map<std::string, DragPlace> terrace = kDragTerrace;
    // Ground in the blocks of B, C and D, so that no bucket empties under
    // the walk.
    Point("K1", 1045, 2070, 5, 1);
    Point("K2", 1060, 2030, 5, 1);
    SURVCOORD rec{};
    unsigned e = 0;
    ASSERT_TRUE(Named("E", rec, &e));
    unsigned previous = e;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "F" + std::to_string(i);
        const DragPlace at = {1035.0 + i, 2030 + (i % 3) * 5.0};
        const unsigned ref = Point(name, at.y, at.x, 10, 2);
        Line(previous, ref);
        previous = ref;
        rec = {};
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        rec.work[0] = 2;
        dbfStoreCoordFlags(rec, ref);
        terrace[name] = at;
        Point("H" + std::to_string(i), 1036 + i, 2031, 5, 1);
    }
    std::map<std::string, unsigned> buckets;
    unsigned ref = 0;
    for (const auto& [name, at] : terrace) {
        ASSERT_TRUE(Named(name, rec, &ref));
        buckets[name] = ref / 500;
    }
    const LineSet lines = Lines();
    const std::size_t points = Names().size();
    StartDrag();
    // 300 across and 200 up: three blocks one way, two the other.
    const DragPlace a = {1320, 2230};
    MoveTo(a.y, a.x);
    uiQueueAnswer(IDNO);
    Click(a.y, a.x);
    const DragPlace from = kDragTerrace.at("A");
    for (const auto& [name, at] : terrace) {
        ExpectAt(name, {at.y - from.y + a.y, at.x - from.x + a.x});
        ASSERT_TRUE(Named(name, rec, &ref));
        EXPECT_NE(ref / 500, buckets[name]) << name;
        EXPECT_EQ(rec.work[0], 0) << name;
    }
    for (int i = 0; i < 12; ++i)
        ExpectAt("H" + std::to_string(i), {1036.0 + i, 2031});
    ExpectAt("K1", {1045, 2070});
    ExpectAt("K2", {1060, 2030});
    ExpectOthersStayed();
    EXPECT_EQ(Names().size(), points);
    EXPECT_EQ(Lines(), lines);
}

// A place the database refuses for every point (it says why once): the
// terrace stays as it was and the drag ends.
TEST_F(TerraceDragTest, APlaceTheDatabaseRefusesLeavesTheTerraceWhereItWas) {
    struct ProjectionBack {
        ~ProjectionBack() { RestoreProjection(); }
    } back;
    ReopenInNarrowProjection();
    DragSite();
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    StartDrag();
    uiQueueAnswer(IDNO);
    terrainTerraceDragHook(m_cad.get(), kCodePoint, 9999999, 2150);
    EXPECT_FALSE(HookRunning());
    int refusals = 0;
    for (const ModalRecord& r : uiModalRecords())
        refusals += r.kind == "MessageBox" && r.text.rfind("Large coordinate impossible", 0) == 0 ? 1 : 0;
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(TerraceImageOfDatabase() == before);
}

// The terrace commands' initialiser starts the drag afresh.
TEST_F(TerraceDragTest, TheTerraceInitialiserClearsTheRotation) {
    terrainTerraceDragState().totalRotation = 1.25;
    terrainTerraceDragState().phase = kTerraceDragRotating;
    terrainInitTerraceCommand();
    EXPECT_EQ(terrainTerraceDragState().totalRotation, 0);
    EXPECT_EQ(terrainTerraceDragState().phase, kTerraceDragMoving);
}

}  // namespace
