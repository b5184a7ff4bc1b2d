// SYMBOL driven by clicks in a real window: copies put onto a nearby line and
// turned along it to face the direction point; and gsAddSymbol.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/drag_state.h"
#include "cad/draw/symbol_loading.h"
#include "cad/draw/symbol_placement.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cursor.h"
#include "cad/input/data_items.h"
#include "cad/store/selection_marks.h"
#include "cad/style/symbol_list_dlg.h"
#include "cad/style/symbol_placement_command.h"
#include "cad/window/bar_controls.h"
#include "cad/window/control_bar.h"
#include "cad/window/control_bar_area.h"
#include "cad/window/graphic_menu.h"
#include "cad/window/prompt_area_bars.h"
#include "click_feeder.h"
#include "platform/ui/controls.h"
#include "symbol_window_fixture.h"
#include "window_picture.h"

namespace {

class SymbolClickTest : public SymbolWindowTest {
public:
    void SetUp() override {
        SymbolWindowTest::SetUp();
        cadResetSymbolPlacement();
    }
    void TearDown() override {
        cadMacroUndo = 0;
        cadResetSymbolPlacement();
        SymbolWindowTest::TearDown();
    }
    // Loads "ARM" as an absolute symbol: a line 20 world units along x from
    // its reference point, on a view one world unit per pixel, (0, 0) at pixel (200, 150).
    void LoadArm() {
        CCadWindow& w = Window();
        UnitView();
        k = w.Engine().WorldToDrawingLength(1.0);
        const std::string path = (m_folder / "arm.drg").string();
        {
            tCadEngine file;
            file.GetVirtualDrawing().addpat("ARM");
            cadbuild::AddLine(file, 0, 0, 20 * k, 0);
            tPatternHeader(file.GetVirtualDrawing().CurrentObject()).Set(PatternLayout::kHookX, 0.0);
            tPatternHeader(file.GetVirtualDrawing().CurrentObject()).Set(PatternLayout::kHookY, 0.0);
            file.GetVirtualDrawing().addpat("_");
            ASSERT_EQ(cadStoreDrawing(file, path, 0, 0, 0), 0);
        }
        uiQueueAnswer(IDOK);  // absolute
        uiQueueAnswer(IDOK);
        ASSERT_EQ(cadLoadSymbolFile(w.Engine(), path), 0);
        uiClearAnswers();
    }
    // The lines of the stored objects named ARM (or, with others, of all the
    // other objects), in world units relative to (0, 0).
    std::vector<std::vector<double>> ArmLines(bool others = false) {
        std::vector<std::vector<double>> lines;
        tVirtualDrawing& vd = Window().Engine().GetVirtualDrawing();
        for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();
             p += tPatternHeader(p).GetObjectLength()) {
            if ((std::strcmp(tPatternHeader(p).GetName(), "ARM") != 0) != others)
                continue;
            cadForEachElement(p, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecLine)
                    lines.push_back({(cadGet<double>(e, LineLayout::kX1) - origin[0]) / k,
                                     (cadGet<double>(e, LineLayout::kY1) - origin[1]) / k,
                                     (cadGet<double>(e, LineLayout::kX2) - origin[0]) / k,
                                     (cadGet<double>(e, LineLayout::kY2) - origin[1]) / k});
                return true;
            });
        }
        return lines;
    }
    double k = 1;
    double origin[2] = {0, 0};
};

TEST_F(SymbolClickTest, ClicksBesideALinePutCopiesOnItTurnedTowardsTheDirectionPoint) {
    LoadArm();
    CCadWindow& w = Window();
    w.Engine().WorldToDrawing(origin[0], origin[1]);
    // The road: a line along x through (0, 0), 200 world units long.
    cadAddLine(w.Engine(), origin[0] - 100 * k, origin[1], origin[0] + 100 * k, origin[1], 1, 1, 0, 0);
    cadMacroUndo = 1;
    w.Cursor().SetSnapLetter('A');
    cadCurrentSymbol() = static_cast<std::int16_t>(cadFindSymbol("ARM", true));
    uiQueueAnswer(IDOK);                               // the symbol list
    ClickFeeder feed(w, {CPoint(200 + 30, 150 - 3),    // 3 pixels above the road at x = 30
                         CPoint(200 + 10, 150 - 2),    // facing left, along the road
                         CPoint(200 - 50, 150 + 2),    // below the road at x = -50
                         CPoint(200 - 20, 150 + 1)});  // facing right
    EXPECT_EQ(cadSymbolCommand(w.Engine()), 2);
    const auto lines = ArmLines();
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::vector<double>> expected = {{30, 0, 10, 0}, {-50, 0, -30, 0}};
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(lines[i][j], expected[i][j], 1e-6) << "copy " << i << " value " << j;
    // Turned onto the line for one copy each: the settings keep no turn; snip was asked for.
    EXPECT_EQ(cadSymbolPlacement().rotation, 0);
    EXPECT_EQ(cadSymbolPlacement().snip, 1);
    EXPECT_EQ(cadDragState().GetMode(), kDragNone);
    // Nothing stays selected, and no handle is left of the last drag image.
    EXPECT_EQ(w.Engine().selectionCounters.count, 0);
    EXPECT_EQ(w.Engine().handles.count, 0);
    EXPECT_EQ(w.Engine().handles.ReferenceCount(), 0);
    EXPECT_FALSE(tPatternHeader(w.Engine().GetVirtualDrawing().CurrentObject()).HasElements());
    EXPECT_FALSE(w.Engine().GetUndo().empty());
}

TEST_F(SymbolClickTest, ASnipCutsTheLineClearOfTheSymbolBoxAndLeavesTheSymbolWhole) {
    LoadArm();
    CCadWindow& w = Window();
    w.Engine().WorldToDrawing(origin[0], origin[1]);
    cadAddLine(w.Engine(), origin[0] - 100 * k, origin[1], origin[0] + 100 * k, origin[1], 1, 1, 0, 0);
    w.Cursor().SetSnapLetter('F');
    cadCurrentSymbol() = static_cast<std::int16_t>(cadFindSymbol("ARM", true));
    uiQueueAnswer(IDOK);            // the symbol list
    uiQueueAnswer(IDOK, "1 1 90");  // scales and rotation: across the road
    uiQueueAnswer(IDOK);            // yes: snip around it
    ClickFeeder feed(w, {CPoint(200 + 30, 150 - 3)});
    EXPECT_EQ(cadSymbolCommand(w.Engine()), 1);
    EXPECT_EQ(cadSymbolPlacement().snip, 1);
    const auto arm = ArmLines();
    ASSERT_EQ(arm.size(), 1u);
    EXPECT_NEAR(arm[0][1], 0, 1e-6);
    EXPECT_NEAR(arm[0][3], 20, 1e-6);
    // The box is the symbol's extents widened by twice 100 drawing units.
    const double margin = 200 / k;
    auto road = ArmLines(true);
    ASSERT_EQ(road.size(), 2u);
    for (auto& line : road)
        if (line[0] > line[2])
            std::swap(line[0], line[2]);
    if (road[0][0] > road[1][0])
        std::swap(road[0], road[1]);
    const std::vector<std::vector<double>> expected = {{-100, 0, 30 - margin, 0}, {30 + margin, 0, 100, 0}};
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(road[i][j], expected[i][j], 1e-6) << "piece " << i << " value " << j;
}

TEST_F(SymbolClickTest, AClickAwayFromLinesAsksScaleAndRotationAndNoSnip) {
    LoadArm();
    CCadWindow& w = Window();
    w.Engine().WorldToDrawing(origin[0], origin[1]);
    w.Cursor().SetSnapLetter('F');
    cadCurrentSymbol() = static_cast<std::int16_t>(cadFindSymbol("ARM", true));
    uiQueueAnswer(IDOK);            // the symbol list
    uiQueueAnswer(IDOK, "2 2 90");  // scales and rotation
    ClickFeeder feed(w, {CPoint(200 + 40, 150 - 60)});
    EXPECT_EQ(cadSymbolCommand(w.Engine()), 1);
    const auto lines = ArmLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<double> expected = {40, 60, 40, 100};
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_NEAR(lines[0][j], expected[j], 1e-6) << j;
    EXPECT_EQ(cadSymbolPlacement().rotation, 90);
    EXPECT_EQ(cadSymbolPlacement().snip, 0);
}

TEST_F(SymbolClickTest, TheDrawingApiInsertsByExactNameSelectedAndDrawn) {
    LoadArm();
    CCadWindow& w = Window();
    EXPECT_EQ(w.gsAddSymbol("arm", 0, 0, 1, 0), 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Symbol not found");
    EXPECT_EQ(w.gsAddSymbol("ARM", 1000, 2000, 2, 90), 1);
    std::uint8_t* object = w.Engine().GetVirtualDrawing().CurrentObject();
    tPatternHeader h(object);
    EXPECT_STREQ(h.GetName(), "ARM");
    EXPECT_EQ(h.GetMark(), 1);
    EXPECT_TRUE(h.Flags().IsSymbol());
    std::vector<double> line;
    cadForEachElement(object, [&](std::uint8_t* e) {
        line = {cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2)};
        return false;
    });
    ASSERT_EQ(line.size(), 4u);
    EXPECT_NEAR(line[0], 1000, 1e-6);
    EXPECT_NEAR(line[2], 1000, 1e-6);
    EXPECT_NEAR(line[3], 2000 + 40 * k, 1e-6);
}

TEST_F(SymbolClickTest, APictureOfValvesPlacedOnAMainWithTheirSizes) {
    CCadWindow& w = Window(480, 320);
    ShowWorldCentred(w, 480);
    k = w.Engine().WorldToDrawingLength(1.0);
    std::uint8_t* td = w.Engine().GetDrawingState().GetTextDefault();
    cadPut<float>(td, TextDefaultLayout::kHeight,
                  static_cast<float>(w.Engine().WorldToDrawingLength(10) / 10000));
    cadPut<std::int32_t>(td, TextDefaultLayout::kPen, 3);
    // A valve: a bow tie across its reference point, a stem with a hand wheel,
    // its size as an attribute above and a snip box round it.
    const std::string path = (m_folder / "valves.drg").string();
    {
        tCadEngine file;
        file.GetVirtualDrawing().addpat("VALVE");
        const double lines[][4] = {{-10, -6, 10, 6},  {10, 6, 10, -6}, {10, -6, -10, 6},
                                   {-10, 6, -10, -6}, {0, 0, 0, 12},   {-6, 12, 6, 12}};
        for (const auto& l : lines)
            cadPut<std::int32_t>(cadbuild::AddLine(file, l[0] * k, l[1] * k, l[2] * k, l[3] * k),
                                 LineLayout::kPen, 4);
        cadFillDataItem(file, -10 * k, 16 * k, 2, 0, 0, "Size:DN100");
        cadAddElement(file, kRecDataItem);
        tPatternHeader(file.GetVirtualDrawing().CurrentObject()).Set(PatternLayout::kHookX, 0.0);
        tPatternHeader(file.GetVirtualDrawing().CurrentObject()).Set(PatternLayout::kHookY, 0.0);
        file.GetVirtualDrawing().addpat("_");
        ASSERT_EQ(cadStoreDrawing(file, path, 0, 0, 0), 0);
    }
    uiQueueAnswer(IDOK);  // absolute
    uiQueueAnswer(IDOK);  // attributes become texts
    ASSERT_EQ(cadLoadSymbolFile(w.Engine(), path), 0);
    uiClearAnswers();
    for (const char* line : {"PEN 1", "LINE [-220,0] [220,0] [#]", "LINE [150,0] [150,-140] [#]",
                             "ADDSYM VALVE [-150,0] 1 0 DN150", "ADDSYM VALVE [0,0] 2 0 DN300",
                             "ADDSYM VALVE [150,-80] 1 90 DN100"})
        w.Engine().ExecuteCommandLine(line);
    // ADDSYM leaves each valve selected: shown as drawn.
    cadClearSelectionMarks(w.Engine());
    w.Refresh();
    ASSERT_TRUE(SavePicture(w, m_folder, "symbol_placement.png"));
    WorldPixels pixels(w, 480, 320);
    auto near = [&](int x, int y, std::int32_t pen) { return pixels.Near(x, y, pen); };
    EXPECT_GT(near(-140, 3, 4), 0);   // the right side of the first valve
    EXPECT_GT(near(20, 8, 4), 0);     // the right side of the valve at twice the size
    EXPECT_GT(near(-20, -8, 4), 0);   // and its left side
    EXPECT_GT(near(147, -70, 4), 0);  // the turned valve's side across the branch
    EXPECT_EQ(near(-140, 30, 4), 0);  // nothing of the first valve far above it
}

}  // namespace

namespace {

// The symbol bar in the host's prompt dialog, as SYMBOL shows it.
class SymbolBarTest : public SymbolWindowTest {
public:
    void SetUp() override {
        SymbolWindowTest::SetUp();
        cadResetSymbolPlacement();
        cadSetCurrentView(&Window());
    }
    // The host's prompt dialog handed over: questions wait in its bars from now on.
    void HandOverPromptDialog() {
        prompt.ShowWindow(SW_SHOW);
        prompt.MoveWindow(0, 0, 1000, 60);
        ASSERT_EQ(Window().gsSetPromptDialog(prompt.m_hWnd), 0);
    }
    void TearDown() override {
        cadCloseControlBarArea();
        cadDestroyControlBars();
        cadLibrary().promptDialogHandedOver = false;
        cadResetSymbolPlacement();
        SymbolWindowTest::TearDown();
    }
    // The control of the shown set whose window shows that text.
    static gControl* Shown(const std::string& text) {
        int i = 0;
        for (gControl* c = cadControlBar().FirstControl(i); c != nullptr;
             c = cadControlBar().NextControl(i)) {
            std::string shown;
            if (c->GetHwnd() != nullptr)
                c->GetHwnd()->GetWindowText(shown);
            if (shown == text)
                return c;
        }
        return nullptr;
    }
    // Clicks the bar's "&View" button.
    static void PressView() {
        gControl* view = Shown("&View");
        ASSERT_NE(view, nullptr);
        view->GetHwnd()->GetParent()->SendMessage(
            WM_COMMAND, MAKELONG(static_cast<WORD>(view->GetWindowId()), BN_CLICKED), 0);
    }
    CaptionFrame prompt;
};

TEST_F(SymbolBarTest, ViewPicksTheSymbolFromTheGraphicMenuAndTheListFollows) {
    LoadSymbols({"VALVE", "HYDRANT", "METER"});
    HandOverPromptDialog();
    cadControlBar().Layout(cadControlSet(tBarSet::Symbol));
    // The graphic menu's third picture.
    uiQueueAnswer(0, "press " + std::to_string(CGmenu::kFirstButton + 2));
    PressView();
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().caption, "GMenu");  // the graphic menu's dialog
    EXPECT_EQ(cadSymbolPlacement().current, 2);
    int first = 0;
    gControl* combo = cadControlBar().FirstControl(first);  // the symbol list
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(static_cast<CComboBox*>(combo->GetHwnd())->GetCurSel(), 2);

    // A cancelled menu keeps the symbol.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    PressView();
    EXPECT_EQ(cadSymbolPlacement().current, 2);
}

}  // namespace
