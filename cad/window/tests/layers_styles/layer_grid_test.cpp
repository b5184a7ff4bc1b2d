// The layer grid other windows embed and the layer box: rows edited,
// deleted, recalled and added reach the layer table only through
// StoreSettings, which removes deleted layers with their objects, renumbers
// the objects above them, names unnamed rows and keeps the current layer by
// its name.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cad/render/pen_colours.h"
#include "cad/store/pattern_header.h"
#include "cad/window/layer_commands.h"
#include "cad/window/layer_grid.h"
#include "layer_fixture.h"
#include "macro_fixture.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

using Names = std::vector<std::string>;

class LayerGridTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        for (int i = 1; i < 5; ++i) {
            std::string name = "L" + std::to_string(i);
            cadAddLayer(Engine(), name, false);
            Object(i, ("ON" + std::to_string(i)).c_str());
        }
        cadSetCurrentLayer(Engine(), 3);
        ASSERT_TRUE(m_frame.Create(nullptr, "layers", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 520, 300},
                                   nullptr, 0));
        m_grid = std::make_unique<CLayerGrid>(&Window());
        ASSERT_TRUE(m_grid->CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 500, 260}, &m_frame, 77));
        PeekAndPump();
        uiClearAnswers();
    }
    void TearDown() override {
        m_grid->DestroyWindow();
        m_grid.reset();
        m_frame.DestroyWindow();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    tLayerTable& Layers() { return Engine().GetLayerTable(); }
    Names LayerNames() {
        Names names;
        for (const tLayerDef& def : Layers().layers)
            names.emplace_back(def.GetName());
        return names;
    }
    void Object(int layer, const char* name) { AddLayerObject(Engine(), layer, name); }
    std::map<std::string, int> ObjectLayers() { return ObjectLayersOf(Engine()); }
    // confirm answers the question the command asks.
    void Menu(long row, int command, int confirm = 0) {
        uiQueueAnswer(IDOK, std::to_string(command));
        if (confirm != 0)
            uiQueueAnswer(confirm);
        ugRightClick(*m_grid, 0, row);
    }
    void Select(long row) { m_grid->GotoCell(0, row); }

    CWnd m_frame;
    std::unique_ptr<CLayerGrid> m_grid;
};

TEST_F(LayerGridTest, DeletedRowsGoWithTheirObjectsAndANewRowBecomesALayer) {
    EXPECT_EQ(m_grid->GetTextRC(4, 1), "L3");
    Select(1);
    Menu(1, CLayerGrid::kDeleteOrRecall, IDYES);
    Select(2);
    Menu(2, CLayerGrid::kDeleteOrRecall, IDYES);
    Menu(0, CLayerGrid::kAddNew);
    EXPECT_EQ(m_grid->GetTextRC(6, 1), "LAYER_6");
    m_grid->SetTextRC(6, 5, "9");
    EXPECT_EQ(LayerNames(), (Names{"0", "L1", "L2", "L3", "L4"})) << "nothing changes before storing";
    m_grid->StoreSettings();
    EXPECT_EQ(LayerNames(), (Names{"0", "L3", "L4", "LAYER_6"}));
    EXPECT_EQ(ObjectLayers(), (std::map<std::string, int>{{"ON3", 1}, {"ON4", 2}}));
    EXPECT_EQ(Layers().layers[3].GetPen(), 9);
    EXPECT_EQ(Layers().GetCurrentLayer(), 1) << "L3 stays current";
}

TEST_F(LayerGridTest, MakeCurrentRefusesADeletedRowAndOneBelowAnUnnamedRow) {
    Select(1);
    Menu(1, CLayerGrid::kDeleteOrRecall, IDYES);
    Menu(1, CLayerGrid::kMakeCurrent);
    EXPECT_EQ(m_grid->GetCurrentRow0(), 3);
    m_grid->SetTextRC(3, 1, "");
    Menu(4, CLayerGrid::kMakeCurrent);
    EXPECT_EQ(m_grid->GetCurrentRow0(), 3);
    Menu(0, CLayerGrid::kMakeCurrent);
    EXPECT_EQ(m_grid->GetCurrentRow0(), 0);
}

TEST_F(LayerGridTest, StoringNamesAnUnnamedRowAfterItsRowOrTheNextFreeNumber) {
    m_grid->SetTextRC(2, 1, "");
    m_grid->SetTextRC(3, 1, "LAYER_2");
    m_grid->StoreSettings();
    EXPECT_EQ(LayerNames(), (Names{"0", "LAYER_3", "LAYER_2", "L3", "L4"}))
        << "row 2's own name is taken, and so the next is tried";
}

TEST_F(LayerGridTest, AHeadingClickThenARightClickHidesEveryNamedRowButTheCurrentOne) {
    ugMouseDown(*m_grid, 1, -1);
    ugMouseUp(*m_grid, 1, -1);
    ugRightClick(*m_grid, 1, 1);
    for (long row = 1; row <= 5; ++row)
        EXPECT_EQ(m_grid->GetTextRC(row, 2), row == 4 ? "Yes" : "No") << row;
    m_grid->StoreSettings();
    EXPECT_TRUE(Layers().IsVisible(3));
    EXPECT_FALSE(Layers().IsVisible(1));
}

// Pen numbers stand out from their pens' colours, on the blue current row too.
TEST_F(LayerGridTest, ThePenNumberStandsOutFromItsPensColour) {
    constexpr int kPenColumn = 5;
    const int pens[] = {1, 5, 7, 2, 1};  // layer 3 is current
    for (long row = 0; row < 5; ++row)
        m_grid->SetIntRC(row + 1, kPenColumn, pens[row]);
    m_grid->UpdateGrid();
    for (long row = 0; row < 5; ++row) {
        CUGCell cell;
        m_grid->GetCell(kPenColumn - 1, row, &cell);
        const COLORREF back = cadGetPenRGB(Layers(), pens[row], -1);
        EXPECT_EQ(cell.GetBackColor(), back) << row;
        EXPECT_EQ(cell.GetTextColor(), cadContrastColour(back)) << row;
    }
}

TEST_F(LayerGridTest, TheLayerBoxListsTheLayersAndAddsAnUnknownName) {
    CLayerCombo combo(&Window());
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 120, 200}, &m_frame, 78));
    combo.Setup(2);
    EXPECT_EQ(combo.GetCount(), 5);
    EXPECT_EQ(combo.GetCurSel(), 2);
    combo.Setup("l4");
    EXPECT_EQ(combo.GetCurSel(), 4) << "found ignoring case";
    combo.Setup("kerbs");
    EXPECT_EQ(LayerNames().back(), "KERBS");
    EXPECT_EQ(combo.GetCurSel(), 5);
    EXPECT_EQ(Layers().GetCurrentLayer(), 5);
    combo.DestroyWindow();
}

}  // namespace
