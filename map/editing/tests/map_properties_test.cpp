// GISPROPERTIES in the real CAD window: each click shows the nearest
// object's record in the one window and draws it highlighted, the one
// before in its own style again; a click on empty ground is told; an edit
// reaches the file; the window's prompts through suspend and resume; the
// CAD window's end closes the window.

#include <gtest/gtest.h>

#include <utility>

#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "map/database/map_state.h"
#include "map/records/theme_browser.h"
#include "object_property_fixture.h"

namespace {

class MapPropertiesCommand : public ObjectPropertyTest {
protected:
    void SetUp() override {
        ObjectPropertyTest::SetUp();
        m_host = std::exchange(cadLibrary().frame, &m_frame);
    }
    void TearDown() override {
        Window().EndFunc();
        cadLibrary().frame = m_host;
        ObjectPropertyTest::TearDown();
    }
    // A click at the map point, as the user clicks in the CAD window.
    void Click(double x, double y) {
        long px = 0, py = 0;
        Window().gsWorldToScreenPixel(x, y, &px, &py);
        const LPARAM at = MAKELPARAM(static_cast<WORD>(px), static_cast<WORD>(py));
        Window().SendMessage(WM_MOUSEMOVE, 0, at);
        Window().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Window().SendMessage(WM_LBUTTONUP, 0, at);
    }
    // Where the last paint's calls begin so, in order.
    std::vector<std::size_t> CallsAt(const std::string& prefix) const {
        std::vector<std::size_t> at;
        const std::vector<std::string> calls = m_dc.GetCalls();
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(prefix, 0) == 0)
                at.push_back(i);
        return at;
    }
    // A region highlighted is filled with the hatched brush of the window's
    // highlight mode; in its own style with its legend's solid fill.
    static inline const std::string kHighlighted = "SelectBrush(2,";
    static inline const std::string kOwnStyle = "SelectBrush(0," + std::to_string(kParcelFill) + ",";
    std::string Prompt() const { return cadLibrary().prompt; }

    PromptFrame m_frame;
    CWnd* m_host = nullptr;
};

TEST_F(MapPropertiesCommand, EachClickShowsTheNearestObjectAndTheEndClosesTheWindow) {
    mapProperties();
    EXPECT_EQ(Prompt(), "Properties: Indicate object");
    Click(kPlots[1][0] - 2, kPlots[1][1] - 3);
    CObjectPropertyDlg* window = Properties();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ThemeName(), "Plots");
    EXPECT_EQ(window->ObjectId(), 2);
    EXPECT_EQ(window->Grid().GetItemText(2, 1), "South");
    EXPECT_EQ(Prompt(), "Properties: Indicate object");

    // Edited while the command goes on, stored at once.
    Command(*window, CObjectPropertyDlg::kEditRecord);
    Type(*window, 2, 1, "Edited");
    EXPECT_EQ(Sqlite("SELECT NAME FROM Plots_Atr WHERE GG_ID = 2;"), "Edited\n");

    Click(-78, -68);  // well 1 at (-80, -70)
    ASSERT_EQ(Properties(), window);
    EXPECT_EQ(window->ThemeName(), "Wells");
    EXPECT_EQ(window->ObjectId(), 1);
    EXPECT_EQ(window->Grid().GetItemText(3, 1), "owner 1");

    Click(-145, -105);  // nothing near
    EXPECT_EQ(Messages(), std::vector<std::string>{"No object found near indicated point"});
    EXPECT_EQ(window->ObjectId(), 1);
    EXPECT_EQ(Prompt(), "Properties: Indicate object");

    Window().SuspendFunc();
    EXPECT_EQ(Prompt(), "");
    Window().ResumeFunc();
    EXPECT_EQ(Prompt(), "Properties: Indicate object");

    Window().EndFunc();
    EXPECT_EQ(Properties(), nullptr);
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(Window().GetFunctionActive());
}

TEST_F(MapPropertiesCommand, TheObjectIndicatedIsDrawnHighlightedAndTheOneBeforeInItsOwnStyle) {
    mapProperties();
    // Parcels and roads lie near both points: the user says which theme is meant.
    uiQueueAnswer(IDOK, "select 3031 Parcels");
    Paint([&] { Click(-60, 20); });  // inside parcel 1
    ASSERT_NE(Properties(), nullptr) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Properties()->ObjectId(), 1);
    EXPECT_FALSE(CallsAt(kHighlighted).empty());
    EXPECT_TRUE(CallsAt(kOwnStyle).empty());

    uiQueueAnswer(IDOK, "select 3031 Parcels");
    Paint([&] { Click(55, 25); });  // inside parcel 2
    EXPECT_EQ(Properties()->ObjectId(), 2);
    const std::vector<std::size_t> normal = CallsAt(kOwnStyle), highlighted = CallsAt(kHighlighted);
    ASSERT_FALSE(normal.empty());
    ASSERT_FALSE(highlighted.empty());
    EXPECT_LT(normal.back(), highlighted.front()) << "parcel 1 put back before parcel 2 is highlighted";
    // Each brush fills its own parcel: 1 from x = -110, 2 from x = 20 (pixels 90 and 220).
    const std::vector<std::string> calls = m_dc.GetCalls();
    ASSERT_LT(highlighted.front() + 2, calls.size());
    EXPECT_EQ(calls[normal.back() + 2].rfind("Polygon(89 160,", 0), 0u) << calls[normal.back() + 2];
    EXPECT_EQ(calls[highlighted.front() + 2].rfind("Polygon(219 150,", 0), 0u)
        << calls[highlighted.front() + 2];

    // An empty click leaves the highlighted object as it is; the end draws it in its own style.
    Paint([&] { Click(-145, -105); });
    EXPECT_TRUE(CallsAt(kOwnStyle).empty());
    EXPECT_TRUE(CallsAt(kHighlighted).empty());
    EXPECT_EQ(Properties()->ObjectId(), 2);
    Paint([&] { Window().EndFunc(); });
    EXPECT_FALSE(CallsAt(kOwnStyle).empty());
    EXPECT_TRUE(CallsAt(kHighlighted).empty());
}

TEST_F(MapPropertiesCommand, TheCommandClosesTheOtherRecordWindowsAndNeedsAProject) {
    mapShowThemeGridDlg("Parcels");
    Show("Plots", 1);
    mapProperties();
    EXPECT_EQ(mapIsThemeGridDlgOpen(), 0);
    EXPECT_EQ(Properties(), nullptr);
    EXPECT_TRUE(Window().GetFunctionActive());
    Window().EndFunc();

    mapState().projectOpen = 0;
    mapProperties();
    EXPECT_FALSE(Window().GetFunctionActive());
    mapState().projectOpen = 1;
}

}  // namespace
