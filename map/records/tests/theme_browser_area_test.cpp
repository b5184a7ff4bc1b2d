// The browser's "Select by Polygon" and "Select by Circle" from its tool
// bar: the browser hidden with its buttons off while the area is entered in
// the real CAD window, then shown with the prompt emptied and the page at
// the first selected record; every way of giving up leaves the selection
// and brings the browser back.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "browser_fixture.h"
#include "cad/window/cad_app.h"
#include "click_feeder.h"
#include "map/themes/legend.h"
#include "platform/ui/toolbar.h"
#include "selected_ids.h"

namespace {

class BrowserArea : public BrowserTest {
protected:
    static void Command(CThemeGridDlg& browser, UINT id) { browser.SendMessage(WM_COMMAND, id, 0); }
    CPoint Pixel(double x, double y) {
        long px = 0, py = 0;
        Window().gsWorldToScreenPixel(x, y, &px, &py);
        return CPoint(static_cast<int>(px), static_cast<int>(py));
    }
    // The command run with the clicks; whether the browser was hidden with
    // its buttons off at each click, and the prompts the frame was given.
    struct tRun {
        std::vector<bool> aside;
        std::vector<std::string> prompts;
    };
    tRun Run(CThemeGridDlg& browser, UINT command, const std::vector<CPoint>& clicks) {
        PromptFrame frame;
        CWnd* host = std::exchange(cadLibrary().frame, &frame);
        CToolBarCtrl& buttons = browser.ToolBar().GetToolBarCtrl();
        tRun run;
        {
            ClickFeeder feed(Window(), clicks, [&](CCadWindow&) {
                run.aside.push_back(!browser.IsWindowVisible() &&
                                    !buttons.IsButtonEnabled(CThemeGridDlg::kSelectByCircle));
            });
            Command(browser, command);
        }
        cadLibrary().frame = host;
        run.prompts = frame.prompts;
        return run;
    }
    static void ExpectBack(CThemeGridDlg& browser, const tRun& run) {
        EXPECT_TRUE(browser.IsWindowVisible());
        EXPECT_TRUE(browser.ToolBar().GetToolBarCtrl().IsButtonEnabled(CThemeGridDlg::kSelectByCircle));
        ASSERT_FALSE(run.prompts.empty());
        EXPECT_EQ(run.prompts.back(), "");
    }
};

TEST_F(BrowserArea, APolygonByHandSelectsTheWellInsideAndThePageStartsThere) {
    CThemeGridDlg& browser = Browse("Wells");  // wells 1 to 3 at (-80, -70), (60, -60), (100, 70)
    uiClearAnswers();
    uiQueueAnswer(IDNO);  // no feature: nothing selected, so no mode is asked first
    const tRun run =
        Run(browser, CThemeGridDlg::kSelectByPolygon, {Pixel(50, -70), Pixel(75, -68), Pixel(62, -45)});
    EXPECT_EQ(SelectedIds(*m_wells), std::set<int>{2});
    EXPECT_EQ(run.aside, std::vector<bool>(3, true));
    ExpectBack(browser, run);
    EXPECT_EQ(browser.FirstShownRecord(), 2);
    EXPECT_EQ(RowIDs(browser).front(), 2);
    PaintMap();
    EXPECT_GT(HighlightCalls(), 0);
    std::vector<std::string> shown;
    for (const ModalRecord& record : uiModalRecords())
        shown.push_back(record.kind + " " + record.caption);
    EXPECT_EQ(shown, (std::vector<std::string>{"Dialog Process Current Selection", "MessageBox Polygon Generation"}));
}

TEST_F(BrowserArea, ACircleReplacesTheSelectionWithTheRegionWhoseReferencePointItHolds) {
    CThemeGridDlg& browser = Browse("Parcels");  // parcel 2's reference point (55, 25), its vertices far
    Select(*m_parcels, 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press 3122");
    const tRun run = Run(browser, CThemeGridDlg::kSelectByCircle, {Pixel(55, 25), Pixel(60, 25)});
    EXPECT_EQ(SelectedIds(*m_parcels), std::set<int>{2});
    EXPECT_EQ(run.aside, std::vector<bool>(2, true));
    ExpectBack(browser, run);
    EXPECT_EQ(RowIDs(browser).front(), 2);
}

TEST_F(BrowserArea, ARegionWidenedByItsBufferSelectsTheRoadsWithAStoredPointInIt) {
    CThemeGridDlg& browser = Browse("Roads");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "select 3031 Parcels");
    uiQueueAnswer(IDOK, "type 3058 20");
    // Parcel 1, the square (-110, -10) to (-10, 60), by 20: road 1's vertex
    // (-40, -25) and road 2's reference point (0, 0) lie in it.
    const tRun run = Run(browser, CThemeGridDlg::kSelectByPolygon, {Pixel(-60, 20)});
    EXPECT_EQ(SelectedIds(*m_roads), (std::set<int>{1, 2}));
    ExpectBack(browser, run);
    EXPECT_TRUE(Messages() == std::vector<std::string>{
                                  "Use existing feature as polygon (buffering as required) ?\n(else manually "
                                  "enter polygon)"});
}

TEST_F(BrowserArea, GivingUpAnywhereLeavesTheSelectionAndBringsTheBrowserBack) {
    struct Case {
        const char* what;
        UINT command;
        std::vector<ModalAnswer> answers;
        std::vector<CPoint> clicks;
    };
    const Case cases[] = {
        {"the mode not given", CThemeGridDlg::kSelectByPolygon, {{IDCANCEL, ""}}, {}},
        {"the polygon given up", CThemeGridDlg::kSelectByPolygon, {{IDOK, "press 3122"}, {IDNO, ""}}, {}},
        {"no theme for the feature", CThemeGridDlg::kSelectByPolygon,
         {{IDOK, "press 3122"}, {IDYES, ""}, {IDCANCEL, ""}}, {}},
        {"the circle's edge given up", CThemeGridDlg::kSelectByCircle, {{IDOK, "press 3122"}}, {CPoint(10, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CThemeGridDlg& browser = Browse("Wells");
        Select(*m_wells, 3);
        uiClearAnswers();
        for (const ModalAnswer& answer : c.answers)
            uiQueueAnswer(answer.result, answer.text);
        const tRun run = Run(browser, c.command, c.clicks);
        EXPECT_EQ(SelectedIds(*m_wells), std::set<int>{3});
        EXPECT_TRUE(browser.IsWindowVisible());
        EXPECT_TRUE(browser.ToolBar().GetToolBarCtrl().IsButtonEnabled(CThemeGridDlg::kSelectByCircle));
        mapCloseThemeGridDlg();
    }
}

}  // namespace
