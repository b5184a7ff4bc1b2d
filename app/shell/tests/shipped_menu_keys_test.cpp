// Keys and items of the shipped menu files while a drawing window is open:
// the zoom window, chosen from View, Zoom, Window and by F4, asks for the
// two corners of the box at once (no zoom menu comes between) and shows the
// box; Tab takes the keyboard to the command line without ending the point
// input that waits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "platform/ui/user_input.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/prompt_bar.h"
#include "shell_fixture.h"

namespace {

// Notes the prompt shown at each wait of the window's point input and
// answers the wait with the next click.
class CornerClicker : public CWnd {
public:
    CornerClicker(CMainFrame& frame, CCadWindow& window, std::vector<CPoint> clicks)
        : m_frame(frame), m_window(window), m_clicks(std::move(clicks)) {
        Create(nullptr, "clicker", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting || m_next == m_clicks.size())
            return;
        std::string prompt;
        m_frame.PromptBar()->GetDlgItemText(kPromptFieldId, prompt);
        prompts.push_back(prompt);
        const CPoint p = m_clicks[m_next++];
        const LPARAM at = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
        m_window.SendMessage(WM_MOUSEMOVE, 0, at);
        m_window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_window.SendMessage(WM_LBUTTONUP, 0, at);
    }
    std::vector<std::string> prompts;

private:
    CMainFrame& m_frame;
    CCadWindow& m_window;
    std::vector<CPoint> m_clicks;
    std::size_t m_next = 0;
};

// A drawing window under a shipped menu file.
class ShippedMenuTest : public ShellTest {
public:
    void Load(const char* name) {
        CopyShippedUserFiles();
        m_cad = NewCadFrame();
        ASSERT_NE(m_cad, nullptr);
        char path[260];
        std::snprintf(path, sizeof path, "%s", name);
        ASSERT_EQ(Frame().LoadMenuFile(path), 0);
        uiClearAnswers();
    }
    CCADFrame* m_cad = nullptr;
};

class ShippedZoomWindowTest : public ShippedMenuTest, public ::testing::WithParamInterface<const char*> {
public:
    void SetUp() override {
        ShippedMenuTest::SetUp();
        Load(GetParam());
    }
    double ViewWidth() { return m_cad->CadWindow().GetVPort()->ViewWindow().Width(); }
    // The zoom the action starts: its prompts, and the view's width after it
    // against the width before.
    void ExpectBoxZoom(const std::function<void()>& action) {
        const double before = ViewWidth();
        CornerClicker clicker(Frame(), m_cad->CadWindow(), {CPoint(40, 40), CPoint(80, 70)});
        action();
        const std::vector<std::string> asked{"Enter a corner of zoom box", "Enter second corner of rectangle"};
        EXPECT_EQ(clicker.prompts, asked);
        for (const ModalRecord& record : uiModalRecords())
            EXPECT_NE(record.kind, "Menu") << record.text;
        EXPECT_LT(ViewWidth(), before / 4);
        clicker.DestroyWindow();
    }
};

}  // namespace

TEST_P(ShippedZoomWindowTest, ViewZoomWindowAndF4AskForTheBoxAndZoomToIt) {
    ExpectBoxZoom([&] { EXPECT_TRUE(uiChooseMenuItem(&Frame(), {"&View", "&Zoom", "&Window"})); });
    ExpectBoxZoom([&] {
        m_cad->CadWindow().SetFocus();
        uiPressKey(&m_cad->CadWindow(), VK_F4);
    });
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedZoomWindowTest,
                         ::testing::Values("IDE.MEN", "CAD.MEN", "SEWER.MEN", "STORM.MEN", "SURVEY.MEN",
                                           "TERRAIN.MEN", "ROAD.MEN", "WATER.MEN", "MAP.MEN"));

namespace {

// Presses a key in the window once its point input waits, notes whether the
// wait went on and where the keyboard went, and then ends a wait that went on.
class KeyWhileWaiting : public CWnd {
public:
    KeyWhileWaiting(CCadWindow& window, UINT key) : m_window(window), m_key(key) {
        Create(nullptr, "key", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting)
            return;
        KillTimer(1);
        // The mouse over the drawing first, as a user's hand is.
        m_window.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(60, 50));
        mousePoint[0] = cadPointInput().currentPoint[0];
        mousePoint[1] = cadPointInput().currentPoint[1];
        m_window.SetFocus();
        uiPressKey(&m_window, m_key);
        waitWentOn = cadPointInput().waiting != 0;
        focusLeft = CWnd::GetFocus() != &m_window;
        if (waitWentOn)
            m_window.Engine().ExecuteCommandLine("#ESCAPE");
    }
    bool waitWentOn = false, focusLeft = false;
    double mousePoint[2] = {};

private:
    CCadWindow& m_window;
    UINT m_key;
};

class ShippedCadKeysTest : public ShippedMenuTest {
public:
    void SetUp() override {
        ShippedMenuTest::SetUp();
        Load("CAD.MEN");
    }
};

}  // namespace

TEST_F(ShippedCadKeysTest, TabGivesTheCommandLineTheKeyboardAndThePointInputWaitsOn) {
    KeyWhileWaiting tab(m_cad->CadWindow(), VK_TAB);
    m_cad->CadWindow().Engine().ExecuteCommandLine("CIR");
    EXPECT_TRUE(tab.waitWentOn);
    EXPECT_TRUE(tab.focusLeft);
    tab.DestroyWindow();
}

// The menu file binds neither key: the space bar ends the wait without a
// point, Enter gives the point under the mouse, and the command that asked
// goes on either way.
TEST_F(ShippedCadKeysTest, SpaceEndsAWaitingPointWithoutOneAndEnterGivesTheMousePoint) {
    CCadWindow& window = m_cad->CadWindow();
    const struct {
        UINT key;
        int result;
    } cases[] = {{VK_SPACE, 1}, {VK_RETURN, 0}};
    // A free cursor: a new drawing's jump to any point would move a mouse
    // point that happens to lie near one.
    window.Cursor().SetSnapLetter('F');
    for (const auto& c : cases) {
        KeyWhileWaiting press(window, c.key);
        double x = 0, y = 0;
        EXPECT_EQ(window.Input().GetPoint("Enter a point", x, y), c.result) << c.key;
        EXPECT_FALSE(press.waitWentOn) << c.key;
        EXPECT_EQ(cadPointInput().interrupted, 0) << c.key;
        if (c.result == 0) {
            EXPECT_DOUBLE_EQ(x, press.mousePoint[0]);
            EXPECT_DOUBLE_EQ(y, press.mousePoint[1]);
            EXPECT_NE(x, 0);
        }
        press.DestroyWindow();
    }
}
