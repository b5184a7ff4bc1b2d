// Manual optimisation on the five-section road after its templates were
// applied: the road window driven by the input a user gives it, the stored
// sections and records read back and checked against hand calculations.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "earthworks/manual_optimise.h"
#include "kept_picture.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "range_run_fixture.h"
#include "roads/road_earthworks.h"

namespace {

// The formation 10 m wide with its level at h above flat ground at 100, its
// batters 1 in 2 in fill: toes 2h beyond the shoulders.
tRunPoints FlatFill(double level) {
    const double h = level - 100;
    return {{-5 - 2 * h, 100}, {-5, level, -100}, {0, level}, {5, level, 100}, {5 + 2 * h, 100}};
}
double FlatFillArea(double level) {
    const double h = level - 100;
    return (10 + 2 * h) * h;
}

// The road file keeps a section's numbers as floats.
::testing::AssertionResult SamePoints(const tRunPoints& got, const tRunPoints& want, double within = 1e-9) {
    bool same = got.size() == want.size();
    for (std::size_t i = 0; same && i < got.size(); ++i)
        same = std::fabs(got[i].offset - want[i].offset) < within && std::fabs(got[i].level - want[i].level) < within;
    if (same)
        return ::testing::AssertionSuccess();
    std::string text;
    char one[48];
    for (const tRunPoint& p : got) {
        std::snprintf(one, sizeof one, "(%.6f,%.6f)", p.offset, p.level);
        text += one;
    }
    text += " wanted ";
    for (const tRunPoint& p : want) {
        std::snprintf(one, sizeof one, "(%.6f,%.6f)", p.offset, p.level);
        text += one;
    }
    return ::testing::AssertionFailure() << text;
}

}  // namespace

class ManualOptimiseTest : public tRangeRunTest {
protected:
    void SetUp() override {
        tRangeRunTest::SetUp();
        coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "WorkSurf", 2);
        coreSetDefaultInt("Vazuv", "OptRatio", 1);
        roadModules().areaVol.follow = 0;
        roadModules().areaVol.verticalMove = 1;
    }
    void TearDown() override {
        areaVolEngine().sectionChanged = 0;
        uiClearAnswers();
        dbfKillCurrentClass();
        dbfCloseRoadWindow();
        uiClearAnswers();
        tRangeRunTest::TearDown();
    }

    // The road with its templates applied and design levels 0.2 below the
    // formation at 0 and 10 (at 10 from 2 m right), none further on; then
    // the command with the range dialog answered OK.
    void Start() {
        MakeRoad("0,40");
        ASSERT_EQ(dbfRoadOpen(), 1);
        const tRunPoints levels0 = {{0, 100.3}};
        const tRunPoints levels10 = {{2, 100.3}, {4, 100.2}};
        ASSERT_EQ(dbfStoreSect(0, 128, Section(levels0, 0).get()), 1);
        ASSERT_EQ(dbfStoreSect(10, 128, Section(levels10, 10).get()), 1);
        ASSERT_EQ(Engine(kAreaVolApplyTemplate).RunRange(0), 1);
        ASSERT_TRUE(SamePoints(PointsOf(*Stored(0, 2)), FlatFill(100.5), 1e-4));
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        roadAreaVolManualOptimize();
        ASSERT_NE(Road(), nullptr);
        ASSERT_EQ(areaVolEngine().manualActive, 1);
        PeekAndPump();
        uiClearAnswers();
    }
    static CAreaVolume& E() { return *areaVolumeObject(); }
    static CRoadWnd* Road() { return dbfRoadWnd(); }
    static std::string Pane(int pane) {
        auto* frame = static_cast<CRoadFrame*>(Road()->GetParent());
        return frame->StatusBar().GetPaneText(pane);
    }
    static POINT Pixel(double x, double y) { return Road()->UserWindow(x, y); }
    static void Click(double x, double y) { uiClick(Road(), Pixel(x, y)); }
    static PNT_2D_record MoveTo(double x, double y) {
        const POINT p = Pixel(x, y);
        Road()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        return Road()->GetCursorPos();
    }
    static void Press(UINT key, UINT keys = 0, char character = 0) { uiPressKey(Road(), key, keys, character); }
    // The movement dialog (its caption, vertical or horizontal, is set as
    // it opens).
    static bool AskedStep() {
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "Dialog" && r.text == "266")
                return true;
        return false;
    }
    static bool Asked(const std::string& caption) {
        for (const ModalRecord& r : uiModalRecords())
            if (r.caption == caption)
                return true;
        return false;
    }
};

// Pick, move, drop, Up through the dialog, Shift+Up, a cancelled Up, then
// Page Down saving the section: the stored section and its areas are those
// of the formation where the moves put it.
TEST_F(ManualOptimiseTest, MovesDroppedAndSteppedAreStoredWithTheAreasOfWhereTheyEnded) {
    Start();
    EXPECT_EQ(Pane(0), "Chainage : 0.000  CL Elev : 100.500");
    EXPECT_EQ(Pane(1), "dY = 0.200");
    EXPECT_TRUE(SamePoints(PointsOf(E().batterSection), FlatFill(100.5)));

    // Picked near the left toe; the cursor goes onto it.
    uiMouseDown(Road(), Pixel(-5.8, 100.1));
    EXPECT_EQ(areaVolEngine().sectionDrag, 1);
    EXPECT_DOUBLE_EQ(Road()->GetCursorPos().x, -6);
    EXPECT_DOUBLE_EQ(Road()->GetCursorPos().y, 100);
    uiMouseUp(Road(), Pixel(-5.8, 100.1));
    // The middle point, not the toe picked, goes to the cursor's level.
    const double level = MoveTo(3, 101.5).y;
    ASSERT_NEAR(level, 101.5, 0.2);
    EXPECT_TRUE(SamePoints(PointsOf(E().batterSection), FlatFill(level)));
    EXPECT_EQ(areaVolEngine().sectionChanged, 0);
    Click(3, 101.5);
    EXPECT_EQ(areaVolEngine().sectionDrag, 0);
    EXPECT_EQ(areaVolEngine().sectionChanged, 1);
    EXPECT_NEAR(areaVolEngine().result.fillArea, FlatFillArea(level), 1e-9);
    EXPECT_DOUBLE_EQ(areaVolEngine().result.cutArea, 0);
    EXPECT_EQ(ListedChainages().back(), 0);

    // Up asks for the step and keeps it; Shift+Up takes it without asking.
    uiQueueAnswer(IDOK, "type 1720 0.25");
    Press(VK_UP);
    EXPECT_TRUE(AskedStep());
    EXPECT_EQ(dbfGetRoadDefaultDouble("ManOptimize", "Increment", 0), 0.25);
    uiClearAnswers();
    Press(VK_UP, MK_SHIFT);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(SamePoints(PointsOf(E().batterSection), FlatFill(level + 0.5)));
    // A cancelled step moves nothing and keeps the section changed.
    uiQueueAnswer(IDCANCEL);
    Press(VK_UP);
    EXPECT_TRUE(SamePoints(PointsOf(E().batterSection), FlatFill(level + 0.5)));
    EXPECT_EQ(areaVolEngine().sectionChanged, 1);

    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Press(VK_NEXT);
    EXPECT_TRUE(Asked("Data Changed"));
    EXPECT_EQ(Pane(0), "Chainage : 10.000  CL Elev : 100.500");
    // At 10 the design levels start 2 m right of the centre line.
    EXPECT_EQ(Pane(1), "dY = 0.200");
    EXPECT_TRUE(SamePoints(PointsOf(*Stored(0, 2)), FlatFill(level + 0.5), 1e-4));
    const LAYBASE record = Record(0);
    EXPECT_NEAR(tRunField(record, layerFillArea), FlatFillArea(level + 0.5), 1e-4);
    EXPECT_FLOAT_EQ(tRunField(record, layerCutArea), 0);
    EXPECT_EQ(tRunField(record, layerBattersComputed), 1);
    // The other sections are as the template run left them.
    EXPECT_TRUE(SamePoints(PointsOf(*Stored(10, 2)), FlatFill(100.5), 1e-4));
}

// Shift+Up takes the stored increment as the movement dialog would show it:
// held within the dialog's range, and one that is no number is the default.
TEST_F(ManualOptimiseTest, ShiftUpTakesADamagedIncrementWithinTheDialogsRange) {
    const struct {
        const char* stored;
        double moved;
    } cases[] = {{"0.3", 0.3}, {"1e300", 1000}, {"-5000", -1000}, {"nan", 0.1}, {"abc", 0}};
    Start();
    // The first arrow through the dialog, as a user starts.
    uiQueueAnswer(IDOK, "type 1720 0.25");
    Press(VK_UP);
    uiClearAnswers();
    const auto centreLevel = [] {
        const XSECTION& s = E().batterSection;
        for (int i = 0; i < s.count; ++i)
            if (std::fabs(s.points[i].offset) < 1e-9)
                return s.points[i].elevation;
        return -1e9;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const double before = centreLevel();
        dbfSetRoadDefault("ManOptimize", "Increment", c.stored);
        Press(VK_UP, MK_SHIFT);
        EXPECT_TRUE(uiModalRecords().empty());
        EXPECT_NEAR(centreLevel() - before, c.moved, 1e-6);
    }
}

// Cancel in the movement dialog after a move: the section stays changed,
// so closing the window still asks, and Yes stores the moved section.
TEST_F(ManualOptimiseTest, ACancelledStepAfterAMoveStillAsksToSaveWhenTheWindowCloses) {
    Start();
    uiQueueAnswer(IDOK, "type 1720 0.4");
    Press(VK_UP);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Press(VK_DOWN);
    EXPECT_TRUE(AskedStep());
    EXPECT_EQ(areaVolEngine().sectionChanged, 1);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    auto* frame = static_cast<CRoadFrame*>(Road()->GetParent());
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    PeekAndPump();
    EXPECT_TRUE(Asked("Data Changed"));
    EXPECT_EQ(areaVolumeObject(), nullptr);
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    ASSERT_EQ(dbfRoadOpen(), 1);
    EXPECT_TRUE(SamePoints(PointsOf(*Stored(0, 2)), FlatFill(100.9), 1e-4));
    EXPECT_NEAR(tRunField(Record(0), layerFillArea), FlatFillArea(100.9), 1e-4);
}

// Keys that must leave the section alone: Escape with nothing picked, the
// arrows with Control (their codes raised into the letters f and g), a
// cancelled step on a section not yet moved; g to a chainage, f and paging
// past the end.
TEST_F(ManualOptimiseTest, KeysThatMoveNothingAndTheKeysThatGoElsewhere) {
    Start();
    const tRunPoints before = PointsOf(E().batterSection);
    Press(VK_ESCAPE);
    Press(VK_UP, MK_CONTROL);
    Press(VK_RIGHT, MK_CONTROL);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(roadModules().areaVol.follow, 0);
    uiQueueAnswer(IDCANCEL);
    Press(VK_RIGHT);
    EXPECT_TRUE(AskedStep());
    EXPECT_TRUE(SamePoints(PointsOf(E().batterSection), before));
    EXPECT_EQ(areaVolEngine().sectionChanged, 0);

    // Escape while a move is under way puts the stored section back.
    Click(0, 100.5);
    MoveTo(0, 102);
    EXPECT_FALSE(SamePoints(PointsOf(E().batterSection), before));
    Press(VK_ESCAPE);
    EXPECT_EQ(areaVolEngine().sectionDrag, 0);
    EXPECT_TRUE(SamePoints(PointsOf(E().batterSection), before));

    // g to 40; no design levels there, so no dY.
    uiClearAnswers();
    Road()->SendMessage(WM_CHAR, 'f');
    EXPECT_EQ(roadModules().areaVol.follow, 1);
    uiQueueAnswer(IDOK, "type 1278 40");
    Road()->SendMessage(WM_CHAR, 'g');
    EXPECT_EQ(Pane(0), "Chainage : 40.000  CL Elev : 100.500");
    EXPECT_EQ(Pane(1), "");
    EXPECT_EQ(areaVolEngine().manualActive, 1);
    uiClearAnswers();
    Press(VK_NEXT);
    bool told = false;
    for (const ModalRecord& r : uiModalRecords())
        told |= r.text == "You are at the end of the road";
    EXPECT_TRUE(told);
    EXPECT_EQ(Pane(0), "Chainage : 40.000  CL Elev : 100.500");
    // With follow set, paging back pans the plan onto the section's point,
    // keeping its size.
    m_cad->gsZoomRect(0, 0, 100, 80);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    m_cad->gsGetZoomRect(&x1, &y1, &x2, &y2);
    const double wide = x2 - x1;
    Press(VK_PRIOR);
    EXPECT_EQ(Pane(0), "Chainage : 30.000  CL Elev : 100.500");
    m_cad->gsGetZoomRect(&x1, &y1, &x2, &y2);
    EXPECT_NEAR((x1 + x2) / 2, 2000, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, 5030, 1e-6);
    EXPECT_NEAR(x2 - x1, wide, 1e-6);
}

// The design level check and the status by the template's kind, the design
// section's points and the levels the road has at the chainage.
TEST_F(ManualOptimiseTest, DesignLevelDifferenceByTemplateKind) {
    Start();
    CAreaVolume& e = E();
    ASSERT_NE(e.templates[0], nullptr);
    const tRunPoints withCentre = {{-5, 100.5}, {0, 100.5}, {5, 101.5}};
    const tRunPoints withoutCentre = {{-5, 100.5}, {5, 101.5}};
    const struct {
        double chainage;
        int type;  // 0: no template
        const tRunPoints* design;
        int result;
        const char* snap;
        const char* status;
        const char* error;
    } cases[] = {
        {0, 1, &withCentre, 1, "dY = 0.200", "Chainage : 0.000  CL Elev : 100.500", nullptr},
        {0, 1, &withoutCentre, 1, "", "Chainage : 0.000  CL Elev :", nullptr},
        // Dual: the design's level at the levels' first offset, 2 m right.
        {10, 2, &withCentre, 1, "dY = 0.600", "Chainage : 10.000  CL Elev : 100.500", nullptr},
        {10, 3, &withCentre, 1, "dY = 999.000", "Chainage : 10.000  CL Elev : 100.500", nullptr},
        {20, 1, &withCentre, 0, "-", "-", nullptr},
        {0, 0, &withCentre, 0, "-", "-",
         "No template associated with batter layer, please Generate Edge Levels and Apply Template."},
    };
    TEMPLATE* kept = e.templates[0];
    for (const auto& c : cases) {
        uiClearAnswers();
        areaVolEngine().manualActive = 1;
        dbfRoadDisplaySnap(const_cast<char*>("-"));
        dbfRoadDisplayStatus(const_cast<char*>("-"));
        e.templates[0] = c.type ? kept : nullptr;
        kept->type = static_cast<std::int16_t>(c.type);
        e.batterSection = *Section(*c.design, c.chainage);
        EXPECT_EQ(e.CheckDesignLevel(&e.batterSection), c.result) << c.chainage << " " << c.type;
        EXPECT_EQ(Pane(1), c.snap) << c.chainage << " " << c.type;
        EXPECT_EQ(Pane(0), c.status) << c.chainage << " " << c.type;
        EXPECT_EQ(uiModalRecords().empty() ? std::string() : uiModalRecords()[0].text,
                  c.error ? c.error : "");
        EXPECT_EQ(areaVolEngine().manualActive, c.error ? 0 : 1);
    }
    e.templates[0] = kept;
    kept->type = 1;
}

// A drag erases the design where it was drawn by drawing it again: moving
// through other places leaves the same picture as moving straight there.
TEST_F(ManualOptimiseTest, ADragRedrawsOnlyTheDesignErasingItWhereItWas) {
    Start();
    auto picture = [&](std::initializer_list<std::pair<double, double>> moves, int* lines) {
        auto dc = std::make_unique<CRecordingDC>(640, 480);
        Road()->SetDrawingDevice(dc.get());
        E().DrawSections();
        Click(0, 100.5);
        dc->ClearCalls();
        for (const auto& [x, y] : moves)
            MoveTo(x, y);
        if (lines) {
            *lines = 0;
            for (const std::string& call : dc->GetCalls())
                *lines += call.rfind("LineTo(", 0) == 0 ? 1 : 0;
        }
        Road()->SetDrawingDevice(nullptr);
        Press(VK_ESCAPE);
        return dc;
    };
    int lines = 0, one = 0;
    auto through = picture({{1, 103}, {-2, 99}, {0, 101.7}}, &lines);
    auto straight = picture({{0, 101.7}}, &one);
    auto still = picture({}, nullptr);
    int differing = 0, moved = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            differing += through->GetPixel(x, y) != straight->GetPixel(x, y) ? 1 : 0;
            moved += straight->GetPixel(x, y) != still->GetPixel(x, y) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(moved, 0);
    // Each move erases the design and draws it again, nothing else.
    EXPECT_GT(one, 0);
    EXPECT_EQ(lines, 3 * one);
}

// The command run again on its own view: the new view replacing the old
// one must not leave the section deaf to the mouse.
TEST_F(ManualOptimiseTest, StartedAgainOnItsOwnViewTheSectionStillTakesThePick) {
    Start();
    uiQueueAnswer(IDOK);
    roadAreaVolManualOptimize();
    EXPECT_EQ(areaVolEngine().manualActive, 1);
    Click(0, 100.5);
    EXPECT_EQ(areaVolEngine().sectionDrag, 1);
}

// Pictures: the view of a section being optimised (dragged up and dropped)
// and a section as a template run shows it; where each draws, checked on
// the view drawn again on a device that keeps its pixels.
TEST_F(ManualOptimiseTest, PicturesOfTheViewAndOfASectionAfterItsTemplate) {
    Start();
    auto* frame = static_cast<CRoadFrame*>(Road()->GetParent());
    frame->MoveWindow(0, 0, 900, 620);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    Click(0, 100.5);
    const double level = MoveTo(0, 101.2).y;
    Click(0, 101.2);
    auto shoot = [&](const char* name) {
        // The panes' texts shown as they stand, the view left as drawn.
        frame->StatusBar().Invalidate();
        frame->StatusBar().UpdateWindow();
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        tKeepPicture(*frame, name);
    };
    // The view's pixels: design, ground, centre line and reserve where they
    // lie, nothing between them.
    auto drawnAt = [&](std::initializer_list<std::pair<double, double>> at, bool drawn) {
        RECT client{};
        Road()->GetClientRect(&client);
        CRecordingDC dc(client.right, client.bottom);
        Road()->SetDrawingDevice(&dc);
        E().DrawSections();
        Road()->SetDrawingDevice(nullptr);
        const COLORREF white = RGB(255, 255, 255);
        // Within a pixel of where it lies: a sloping line steps.
        for (const auto& [x, y] : at) {
            const POINT p = Pixel(x, y);
            bool any = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    any = any || dc.GetPixel(p.x + dx, p.y + dy) != white;
            EXPECT_EQ(any, drawn) << x << " " << y;
        }
    };
    shoot("road_manual_optimise.png");
    drawnAt({{2.5, level}, {-20, 100}, {0, 103}, {-20, 103}, {20, 98.5}}, true);
    drawnAt({{2.5, level + 1}, {-12, 101}, {12, 102}}, false);

    // The section at 20 on its sloping ground as the template run shows it.
    areaVolEngine().mode = kAreaVolApplyTemplate;
    roadModules().areaVol.reserve.startLeft = -20;
    CHGBASE record{};
    record.chainage = 20;
    ASSERT_EQ(E().PrepareSection(&record), 1);
    ASSERT_EQ(roadCalcPricks(&E().batterRecord, E().templates, &E().baseSection, &E().batterSection,
                             E().referencePoint),
              1);
    dbfRoadDisplaySnap(const_cast<char*>(""));
    E().ShowSectionView(0);
    EXPECT_EQ(Pane(0), "Chainage : 20.000  CL Elev : 100.500");
    shoot("road_section_after_template.png");
    // The template run's view has no reserve lines.
    drawnAt({{2.5, 100.5}, {-25, 95}, {25, 105}}, true);
    drawnAt({{-20, 103}, {20, 98.5}}, false);
}

// The right-click menu's horizontal movement: a drag moves the design's
// offsets, its middle point onto the cursor's offset; a right click puts the
// stored section back; vertical movement again moves its levels.
TEST_F(ManualOptimiseTest, TheMenusPlaneChoosesWhatADragMovesAndARightClickPutsTheSectionBack) {
    Start();
    Road()->SendMessage(WM_COMMAND, 2044, 0);
    EXPECT_EQ(roadModules().areaVol.verticalMove, 0);
    Click(5, 100.5);
    const double offset = MoveTo(3.1, 104).x;
    ASSERT_NEAR(offset, 3.1, 0.2);
    tRunPoints moved = FlatFill(100.5);
    for (tRunPoint& p : moved)
        p.offset += offset;
    EXPECT_TRUE(SamePoints(PointsOf(E().batterSection), moved));
    uiMouseDown(Road(), Pixel(3.1, 104), MK_RBUTTON);
    EXPECT_EQ(areaVolEngine().sectionDrag, 0);
    EXPECT_TRUE(SamePoints(PointsOf(E().batterSection), FlatFill(100.5)));
    Road()->SendMessage(WM_COMMAND, 2043, 0);
    EXPECT_EQ(roadModules().areaVol.verticalMove, 1);
}

// Another view taking the road window: a moved section is offered for
// saving and the old view no longer reacts. The automatic optimisation
// clears the plan following that manual optimisation's f set.
TEST_F(ManualOptimiseTest, AnotherViewTakingTheWindowOffersTheMovedSectionAndEndsTheView) {
    Start();
    Press(VK_UP, MK_SHIFT);
    ASSERT_EQ(areaVolEngine().sectionChanged, 1);
    Road()->SendMessage(WM_CHAR, 'f');
    ASSERT_EQ(roadModules().areaVol.follow, 1);
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    _bsRECT other{-10, 10, 110, 90};
    dbfRoadInitView(&other, 0, nullptr, "Ratio", 0, SW_HIDE);
    EXPECT_TRUE(Asked("Data Changed"));
    EXPECT_EQ(areaVolEngine().manualActive, 0);
    EXPECT_EQ(areaVolEngine().sectionChanged, 0);
    EXPECT_TRUE(SamePoints(PointsOf(*Stored(0, 2)), FlatFill(100.5), 1e-4));

    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    roadAreaVolAutomaticOptimize();
    EXPECT_EQ(roadModules().areaVol.follow, 0);
}

// The reserve's offsets along the road: the start's before it, the stop's
// after it, linear between; a reserve of no length changes at its chainage.
TEST(ManualOptimiseReserve, OffsetsAtAChainage) {
    const RoadReserve kept = roadModules().areaVol.reserve;
    const struct {
        RoadReserve reserve;
        double chainage;
        double left, right;
    } cases[] = {
        {{100, -20, 15, 300, -30, 25}, 50, -20, 15},
        {{100, -20, 15, 300, -30, 25}, 150, -22.5, 17.5},
        {{100, -20, 15, 300, -30, 25}, 300, -30, 25},
        {{100, -20, 15, 300, -30, 25}, 400, -30, 25},
        {{100, -20, 15, 100, -30, 25}, 100, -20, 15},
        {{100, -20, 15, 100, -30, 25}, 100.001, -30, 25},
    };
    for (const auto& c : cases) {
        roadModules().areaVol.reserve = c.reserve;
        const PNT_2D_record at = RoadReserveAt(c.chainage);
        EXPECT_DOUBLE_EQ(at.x, c.left) << c.chainage;
        EXPECT_DOUBLE_EQ(at.y, c.right) << c.chainage;
    }
    roadModules().areaVol.reserve = kept;
}

// The nearest point of the design: the first of points equally near, a
// later one only when nearer by more than the tolerance; none: the position.
TEST(ManualOptimiseNearest, PointOfTheSection) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    EXPECT_DOUBLE_EQ(NearestSectionPoint(3, 7, s).x, 3);
    EXPECT_DOUBLE_EQ(NearestSectionPoint(3, 7, s).y, 7);
    s.points[0] = {-1, 100, 0, 0};
    s.points[1] = {1, 100, 0, 0};
    s.points[2] = {1 + 1e-14, 100, 0, 0};
    s.points[3] = {4, 101, 0, 0};
    s.count = 4;
    const struct {
        double offset, level;
        double x, y;
    } cases[] = {
        {0, 100.5, -1, 100},  // equally near -1 and 1: the first
        {1.2, 100, 1, 100},   // 1 + 1e-14 is no nearer by more than the tolerance
        {3.5, 102, 4, 101},
        {-9, 50, -1, 100},
    };
    for (const auto& c : cases) {
        const PNT_2D_record p = NearestSectionPoint(c.offset, c.level, s);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.offset;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.offset;
    }
}
