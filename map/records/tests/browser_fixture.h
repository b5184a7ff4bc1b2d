#pragma once
// The theme browser over a real project: the map display's themes (Parcels
// regions, Roads lines, Wells points, a few records each) and "Parcel
// Owners", a region theme whose attribute table is a view, in a SQLite file
// reached through unixODBC, drawn into the real CAD window with its recorder
// of device calls; on demand a point theme of many records; the browser
// opened on a theme as the program opens it, and what sqlite3 reads.

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "map/database/vl_database.h"
#include "map/records/theme_browser.h"
#include "map/records/theme_grid_dlg.h"
#include "map/shell/map_services.h"
#include "map_display_fixture.h"
#include "platform/ui/modal_answers.h"

class BrowserTest : public MapDisplayTest {
protected:
    static constexpr const char* kView = "Parcel Owners";

    void SetUp() override {
        MapDisplayTest::SetUp();
        ASSERT_EQ(mapGetDatabase()->ExecSQL("CREATE VIEW Parcel_Owners AS SELECT GG_ID, OWNER FROM Parcels_Atr"), 1);
        ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
        m_owners = Listed(new CRegionTheme(kView, "Parcels_Crd", "Parcel_Owners"), 3);
    }
    void TearDown() override {
        mapCloseThemeGridDlg();
        MapDisplayTest::TearDown();
    }

    // The point theme "Hydrants" of count records, IDs 1 to count, on a grid
    // over the area; its attribute NUM runs through the IDs in another order
    // ((7919 id) mod count), to sort by.
    CTheme& Hydrants(int count) {
        std::ostringstream sql;
        sql.precision(17);
        sql << "CREATE TABLE Hydrants_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
               "STARTMASK SHORT, ENDMASK SHORT);"
               "CREATE TABLE Hydrants_Atr (GG_ID LONG, PREV_PART LONG, OWNER TEXT(20), NUM LONG);BEGIN;";
        for (int id = 1; id <= count; ++id) {
            const double x = -140 + (id % 100) * 2.8, y = -100 + (id / 100 % 100) * 2.0;
            double lon = 0, lat = 0;
            mapGetDatabase()->MapToLonLat(x, y, lon, lat);
            for (int sequence = 0; sequence < 2; ++sequence)
                sql << "INSERT INTO Hydrants_Crd VALUES (" << id << "," << sequence << "," << lon << "," << lat
                    << ",0,0);";
            sql << "INSERT INTO Hydrants_Atr VALUES (" << id << ",0,'owner " << id << "',"
                << (7919L * id) % count << ");";
        }
        sql << "COMMIT;";
        Sqlite(sql.str());
        mapGetDatabase()->FillTablesArray(0);
        return *Listed(new CPointTheme("Hydrants", "Hydrants_Crd", "Hydrants_Atr"), 4);
    }

    // The browser on the theme, opened by the call the commands use.
    CThemeGridDlg& Browse(const std::string& theme) {
        EXPECT_EQ(mapShowThemeGridDlg(theme), 1);
        return *Browser();
    }
    static CThemeGridDlg* Browser() {
        return static_cast<CThemeGridDlg*>(mapRecordWindows().themeGrid.get());
    }

    // The browser on "Hydrants", tall enough for 45 rows: the header and 44
    // records a page when the table has them.
    CThemeGridDlg& Tall() {
        CThemeGridDlg& browser = Browse("Hydrants");
        CRect grid;
        browser.Grid().GetWindowRect(&grid);
        browser.ScreenToClient(&grid);
        CRect window, client;
        browser.GetWindowRect(&window);
        browser.GetClientRect(&client);
        const int height = grid.top + 45 * browser.RowHeight() + CThemeGridDlg::kSizingMargin + 4;
        browser.MoveWindow(window.left, window.top, 600, window.Height() - client.Height() + height);
        return browser;
    }
    // A move of the record scroll bar, as the bar reports it.
    static void Scroll(CThemeGridDlg& browser, UINT code) {
        browser.SendMessage(WM_VSCROLL, code, reinterpret_cast<LPARAM>(browser.RecordScrollBar().m_hWnd));
    }

    // The IDs in the grid's rows (its column 0's item data), 0 for an empty row.
    static std::vector<int> RowIDs(CThemeGridDlg& browser) {
        std::vector<int> ids;
        for (int row = 1; row < browser.Grid().GetRowCount(); ++row)
            ids.push_back(static_cast<int>(browser.Grid().GetItemData(row, 0)));
        return ids;
    }
    static void Select(CTheme& theme, int id, bool on = true) {
        theme.Legend->ObjectEntries[id].Selected = on ? 1 : 0;
    }

    // The message boxes' texts, oldest first.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }

    // What the sqlite3 program prints for the statements on the project's file.
    std::string Sqlite(const std::string& sql) const {
        const std::string script = (m_folder / "browser.sql").string();
        std::ofstream(script) << ".nullvalue NULL\n" << sql << "\n";
        return CommandOutput("sqlite3 -batch '" + std::string(mapGetDatabase()->GetDBQ()) + "' < '" + script + "'");
    }

    // The calls of the last paint in the selection's colour: the fill of a
    // selected region, the pen of a selected line or point.
    long HighlightCalls() const {
        const std::regex colour("[(,]" + std::to_string(RGB(255, 255, 0)) + "[,)]");
        long n = 0;
        for (const std::string& call : m_dc.GetCalls())
            n += std::regex_search(call, colour);
        return n;
    }

    CTheme* m_owners = nullptr;
};
