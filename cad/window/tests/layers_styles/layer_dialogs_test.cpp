// The layer dialogs answered ahead: picking one layer, and "Set Visible
// Layers" with its buttons, run through the visible-layers command of a CAD
// window, whose view then shows the change by a partial or a full redraw.

#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/render/tdc.h"
#include "cad/window/layer_commands.h"
#include "cad/window/layer_dialogs.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class LayerDialogTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadFreeMacroState();
        for (const char* name : {"ROADS", "WALLS", "DRAINS"}) {
            std::string layer = name;
            cadAddLayer(Engine(), layer, false);
        }
    }
    void TearDown() override {
        cadFreeMacroState();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    tLayerTable& Layers() { return Engine().GetLayerTable(); }
    std::vector<int> VisibleLayers() {
        std::vector<int> visible;
        for (int i = 0; i < Layers().GetCount(); ++i)
            if (Layers().IsVisible(i))
                visible.push_back(i);
        return visible;
    }
    static bool Warned() {
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox" && r.text.find("Current layer is always Visible") == 0)
                return true;
        return false;
    }
    // A horizontal line of pen 1 on a layer, one object of its own.
    void Line(int layer, double y) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, static_cast<short>(layer), 1, 1, 0, 0, 0), 0);
        w.gsSetLine(-50, y, 50, y);
        ASSERT_EQ(w.gsAddPrim(), 0);
        Engine().GetVirtualDrawing().addpat("_");
    }
};

TEST_F(LayerDialogTest, SelectionListsTheLayersWithTheCurrentOneSelected) {
    Layers().SetCurrentLayer(2);
    struct Case {
        int result;
        const char* script;
        int chosen;
    } cases[] = {
        {IDOK, "", 2},
        {IDOK, "select 101 DRAINS", 3},
        {IDOK, "select 101 0", 0},
        {IDOK, "select 101 NOSUCH", -1},
    };
    for (const Case& c : cases) {
        uiQueueAnswer(c.result, c.script);
        CLayerSelectionDlg dialog(Layers(), "New current layer");
        EXPECT_EQ(dialog.DoModal(), c.result) << c.script;
        EXPECT_EQ(dialog.GetChosen(), c.chosen) << c.script;
    }
    uiQueueAnswer(IDCANCEL, "select 101 DRAINS");
    EXPECT_EQ(cadChooseLayer(Engine(), "New current layer"), -1);
}

TEST_F(LayerDialogTest, UnselectedLayersAreHiddenAndTheCurrentOneStaysVisible) {
    Layers().SetCurrentLayer(1);
    Layers().layers[3].SetVisibility(0);
    uiQueueAnswer(IDOK, "uncheck 101 WALLS;uncheck 101 * ROADS;check 101 DRAINS");
    cadShowLayers(Engine());
    EXPECT_EQ(VisibleLayers(), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(Warned());
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(LayerDialogTest, CancelLeavesTheVisibilities) {
    uiQueueAnswer(IDCANCEL, "uncheck 101 WALLS");
    cadShowLayers(Engine());
    EXPECT_EQ(VisibleLayers(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(Warned());
}

TEST_F(LayerDialogTest, AllAndCurrentOnlyButtons) {
    Layers().SetCurrentLayer(2);
    struct Case {
        const char* script;
        std::vector<int> visible;
    } cases[] = {
        {"press 108", {2}},
        {"press 107", {0, 1, 2, 3}},
        {"press 108;check 101 ROADS", {1, 2}},
    };
    for (const Case& c : cases) {
        uiQueueAnswer(IDOK, c.script);
        cadShowLayers(Engine());
        EXPECT_EQ(VisibleLayers(), c.visible) << c.script;
    }
    EXPECT_FALSE(Warned());
}

TEST_F(LayerDialogTest, SetCurrentLayerMovesTheStarAndKeepsTheOldLayerSelected) {
    Layers().layers[3].SetVisibility(0);
    uiQueueAnswer(0, "press 102");             // leaves the dialog open
    uiQueueAnswer(IDOK, "select 101 DRAINS");  // the layer question
    uiQueueAnswer(IDOK, "uncheck 101 * DRAINS;uncheck 101 ROADS");
    cadShowLayers(Engine());
    EXPECT_EQ(Layers().GetCurrentLayer(), 3);
    EXPECT_EQ(tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).GetLayer(), 3);
    // The star moved, so "* DRAINS" named the new current line; layer 0 kept its selection.
    EXPECT_EQ(VisibleLayers(), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(Warned());
}

TEST_F(LayerDialogTest, HidingASmallLayerErasesItAndHidingMostRedrawsTheView) {
    static int paints;
    paints = 0;
    Window().OtherPaintHook([](_bsRECT*) { ++paints; }, nullptr);
    UnitView();
    for (int i = 0; i < 20; ++i)
        Line(0, i);
    Line(1, -20);
    Layers().SetCurrentLayer(0);  // the gs calls made the last line's layer current
    Window().Refresh();
    ASSERT_EQ(paints, 1);

    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &Layers());
    tDC* old = Window().SetpDC(&wrapper);
    uiQueueAnswer(IDOK, "uncheck 101 ROADS");
    cadShowLayers(Engine());
    Window().SetpDC(old);
    EXPECT_EQ(paints, 1);  // no full redraw
    const std::vector<std::string>& calls = dc.GetCalls();
    int lines = 0;
    for (const std::string& call : calls)
        lines += call.rfind("LineTo(", 0) == 0;
    EXPECT_EQ(lines, 1);  // only the ROADS line, in the background colour
    const std::string erasePen = "SelectPen(0,0," + std::to_string(Window().Renderer().Background()) + ")";
    EXPECT_NE(std::find(calls.begin(), calls.end(), erasePen), calls.end());

    Layers().SetCurrentLayer(1);
    uiQueueAnswer(IDOK, "uncheck 101 0");
    cadShowLayers(Engine());
    EXPECT_EQ(VisibleLayers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(paints, 2);  // most of the view changed: redrawn whole
}

}  // namespace
