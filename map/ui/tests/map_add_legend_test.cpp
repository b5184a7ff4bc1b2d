// The legends of the legend list window's themes placed in a real drawing:
// one group "LEGEND" on the layer given, the themes in the window's order
// one below the other, taken away by one undo; and GISADDLEGEND asking for
// the corner and the layer, or doing nothing without a project.
#include <memory>
#include <string>
#include <vector>

#include "cad/edit/undo_redo.h"
#include "cad/engine/element_adding.h"
#include "cad/input/point_input.h"
#include "click_feeder.h"
#include "legend_draw_fixture.h"
#include "map/database/map_app.h"
#include "map/database/map_legend_window.h"
#include "map/database/vl_database.h"
#include "map/legends/theme_widgets.h"
#include "map/ui/legend_list_wnd.h"
#include "map/ui/map_add_legend.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/shortcut_bar.h"

namespace {

class AddLegend : public LegendDrawTest {
public:
    void SetUp() override {
        LegendDrawTest::SetUp();
        ASSERT_TRUE(
            m_frame.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 500}, nullptr, 0));
        ASSERT_TRUE(m_bar.Create(&m_frame, RECT{0, 0, 200, 400}, 0));
        initMapAPI(&m_frame, &Window(), &m_bar, nullptr);
        SetLegendUnit(1);
        m_layer = Layer("LEGENDS");
    }
    void TearDown() override {
        mapRemoveLegendWindow();
        mapGetDatabase()->m_ThemeList->Destroy();
        mapState().projectOpen = 0;
        mapState().frame = nullptr;
        mapState().shortcutBar = nullptr;
        LegendDrawTest::TearDown();
    }
    // A theme of the project's list, drawn in that place, its legend classified into classes.
    CTheme& Theme(int kind, const std::string& name, int drawOrder, int classes) {
        std::unique_ptr<CTheme> theme = NewTheme(kind, name);
        theme->DrawOrder = drawOrder;
        std::vector<std::pair<std::string, std::string>> values;
        for (int c = 1; c <= classes; ++c)
            values.emplace_back(std::to_string(10 * c), "class " + std::to_string(c));
        Classify(*theme, name + " classes", "NumericRainbow", values);
        CTheme& made = *theme;
        mapGetDatabase()->m_ThemeList->Add(theme.release());
        return made;
    }
    // The legend list window made over the project's themes.
    void ShowList() {
        mapMakeLegendWindow();
        mapRebuildLegendWindow();
        ASSERT_NE(dynamic_cast<CLegendListWnd*>(mapLegendWindow()), nullptr);
    }
    // The texts of the drawing, in order.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const tDrawnPrim& p : OfType(Drawn(), kRecText))
            texts.push_back(p.text);
        return texts;
    }

    CMDIFrameWnd m_frame;
    COXShortcutBar m_bar;
    int m_layer = 0;
};

TEST_F(AddLegend, EveryThemeOfTheListGoesBelowTheOneBeforeInOneGroupOnTheLayer) {
    Theme(kRegionTheme, "Parcels", 2, 2);
    Theme(kLineTheme, "Roads", 0, 1);
    Theme(kPointTheme, "Wells", 1, 1).Legend->Visible = 0;
    ShowList();
    // The window lists the themes in draw order.
    std::vector<std::string> rows;
    for (UI_ELEMENT* e = static_cast<CLegendListWnd*>(mapLegendWindow())->GetRows()->First(); e;
         e = e->Next())
        rows.push_back(static_cast<CThemeWidgets*>(e)->Theme->Name);
    ASSERT_EQ(rows, (std::vector<std::string>{"Roads", "Wells", "Parcels"}));

    _CadPt at{-20.5, 40.25};
    mapAddLegend(&at, m_layer, nullptr);
    const std::vector<tDrawnPrim> prims = Drawn();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Roads classes", "Roads", "10", "Parcels classes", "Parcels",
                                                 "10", "20"}));
    for (const tDrawnPrim& p : prims) {
        EXPECT_EQ(p.object, "LEGEND");
        EXPECT_TRUE(p.group);
        EXPECT_EQ(p.layer, m_layer);
    }
    // Roads: names 6, one class 9, a gap 4; the hidden wells take no room.
    const std::vector<tDrawnPrim> texts = OfType(prims, kRecText);
    EXPECT_DOUBLE_EQ(texts[0].xy[1], 40.25);
    EXPECT_DOUBLE_EQ(texts[3].xy[1], 40.25 - 19);
    EXPECT_DOUBLE_EQ(texts[3].xy[0], -20.5);
    EXPECT_DOUBLE_EQ(at.y, 40.25 - 19 - 6 - 18 - 4);
    EXPECT_TRUE(Window().gsGetViewDirty());
    // Later prims go to an object of their own.
    EXPECT_STRNE(tPatternHeader(Window().Engine().GetVirtualDrawing().CurrentObject()).GetName(), "LEGEND");

    // One undo takes every legend away.
    EXPECT_EQ(Window().Engine().GetUndo().size(), 1u);
    EXPECT_EQ(cadUndo(Window().Engine()), 0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(AddLegend, ALegendLongerThanOneObjectIsTakenAwayByOneUndoAndBroughtBackByRedo) {
    // A line drawn before, as a command of its own, which the undo leaves.
    Window().gsClearWorkSpace();
    cadBeginCommand(Window().Engine());
    Window().gsSetPrimHeader(kRecLine, 0, 0, static_cast<short>(m_layer), 3, 1, 0, 0, 0);
    Window().gsSetLine(0, 0, 10, 10);
    Window().gsAddPrim();
    // Some 1250 prims: the group goes on in further objects as each fills.
    Theme(kRegionTheme, "Parcels", 0, 250);
    Theme(kLineTheme, "Roads", 1, 250);
    ShowList();
    _CadPt at{0, 0};
    mapAddLegend(&at, m_layer, nullptr);
    const std::size_t drawn = Drawn().size();
    ASSERT_EQ(drawn, 1u + 2 + 3 * 250 + 2 + 2 * 250);

    EXPECT_EQ(cadUndo(Window().Engine()), 0);
    const std::vector<tDrawnPrim> left = Drawn();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].type, kRecLine);
    EXPECT_EQ(cadRedo(Window().Engine()), 0);
    EXPECT_EQ(Drawn().size(), drawn);
}

TEST_F(AddLegend, WithoutAListWindowNothingIsDrawn) {
    Theme(kRegionTheme, "Parcels", 0, 1);
    _CadPt at{1, 2};
    mapAddLegend(&at, m_layer, &Window());
    EXPECT_TRUE(Drawn().empty());
    EXPECT_DOUBLE_EQ(at.y, 2);
}

TEST_F(AddLegend, TheCommandAsksForTheLayerByNameThenTheTopLeftPoint) {
    Theme(kRegionTheme, "Parcels", 0, 1);
    ShowList();
    Layer("OTHER");
    // No project: no question, nothing drawn.
    mapAddLegend();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(Drawn().empty());

    mapState().projectOpen = 1;
    const int layers = Window().gsGetLayerCount();
    const struct {
        int answer;           // of the layer name's prompt
        const char* name;     // typed there
        bool clicked;         // false: the point prompt ended without a point
        const char* error;    // shown, or null
        const char* drawnOn;  // the layer drawn on, or null: nothing drawn
    } cases[] = {
        {IDCANCEL, "LEGENDS", true, nullptr, nullptr},
        {IDOK, "legends", false, nullptr, nullptr},
        {IDOK, "", true, "Failed to create theme legend layer", nullptr},
        {IDOK, "legends", true, nullptr, "LEGENDS"},            // found whatever the case
        {IDOK, "THEME_LEGEND", true, nullptr, "THEME_LEGEND"},  // made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.answer));
        uiClearAnswers();
        uiQueueAnswer(c.answer, c.name);
        {
            // Pixel (230, 110) is world (30, 40) on the unit view.
            ClickFeeder clicks(Window(),
                               c.clicked ? std::vector<CPoint>{CPoint(230, 110)} : std::vector<CPoint>{});
            mapAddLegend();
        }
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_NE(uiModalRecords()[0].text.find("Enter layer name for legend"), std::string::npos);
        EXPECT_EQ(uiModalRecords().size(), c.error != nullptr ? 2u : 1u);
        if (c.error != nullptr) {
            EXPECT_NE(uiModalRecords().back().text.find(c.error), std::string::npos);
        }
        const std::vector<tDrawnPrim> prims = Drawn();
        ASSERT_EQ(prims.empty(), c.drawnOn == nullptr);
        if (c.drawnOn != nullptr) {
            EXPECT_EQ(prims[0].text, "Parcels classes");
            EXPECT_NEAR(prims[0].xy[0], 30, 1e-9);
            EXPECT_NEAR(prims[0].xy[1], 40, 1e-9);
            EXPECT_EQ(prims[0].layer, Window().gsGetLayerIndexFromName(c.drawnOn));
            EXPECT_EQ(cadUndo(Window().Engine()), 0);
        }
    }
    // Only the new name made a layer.
    EXPECT_EQ(Window().gsGetLayerCount(), layers + 1);
}

TEST_F(AddLegend, AGivenWindowIsDrawnIntoAndTheLibrarysWindowMarked) {
    Theme(kRegionTheme, "Parcels", 0, 1);
    ShowList();
    CCadWindow other(nullptr);
    ASSERT_TRUE(other.CreateView(400, 300 + other.GetRulerHeight()));
    Window().gsSetViewDirty(false);
    _CadPt at{5, 6};
    mapAddLegend(&at, 0, &other);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_LT(at.y, 6);
    EXPECT_TRUE(Window().gsGetViewDirty());
}

}  // namespace
