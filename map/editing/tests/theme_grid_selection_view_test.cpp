// The browser's commands on the whole selection: "Clear Selection" unselects
// every object, redraws the map and refills the page; "Zoom Selected" fits
// the CAD window's view to the selected objects with 10 units round them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "browser_fixture.h"
#include "map/themes/legend.h"
#include "selected_ids.h"

namespace {

using D = CThemeGridDlg;

// The map paints during a command, counted by its paint hook.
int s_paints = 0;

class SelectionView : public BrowserTest {
protected:
    struct tView {
        double left, bottom, right, top;
    };
    static void Command(CThemeGridDlg& browser, UINT id) { browser.SendMessage(WM_COMMAND, id, 0); }
    tView View() {
        tView v{};
        Window().gsGetZoomRect(&v.left, &v.bottom, &v.right, &v.top);
        return v;
    }
    // The window zooms to the rectangle: centred on it, holding it, and
    // filled by it along one axis (the window keeps its shape).
    void ExpectZoomedTo(double left, double bottom, double right, double top, const char* what) {
        const tView v = View();
        EXPECT_NEAR((v.left + v.right) / 2, (left + right) / 2, 1e-6) << what;
        EXPECT_NEAR((v.bottom + v.top) / 2, (bottom + top) / 2, 1e-6) << what;
        const double across = (v.right - v.left) / (right - left), up = (v.top - v.bottom) / (top - bottom);
        EXPECT_NEAR(std::min(across, up), 1, 1e-6) << what << ": " << across << " " << up;
    }
    static std::vector<std::string> Row(CThemeGridDlg& browser, int row) {
        std::vector<std::string> texts;
        for (int col = 0; col < browser.Grid().GetColumnCount(); ++col)
            texts.push_back(browser.Grid().GetItemText(row, col));
        return texts;
    }
};

TEST_F(SelectionView, BothCommandsShowOnTheToolBar) {
    CThemeGridDlg& browser = Browse("Parcels");
    for (UINT id : {D::kClearSelection, D::kZoomSelected}) {
        AFX_CMDHANDLERINFO info;
        EXPECT_TRUE(browser.OnCmdMsg(id, CN_COMMAND, nullptr, &info)) << id;
        EXPECT_EQ(info.target, &browser) << id;
    }
}

// With nothing selected as well: the map is still redrawn and the page read
// afresh (a value changed behind the browser's back shows).
TEST_F(SelectionView, ClearingUnselectsEveryObjectRedrawsAndRefills) {
    const std::set<int> before[] = {{1, 2}, {}};
    for (const std::set<int>& selected : before) {
        CThemeGridDlg& browser = Browse("Parcels");
        for (int id : {1, 2})
            Select(*m_parcels, id, selected.contains(id));
        Select(*m_wells, 3);
        Sqlite("UPDATE Parcels_Atr SET OWNER = 'changed' WHERE GG_ID = 2;");
        Window().MapPaintHook([](_bsRECT*) { ++s_paints; });
        s_paints = 0;
        Command(browser, D::kClearSelection);
        Window().MapPaintHook(nullptr);
        EXPECT_EQ(SelectedIds(*m_parcels), std::set<int>{}) << selected.size();
        EXPECT_EQ(SelectedIds(*m_wells), std::set<int>{3}) << "another theme's selection stays";
        EXPECT_GT(s_paints, 0) << selected.size();
        const std::vector<std::string> row = Row(browser, 2);
        EXPECT_NE(std::find(row.begin(), row.end(), "changed"), row.end()) << selected.size();
        EXPECT_EQ(browser.StatusText(), "Record 1 to 2 of 2,  0 selected: ");
        mapCloseThemeGridDlg();
        Sqlite("UPDATE Parcels_Atr SET OWNER = 'owner 2' WHERE GG_ID = 2;");
    }
}

class SelectionZoom : public SelectionView {
protected:
    void SetUp() override {
        SelectionView::SetUp();
        // Wells 4 and 5 on one latitude, the equator (map y 0 exactly), 4
        // units apart; well 9 has a record and no coordinates.
        double lon = 0, lat = 0;
        std::string sql;
        for (const auto& [id, x] : {std::pair{4, -2.0}, std::pair{5, 2.0}}) {
            mapGetDatabase()->MapToLonLat(x, 0, lon, lat);
            for (int sequence : {0, 1}) {
                char row[200];
                std::snprintf(row, sizeof row, "INSERT INTO Wells_Crd VALUES (%d, %d, %.17g, %.17g, 0, 0);",
                              id, sequence, lon, lat);
                sql += row;
            }
        }
        sql += "INSERT INTO Wells_Atr VALUES (4, 0, 'owner 4'), (5, 0, 'owner 5'), (9, 0, 'owner 9');";
        Sqlite(sql);
        Index(*m_wells, kArea);
        Window().gsZoomRect(0, 0, 40, 20);
        m_start = View();
    }
    tView m_start{};
};

TEST_F(SelectionZoom, NoSelectedObjectWithCoordinatesLeavesTheView) {
    struct tCase {
        const char* theme;
        std::set<int> selected;
    };
    const tCase cases[] = {
        {"Wells", {}},
        {"Wells", {9}},  // a record without coordinates
        {"Roads", {}},   // the selection of another theme does not count
    };
    for (const tCase& c : cases) {
        Select(*m_wells, 2, std::string(c.theme) != "Wells");
        for (int id : c.selected)
            Select(*m_wells, id);
        CThemeGridDlg& browser = Browse(c.theme);
        Command(browser, D::kZoomSelected);
        const tView v = View();
        EXPECT_DOUBLE_EQ(v.left, m_start.left) << c.theme << " " << c.selected.size();
        EXPECT_DOUBLE_EQ(v.bottom, m_start.bottom) << c.theme;
        EXPECT_DOUBLE_EQ(v.right, m_start.right) << c.theme;
        EXPECT_DOUBLE_EQ(v.top, m_start.top) << c.theme;
        mapCloseThemeGridDlg();
        for (auto& [id, entry] : m_wells->Legend->ObjectEntries)
            entry.Selected = 0;
    }
}

// The view fills with the rectangle of every point of the selected objects,
// reference points too, 10 units wider on each side; an axis of no extent
// becomes 20 units across.
TEST_F(SelectionZoom, TheViewFitsTheSelectedObjectsWithTheirMargin) {
    struct tCase {
        const char* what;
        const char* theme;
        std::set<int> selected;
        double left, bottom, right, top;
    };
    const tCase cases[] = {
        {"one point", "Wells", {1}, -90, -80, -70, -60},
        {"points on one latitude", "Wells", {4, 5}, -12, -10, 12, 10},
        {"points apart", "Wells", {1, 3}, -90, -80, 110, 80},
        {"a line whose reference point lies above it", "Roads", {1}, -140, -45, 130, 10},
        {"two regions", "Parcels", {1, 2}, -120, -20, 100, 70},
        {"a record without coordinates beside a point", "Wells", {9, 2}, 50, -70, 70, -50},
    };
    for (const tCase& c : cases) {
        CTheme& theme = *mapGetDatabase()->GetThemeByName(c.theme);
        for (int id : c.selected)
            Select(theme, id);
        CThemeGridDlg& browser = Browse(c.theme);
        Command(browser, D::kZoomSelected);
        ExpectZoomedTo(c.left, c.bottom, c.right, c.top, c.what);
        // The same view as the window's own zoom gives the padded corners,
        // in either order.
        const tView zoomed = View();
        for (const bool reversed : {false, true}) {
            Window().gsZoomRect(reversed ? c.right : c.left, reversed ? c.top : c.bottom,
                                reversed ? c.left : c.right, reversed ? c.bottom : c.top);
            const tView v = View();
            EXPECT_DOUBLE_EQ(v.left, zoomed.left) << c.what << reversed;
            EXPECT_DOUBLE_EQ(v.bottom, zoomed.bottom) << c.what << reversed;
            EXPECT_DOUBLE_EQ(v.right, zoomed.right) << c.what << reversed;
            EXPECT_DOUBLE_EQ(v.top, zoomed.top) << c.what << reversed;
        }
        mapCloseThemeGridDlg();
        for (auto& [id, entry] : theme.Legend->ObjectEntries)
            entry.Selected = 0;
        Window().gsZoomRect(0, 0, 40, 20);
    }
}


// A selection some degrees across: the view holds every selected point as
// the map draws it, those midway along the selection's northern and southern
// edges too, where the parallels bow away from the corners' latitudes.
TEST_F(SelectionZoom, ASelectionDegreesAcrossHoldsThePointsMidwayAlongItsEdges) {
    struct tWell {
        int id;
        double longitude, latitude;
    };
    const tWell wells[] = {{6, 16.5, -31.0}, {7, 21.5, -26.5}, {8, 19.0, -26.5}, {10, 19.0, -31.0}};
    std::string sql;
    for (const tWell& w : wells) {
        char row[200];
        for (int sequence : {0, 1}) {
            std::snprintf(row, sizeof row, "INSERT INTO Wells_Crd VALUES (%d, %d, %.17g, %.17g, 0, 0);", w.id,
                          sequence, w.longitude, w.latitude);
            sql += row;
        }
        std::snprintf(row, sizeof row, "INSERT INTO Wells_Atr VALUES (%d, 0, 'owner %d');", w.id, w.id);
        sql += row;
    }
    Sqlite(sql);
    CadRect area = kArea;
    for (const tWell& w : wells) {
        Select(*m_wells, w.id);
        double x = 0, y = 0;
        mapGetDatabase()->MapFromLonLat(w.longitude, w.latitude, x, y);
        area.ExtendToPoint(x, y);
    }
    Index(*m_wells, area);
    CThemeGridDlg& browser = Browse("Wells");
    Command(browser, D::kZoomSelected);
    // The view is that of the selection's longitude/latitude bounds, which
    // hold every point: each at least the margin inside it.
    const tView v = View();
    for (const tWell& w : wells) {
        double x = 0, y = 0;
        mapGetDatabase()->MapFromLonLat(w.longitude, w.latitude, x, y);
        // Within a micrometre: the window centres the view and halves its sides.
        EXPECT_GE(x, v.left + 10 - 1e-6) << w.id;
        EXPECT_LE(x, v.right - 10 + 1e-6) << w.id;
        EXPECT_GE(y, v.bottom + 10 - 1e-6) << w.id;
        EXPECT_LE(y, v.top - 10 + 1e-6) << w.id;
    }
}

}  // namespace
